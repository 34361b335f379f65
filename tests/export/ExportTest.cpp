// Taking the door away, through the real window offscreen: Copy, Save As
// (PNG, SVG, PDF, CSV), Print and Drawing Details, with their keys, context
// menu, dialogs and failures. PDF pages are read back with poppler's
// pdftotext and pdftoppm; where those are missing (a Windows build) those
// tests say so and skip. The drawing details live in Qt's test settings
// folder, emptied before each test, never the user's.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#if DOORSKETCH_SVG_EXPORT
#include <QSvgRenderer>
#endif
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

#include "Application.h"
#include "CoreText.h"
#include "DoorSummary.h"
#include "DrawingDetails.h"
#include "DrawingDetailsStore.h"
#include "ExportActions.h"
#include "FormDriver.h"
#include "MainWindow.h"
#include "PdfReadBack.h"
#include "PictureArea.h"
#include "RadioGroup.h"
#include "ShopDrawingSheet.h"
#include "ShopDrawingSvg.h"
#include "WindowHarness.h"

namespace {

using doortest::InitialEntry;
using doortest::NamesOfFile;
using doortest::PdfPage;
using doortest::PdfReaderMissing;
using doortest::PdfText;
using doortest::PdfWords;
using doortest::Press;
using doortest::ShowActive;
using doortest::ShownPicture;
using doortest::SpecOf;
using doortest::TDoorEntry;
using doortest::TMessageCloser;

const TDoorEntry kInitialDoor = InitialEntry();
const TDoorEntry kFourSections{QStringLiteral("35"), QStringLiteral("500"), QStringLiteral("1018"),
                               QStringLiteral("2100"), 3};
const TDoorEntry kMullionInBorder{QStringLiteral("35"), QStringLiteral("20"),
                                  QStringLiteral("1018"), QStringLiteral("2100"), 1};
const TDoorEntry kWideDoor{QStringLiteral("50"), QStringLiteral("400"), QStringLiteral("3000"),
                           QStringLiteral("1000"), 2};

// What Copy must put on the clipboard as text for a door.
QString SummaryOf(const TDoorEntry& entry) {
  return SummaryText(door::DoorSummaryLines(SpecOf(entry)));
}

bool ClipboardHasPng() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data && data->hasFormat(QStringLiteral("image/png"));
}

// Pixels alone, whatever device pixel ratio the image was made for.
QImage Rgb32(const QImage& image) {
  QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  pixels.setDevicePixelRatio(1);
  return pixels;
}

// Runs `handle` on the first modal widget of type T, other than a message
// box, that comes up while this lives, and cancels any later one; the
// message boxes on the way are answered as TMessageCloser answers them
// (OK, or No to a question), and their texts kept.
template <typename T>
class TModalHandler {
 public:
  explicit TModalHandler(std::function<void(T&)> handle = {},
                         QMessageBox::StandardButton answer = QMessageBox::NoButton)
      : Handle_(std::move(handle)), Messages_({}, answer) {
    Timer_.callOnTimeout([this] { Poll(); });
    Timer_.start(5);
  }
  bool Handled = false;
  QStringList Messages() const { return Messages_.Texts(); }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    auto* wanted = qobject_cast<T*>(modal);
    if (!wanted || !wanted->isVisible() || qobject_cast<QMessageBox*>(modal) || wanted == Seen_)
      return;
    Seen_ = wanted;
    // Shown again once it has finished, the same dialog counts anew.
    QObject::connect(
        wanted, &QDialog::finished, &Timer_, [this] { Seen_ = nullptr; }, Qt::SingleShotConnection);
    if (Handled) {
      QMetaObject::invokeMethod(wanted, &QDialog::reject);
      return;
    }
    Handled = true;
    if (Handle_) Handle_(*wanted);
  }
  std::function<void(T&)> Handle_;
  QPointer<QWidget> Seen_;
  TMessageCloser Messages_;
  QTimer Timer_;
};

// Opens the picture area's context menu, as a right click does, and hands
// it to `use`, which must close it.
void InContextMenu(TForm1& form, const std::function<void(QMenu&)>& use) {
  QTimer::singleShot(0, [use] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) use(*menu);
  });
  const QPoint inside(10, 10);
  QContextMenuEvent event(QContextMenuEvent::Mouse, inside, form.Image1->mapToGlobal(inside));
  QApplication::sendEvent(form.Image1, &event);
}

struct TPrintKeyOutcome {
  bool DialogShown;
  QStringList Messages;
};

// Ctrl+P, and Cancel in the print dialog if one comes up; the messages on
// the way answered.
TPrintKeyOutcome PrintKeyThenCancel(TForm1& form) {
  TModalHandler<QPrintDialog> dialog([](QPrintDialog& box) { box.reject(); });
  form.DrawBtn->setFocus();
  QTest::keyClick(form.windowHandle(), Qt::Key_P, Qt::ControlModifier);
  QTest::qWait(20);
  return {dialog.Handled, dialog.Messages()};
}

QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

#if DOORSKETCH_SVG_EXPORT
// Every text element's characters, in document order.
QStringList SvgTexts(const QString& file) {
  QFile svg(file);
  if (!svg.open(QIODevice::ReadOnly)) return {};
  QStringList texts;
  QXmlStreamReader xml(&svg);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("text")) {
      texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
  }
  return texts;
}
#endif

// The paper the sheet is on, as turned, in millimetres.
QSizeF PaperMillimetres(const door::TSheet& sheet) {
  return QSizeF(sheet.Width, sheet.Height) / 72 * 25.4;
}

// Every text the sheet paints, in painting order, empty ones left out.
QStringList SheetTexts(const door::TSheet& sheet) {
  QStringList texts;
  for (const auto* list : {&sheet.Drawing.Values, &sheet.CutList.Texts, &sheet.TitleBlock.Texts}) {
    for (const door::TSheetText& text : *list) {
      if (!text.Text.empty()) texts.append(QtText(text.Text));
    }
  }
  return texts;
}

