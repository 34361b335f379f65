#include "SketchExport.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "CutListCsv.h"
#include "DoorSummary.h"
#include "DrawingDetailsDialog.h"
#include "ModalMessage.h"
#include "PictureArea.h"
#include "ShopDrawingPainter.h"
#if DOORSKETCH_SVG_EXPORT
#include "ShopDrawingSvg.h"
#endif

namespace {

using door::TExportFormat;

// The resolution of a saved or copied PNG: a sheet a printer does justice.
constexpr int kImageDpi = 300;

// The save dialog's types, in the order it lists them.
struct TFileType {
  TExportFormat Format;
  const char* Filter;
};
constexpr std::array kFileTypes = {
    TFileType{TExportFormat::Png, "PNG image (*.png)"},
#if DOORSKETCH_SVG_EXPORT
    TFileType{TExportFormat::Svg, "SVG drawing (*.svg)"},
#endif
    TFileType{TExportFormat::Pdf, "PDF document (*.pdf)"},
    TFileType{TExportFormat::Csv, "Cut list (*.csv)"},
};

QString Filter(TExportFormat format) {
  for (const TFileType& type : kFileTypes) {
    if (type.Format == format) return QString::fromLatin1(type.Filter);
  }
  return {};
}

TExportFormat FormatOfFilter(const QString& filter) {
  for (const TFileType& type : kFileTypes) {
    if (filter == QLatin1String(type.Filter)) return type.Format;
  }
  return TExportFormat::Pdf;
}

QString Extension(TExportFormat format) {
  const std::string_view extension = door::ExportExtension(format);
  return QString::fromLatin1(extension.data(), static_cast<qsizetype>(extension.size()));
}

QAction* MakeAction(const QString& text, const QKeySequence& key, QWidget& window) {
  auto* action = new QAction(text, &window);
  action->setShortcut(key);
  action->setShortcutVisibleInContextMenu(true);
  action->setEnabled(false);
  window.addAction(action);
  return action;
}

QString Title(const door::TDoorSpec& spec) {
  return QString::fromStdString(door::DoorSummaryLines(spec).front());
}

QByteArray Png(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "png").write(image);
  return png;
}

}  // namespace

TSketchExport::TSketchExport(QWidget& window, TPictureArea& picture, TDrawingDetailsStore store)
    : QObject(&window),
      CopyAction(MakeAction(QStringLiteral("&Copy"), QKeySequence::Copy, window)),
      SaveAsAction(MakeAction(QStringLiteral("Save &As..."), QKeySequence::Save, window)),
      PrintAction(MakeAction(QStringLiteral("&Print..."), QKeySequence::Print, window)),
      DetailsAction(MakeAction(QStringLiteral("Drawing &Details\u2026"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), window)),
      Window_(window),
      Store_(std::move(store)) {
  CopyAction->setObjectName(QStringLiteral("CopyAction"));
  SaveAsAction->setObjectName(QStringLiteral("SaveAsAction"));
  PrintAction->setObjectName(QStringLiteral("PrintAction"));
  DetailsAction->setObjectName(QStringLiteral("DetailsAction"));
  DetailsAction->setEnabled(true);
  // Window-wide keys; a text field with the focus keeps Ctrl+C for its
  // own selection, as Qt's text controls claim the standard copy key.
  connect(CopyAction, &QAction::triggered, this, &TSketchExport::Copy);
  connect(SaveAsAction, &QAction::triggered, this, &TSketchExport::SaveAs);
  connect(PrintAction, &QAction::triggered, this, &TSketchExport::Print);
  connect(DetailsAction, &QAction::triggered, this, &TSketchExport::EditDetails);
  picture.setContextMenuPolicy(Qt::ActionsContextMenu);
  picture.addActions({CopyAction, SaveAsAction, PrintAction, DetailsAction});
  // A click on the picture takes the focus out of a field, so that Ctrl+C
  // then copies the sheet rather than the field's selection.
  picture.setFocusPolicy(Qt::ClickFocus);
}

void TSketchExport::DoorDrawn(const door::TDoorSpec& spec) {
  Door_ = spec;
  for (QAction* action : {CopyAction, SaveAsAction, PrintAction}) action->setEnabled(true);
}

const door::TDrawingDetails& TSketchExport::Details() const {
  if (!Details_) Details_ = Store_.Load();
  return *Details_;
}

void TSketchExport::SetDetails(const door::TDrawingDetails& details) {
  Details_ = details;
  Store_.Save(details);
}

std::optional<door::TSheet> TSketchExport::Sheet() const {
  if (!Door_) return std::nullopt;
  return MakeSheet(*Door_, DatedToday(Details()));
}

void TSketchExport::EditDetails() {
  TDrawingDetailsDialog dialog(&Window_, Details());
  if (dialog.exec() == QDialog::Accepted) SetDetails(dialog.Details());
}

