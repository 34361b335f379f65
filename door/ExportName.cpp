#include "ExportName.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace door {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The format whose extension ends `name` after a dot, if any.
std::optional<TExportFormat> FormatOfExtension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view extension = name.substr(dot + 1);
  for (const TExportFormat format : kAllExportFormats) {
    if (SameLetters(extension, ExportExtension(format))) return format;
  }
  return std::nullopt;
}

std::string_view BaseName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<TExportFormat> ExportFormatOfName(std::string_view name) {
  return FormatOfExtension(BaseName(name));
}

std::string_view ExportExtension(TExportFormat format) {
  switch (format) {
    case TExportFormat::Png:
      return "png";
    case TExportFormat::Svg:
      return "svg";
    case TExportFormat::Csv:
      return "csv";
    case TExportFormat::Pdf:
      break;
  }
  return "pdf";
}

std::string ExportFileStem(const TDoorSpec& spec) {
  return "door-" + std::to_string(spec.DoorW) + "x" + std::to_string(spec.DoorH) + "-" +
         std::to_string(spec.Frames);
}

TExportTarget ExportTarget(std::string_view typedName, TExportFormat chosen) {
  if (const auto format = FormatOfExtension(BaseName(typedName))) {
    return {std::string(typedName), *format};
  }
  std::string name(typedName);
  if (!name.ends_with('.')) name += '.';
  name += ExportExtension(chosen);
  return {name, chosen};
}

std::string NameAsTyped(std::string_view returnedName, TExportFormat chosen) {
  const std::string_view base = BaseName(returnedName);
  if (FormatOfExtension(base) != chosen) return std::string(returnedName);
  const std::string_view typed =
      returnedName.substr(0, returnedName.size() - ExportExtension(chosen).size() - 1);
  const auto own = FormatOfExtension(BaseName(typed));
  // The dialog adds nothing to a name already of the chosen type.
  if (!own || *own == chosen) return std::string(returnedName);
  return std::string(typed);
}

}  // namespace door
