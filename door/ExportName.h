#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "DoorSpec.h"

namespace door {

// The sheet as an image, a drawing or a document, or its cut list alone.
enum class TExportFormat { Png, Svg, Pdf, Csv };

// Every format, in the order they are offered.
inline constexpr std::array kAllExportFormats = {TExportFormat::Png, TExportFormat::Svg,
                                                 TExportFormat::Pdf, TExportFormat::Csv};

// "png", "svg", "pdf" or "csv": the file name extension of a format,
// without the dot.
std::string_view ExportExtension(TExportFormat format);

// The name a saved drawing is offered under, without extension: the door's
// width, height and section count, as in "door-1018x2100-2".
std::string ExportFileStem(const TDoorSpec& spec);

// The format a name's extension (in any case, after the last "/") names;
// nothing for any other name.
std::optional<TExportFormat> ExportFormatOfName(std::string_view name);

struct TExportTarget {
  std::string FileName;
  TExportFormat Format = TExportFormat::Pdf;
  friend bool operator==(const TExportTarget&, const TExportTarget&) = default;
};

// What a name typed into the save dialog writes: a name ending in one of
// the four extensions (in any case) is written in that format as it is;
// any other name, with no extension or with one of another kind, gets the
// chosen type's extension added. `typedName` is a path with "/" between
// folders, as Qt's dialogs give it on every platform.
TExportTarget ExportTarget(std::string_view typedName, TExportFormat chosen);

// The name a user typed into a save dialog that adds the chosen type's
// extension to a name whose own extension the system does not know
// (Windows' own dialog: "plan.svg", with PDF chosen, comes back as
// "plan.svg.pdf" where no program has claimed .svg): a name ending in one
// of the four extensions and then another one, the chosen type's, loses
// the added one. Any other name is returned as it is. ("plan.svg.pdf"
// typed on purpose there reads as "plan.svg" too: a dialog that adds
// extensions cannot tell the two apart.)
std::string NameAsTyped(std::string_view returnedName, TExportFormat chosen);

}  // namespace door