// Readies a save's folder: makes what must be there beforehand and returns
// the file the save is to write, or nothing where this user cannot be
// kept from writing it.
using TTarget = std::function<QString(const QString& folder)>;

TTarget NewFile(const QString& name) {
  return [name](const QString& folder) { return folder + u'/' + name; };
}

TTarget OldFile(const QString& name, const QByteArray& content) {
  return [name, content](const QString& folder) {
    const QString file = folder + u'/' + name;
    QFile old(file);
    if (!old.open(QIODevice::WriteOnly) || old.write(content) != content.size()) return QString();
    return file;
  };
}

// A file in a folder this user may not write into. Root may write into it
// all the same, and on Windows a folder's read-only attribute stops nobody.
TTarget InReadOnlyFolder(const QString& name, const QByteArray& old) {
  return [made = OldFile(name, old)](const QString& folder) {
    const QString file = made(folder);
    if (file.isEmpty() || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner)) {
      return QString();
    }
    if (QFile probe(folder + QStringLiteral("/probe")); probe.open(QIODevice::WriteOnly)) {
      probe.remove();
      return QString();
    }
    return file;
  };
}

TTarget NameOfAFolder(const QString& name) {
  return [name](const QString& folder) {
    const QString file = folder + u'/' + name;
    return QDir().mkdir(file) ? file : QString();
  };
}

// Each name in a folder with what its file holds, or that it is a folder.
QMap<QString, QByteArray> Contents(const QString& folder) {
  QMap<QString, QByteArray> contents;
  for (const QString& name : FilesIn(folder)) {
    QFile file(folder + u'/' + name);
    if (QFileInfo(file).isDir()) {
      contents.insert(name, QByteArrayLiteral("(a folder)"));
    } else {
      contents.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
  }
  return contents;
}

// Runs this program as saveCutShort's child.
constexpr char kSaveArgument[] = "--save-cut-short";
#ifdef Q_OS_UNIX
// Smaller than any file the program saves.
constexpr rlim_t kSizeLimit = 1024;
#endif

}  // namespace

Q_DECLARE_METATYPE(TTarget)

class TExportTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void actionsWaitForTheFirstDrawing();
  void copy_data();
  void copy();
  void copyKeyInATextControlCopiesItsSelection_data();
  void copyKeyInATextControlCopiesItsSelection();
  void keysAndContextMenu();
  void saveAsThroughTheDialog_data();
  void saveAsThroughTheDialog();
  void savedPngIsTheSheetAt300Dpi();
  void savedCsvIsTheCutList();
  void drawingDetailsAreKeptBetweenRuns();
  void saveAsOpensWhereTheLastSaveWent();
  void replaceQuestion_data();
  void replaceQuestion();
  void shopDrawings_data();
  void svgHoldsEveryDimension();
  void svgHoldsEveryDimension_data() { shopDrawings_data(); }
  void pdfHoldsEveryTextOnThePaper();
  void pdfHoldsEveryTextOnThePaper_data() { shopDrawings_data(); }
  void pdfIsTrueToScale_data();
  void pdfIsTrueToScale();
  void printToPdfGivesTheSamePage();
  void printDialogCancelled();
  void printDialogCancelled_data() { shopDrawings_data(); }
  void failedPrint();
  void printingWithNoPrinterSaysSo();
  void failedSave_data();
  void failedSave();
  void longPathInAMessage();
  void fileOnAReadOnlyMount();
  void saveCutShort_data();
  void saveCutShort();

 private:
  // A fresh, empty folder for each test, and one for its settings.
  std::unique_ptr<QTemporaryDir> Folder_;
  std::unique_ptr<QTemporaryDir> Settings_;
};

void TExportTest::init() {
  Folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(Folder_->isValid());
  // Every test starts as a first run, and none touches the user's own
  // settings.
  Settings_ = std::make_unique<QTemporaryDir>();
  QVERIFY(Settings_->isValid());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Settings_->path());
  QVERIFY(!QFile::exists(TDrawingDetailsStore::DefaultFileName()));
  QApplication::clipboard()->clear();
}

