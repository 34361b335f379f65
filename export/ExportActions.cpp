#include "ExportActions.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageWriter>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "CoreText.h"
#include "DatedToday.h"
#include "DoorSummary.h"
#include "DrawingDetailsDialog.h"
#include "ExportFileTypes.h"
#include "ModalMessage.h"
#include "PictureArea.h"
#include "SaveChoice.h"
#include "SaveThrough.h"
#include "SheetExport.h"
#include "SheetPages.h"
#include "SheetSvg.h"

namespace {

using door::TExportFormat;

// The save dialog's types, in the order it lists them; SVG only where this
// build writes it.
struct TFileType {
  TExportFormat Format;
  bool Offered = true;
};
constexpr std::array kFileTypes = {
    TFileType{TExportFormat::Png},
    TFileType{TExportFormat::Svg, kWritesSvg},
    TFileType{TExportFormat::Pdf},
    TFileType{TExportFormat::Csv},
};

bool IsOffered(TExportFormat format) {
  return std::any_of(kFileTypes.begin(), kFileTypes.end(),
                     [&](const TFileType& type) { return type.Offered && type.Format == format; });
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
      ConstructionAction(MakeAction(QStringLiteral("C&onstruction\u2026"),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), window)),
      Window_(window),
      Store_(std::move(store)) {
  CopyAction->setObjectName(QStringLiteral("CopyAction"));
  SaveAsAction->setObjectName(QStringLiteral("SaveAsAction"));
  PrintAction->setObjectName(QStringLiteral("PrintAction"));
  DetailsAction->setObjectName(QStringLiteral("DetailsAction"));
  DetailsAction->setEnabled(true);
  ConstructionAction->setObjectName(QStringLiteral("ConstructionAction"));
  ConstructionAction->setEnabled(true);
  // Window-wide keys; a text field with the focus keeps Ctrl+C for its
  // own selection, as Qt's text controls claim the standard copy key.
  connect(CopyAction, &QAction::triggered, this, &TExportActions::Copy);
  connect(SaveAsAction, &QAction::triggered, this, &TExportActions::SaveAs);
  connect(PrintAction, &QAction::triggered, this, &TExportActions::Print);
  connect(DetailsAction, &QAction::triggered, this, &TExportActions::EditDetails);
  connect(ConstructionAction, &QAction::triggered, this, &TExportActions::EditConstruction);
  picture.setContextMenuPolicy(Qt::ActionsContextMenu);
  picture.addActions({CopyAction, SaveAsAction, PrintAction, DetailsAction});
  // A click on the picture takes the focus out of a field, so that Ctrl+C
  // then copies the sheet rather than the field's selection.
  picture.setFocusPolicy(Qt::ClickFocus);
}

void TExportActions::DoorDrawn(const door::TDoorSpec& spec) {
  Door_ = spec;
  for (QAction* action : {CopyAction, SaveAsAction, PrintAction}) action->setEnabled(true);
  // Details not read yet are followed when they are, so a press alone
  // still touches no settings.
  if (Details_) FollowDrawnDoor();
}

void TExportActions::FollowDrawnDoor() const {
  if (!Door_ || DoorOfReference_ == Door_) return;
  // A reference kept without its door (typed before any door was drawn,
  // or by an older run) is taken to be the door drawn now's.
  if (DoorOfReference_ && !Details_->DoorRef.empty()) {
    Details_->DoorRef.clear();
    Store_.Save(*Details_);
  }
  DoorOfReference_ = Door_;
  Store_.KeepDoorOfReference(Door_);
}

const door::TDrawingDetails& TExportActions::Details() const {
  if (!Details_) {
    Details_ = Store_.Load();
    DoorOfReference_ = Store_.DoorOfReference();
    FollowDrawnDoor();
  }
  return *Details_;
}

void TExportActions::SetDetails(const door::TDrawingDetails& details) {
  Details();  // the kept reference's door, read before it is replaced
  Details_ = details;
  Store_.Save(details);
  DoorOfReference_ = Door_;
  Store_.KeepDoorOfReference(Door_);
}

std::optional<door::TSheet> TExportActions::Sheet() const {
  if (!Door_) return std::nullopt;
  return MakeSheet(*Door_, DatedToday(Details()));
}

void TExportActions::EditDetails() { EditDetailsOn(false); }

void TExportActions::EditConstruction() { EditDetailsOn(true); }

void TExportActions::EditDetailsOn(bool construction) {
  TDrawingDetailsDialog dialog(&Window_, Details());
  if (construction) dialog.ShowConstruction();
  if (dialog.exec() == QDialog::Accepted) SetDetails(dialog.Details());
}

void TExportActions::Copy() const {
  const std::optional<door::TSheet> sheet = Sheet();
  if (!sheet) return;
  const QImage image = SheetImage(*sheet, kSheetImageDpi);
  auto data = std::make_unique<QMimeData>();
  // The PNG itself, and the image for programs that ask the platform for
  // one of its own bitmap types.
  data->setData(QStringLiteral("image/png"), Png(image));
  data->setImageData(image);
  if (kWritesSvg) {
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteDoorSheetTo(buffer, TExportFormat::Svg, *sheet, *Door_, Details().Unit))
      data->setData(QStringLiteral("image/svg+xml"), svg);
  }
  data->setText(SummaryText(door::DoorSummaryLines(*Door_)));
  QApplication::clipboard()->setMimeData(data.release());
}