void TSketchExport::Copy() const {
  const std::optional<door::TSheet> sheet = Sheet();
  if (!sheet) return;
  const QImage image = SheetImage(*sheet, kImageDpi);
  auto data = std::make_unique<QMimeData>();
  // The PNG itself, and the image for programs that ask the platform for
  // one of its own bitmap types.
  data->setData(QStringLiteral("image/png"), Png(image));
  data->setImageData(image);
#if DOORSKETCH_SVG_EXPORT
  QByteArray svg;
  QBuffer buffer(&svg);
  buffer.open(QIODevice::WriteOnly);
  if (WriteSheetSvg(buffer, *sheet, Title(*Door_), SummaryText(door::DoorSummaryLines(*Door_))))
    data->setData(QStringLiteral("image/svg+xml"), svg);
#endif
  data->setText(SummaryText(door::DoorSummaryLines(*Door_)));
  QApplication::clipboard()->setMimeData(data.release());
}

void TSketchExport::SaveAs() const {
  if (!Door_) return;
  QFileDialog dialog(&Window_, QStringLiteral("Save As"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList filters;
  for (const TFileType& type : kFileTypes) filters.append(QString::fromLatin1(type.Filter));
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(Filter(TExportFormat::Pdf));
  dialog.selectFile(QString::fromStdString(door::ExportFileStem(*Door_)) + u'.' +
                    Extension(TExportFormat::Pdf));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;

  const QString typed = dialog.selectedFiles().constFirst();
  const door::TExportTarget target =
      door::ExportTarget(typed.toStdString(), FormatOfFilter(dialog.selectedNameFilter()));
  const QString fileName = QString::fromStdString(target.FileName);
  // The dialog asked about replacing the name as typed; with an extension
  // added it is another file, which may exist too.
  if (fileName != typed && QFileInfo::exists(fileName) && !ConfirmReplace(fileName)) return;
  Save(fileName, target.Format);
}

bool TSketchExport::ConfirmReplace(const QString& fileName) const {
  const QString question =
      QStringLiteral("\u201C%1\u201D already exists.\nDo you want to replace it?")
          .arg(QDir::toNativeSeparators(fileName));
  return QMessageBox::question(&Window_, QApplication::applicationDisplayName(), question) ==
         QMessageBox::Yes;
}

void TSketchExport::Print() const {
  const std::optional<door::TSheet> sheet = Sheet();
  if (!sheet) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setPageLayout(SheetPageLayout(*sheet));
  printer.setDocName(QString::fromStdString(door::ExportFileStem(*Door_)));
  QPrintDialog dialog(&printer, &Window_);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintOn(printer);
}

bool TSketchExport::Save(const QString& fileName, TExportFormat format) const {
  const std::optional<QString> failure = Write(fileName, format);
  if (!failure) return true;
  ShowFailure(QStringLiteral("Could not save \u201C%1\u201D: %2.")
                  .arg(QDir::toNativeSeparators(fileName), *failure));
  return false;
}

bool TSketchExport::PrintOn(QPrinter& printer) const {
  const std::optional<door::TSheet> sheet = Sheet();
  if (!sheet) return false;
  // The sheet keeps its own margins; the printer's page is the paper.
  printer.setFullPage(true);
  if (PaintSheetPage(printer, *sheet)) return true;
  const QString target = printer.outputFileName().isEmpty()
                             ? printer.printerName()
                             : QDir::toNativeSeparators(printer.outputFileName());
  ShowFailure(QStringLiteral("Could not print to \u201C%1\u201D.").arg(target));
  return false;
}

// Nothing when written; otherwise why not.
std::optional<QString> TSketchExport::Write(const QString& fileName, TExportFormat format) const {
  const std::optional<door::TSheet> sheet = Sheet();
  if (!sheet) return QStringLiteral("no door has been drawn");
  // A name ending in .svg still asks for one in a build without Qt SVG.
  if (format == TExportFormat::Svg && !DOORSKETCH_SVG_EXPORT)
    return QStringLiteral("this build of Door Sketch writes no SVG drawings");
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  bool written = false;
  switch (format) {
    case TExportFormat::Png: {
      QImageWriter writer(&file, "png");
      written = writer.write(SheetImage(*sheet, kImageDpi));
      if (!written && file.error() == QFileDevice::NoError) {
        file.cancelWriting();
        return writer.errorString();
      }
      break;
    }
    case TExportFormat::Svg:
#if DOORSKETCH_SVG_EXPORT
      written =
          WriteSheetSvg(file, *sheet, Title(*Door_), SummaryText(door::DoorSummaryLines(*Door_)));
#endif
      break;
    case TExportFormat::Pdf:
      written = WriteSheetPdf(file, *sheet, Title(*Door_));
      break;
    case TExportFormat::Csv: {
      const std::string csv = door::CutListCsv(sheet->Pieces, door::UnitText(Details().Unit));
      written = file.write(csv.data(), static_cast<qint64>(csv.size())) ==
                static_cast<qint64>(csv.size());
      break;
    }
  }
  if (!written) {
    const QString reason = file.error() != QFileDevice::NoError
                               ? file.errorString()
                               : QStringLiteral("the drawing could not be made");
    file.cancelWriting();
    return reason;
  }
  // A write that failed on the way (a full disk) shows here: commit()
  // then removes what was written and leaves any old file as it was.
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

void TSketchExport::ShowFailure(const QString& text) const {
  ShowModalMessage(&Window_, text.toStdString());
}