// A read-only folder is made writable again, so it can be removed.
void TExportTest::cleanup() {
  QFile::setPermissions(Folder_->filePath(QStringLiteral("out")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Nothing to take away before a press has drawn; a press that fails leaves
// the last door in place.
void TExportTest::actionsWaitForTheFirstDrawing() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  const auto actions = {form.ExportActions->CopyAction, form.ExportActions->SaveAsAction,
                        form.ExportActions->PrintAction};
  for (QAction* action : actions) QVERIFY(!action->isEnabled());

  {
    TModalHandler<QDialog> dialogs;
    QTest::keyClick(form.windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(form.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(form.windowHandle(), Qt::Key_P, Qt::ControlModifier);
    QTest::qWait(50);
    QVERIFY(!dialogs.Handled);
  }
  QVERIFY(!ClipboardHasPng());

  // A first press that fails turns the picture white but draws no door.
  form.DoorWEdt->clear();
  {
    TMessageCloser messages;
    form.DrawBtn->click();
    QCOMPARE(messages.Messages.size(), 1);
  }
  for (QAction* action : actions) QVERIFY(!action->isEnabled());

  Press(form, kFourSections);
  for (QAction* action : actions) QVERIFY(action->isEnabled());
  form.DoorWEdt->setText(QStringLiteral("0"));
  {
    TMessageCloser messages;
    form.DrawBtn->click();
    QCOMPARE(messages.Messages.size(), 1);
  }
  for (QAction* action : actions) QVERIFY(action->isEnabled());
  // The keys again, once the window has the focus back from the message.
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  form.DrawBtn->setFocus();
  QTest::keyClick(form.windowHandle(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), SummaryOf(kFourSections));
}

void TExportTest::copy_data() {
  QTest::addColumn<TDoorEntry>("door");
  QTest::addColumn<QString>("how");
  QTest::newRow("initial door, Ctrl+C") << kInitialDoor << "key";
  QTest::newRow("four sections, Ctrl+C") << kFourSections << "key";
  QTest::newRow("mullion in the border, menu") << kMullionInBorder << "menu";
  QTest::newRow("Ctrl+C after a click on the picture, from a field") << kInitialDoor << "click";
}

// The clipboard gets the sheet of the last door (not the picture area's
// pixels, which keep earlier outlines), as the PNG Save As writes, the
// sheet as SVG where Qt SVG is built in, and the summary byte for byte,
// trailing blanks kept. The picture area itself shows what it did.
void TExportTest::copy() {
  QFETCH(TDoorEntry, door);
  QFETCH(QString, how);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, kWideDoor);
  Press(form, door);

  if (how == QLatin1String("menu")) {
    InContextMenu(form, [](QMenu& menu) {
      menu.setActiveAction(menu.actions().constFirst());
      QTest::keyClick(&menu, Qt::Key_Return);
    });
  } else if (how == QLatin1String("click")) {
    form.DoorWEdt->setFocus();
    form.DoorWEdt->selectAll();
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(form.windowHandle(), Qt::Key_C, Qt::ControlModifier);
  } else {
    form.DrawBtn->setFocus();
    QTest::keyClick(form.windowHandle(), Qt::Key_C, Qt::ControlModifier);
  }

  const QMimeData* data = QApplication::clipboard()->mimeData();
  QVERIFY(data);
  QVERIFY(data->hasFormat(QStringLiteral("image/png")));
  const QImage copied = QImage::fromData(data->data(QStringLiteral("image/png")), "png");
  const std::optional<door::TSheet> sheet = form.ExportActions->Sheet();
  QVERIFY(sheet);
  QCOMPARE(Rgb32(copied), Rgb32(SheetImage(*sheet, 300)));
  QCOMPARE(data->hasFormat(QStringLiteral("image/svg+xml")), bool(DOORSKETCH_SVG_EXPORT));
  QCOMPARE(data->text().toUtf8(), SummaryOf(door).toUtf8());
  // The picture area still shows its own bitmap, earlier outlines and all.
  QTRY_COMPARE(Rgb32(ShownPicture(form)), Rgb32(form.Image1->Picture()));
}

void TExportTest::copyKeyInATextControlCopiesItsSelection_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("selection");
  QTest::newRow("door width field") << "DoorWEdt"
                                    << "1018";
  QTest::newRow("mullion width field") << "MullionWEdt"
                                       << "35";
  QTest::newRow("memo") << "Memo1"
                        << "Mullion width is 35";
}

void TExportTest::copyKeyInATextControlCopiesItsSelection() {
  QFETCH(QString, control);
  QFETCH(QString, selection);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, kInitialDoor);
  QWidget* widget = form.findChild<QWidget*>(control);
  QVERIFY(widget);
  widget->setFocus();
  if (auto* field = qobject_cast<QLineEdit*>(widget)) {
    field->selectAll();
  } else {
    QTextCursor cursor = form.Memo1->document()->find(selection);
    form.Memo1->setTextCursor(cursor);
  }
  QTest::keyClick(form.windowHandle(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), selection);
  QVERIFY(!ClipboardHasPng());
}

// Qt's standard keys, shown in the picture area's context menu, whose
// entries have names for accessibility tools.
void TExportTest::keysAndContextMenu() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, kInitialDoor);
  const TExportActions& sketch = *form.ExportActions;
  QCOMPARE(sketch.CopyAction->shortcut(), QKeySequence(QKeySequence::Copy));
  QCOMPARE(sketch.SaveAsAction->shortcut(), QKeySequence(QKeySequence::Save));
  QCOMPARE(sketch.PrintAction->shortcut(), QKeySequence(QKeySequence::Print));
  QCOMPARE(sketch.DetailsAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+D")));
  QCOMPARE(form.Image1->contextMenuPolicy(), Qt::ActionsContextMenu);

  QStringList names, keys;
  InContextMenu(form, [&](QMenu& menu) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&menu);
    for (int i = 0; accessible && i < accessible->childCount(); ++i) {
      names.append(accessible->child(i)->text(QAccessible::Name));
      keys.append(accessible->child(i)->text(QAccessible::Accelerator));
    }
    menu.close();
  });
  // Past a separator the job's two (tested in JobWindowTest), and past
  // another the window's About box.
  QCOMPARE(names,
           (QStringList{QStringLiteral("Copy"), QStringLiteral("Save As..."),
                        QStringLiteral("Print..."), QStringLiteral("Drawing Details\u2026"),
                        QString(), QStringLiteral("Job..."), QStringLiteral("Add Door to Job"),
                        QString(), QStringLiteral("About Door Sketch")}));
  QCOMPARE(keys, (QStringList{QKeySequence(QKeySequence::Copy).toString(),
                              QKeySequence(QKeySequence::Save).toString(),
                              QKeySequence(QKeySequence::Print).toString(),
                              QKeySequence(QStringLiteral("Ctrl+Shift+D")).toString(), QString(),
                              QKeySequence(Qt::CTRL | Qt::Key_J).toString(),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J).toString(), QString(),
                              QKeySequence(QKeySequence::HelpContents).toString()}));
}

