#include "SheetExport.h"

#include <QFileInfo>
#include <QFont>
#include <QImageWriter>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CoreText.h"
#include "CutListCsv.h"
#include "CutListTable.h"
#include "DrawingDetailsStore.h"
#include "JobCutList.h"
#include "SaveThrough.h"
#include "ShopDrawingPainter.h"
#include "ShopDrawingPdf.h"
#include "ShopDrawingSheet.h"
#include "ShopDrawingSvg.h"

namespace {

constexpr int kPngDotsPerInch = 300;

std::optional<QString> WriteBytes(QIODevice& output, const std::string& bytes) {
  const auto size = static_cast<qint64>(bytes.size());
  if (output.write(bytes.data(), size) == size) return std::nullopt;
  return output.errorString();
}

std::optional<QString> WriteSheetPng(QIODevice& output, const door::TSheet& sheet) {
  QImageWriter writer(&output, "png");
  if (writer.write(SheetImage(sheet, kPngDotsPerInch))) return std::nullopt;
  return writer.errorString();
}

const QString kTitle = QStringLiteral("Door Sketch");

// The job's cut list on sheets of its own: A4 upright within the sheet's
// margins, a heading, the columns Piece, Qty, Length, Width and Doors, the
// doors of a row wrapped into as many lines as they need; a row too long
// for a page goes on over the next.
class TJobCutListSheets {
 public:
  TJobCutListSheets(const door::TJob& job)
      : List_(door::MakeJobCutList(job, door::SheetDetails(job.Details, std::string()).Allowances)),
        Unit_(job.Details.Unit),
        Measure_(SheetTextMeasure()),
        Layout_(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                QMarginsF(door::kSheetMargin, door::kSheetMargin, door::kSheetMargin,
                          door::kSheetMargin),
                QPageLayout::Point) {
    Layout_.setMode(QPageLayout::FullPageMode);
    const QRectF room = Layout_.paintRect(QPageLayout::Point);
    Left_ = room.left();
    Top_ = room.top() + 3 * LineHeight();
    Width_ = room.width();
    LinesPerPage_ =
        std::max(1, static_cast<int>(std::floor((room.bottom() - Top_) / LineHeight())) - 1);
    for (const door::TJobCutPiece& row : List_) {
      std::string doors;
      for (const std::string& reference : row.Doors)
        doors += (doors.empty() ? "" : ", ") + reference;
      const auto wrapped = door::WrapText(doors, Width_ - DoorsLeft(), Measure_, kSize);
      for (std::size_t i = 0; i < std::max<std::size_t>(1, wrapped.size()); ++i) {
        Lines_.push_back(
            {i == 0 ? &row : nullptr, i < wrapped.size() ? wrapped[i] : std::string()});
      }
    }
  }

  qsizetype Pages() const {
    return std::max<qsizetype>(
        1, (static_cast<qsizetype>(Lines_.size()) + LinesPerPage_ - 1) / LinesPerPage_);
  }
  const QPageLayout& Layout() const { return Layout_; }

  void Paint(QPainter& painter, qsizetype page, qsizetype sheet, qsizetype sheets) const {
    painter.save();
    painter.setPen(Qt::black);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(static_cast<int>(kSize));
    QFont bold = font;
    bold.setBold(true);
    const double top = Top_ - 3 * LineHeight();
    painter.setFont(bold);
    painter.drawText(QRectF(Left_, top, Width_, LineHeight()), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Cut list of the job: sheet %1 of %2").arg(sheet).arg(sheets));
    const double heads = top + 1.5 * LineHeight();
    const QString unit = Unit_.empty() ? QString() : QStringLiteral(" (%1)").arg(QtText(Unit_));
    Row(painter, heads, QStringLiteral("Piece"), QStringLiteral("Qty"),
        QStringLiteral("Length") + unit, QStringLiteral("Width") + unit, QStringLiteral("Doors"));
    painter.setFont(font);
    const qsizetype first = page * LinesPerPage_;
    const qsizetype last =
        std::min<qsizetype>(first + LinesPerPage_, static_cast<qsizetype>(Lines_.size()));
    for (qsizetype i = first; i < last; ++i) {
      const TLine& line = Lines_[static_cast<std::size_t>(i)];
      const double y = Top_ + static_cast<double>(i - first) * LineHeight();
      if (const door::TJobCutPiece* row = line.Row) {
        const door::TCutPiece& piece = row->Piece;
        Row(painter, y,
            QtText(piece.Name) + (piece.AsDrawnEmpty ? QStringLiteral(" *") : QString()),
            QString::number(piece.Quantity), QString::number(piece.Length),
            QString::number(piece.Width), QtText(line.Doors));
      } else {
        Row(painter, y, {}, {}, {}, {}, QtText(line.Doors));
      }
    }
    painter.restore();
  }

 private:
  static constexpr double kSize = door::kSheetTextSize;
  struct TLine {
    const door::TJobCutPiece* Row;  // the piece on its first line, else none
    std::string Doors;
  };

  double LineHeight() const { return Measure_.Height(kSize); }
  double DoorsLeft() const { return 0.62 * Width_; }

  void Row(QPainter& painter, double y, const QString& piece, const QString& quantity,
           const QString& length, const QString& width, const QString& doors) const {
    const double h = LineHeight();
    const auto cell = [&](double from, double to, const QString& text, Qt::Alignment align) {
      painter.drawText(QRectF(Left_ + from, y, to - from, h),
                       static_cast<int>((align | Qt::AlignVCenter).toInt()), text);
    };
    cell(0, 0.30 * Width_, piece, Qt::AlignLeft);
    cell(0.30 * Width_, 0.38 * Width_, quantity, Qt::AlignRight);
    cell(0.38 * Width_, 0.48 * Width_, length, Qt::AlignRight);
    cell(0.48 * Width_, 0.58 * Width_, width, Qt::AlignRight);
    cell(DoorsLeft(), Width_, doors, Qt::AlignLeft);
  }

  std::vector<door::TJobCutPiece> List_;
  std::string Unit_;
  door::TTextMeasure Measure_;
  QPageLayout Layout_;
  double Left_ = 0, Top_ = 0, Width_ = 0;
  int LinesPerPage_ = 1;
  std::vector<TLine> Lines_;
};

std::optional<QString> WriteJobPdf(QIODevice& output, const door::TJob& job) {
  QPdfWriter pdf(&output);
  pdf.setCreator(kTitle);
  pdf.setTitle(QtText(job.Details.Job));
  if (PaintJobSheets(pdf, job)) return std::nullopt;
  return QStringLiteral("the sheets could not be made");
}

}  // namespace

std::optional<TSheetFormat> SheetFormatOfName(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == u"pdf") return TSheetFormat::Pdf;
  if (suffix == u"svg") return TSheetFormat::Svg;
  if (suffix == u"png") return TSheetFormat::Png;
  if (suffix == u"csv") return TSheetFormat::Csv;
  return std::nullopt;
}

