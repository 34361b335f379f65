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

#include "CoreText.h"
#include "DoorSummary.h"
#include "ModalMessage.h"
#include "PictureArea.h"
#include "SaveThrough.h"
#include "ShopDrawing.h"
#include "ShopDrawingPdf.h"
#include "ShopDrawingSheet.h"
#include "ShopDrawingSvg.h"

namespace {

using door::TExportFormat;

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

QAction* MakeAction(const QString& text, QKeySequence::StandardKey key, QWidget& window) {
  auto* action = new QAction(text, &window);
  action->setShortcut(key);
  action->setShortcutVisibleInContextMenu(true);
  action->setEnabled(false);
  window.addAction(action);
  return action;
}

}  // namespace

TExportActions::TExportActions(QWidget& window, TPictureArea& picture)
    : QObject(&window),
      CopyAction(MakeAction(QStringLiteral("&Copy"), QKeySequence::Copy, window)),
      SaveAsAction(MakeAction(QStringLiteral("Save &As..."), QKeySequence::Save, window)),
      PrintAction(MakeAction(QStringLiteral("&Print..."), QKeySequence::Print, window)),
      Window_(window),
      Picture_(picture) {
  CopyAction->setObjectName(QStringLiteral("CopyAction"));
  SaveAsAction->setObjectName(QStringLiteral("SaveAsAction"));
  PrintAction->setObjectName(QStringLiteral("PrintAction"));
  // Window-wide keys; a text field with the focus keeps Ctrl+C for its
  // own selection, as Qt's text controls claim the standard copy key.
  connect(CopyAction, &QAction::triggered, this, &TExportActions::Copy);
  connect(SaveAsAction, &QAction::triggered, this, &TExportActions::SaveAs);
  connect(PrintAction, &QAction::triggered, this, &TExportActions::Print);
  picture.setContextMenuPolicy(Qt::ActionsContextMenu);
  picture.addActions({CopyAction, SaveAsAction, PrintAction});
}

void TExportActions::DoorDrawn(const door::TDoorSpec& spec) {
  Door_ = spec;
  for (QAction* action : {CopyAction, SaveAsAction, PrintAction}) action->setEnabled(true);
}

void TExportActions::Copy() const {
  if (!Door_) return;
  const QImage picture = Picture_.Picture();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "png").write(picture);

  auto data = std::make_unique<QMimeData>();
  // The PNG itself, and the image for programs that ask the platform for
  // one of its own bitmap types.
  data->setData(QStringLiteral("image/png"), png);
  data->setImageData(picture);
  data->setText(SummaryText(door::DoorSummaryLines(*Door_)));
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
  if (!Door_) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(ShopDrawingSheet(door::MakeShopDrawing(*Door_)).Layout);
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
  // The page as the print dialog left it, which may differ from the sheet.
  const door::TShopDrawingPage page =
      LayOutShopDrawing(door::MakeShopDrawing(*Door_), printer.pageLayout());
  if (PaintShopDrawingPage(printer, page)) return true;
  const QString target = printer.outputFileName().isEmpty()
                             ? printer.printerName()
                             : QDir::toNativeSeparators(printer.outputFileName());
  ShowFailure(QStringLiteral("Could not print to \u201C%1\u201D.").arg(target));
  return false;
}

std::optional<QString> TExportActions::Write(const QString& fileName, TExportFormat format) const {
  if (!Door_) return QStringLiteral("no door has been drawn");
  return SaveThrough(fileName, [&](QSaveFile& file) { return WriteContent(file, format); });
}

std::optional<QString> TExportActions::WriteContent(QSaveFile& file, TExportFormat format) const {
  switch (format) {
    case TExportFormat::Png: {
      QImageWriter writer(&file, "png");
      if (writer.write(Picture_.Picture())) return std::nullopt;
      return writer.errorString();
    }
    case TExportFormat::Svg: {
      const door::TShopDrawing drawing = door::MakeShopDrawing(*Door_);
      return WriteShopDrawingSvg(file, drawing, ShopDrawingSheet(drawing));
    }
    case TExportFormat::Pdf: {
      const door::TShopDrawing drawing = door::MakeShopDrawing(*Door_);
      return WriteShopDrawingPdf(file, drawing, ShopDrawingSheet(drawing));
    }
  }
  return QStringLiteral("unknown file type");
}

void TExportActions::ShowFailure(const QString& text) const { ShowModalMessage(&Window_, text); }