void TExportTest::saveAsThroughTheDialog_data() {
  QTest::addColumn<QString>("typed");  // empty: the suggested name
  QTest::addColumn<QString>("type");   // empty: the type the dialog offers
  QTest::addColumn<TTarget>("written");
  QTest::addColumn<QByteArray>("magic");
  QTest::addColumn<QStringList>("questions");  // the program's own
  QTest::addColumn<int>("answer");             // to every question; none: No

  const QByteArray pdf("%PDF-"), png("\x89PNG");
  const QStringList none;
  QTest::newRow("suggested name") << ""
                                  << "" << NewFile(QStringLiteral("door-1018x2100-2.pdf")) << pdf
                                  << none << int(QMessageBox::NoButton);
  QTest::newRow("extension picks the type")
      << "door.png"
      << "" << NewFile(QStringLiteral("door.png")) << png << none << int(QMessageBox::NoButton);
  if (kWritesSvg) {
    QTest::newRow("no extension takes the chosen type")
        << "drawing"
        << "SVG drawing (*.svg)" << NewFile(QStringLiteral("drawing.svg")) << QByteArray("<?xml")
        << none << int(QMessageBox::NoButton);
  } else {
    QTest::newRow("no extension takes the chosen type")
        << "drawing"
        << "PDF document (*.pdf)" << NewFile(QStringLiteral("drawing.pdf")) << pdf << none
        << int(QMessageBox::NoButton);
  }
  const QByteArray csv("Piece,Quantity,Length,Width,Unit\r\n");
  QTest::newRow("csv extension writes the cut list")
      << "cuts.csv"
      << "" << NewFile(QStringLiteral("cuts.csv")) << csv << none << int(QMessageBox::NoButton);
  QTest::newRow("cut list chosen")
      << "cuts"
      << "Cut list (*.csv)" << NewFile(QStringLiteral("cuts.csv")) << csv + "Stile,1,2100,35,\r\n"
      << none << int(QMessageBox::NoButton);
  QTest::newRow("offered extension keeps its type, another chosen")
      << "plan.pdf"
      << "PNG image (*.png)" << NewFile(QStringLiteral("plan.pdf")) << pdf << none
      << int(QMessageBox::NoButton);
  QTest::newRow("other extension gets the chosen one")
      << "door.v2"
      << "PNG image (*.png)" << NewFile(QStringLiteral("door.v2.png")) << png << none
      << int(QMessageBox::NoButton);
  // The dialog saw "old", which does not exist; "old.pdf" does, and the
  // answer No keeps it.
  const QByteArray old("an old file");
  QTest::newRow("added extension names an existing file")
      << "old"
      << "" << OldFile(QStringLiteral("old.pdf"), old) << old
      << QStringList{QStringLiteral("\u201C%1\u201D already exists.\nDo you want to replace it?")}
      << int(QMessageBox::NoButton);
  // Typed with its extension, the dialog itself asks; the program asks no
  // more.
  QTest::newRow("typed name of an existing file, replaced")
      << "old.pdf"
      << "" << OldFile(QStringLiteral("old.pdf"), old) << pdf << none << int(QMessageBox::Yes);
}

void TExportTest::saveAsThroughTheDialog() {
  QFETCH(QString, typed);
  QFETCH(QString, type);
  QFETCH(TTarget, written);
  QFETCH(QByteArray, magic);
  QFETCH(QStringList, questions);
  QFETCH(int, answer);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, kInitialDoor);
  const QString target = written(Folder_->path());
  QVERIFY(!target.isEmpty());

  QString suggested, offeredType;
  TModalHandler<QFileDialog> dialog(
      [&](QFileDialog& box) {
        suggested = QFileInfo(box.selectedFiles().value(0)).fileName();
        offeredType = box.selectedNameFilter();
        if (!type.isEmpty()) {
          // As a user picks it, from the list of types.
          auto* types = box.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
          QVERIFY(types);
          const int index = types->findText(type);
          QVERIFY(index >= 0);
          types->setCurrentIndex(index);
          emit types->activated(index);
        }
        box.setDirectory(Folder_->path());
        box.selectFile(typed.isEmpty() ? suggested : typed);
        QMetaObject::invokeMethod(&box, &QDialog::accept);
      },
      QMessageBox::StandardButton(answer));
  form.DrawBtn->setFocus();
  QTest::keyClick(form.windowHandle(), Qt::Key_S, Qt::ControlModifier);
  QVERIFY(dialog.Handled);
  for (QString& question : questions) question = question.arg(QDir::toNativeSeparators(target));
  // Qt's dialog asks in words of its own, without the program's quotes.
  QCOMPARE(dialog.Messages().filter(QStringLiteral("\u201C")), questions);
  QCOMPARE(suggested, QStringLiteral("door-1018x2100-2.pdf"));
  QCOMPARE(offeredType, QStringLiteral("PDF document (*.pdf)"));

  QCOMPARE(FilesIn(Folder_->path()), QStringList{QFileInfo(target).fileName()});
  QFile file(target);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY2(file.readAll().startsWith(magic), qPrintable(target));
}

// The first Save As opens in the Documents folder with PDF; the next, in
// a later run too, where the last went and with the type it saved.
void TExportTest::saveAsOpensWhereTheLastSaveWent() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
  const QString folder = Folder_->filePath(QStringLiteral("plans"));
  QVERIFY(QDir().mkdir(folder));
  struct TOffer {
    QString Folder, Type, Name;
  };
  const auto saveAs = [&](const QString& typed) {
    TForm1 form = TForm1::Create();
    if (!ShowActive(form)) return TOffer{};
    Press(form, kInitialDoor);
    TOffer offer;
    TModalHandler<QFileDialog> dialog([&](QFileDialog& box) {
      offer = {box.directory().absolutePath(), box.selectedNameFilter(),
               QFileInfo(box.selectedFiles().value(0)).fileName()};
      box.selectFile(folder + u'/' + typed);
      QMetaObject::invokeMethod(&box, &QDialog::accept);
    });
    form.ExportActions->SaveAs();
    return offer;
  };

  TOffer offer = saveAs(QStringLiteral("door.png"));
  QCOMPARE(offer.Folder, QDir(first).absolutePath());
  QCOMPARE(offer.Type, QStringLiteral("PDF document (*.pdf)"));
  QCOMPARE(offer.Name, QStringLiteral("door-1018x2100-2.pdf"));
  QCOMPARE(FilesIn(folder), QStringList{QStringLiteral("door.png")});

  // A window of its own, as after a restart: what it knows comes from the
  // settings file, which lies in the test's own folder.
  offer = saveAs(QStringLiteral("again.png"));
  QCOMPARE(offer.Folder, folder);
  QCOMPARE(offer.Type, QStringLiteral("PNG image (*.png)"));
  QCOMPARE(offer.Name, QStringLiteral("door-1018x2100-2.png"));
  QVERIFY(!FilesIn(Settings_->path()).isEmpty());
}