QString JobSheetDoor(const door::TJobDoor& door, qsizetype sheet, qsizetype sheets) {
  return QStringLiteral("%1, %2 off, sheet %3 of %4")
      .arg(QtText(door.Reference))
      .arg(door.Quantity)
      .arg(sheet)
      .arg(sheets);
}

bool ForEachJobPage(const door::TJob& job, const std::function<bool(const TJobPage&)>& take) {
  const qsizetype doors = static_cast<qsizetype>(job.Doors.size());
  if (doors == 0) return false;
  const TJobCutListSheets cutList(job);
  const qsizetype sheets = doors + cutList.Pages();
  // One for the whole job: its doors share most of their texts.
  const door::TTextMeasure measure = SheetTextMeasure();
  for (qsizetype number = 1; number <= doors; ++number) {
    const door::TJobDoor& door = job.Doors[static_cast<std::size_t>(number - 1)];
    door::TDrawingDetails details = DatedToday(door::SheetDetails(job.Details, {}));
    details.DoorRef = CoreText(JobSheetDoor(door, number, sheets));
    const door::TSheet sheet = MakeSheet(door.Spec, details, measure);
    if (!take({SheetPageLayout(sheet), [&](QPainter& painter) { PaintSheet(painter, sheet); }})) {
      return false;
    }
  }
  for (qsizetype page = 0; page < cutList.Pages(); ++page) {
    const qsizetype number = doors + page + 1;
    if (!take({cutList.Layout(),
               [&](QPainter& painter) { cutList.Paint(painter, page, number, sheets); }})) {
      return false;
    }
  }
  return true;
}

bool PaintJobSheets(QPagedPaintDevice& device, const door::TJob& job) {
  QPainter painter;
  bool first = true;
  const bool painted = ForEachJobPage(job, [&](const TJobPage& page) {
    // A layout applies from the next page begun, so it is set first.
    if (!device.setPageLayout(page.Layout)) return false;
    if (first ? !painter.begin(&device) : !device.newPage()) return false;
    first = false;
    painter.resetTransform();
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    page.Paint(painter);
    return true;
  });
  return painter.isActive() ? painter.end() && painted : false;
}

std::optional<QString> WriteDoorSheet(const QString& fileName, TSheetFormat format,
                                      const door::TDrawingDetails& details,
                                      const door::TDoorSpec& spec) {
  const door::TSheet sheet = MakeSheet(spec, DatedToday(details));
  return SaveThrough(fileName, [&](QSaveFile& file) -> std::optional<QString> {
    switch (format) {
      case TSheetFormat::Pdf:
        return WriteSheetPdf(file, sheet, kTitle);
      case TSheetFormat::Svg:
        return WriteSheetSvg(file, sheet, kTitle, kTitle);
      case TSheetFormat::Png:
        return WriteSheetPng(file, sheet);
      case TSheetFormat::Csv:
        return WriteBytes(file, door::CutListCsv(sheet.Pieces, door::UnitText(details.Unit)));
    }
    return QStringLiteral("unknown file type");
  });
}

std::optional<QString> WriteJobSheets(const QString& fileName, TSheetFormat format,
                                      const door::TJob& job) {
  if (job.Doors.empty()) return QStringLiteral("the job has no doors");
  if (format == TSheetFormat::Csv) {
    const door::TDrawingDetails details = door::SheetDetails(job.Details, {});
    const std::string csv =
        door::CutListCsv(door::JobCutPieces(door::MakeJobCutList(job, details.Allowances)),
                         door::UnitText(details.Unit));
    return SaveThrough(fileName, [&](QSaveFile& file) { return WriteBytes(file, csv); });
  }
  if (format != TSheetFormat::Pdf)
    return QStringLiteral("a job's sheets are written as PDF (.pdf)");
  return SaveThrough(fileName, [&](QSaveFile& file) { return WriteJobPdf(file, job); });
}
