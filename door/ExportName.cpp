#include "ExportName.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace door {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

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
  const std::size_t slash = typedName.rfind('/');
  const std::string_view base =
      slash == std::string_view::npos ? typedName : typedName.substr(slash + 1);
  const std::size_t dot = base.rfind('.');
  if (dot != std::string_view::npos) {
    const std::string_view extension = base.substr(dot + 1);
    for (const TExportFormat format :
         {TExportFormat::Png, TExportFormat::Svg, TExportFormat::Pdf, TExportFormat::Csv}) {
      if (SameLetters(extension, ExportExtension(format))) return {std::string(typedName), format};
    }
  }
  std::string name(typedName);
  if (!name.ends_with('.')) name += '.';
  name += ExportExtension(chosen);
  return {name, chosen};
}

}  // namespace door