void TExportTest::replaceQuestion_data() {
  QTest::addColumn<QString>("answer");  // "Enter": the default answer
  QTest::addColumn<int>("dialogs");     // how often the dialog came up
  QTest::addColumn<bool>("replaced");
  QTest::newRow("No goes back to the dialog") << "No" << 2 << false;
  QTest::newRow("Enter is No") << "Enter" << 2 << false;
  QTest::newRow("Yes replaces") << "Yes" << 1 << true;
}

// "old" typed, "old.pdf" there: the program's question, No by default; No
// goes back to the dialog with the name as typed, which is then cancelled.
// The dialog's own question about a name as typed is not asked again.
void TExportTest::replaceQuestion() {
  QFETCH(QString, answer);
  QFETCH(int, dialogs);
  QFETCH(bool, replaced);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, kInitialDoor);
  const QString oldFile = OldFile(QStringLiteral("old.pdf"), "an old file")(Folder_->path());
  QVERIFY(!oldFile.isEmpty());
  QFile file(oldFile);

  int shown = 0;
  QStringList questions, defaults, offeredAgain;
  QTimer answers;
  answers.callOnTimeout([&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      questions.append(box->text());
      defaults.append(box->defaultButton() ? box->defaultButton()->text() : QString());
      if (answer == QLatin1String("Enter")) {
        QTest::keyClick(box, Qt::Key_Return);
      } else {
        box->button(answer == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No)->click();
      }
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      if (dialog->property("seen").toBool()) return;
      dialog->setProperty("seen", true);
      connect(dialog, &QDialog::finished, dialog, [dialog] { dialog->setProperty("seen", false); });
      if (++shown == 1) {
        dialog->setDirectory(Folder_->path());
        dialog->selectFile(QStringLiteral("old"));
        QMetaObject::invokeMethod(dialog, &QDialog::accept);
      } else {
        offeredAgain.append(QFileInfo(dialog->selectedFiles().value(0)).fileName());
        QMetaObject::invokeMethod(dialog, &QDialog::reject);
      }
    }
  });
  answers.start(5);
  form.ExportActions->SaveAs();
  answers.stop();

  QCOMPARE(questions,
           QStringList{QStringLiteral("\u201C%1\u201D already exists.\nDo you want to replace it?")
                           .arg(QDir::toNativeSeparators(file.fileName()))});
  QCOMPARE(defaults, QStringList{QStringLiteral("&No")});
  QCOMPARE(shown, dialogs);
  if (dialogs > 1) QCOMPARE(offeredAgain, QStringList{QStringLiteral("old")});
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll().startsWith("%PDF-"), replaced);
  QCOMPARE(FilesIn(Folder_->path()), QStringList{QStringLiteral("old.pdf")});
}

// The sheet, the PDF's page, at 300 dpi: not the picture area.
void TExportTest::savedPngIsTheSheetAt300Dpi() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, kWideDoor);
  Press(form, kInitialDoor);
  const QString file = Folder_->filePath(QStringLiteral("door.png"));
  QVERIFY(form.ExportActions->Save(file, door::TExportFormat::Png));
  const QImage saved(file);
  const door::TSheet sheet = *form.ExportActions->Sheet();
  QCOMPARE(saved.size(), (QSizeF(sheet.Width, sheet.Height) / 72 * 300).toSize());
  QCOMPARE(qRound(saved.dotsPerMeterX() * 0.0254), 300);
  QCOMPARE(Rgb32(saved), Rgb32(SheetImage(sheet, 300)));
}

// The cut list alone, byte for byte, in the unit of the details.
void TExportTest::savedCsvIsTheCutList() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  door::TDrawingDetails details;
  details.Unit = door::TUnit::Mm;
  details.Allowances = {.Joint = 20, .Panel = 8};
  form.ExportActions->SetDetails(details);
  Press(form, kInitialDoor);
  const QString file = Folder_->filePath(QStringLiteral("door.csv"));
  QVERIFY(form.ExportActions->Save(file, door::TExportFormat::Csv));
  QFile csv(file);
  QVERIFY(csv.open(QIODevice::ReadOnly));
  QCOMPARE(csv.readAll(), QByteArray("Piece,Quantity,Length,Width,Unit\r\n"
                                     "Stile,1,2100,35,mm\r\n"
                                     "Stile,1,2100,36,mm\r\n"
                                     "Top rail,1,987,35,mm\r\n"
                                     "Bottom rail,1,987,35,mm\r\n"
                                     "Vertical mullion,1,2070,35,mm\r\n"
                                     "Horizontal mullion,2,496,35,mm\r\n"
                                     "Upper opening,2,1546,472,mm\r\n"
                                     "Lower opening,2,481,472,mm\r\n"));
}

