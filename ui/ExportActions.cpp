#include "ExportActions.h"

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
#include <utility>

#include "CoreText.h"
#include "CutListCsv.h"
#include "DoorSummary.h"
#include "DrawingDetailsDialog.h"
#include "ModalMessage.h"
#include "PictureArea.h"
#include "ShopDrawingPdf.h"
#include "ShopDrawingSheet.h"
#include "ShopDrawingSvg.h"

namespace {

using door::TExportFormat;

// The resolution of a saved or copied PNG: a sheet a printer does justice.
constexpr int kImageDpi = 300;

// The save dialog's types, in the order it lists them; SVG only where this
// build writes it.
struct TFileType {
  TExportFormat Format;
  const char* Filter;
  bool Offered = true;
};
constexpr std::array kFileTypes = {
    TFileType{TExportFormat::Png, "PNG image (*.png)"},
    TFileType{TExportFormat::Svg, "SVG drawing (*.svg)", kWritesSvg},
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
    if (type.Offered && filter == QLatin1String(type.Filter)) return type.Format;
  }
  return TExportFormat::Pdf;
}

QString Extension(TExportFormat format) { return QtText(door::ExportExtension(format)); }

QAction* MakeAction(const QString& text, const QKeySequence& key, QWidget& window) {
  auto* action = new QAction(text, &window);
  action->setShortcut(key);
  action->setShortcutVisibleInContextMenu(true);
  action->setEnabled(false);
  window.addAction(action);
  return action;
}

QString Title(const door::TDoorSpec& spec) { return QtText(door::DoorSummaryLines(spec).front()); }

QByteArray Png(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "png").write(image);
  return png;
}

}  // namespace

TExportActions::TExportActions(QWidget& window, TPictureArea& picture, TDrawingDetailsStore store)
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
  connect(CopyAction, &QAction::triggered, this, &TExportActions::Copy);
  connect(SaveAsAction, &QAction::triggered, this, &TExportActions::SaveAs);
  connect(PrintAction, &QAction::triggered, this, &TExportActions::Print);
  connect(DetailsAction, &QAction::triggered, this, &TExportActions::EditDetails);
  picture.setContextMenuPolicy(Qt::ActionsContextMenu);
  picture.addActions({CopyAction, SaveAsAction, PrintAction, DetailsAction});
  // A click on the picture takes the focus out of a field, so that Ctrl+C
  // then copies the sheet rather than the field's selection.
  picture.setFocusPolicy(Qt::ClickFocus);
}

void TExportActions::DoorDrawn(const door::TDoorSpec& spec) {
  Door_ = spec;
  for (QAction* action : {CopyAction, SaveAsAction, PrintAction}) action->setEnabled(true);
}

const door::TDrawingDetails& TExportActions::Details() const {
  if (!Details_) Details_ = Store_.Load();
  return *Details_;
}

void TExportActions::SetDetails(const door::TDrawingDetails& details) {
  Details_ = details;
  Store_.Save(details);
}

std::optional<door::TSheet> TExportActions::Sheet() const {
  if (!Door_) return std::nullopt;
  return MakeSheet(*Door_, DatedToday(Details()));
}

void TExportActions::EditDetails() {
  TDrawingDetailsDialog dialog(&Window_, Details());
  if (dialog.exec() == QDialog::Accepted) SetDetails(dialog.Details());
}

void TExportActions::Copy() const {
  const std::optional<door::TSheet> sheet = Sheet();
  if (!sheet) return;
  const QImage image = SheetImage(*sheet, kImageDpi);
  auto data = std::make_unique<QMimeData>();
  // The PNG itself, and the image for programs that ask the platform for
  // one of its own bitmap types.
  data->setData(QStringLiteral("image/png"), Png(image));
  data->setImageData(image);
  const QString summary = SummaryText(door::DoorSummaryLines(*Door_));
  if (kWritesSvg) {
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteSheetSvg(buffer, *sheet, Title(*Door_), summary))
      data->setData(QStringLiteral("image/svg+xml"), svg);
  }
  data->setText(summary);
  QApplication::clipboard()->setMimeData(data.release());
}

