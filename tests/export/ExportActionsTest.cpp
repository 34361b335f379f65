// Copy, Save As, Print and Drawing Details as actions, through the real
// window offscreen: when they may be used, their keys, the context menu
// that lists them, and what Copy puts on the clipboard.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "CoreText.h"
#include "DoorSummary.h"
#include "ExportActions.h"
#include "ExportHarness.h"
#include "FormDriver.h"
#include "MainWindow.h"
#include "PictureArea.h"
#include "SampleDoors.h"
#include "SheetPages.h"
#include "WindowHarness.h"

namespace {

using doortest::EntryOf;
using doortest::InContextMenu;
using doortest::Press;
using doortest::Rgb32;
using doortest::ShowActive;
using doortest::TDoorEntry;
using doortest::TMessageCloser;
using doortest::TModalHandler;

const TDoorEntry kInitialDoor = EntryOf(doortest::kInitialDoor);
const TDoorEntry kFourSections = EntryOf(doortest::kFourSections);
const TDoorEntry kWideDoor = EntryOf(doortest::kWideDoor);

// What Copy must put on the clipboard as text for a door.
QString SummaryOf(const TDoorEntry& entry) {
  return SummaryText(door::DoorSummaryLines(doortest::SpecOf(entry)));
}

bool ClipboardHasPng() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data && data->hasFormat(QStringLiteral("image/png"));
}

}  // namespace

class TExportActionsTest : public doortest::TExportFixture {
  Q_OBJECT

 private slots:
  void actionsWaitForTheFirstDrawing();
  void copy_data();
  void copy();
  void copyKeyInATextControlCopiesItsSelection_data();
  void copyKeyInATextControlCopiesItsSelection();
  void keysAndContextMenu();
};

// Nothing to take away before a press has drawn; a press that fails leaves
// the last door in place.
void TExportActionsTest::actionsWaitForTheFirstDrawing() {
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
    QVERIFY(!dialogs.Handled());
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

void TExportActionsTest::copy_data() {
  QTest::addColumn<TDoorEntry>("door");
  QTest::addColumn<QString>("how");
  QTest::newRow("initial door, Ctrl+C") << kInitialDoor << "key";
  QTest::newRow("four sections, Ctrl+C") << kFourSections << "key";
  QTest::newRow("mullion in the border, menu") << EntryOf(doortest::kMullionInBorder) << "menu";
  QTest::newRow("Ctrl+C after a click on the picture, from a field") << kInitialDoor << "click";
}

// The clipboard gets the sheet of the last door (not the picture area's
// pixels, which keep earlier outlines), as the PNG Save As writes, the
// sheet as SVG where Qt SVG is built in, and the summary byte for byte,
// trailing blanks kept. The picture area itself shows what it did.
void TExportActionsTest::copy() {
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
  QTRY_COMPARE(Rgb32(doortest::ShownPicture(form)), Rgb32(form.Image1->Picture()));
}

void TExportActionsTest::copyKeyInATextControlCopiesItsSelection_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("selection");
  QTest::newRow("door width field") << "DoorWEdt"
                                    << "1018";
  QTest::newRow("mullion width field") << "MullionWEdt"
                                       << "35";
  QTest::newRow("memo") << "Memo1"
                        << "Mullion width is 35";
}

void TExportActionsTest::copyKeyInATextControlCopiesItsSelection() {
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
void TExportActionsTest::keysAndContextMenu() {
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

int main(int argc, char* argv[]) {
  return doortest::ExportTestMain<TExportActionsTest>(argc, argv);
}

#include "ExportActionsTest.moc"