// The dialog, from the key, shows what is kept; OK keeps what it holds,
// for this window and the next run's; Cancel keeps nothing. An empty date
// is today's on the sheet.
void TExportTest::drawingDetailsAreKeptBetweenRuns() {
  {
    TForm1 form = TForm1::Create();
    QVERIFY(ShowActive(form));
    Press(form, kInitialDoor);
    QCOMPARE(form.ExportActions->Details().Unit, door::TUnit::None);
    TModalHandler<QDialog> dialog([](QDialog& box) {
      box.findChild<QLineEdit*>(QStringLiteral("JobEdt"))->setText(QStringLiteral("Kitchen"));
      box.findChild<QComboBox*>(QStringLiteral("UnitBox"))->setCurrentText(QStringLiteral("mm"));
      box.findChild<QSpinBox*>(QStringLiteral("JointAllowanceBox"))->setValue(12);
      QMetaObject::invokeMethod(&box, &QDialog::accept);
    });
    form.DrawBtn->setFocus();
    QTest::keyClick(form.windowHandle(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(dialog.Handled);
    const door::TSheet sheet = *form.ExportActions->Sheet();
    QStringList texts = SheetTexts(sheet);
    QVERIFY(texts.contains(QStringLiteral("Kitchen")));
    QVERIFY(texts.contains(QStringLiteral("1:20 on A4")) ||
            texts.contains(QStringLiteral("1:20 on Letter")));
    QVERIFY(texts.contains(QDate::currentDate().toString(Qt::ISODate)));
  }
  TForm1 again = TForm1::Create();
  QVERIFY(ShowActive(again));
  const door::TDrawingDetails kept = again.ExportActions->Details();
  QCOMPARE(QString::fromStdString(kept.Job), QStringLiteral("Kitchen"));
  QCOMPARE(kept.Unit, door::TUnit::Mm);
  QCOMPARE(kept.Allowances.Joint, 12);
  QVERIFY(kept.Date.empty());

  TModalHandler<QDialog> cancelled([](QDialog& box) {
    box.findChild<QLineEdit*>(QStringLiteral("JobEdt"))->setText(QStringLiteral("Other"));
    box.reject();
  });
  again.ExportActions->EditDetails();
  QVERIFY(cancelled.Handled);
  QCOMPARE(QString::fromStdString(again.ExportActions->Details().Job), QStringLiteral("Kitchen"));
}

void TExportTest::shopDrawings_data() {
  QTest::addColumn<TDoorEntry>("door");
  QTest::newRow("initial door") << kInitialDoor;
  QTest::newRow("four sections") << kFourSections;
  QTest::newRow("mullion in the border") << kMullionInBorder;
  QTest::newRow("wide door, landscape") << kWideDoor;
}

void TExportTest::svgHoldsEveryDimension() {
#if !DOORSKETCH_SVG_EXPORT
  QSKIP("built against a Qt without Qt SVG");
#else
  QFETCH(TDoorEntry, door);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, door);
  const QString file = Folder_->filePath(QStringLiteral("door.svg"));
  QVERIFY(form.ExportActions->Save(file, door::TExportFormat::Svg));

  QSvgRenderer renderer(file);
  QVERIFY(renderer.isValid());
  const door::TSheet sheet = *form.ExportActions->Sheet();
  // The paper's proportions, in the orientation the door suits.
  const QSizeF paper = PaperMillimetres(sheet);
  QVERIFY(std::abs(renderer.viewBoxF().width() / 10 - paper.width()) < 0.1 &&
          std::abs(renderer.viewBoxF().height() / 10 - paper.height()) < 0.1);
  QStringList written = SvgTexts(file);
  written.removeAll(QString());
  QCOMPARE(written, SheetTexts(sheet));
#endif
}

void TExportTest::pdfHoldsEveryTextOnThePaper() {
  QFETCH(TDoorEntry, door);
  if (const QString missing = PdfReaderMissing(); !missing.isEmpty()) QSKIP(qPrintable(missing));
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, door);
  const QString file = Folder_->filePath(QStringLiteral("door.pdf"));
  QVERIFY(form.ExportActions->Save(file, door::TExportFormat::Pdf));

  const door::TSheet sheet = *form.ExportActions->Sheet();
  QStringList words = PdfWords(file);
  for (const QString& text : SheetTexts(sheet)) {
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
      QVERIFY2(words.removeOne(word), qPrintable(word));
    }
  }

  constexpr int kDpi = 100;
  const QImage page = PdfPage(file, kDpi);
  QVERIFY(!page.isNull());
  const QSizeF paper = PaperMillimetres(sheet) / 25.4 * kDpi;
  QVERIFY(std::abs(page.width() - paper.width()) <= 1 &&
          std::abs(page.height() - paper.height()) <= 1);
}

void TExportTest::pdfIsTrueToScale_data() {
  QTest::addColumn<TDoorEntry>("door");
  QTest::addColumn<QString>("unit");
  QTest::newRow("initial door in mm") << kInitialDoor << "mm";
  QTest::newRow("wide door in cm") << kWideDoor << "cm";
  QTest::newRow("four sections in inches") << kFourSections << "in";
}

// The door's height as drawn, measured on the page (rendered by poppler)
// down the middle of the left stile between the centres of the outline's
// top and bottom edges,
// is the height times the scale, within a tenth of a point.
void TExportTest::pdfIsTrueToScale() {
  QFETCH(TDoorEntry, door);
  QFETCH(QString, unit);
  if (const QString missing = PdfReaderMissing(); !missing.isEmpty()) QSKIP(qPrintable(missing));
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  door::TDrawingDetails details;
  details.Unit = *door::UnitOfText(unit.toStdString());
  form.ExportActions->SetDetails(details);
  Press(form, door);
  const QString file = Folder_->filePath(QStringLiteral("door.pdf"));
  QVERIFY(form.ExportActions->Save(file, door::TExportFormat::Pdf));

  const door::TSheet sheet = *form.ExportActions->Sheet();
  const door::TDoorSpec spec = SpecOf(door);
  QVERIFY(sheet.ScaleDenominator > 0);
  const double scale =
      door::PointsPerUnit(details.Unit) / static_cast<double>(sheet.ScaleDenominator);
  QVERIFY(PdfText(file).contains(QStringLiteral("1:%1 on ").arg(sheet.ScaleDenominator)));

  constexpr int kDpi = 1440;  // 20 pixels a point
  const door::TPageRect& outline = sheet.Drawing.Rects.front();
  const auto bands = doortest::PdfDarkBandsDown(file, outline.X1 + spec.MullionW * scale / 2, kDpi);
  QVERIFY2(bands.size() >= 2, qPrintable(QString::number(bands.size())));
  const auto centre = [](const doortest::TDarkBand& band) {
    return (band.Top + band.Bottom + 1) / 2.0;
  };
  // Inside the stile the outline's top and bottom edges are the first
  // lines met; the dimension lines below it come after.
  const double drawn = (centre(bands[1]) - centre(bands[0])) / kDpi * 72;
  QVERIFY2(
      std::abs(drawn - spec.DoorH * scale) <= 0.1,
      qPrintable(QStringLiteral("drawn %1 pt, wanted %2 pt").arg(drawn).arg(spec.DoorH * scale)));
}