void TExportActions::SaveAs() const {
  if (!Door_) return;
  QFileDialog dialog(&Window_, QStringLiteral("Save As"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList filters;
  for (const TFileType& type : kFileTypes) {
    if (type.Offered) filters.append(QString::fromLatin1(type.Filter));
  }
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(Filter(TExportFormat::Pdf));
  dialog.selectFile(QtText(door::ExportFileStem(*Door_)) + u'.' + Extension(TExportFormat::Pdf));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;

  const QString typed = dialog.selectedFiles().constFirst();
  const door::TExportTarget target =
      door::ExportTarget(CoreText(typed), FormatOfFilter(dialog.selectedNameFilter()));
  const QString fileName = QtText(target.FileName);
  // The dialog asked about replacing the name as typed; with an extension
  // added it is another file, which may exist too.
  if (fileName != typed && QFileInfo::exists(fileName) && !ConfirmReplace(fileName)) return;
  Save(fileName, target.Format);
}

bool TExportActions::ConfirmReplace(const QString& fileName) const {
  const QString question =
      QStringLiteral("\u201C%1\u201D already exists.\nDo you want to replace it?")
          .arg(QDir::toNativeSeparators(fileName));
  return QMessageBox::question(&Window_, QApplication::applicationDisplayName(), question) ==
         QMessageBox::Yes;
}

void TExportActions::Print() const {
  const std::optional<door::TSheet> sheet = Sheet();
  if (!sheet) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setPageLayout(SheetPageLayout(*sheet));
  printer.setDocName(QtText(door::ExportFileStem(*Door_)));
  QPrintDialog dialog(&printer, &Window_);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintOn(printer);
}

bool TExportActions::Save(const QString& fileName, TExportFormat format) const {
  const std::optional<QString> failure = Write(fileName, format);
  if (!failure) return true;
  ShowFailure(QStringLiteral("Could not save \u201C%1\u201D: %2.")
                  .arg(QDir::toNativeSeparators(fileName), *failure));
  return false;
}

bool TExportActions::PrintOn(QPrinter& printer) const {
  if (!Door_) return false;
  // The paper as the print dialog left it, which may differ from the
  // sheet's; the sheet keeps its own margins, so the printer paints the
  // whole page.
  printer.setFullPage(true);
  const door::TSheet sheet = MakeSheetFor(*Door_, DatedToday(Details()), printer.pageLayout());
  if (PaintSheetPage(printer, sheet)) return true;
  const QString target = printer.outputFileName().isEmpty()
                             ? printer.printerName()
                             : QDir::toNativeSeparators(printer.outputFileName());
  ShowFailure(QStringLiteral("Could not print to \u201C%1\u201D.").arg(target));
  return false;
}

std::optional<QString> TExportActions::Write(const QString& fileName, TExportFormat format) const {
  const std::optional<door::TSheet> sheet = Sheet();
  if (!sheet) return QStringLiteral("no door has been drawn");
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  // Made in memory first and written in one piece, so that a write the
  // system cuts short (a full disk, a file size limit) shows as fewer
  // bytes written even where the writer (the SVG generator's text stream)
  // would not say so.
  QByteArray content;
  QBuffer buffer(&content);
  buffer.open(QIODevice::WriteOnly);
  std::optional<QString> failure = WriteContent(buffer, format, *sheet);
  if (!failure && file.write(content) != content.size()) failure = QStringLiteral("unknown error");
  // A write that failed on the way may show only once the buffer is
  // flushed; commit() then removes what was written and leaves any old
  // file as it was.
  if (failure || !file.flush() || file.error() != QFileDevice::NoError) {
    const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                           : failure                            ? *failure
                                                                : QStringLiteral("unknown error");
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

std::optional<QString> TExportActions::WriteContent(QIODevice& file, TExportFormat format,
                                                    const door::TSheet& sheet) const {
  switch (format) {
    case TExportFormat::Png: {
      QImageWriter writer(&file, "png");
      if (writer.write(SheetImage(sheet, kImageDpi))) return std::nullopt;
      return writer.errorString();
    }
    case TExportFormat::Svg:
      return WriteSheetSvg(file, sheet, Title(*Door_), SummaryText(door::DoorSummaryLines(*Door_)));
    case TExportFormat::Pdf:
      return WriteSheetPdf(file, sheet, Title(*Door_));
    case TExportFormat::Csv: {
      const std::string csv = door::CutListCsv(sheet.Pieces, door::UnitText(Details().Unit));
      file.write(csv.data(), static_cast<qint64>(csv.size()));
      return std::nullopt;
    }
  }
  return QStringLiteral("unknown file type");
}

void TExportActions::ShowFailure(const QString& text) const { ShowModalMessage(&Window_, text); }