void TExportActions::SaveAs() const {
  if (!Door_) return;
  QFileDialog dialog(&Window_, QStringLiteral("Save As"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList filters;
  for (const TFileType& type : kFileTypes) {
    if (type.Offered) filters.append(ExportFileType(type.Format));
  }
  dialog.setNameFilters(filters);
  const TSaveChoice last = LastSaveChoice();
  // A type this build no longer writes falls back to PDF.
  const TExportFormat offered = IsOffered(last.Format) ? last.Format : TExportFormat::Pdf;
  dialog.setDirectory(last.Folder);
  dialog.selectNameFilter(ExportFileType(offered));
  dialog.selectFile(QtText(door::ExportFileStem(*Door_)) + u'.' + Extension(offered));
  // The dialog asks about replacing the name as typed; with an extension
  // added it is another file, which may exist too, and is asked about
  // here. No goes back to the dialog, as the dialog's own question does.
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // A name typed with an extension the dialog offers keeps that type,
    // whatever type is chosen.
    const auto [target, typed] = ChosenTarget(dialog);
    const QString fileName = QtText(target.FileName);
    if (fileName != dialog.selectedFiles().constFirst() && QFileInfo::exists(fileName) &&
        !ConfirmReplace(fileName)) {
      dialog.selectFile(typed);
      continue;
    }
    if (Save(fileName, target.Format))
      KeepSaveChoice({QFileInfo(fileName).absolutePath(), target.Format});
    return;
  }
}

bool TExportActions::ConfirmReplace(const QString& fileName) const {
  const QString question =
      QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QuotedPath(fileName));
  // No is the default, so Enter replaces nothing.
  return QMessageBox::question(&Window_, QApplication::applicationDisplayName(), question,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void TExportActions::Print() const {
  const std::optional<door::TSheet> sheet = Sheet();
  if (!sheet) return;
  if (NoPrinterToPrintTo()) {
    ShowFailure(QStringLiteral(
        "There is no printer to print to. Set one up, or save the drawing as a PDF with Save As."));
    return;
  }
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
  // Some reasons name the file themselves ("Existing file … is not
  // writable", on a read-only mount); the message names it once.
  const QString native = QDir::toNativeSeparators(fileName);
  const QString reason = WithoutFullStop(*failure);
  QString named = reason;
  for (const QString& path : {fileName, native}) named.replace(path, QuotedPath(fileName));
  if (named != reason) {
    ShowFailure(QStringLiteral("Could not save: %1.").arg(named));
  } else {
    ShowFailure(QStringLiteral("Could not save %1: %2.").arg(QuotedPath(fileName), reason));
  }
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
  const QString target =
      printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  ShowFailure(QStringLiteral("Could not print to %1.").arg(QuotedPath(target)));
  return false;
}

std::optional<QString> TExportActions::Write(const QString& fileName, TExportFormat format) const {
  if (!Door_) return QStringLiteral("no door has been drawn");
  return WriteDoorSheet(fileName, format, Details(), *Door_);
}

// In quotes, with its middle left out where the whole would not fit on a
// line of a message box, whose text grows to about half the screen (500
// pixels at most) before it wraps, and cuts off a word longer than that:
// so the end, the file's name and type, always shows.
QString TExportActions::QuotedPath(const QString& path) const {
  const QFontMetrics metrics(QApplication::font("QMessageBox"));
  const QScreen* screen = Window_.screen();
  const int line = std::min(screen ? screen->availableGeometry().width() / 2 : 500, 500);
  // Less the box's margins, a few text heights, and the quotes and colon.
  const int room =
      line - 4 * metrics.height() - metrics.horizontalAdvance(QStringLiteral("\u201C\u201D: "));
  return u'\u201C' + metrics.elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, room) +
         u'\u201D';
}

void TExportActions::ShowFailure(const QString& text) const { ShowModalMessage(&Window_, text); }