// Through QPrinter to a PDF file, as the print dialog's "print to file"
// does: the same page as the saved PDF, pixel for pixel.
void TExportTest::printToPdfGivesTheSamePage() {
  if (const QString missing = PdfReaderMissing(); !missing.isEmpty()) QSKIP(qPrintable(missing));
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, kFourSections);
  const QString saved = Folder_->filePath(QStringLiteral("saved.pdf"));
  const QString printed = Folder_->filePath(QStringLiteral("printed.pdf"));
  QVERIFY(form.ExportActions->Save(saved, door::TExportFormat::Pdf));

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printed);
  printer.setPageLayout(SheetPageLayout(*form.ExportActions->Sheet()));
  QVERIFY(form.ExportActions->PrintOn(printer));

  QCOMPARE(PdfText(printed), PdfText(saved));
  const QImage page = PdfPage(printed, 100);
  QVERIFY(!page.isNull());
  QCOMPARE(page, PdfPage(saved, 100));
}

// The print dialog comes up with the drawing's own page: its paper, turned
// its way, with its margins. Cancel prints nothing and says nothing.
void TExportTest::printDialogCancelled() {
#ifdef Q_OS_WIN
  QSKIP("on Windows the print dialog is the system's, out of an offscreen test's reach");
#endif
  QFETCH(TDoorEntry, door);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, door);
  QPageLayout offered;
  TModalHandler<QPrintDialog> dialog([&](QPrintDialog& box) {
    offered = box.printer()->pageLayout();
    box.reject();
  });
  form.DrawBtn->setFocus();
  QTest::keyClick(form.windowHandle(), Qt::Key_P, Qt::ControlModifier);
  QVERIFY(dialog.Handled);
  QCOMPARE(dialog.Messages(), QStringList());
  QCOMPARE(FilesIn(Folder_->path()), QStringList());

  const QSizeF paper = offered.fullRect(QPageLayout::Millimeter).size();
  const QSizeF wanted = PaperMillimetres(*form.ExportActions->Sheet());
  QVERIFY2(std::abs(paper.width() - wanted.width()) < 0.5 &&
               std::abs(paper.height() - wanted.height()) < 0.5,
           qPrintable(QStringLiteral("%1 x %2 mm").arg(paper.width()).arg(paper.height())));
  const QMarginsF margins = offered.margins(QPageLayout::Millimeter);
  for (const qreal margin : {margins.left(), margins.top(), margins.right(), margins.bottom()}) {
    QVERIFY2(std::abs(margin - 15) < 0.01, qPrintable(QString::number(margin)));
  }
}

// A printer that cannot print says which printer or file it was.
void TExportTest::failedPrint() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, kInitialDoor);
  const QString file = Folder_->filePath(QStringLiteral("missing/door.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  TMessageCloser messages;
  QVERIFY(!form.ExportActions->PrintOn(printer));
  QCOMPARE(messages.Texts(), QStringList{QStringLiteral("Could not print to \u201C%1\u201D.")
                                             .arg(QDir::toNativeSeparators(file))});
}

// Windows' print dialog opens nothing without a printer; the program says
// why instead, once. (Qt's own dialog, elsewhere, prints to a PDF file
// then: see printDialogCancelled.)
void TExportTest::printingWithNoPrinterSaysSo() {
#ifndef Q_OS_WIN
  QSKIP("Qt's own print dialog comes up without a printer too");
#endif
  if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("this machine has a printer");
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, kInitialDoor);
  const TPrintKeyOutcome outcome = PrintKeyThenCancel(form);
  QVERIFY(!outcome.DialogShown);
  QCOMPARE(outcome.Messages,
           QStringList{QStringLiteral("There is no printer to print to. Set one up, or save the "
                                      "drawing as a PDF with Save As.")});
}

void TExportTest::failedSave_data() {
  QTest::addColumn<TTarget>("target");
  QTest::addColumn<int>("format");
  const QString pdf = QStringLiteral("door.pdf");
  const QByteArray old("an old file");
  QTest::newRow("read-only folder, PDF")
      << InReadOnlyFolder(pdf, old) << int(door::TExportFormat::Pdf);
  QTest::newRow("read-only folder, PNG")
      << InReadOnlyFolder(pdf, old) << int(door::TExportFormat::Png);
  QTest::newRow("name of a folder, SVG") << NameOfAFolder(pdf) << int(door::TExportFormat::Svg);
  QTest::newRow("name of a folder, PNG") << NameOfAFolder(pdf) << int(door::TExportFormat::Png);
  QTest::newRow("name of a folder, CSV") << NameOfAFolder(pdf) << int(door::TExportFormat::Csv);
  QTest::newRow("missing folder, PDF")
      << NewFile(QStringLiteral("missing/door.pdf")) << int(door::TExportFormat::Pdf);
  if (!kWritesSvg) {
    // A name ending in .svg, in a build whose Qt has no Qt SVG.
    QTest::newRow("SVG without Qt SVG")
        << NewFile(QStringLiteral("door.svg")) << int(door::TExportFormat::Svg);
  }
}

// One message naming the file and the reason; no file left behind, and
// what was there before stays as it was. Cancel in the dialog does nothing.
void TExportTest::failedSave() {
  QFETCH(TTarget, target);
  QFETCH(int, format);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, kInitialDoor);

  const QString folder = Folder_->filePath(QStringLiteral("out"));
  QVERIFY(QDir().mkdir(folder));
  const QString file = target(folder);
  if (file.isEmpty()) {
    QSKIP("this user may write into a read-only folder (root: see export_read_only_folder)");
  }
  const QMap<QString, QByteArray> before = Contents(folder);

  TMessageCloser messages;
  QVERIFY(!form.ExportActions->Save(file, door::TExportFormat(format)));
  QCOMPARE(messages.Messages.size(), 1);
  const QString message = messages.Texts().constFirst();
  QVERIFY2(NamesOfFile(message, file) == 1, qPrintable(message));
  QVERIFY2(message.section(u':', -1).trimmed().size() > 1, qPrintable(message));
  QCOMPARE(Contents(folder), before);

  // The dialog cancelled: nothing written, nothing said.
  TModalHandler<QFileDialog> cancel([](QFileDialog& box) { box.reject(); });
  form.ExportActions->SaveAs();
  QVERIFY(cancel.Handled);
  QCOMPARE(cancel.Messages(), QStringList());
  QCOMPARE(Contents(folder), before);
}

// A name too long for a line of the box keeps its end: the middle of the
// path gives way, so the name's end, the closing quote and ".pdf" show.
void TExportTest::longPathInAMessage() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, kInitialDoor);
  const QString name = QString(249, u'n') + QStringLiteral("-end.pdf");  // 253 characters
  const QString file = Folder_->filePath(QStringLiteral("missing/") + name);
  QString widest;
  int room = 0;
  TMessageCloser messages([&](const QMessageBox& box) {
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    room = label->contentsRect().width();
    for (const QString& word : box.text().split(u' ')) {
      if (label->fontMetrics().horizontalAdvance(word) >
          label->fontMetrics().horizontalAdvance(widest))
        widest = word;
    }
  });
  QVERIFY(!form.ExportActions->Save(file, door::TExportFormat::Pdf));
  QCOMPARE(messages.Messages.size(), 1);
  const QString message = messages.Texts().constFirst();
  QVERIFY2(message.contains(QStringLiteral("nnn-end.pdf\u201D: ")), qPrintable(message));
  QVERIFY2(message.contains(u'\u2026'), qPrintable(message));
  QVERIFY2(message.contains(QDir::toNativeSeparators(Folder_->path()).left(8)),
           qPrintable(message));
  QVERIFY2(QFontMetrics(QApplication::font("QMessageBox")).horizontalAdvance(widest) <= room,
           qPrintable(QStringLiteral("%1 in %2 pixels").arg(widest).arg(room)));
}

// An old file on a read-only mount: the reason names the file, and the
// message names it once. scripts of its own make the mount (CMakeLists.txt:
// export_read_only_mount) and name it in DOORSKETCH_READ_ONLY_MOUNT.
void TExportTest::fileOnAReadOnlyMount() {
  const QString mount = qEnvironmentVariable("DOORSKETCH_READ_ONLY_MOUNT");
  if (mount.isEmpty()) QSKIP("no read-only mount given (export_read_only_mount makes one)");
  const QString file = mount + QStringLiteral("/door.pdf");
  QVERIFY(QFileInfo::exists(file));
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, kInitialDoor);
  TMessageCloser messages;
  QVERIFY(!form.ExportActions->Save(file, door::TExportFormat::Pdf));
  QCOMPARE(messages.Messages.size(), 1);
  const QString message = messages.Texts().constFirst();
  QVERIFY2(NamesOfFile(message, file) == 1, qPrintable(message));
  QVERIFY2(message.startsWith(QStringLiteral("Could not save")), qPrintable(message));
}

void TExportTest::saveCutShort_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("PDF") << "door.pdf";
  if (kWritesSvg) QTest::newRow("SVG") << "door.svg";
  QTest::newRow("PNG") << "door.png";
}

// A save that the system cuts short (a full disk; here a limit on the size
// of the files the process may write, whose signal it ignores, so each
// write past it fails) says so, and leaves the old file as it was. In a
// process of its own, this program run with kSaveArgument.
void TExportTest::saveCutShort() {
#ifndef Q_OS_UNIX
  QSKIP("a limit on the size of a process's files is a POSIX one");
#else
  QFETCH(QString, name);
  const QByteArray old("an old file");
  const QString file = OldFile(name, old)(Folder_->path());
  QVERIFY(!file.isEmpty());

  QProcess child;
  child.setChildProcessModifier([] {
    const rlimit limit{kSizeLimit, kSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_IGN);
  });
  child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kSaveArgument), file});
  QVERIFY(child.waitForFinished(60000));
  const QString said = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
  QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
           qPrintable(said + QString::fromLocal8Bit(child.readAllStandardError())));
  QVERIFY2(said.startsWith(QStringLiteral("Could not save \u201C") +
                           QDir::toNativeSeparators(file) + QStringLiteral("\u201D: ")),
           qPrintable(said));
  QCOMPARE(Contents(Folder_->path()), (QMap<QString, QByteArray>{{name, old}}));
#endif
}

// The child of saveCutShort: saves a drawn door as `file`, writing what
// the message boxes said on its standard output. Exits 0 when the save
// failed.
int SaveInThisProcess(const QString& file) {
  TForm1 form = TForm1::Create();
  form.show();
  Press(form, kWideDoor);
  TMessageCloser messages;
  const door::TExportTarget target = door::ExportTarget(CoreText(file), door::TExportFormat::Pdf);
  const bool saved = form.ExportActions->Save(QtText(target.FileName), target.Format);
  std::fputs(qPrintable(messages.Texts().join(u'\n')), stdout);
  return saved ? 1 : 0;
}

int main(int argc, char* argv[]) {
  // The drawing details go to Qt's test folder, never the user's settings.
  QStandardPaths::setTestModeEnabled(true);
  TApplication application(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  // Qt's own file dialog, which a test can fill in and answer; where the
  // platform has a native one (Windows) the program shows that instead.
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  if (argc == 3 && qstrcmp(argv[1], kSaveArgument) == 0) {
    return SaveInThisProcess(QString::fromLocal8Bit(argv[2]));
  }
  TExportTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ExportTest.moc"
