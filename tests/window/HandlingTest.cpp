// How the window handles what a user does, offscreen: pasting and dropping
// into the fields, the arrow keys in the section count, undo in the text
// area after a press, a very long line in the text area, where focus goes
// on a click, where the section count's items lie (and lie again in a
// resized group), the credit bar's click and its press on the accessibility
// bus, the context menu from the keyboard, the About box, and the message
// boxes (their place, flags, owner and width).

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "AboutBox.h"
#include "Application.h"
#include "FormDesign.h"
#include "FormDriver.h"
#include "MainWindow.h"
#include "PictureArea.h"
#include "RadioGroup.h"
#include "StaticText.h"
#include "UrlRecorder.h"
#include "WindowHarness.h"

namespace {

using doortest::InitialSummary;
using doortest::MemoLines;
using doortest::NameOf;
using doortest::OffCentre;
using doortest::ShowActive;

// A control by its name, an item of the section count as NameOf names it.
QWidget* Control(const TForm1& form, const QString& name) {
  if (auto* control = form.findChild<QWidget*>(name)) return control;
  for (int i = 0; i < form.NbrFramesGrp->Count(); ++i) {
    if (NameOf(form.NbrFramesGrp->Item(i)) == name) return form.NbrFramesGrp->Item(i);
  }
  return nullptr;
}

// What a test wants to know of a message box while it is up.
struct TSeenBox {
  QString Text;
  QMessageBox::Icon Icon;
  Qt::WindowFlags Flags;
  bool OwnedByTheForm;
  bool TransientForTheForm;
  bool Modal;
  qreal OffScreenCentre;
  qreal OffFormCentre;
  int Width;
  QRect TitleLabel;  // in a title bar across the box, with icon and all buttons
  int TitleWidth;
  QFont Font;
};

// A window manager's title bar across `window`: Qt's own on Wayland shows
// the icon and all three buttons whatever the window asks for, and many
// window managers write the title in bold.
QRect RoomForTheTitle(const QWidget& window) {
  QStyleOptionTitleBar bar;
  bar.initFrom(&window);
  bar.icon = window.windowIcon();
  bar.subControls = QStyle::SC_All;
  bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                      Qt::WindowCloseButtonHint;
  bar.rect.setSize(
      {window.width(), window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &window)});
  return window.style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel,
                                        &window);
}

int BoldTitleWidth(const QWidget& window) {
  QFont bold = QApplication::font("QMdiSubWindowTitleBar");
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(window.windowTitle());
}

// Looks at each message box that comes up while it lives, then closes it.
class TBoxWatcher {
 public:
  explicit TBoxWatcher(TForm1& form)
      : Closer_([this, &form](const QMessageBox& box) { Boxes.push_back(Look(box, form)); }) {}
  std::vector<TSeenBox> Boxes;

 private:
  static TSeenBox Look(const QMessageBox& box, const TForm1& form) {
    const QWindow* transientParent =
        box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
    return {box.text(),
            box.icon(),
            box.windowFlags(),
            box.parentWidget() == &form,
            transientParent == form.windowHandle(),
            box.isModal(),
            OffCentre(box, box.screen()->availableGeometry()),
            OffCentre(box, form.geometry()),
            box.width(),
            RoomForTheTitle(box),
            BoldTitleWidth(box),
            box.font()};
  }
  doortest::TMessageCloser Closer_;
};

}  // namespace

using TEntryAction = std::function<void(QLineEdit&, const QString&)>;
Q_DECLARE_METATYPE(TEntryAction)
using TOpenAbout = std::function<void(TForm1&)>;
Q_DECLARE_METATYPE(TOpenAbout)

class THandlingTest : public QObject {
  Q_OBJECT

 private slots:
  void fieldTakesTheFirstLine_data();
  void fieldTakesTheFirstLine();
  void arrowKeysGoRoundTheSections_data();
  void arrowKeysGoRoundTheSections();
  void undoStopsAtTheSummary();
  void longLineInTheTextArea();
  void clickFocuses_data();
  void clickFocuses();
  void sectionItemsFillColumnByColumn();
  void sectionItemsFollowTheGroupsSize();
  void creditBarOpensOnAClickOnly_data();
  void creditBarOpensOnAClickOnly();
  void creditBarPressedOnTheAccessibilityBus();
  void contextMenuFromTheKeyboard_data();
  void contextMenuFromTheKeyboard();
  void aboutBox_data();
  void aboutBox();
  void aboutBoxOpensQtsOwn();
  void messageBoxes_data();
  void messageBoxes();
};

void THandlingTest::fieldTakesTheFirstLine_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("cursor");  // -1: all of the field selected
  QTest::addColumn<TEntryAction>("enter");
  QTest::addColumn<QString>("inserted");
  QTest::addColumn<QString>("after");
  QTest::addColumn<int>("cursorAfter");

  const TEntryAction pasteKey = [](QLineEdit& field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(&field, QKeySequence::Paste);
  };
  const TEntryAction pasteMenu = [](QLineEdit& field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    field.paste();  // what the context menu's Paste does
  };
  // Dropped on the middle of the field.
  const TEntryAction drop = [](QLineEdit& field, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPointF at(field.rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &dropped);
  };

  QTest::newRow("CR LF after, over all") << "2100" << -1 << pasteKey << "1800\r\n"
                                         << "1800" << 4;
  QTest::newRow("LF after, over all") << "2100" << -1 << pasteKey << "1800\n"
                                      << "1800" << 4;
  QTest::newRow("CR alone after") << "2100" << -1 << pasteKey << "1800\r"
                                  << "1800" << 4;
  QTest::newRow("two lines") << "2100" << -1 << pasteKey << "1800\n900\n"
                             << "1800" << 4;
  QTest::newRow("blanks before the break kept") << "2100" << -1 << pasteKey << " 18 00 \r\n"
                                                << " 18 00 " << 7;
  QTest::newRow("an empty first line clears the selection") << "2100" << -1 << pasteKey << "\n1800"
                                                            << "" << 0;
  QTest::newRow("at the cursor, the rest of the field stays") << "2100" << 2 << pasteKey << "5\n6"
                                                              << "21500" << 3;
  QTest::newRow("from the context menu") << "2100" << -1 << pasteMenu << "1800\r\n"
                                         << "1800" << 4;
  QTest::newRow("dropped") << "" << 0 << drop << "1800\r\n900"
                           << "1800" << 4;
  QTest::newRow("one line, untouched") << "2100" << 4 << pasteKey << "\t7"
                                       << "2100\t7" << 6;
}

// The cursor ends after what was kept, so typing goes on from there.
void THandlingTest::fieldTakesTheFirstLine() {
  QFETCH(QString, before);
  QFETCH(int, cursor);
  QFETCH(TEntryAction, enter);
  QFETCH(QString, inserted);
  QFETCH(QString, after);
  QFETCH(int, cursorAfter);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  QLineEdit& field = *form.DoorHEdt;
  QTest::mouseClick(&field, Qt::LeftButton);
  field.setText(before);
  if (cursor < 0) {
    field.selectAll();
  } else {
    field.setCursorPosition(cursor);
  }

  enter(field, inserted);
  QCOMPARE(field.text(), after);
  QCOMPARE(field.cursorPosition(), cursorAfter);
  QTest::keyClicks(&field, QStringLiteral("7"));
  QCOMPARE(field.text(), QString(after).insert(cursorAfter, u'7'));
}

void THandlingTest::arrowKeysGoRoundTheSections_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<int>("to");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

  QTest::newRow("Down from 2 to 3") << 1 << Qt::Key_Down << 2 << Qt::KeyboardModifiers();
  QTest::newRow("Right from 2 to 3") << 1 << Qt::Key_Right << 2 << Qt::KeyboardModifiers();
  QTest::newRow("Up from 2 to 1") << 1 << Qt::Key_Up << 0 << Qt::KeyboardModifiers();
  QTest::newRow("Left from 2 to 1") << 1 << Qt::Key_Left << 0 << Qt::KeyboardModifiers();
  QTest::newRow("Down from 3 to 4") << 2 << Qt::Key_Down << 3 << Qt::KeyboardModifiers();
  QTest::newRow("Left from 3 to 2") << 2 << Qt::Key_Left << 1 << Qt::KeyboardModifiers();
  QTest::newRow("Down from 4 wraps to 1") << 3 << Qt::Key_Down << 0 << Qt::KeyboardModifiers();
  QTest::newRow("Right from 4 wraps to 1") << 3 << Qt::Key_Right << 0 << Qt::KeyboardModifiers();
  QTest::newRow("Up from 1 wraps to 4") << 0 << Qt::Key_Up << 3 << Qt::KeyboardModifiers();
  QTest::newRow("Left from 1 wraps to 4") << 0 << Qt::Key_Left << 3 << Qt::KeyboardModifiers();
  // The arrows of the number pad, with Num Lock off, are arrows too.
  QTest::newRow("keypad Down from 2 to 3")
      << 1 << Qt::Key_Down << 2 << Qt::KeyboardModifiers(Qt::KeypadModifier);
  QTest::newRow("keypad Left from 1 wraps to 4")
      << 0 << Qt::Key_Left << 3 << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// The item reached is chosen and focused, and becomes the group's one stop
// in the tab order.
void THandlingTest::arrowKeysGoRoundTheSections() {
  QFETCH(int, from);
  QFETCH(Qt::Key, key);
  QFETCH(int, to);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  TRadioGroup& group = *form.NbrFramesGrp;
  QTest::mouseClick(group.Item(from), Qt::LeftButton);
  QCOMPARE(QApplication::focusWidget(), group.Item(from));

  QTest::keyClick(form.windowHandle(), key, modifiers);
  QCOMPARE(group.ItemIndex(), to);
  QCOMPARE(NameOf(QApplication::focusWidget()), NameOf(group.Item(to)));

  form.DoorHEdt->setFocus();
  QTest::keyClick(form.windowHandle(), Qt::Key_Backtab);
  QCOMPARE(NameOf(QApplication::focusWidget()), NameOf(group.Item(to)));
}

void THandlingTest::undoStopsAtTheSummary() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  QTest::mouseClick(form.Memo1, Qt::LeftButton);
  QTest::keyClicks(form.Memo1, QStringLiteral("typed first"));
  QTest::mouseClick(form.DrawBtn, Qt::LeftButton);
  QCOMPARE(MemoLines(form), InitialSummary());

  QTest::mouseClick(form.Memo1, Qt::LeftButton);
  for (int i = 0; i < 6; ++i) QTest::keySequence(form.Memo1, QKeySequence::Undo);
  QCOMPARE(MemoLines(form), InitialSummary());

  form.Memo1->moveCursor(QTextCursor::End);
  QTest::keyClicks(form.Memo1, QStringLiteral(" and after"));
  QCOMPARE(MemoLines(form).constLast(),
           InitialSummary().constLast() + QStringLiteral(" and after"));
  for (int i = 0; i < 20; ++i) QTest::keySequence(form.Memo1, QKeySequence::Undo);
  QCOMPARE(MemoLines(form), InitialSummary());
  QTest::keySequence(form.Memo1, QKeySequence::Redo);
  QVERIFY(MemoLines(form) != InitialSummary());
}

// A paragraph with no place to break wraps anywhere; without one, the text
// area wraps at word boundaries again. Its cost is measured in bench/.
void THandlingTest::longLineInTheTextArea() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  QPlainTextEdit& memo = *form.Memo1;
  QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

  // A run of 1000 characters is a word still; one of 1001 is long.
  const QString description = memo.toPlainText();
  QTest::mouseClick(&memo, Qt::LeftButton);
  memo.setPlainText(QString(1000, u'9'));
  QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  memo.moveCursor(QTextCursor::End);
  QTest::keyClicks(&memo, QStringLiteral("9"));
  QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAnywhere);
  // Typing in another paragraph leaves the long run, and its wrapping.
  memo.moveCursor(QTextCursor::Start);
  QTest::keyClick(&memo, Qt::Key_Return);
  memo.moveCursor(QTextCursor::Start);
  QTest::keyClicks(&memo, QStringLiteral("a b"));
  QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAnywhere);
  memo.setPlainText(description);
  QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

  QTest::mouseClick(&memo, Qt::LeftButton);
  memo.moveCursor(QTextCursor::End);
  for (const qsizetype size : {qsizetype{2000}, qsizetype{1} << 20}) {
    QGuiApplication::clipboard()->setText(QString(size, u'9'));
    QTest::keySequence(&memo, QKeySequence::Paste);
    QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAnywhere);
  }
  QCOMPARE(memo.document()->blockCount(), 3);

  // The same megabyte in words of ten digits leaves no long run.
  QTextCursor cursor(memo.document()->lastBlock());
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(QStringLiteral("1234567890 ").repeated(100000));
  QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

  // A long paragraph of ordinary words keeps word wrapping.
  memo.setPlainText(QStringLiteral("one two three ").repeated(20000));
  QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void THandlingTest::clickFocuses_data() {
  QTest::addColumn<QString>("control");
  for (const char* name : {"DoorHEdt", "DoorWEdt", "MullionHOBEdt", "MullionWEdt", "Memo1",
                           "DrawBtn", "NbrFramesGrp[1]", "NbrFramesGrp[4]"}) {
    QTest::newRow(name) << name;
  }
}

// A click puts the focus on what it hits, from wherever the focus was; on
// an item of the section count it also chooses it.
void THandlingTest::clickFocuses() {
  QFETCH(QString, control);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  QWidget* target = Control(form, control);
  QVERIFY(target);
  form.Memo1->setFocus();
  if (target == form.Memo1) form.DoorHEdt->setFocus();

  QTest::mouseClick(target, Qt::LeftButton);
  QCOMPARE(NameOf(QApplication::focusWidget()), control);
  if (auto* item = qobject_cast<QRadioButton*>(target)) QVERIFY(item->isChecked());
}

void THandlingTest::sectionItemsFillColumnByColumn() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  const TRadioGroup& group = *form.NbrFramesGrp;
  QCOMPARE(group.Count(), 4);
  QRect cell[4];
  for (int i = 0; i < 4; ++i) {
    QCOMPARE(group.Item(i)->text(), QString::number(i + 1));
    cell[i] = group.Item(i)->geometry();
  }
  QCOMPARE(cell[1].left(), cell[0].left());
  QVERIFY(cell[1].top() >= cell[0].bottom());
  QCOMPARE(cell[2].top(), cell[0].top());
  QVERIFY(cell[2].left() >= cell[0].right());
  QCOMPARE(cell[3].left(), cell[2].left());
  QCOMPARE(cell[3].top(), cell[1].top());
  QVERIFY(group.rect().contains(cell[3]));

  // Where they lie at the design's own scale: the group's 225 x 89 pixels,
  // the caption's line above, a quarter of a text height's margin around.
  if (form.logicalDpiY() != design::kDesignDpi) return;
  const QRect expected[4] = {
      {5, 22, 107, 31}, {5, 53, 107, 31}, {112, 22, 107, 31}, {112, 53, 107, 31}};
  for (int i = 0; i < 4; ++i) QCOMPARE(cell[i], expected[i]);
}

// The items keep filling the group two columns wide when it changes size,
// each inside the frame and below the caption.
void THandlingTest::sectionItemsFollowTheGroupsSize() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  TRadioGroup& group = *form.NbrFramesGrp;
  for (const QSize size : {QSize(400, 200), QSize(150, 80), group.size()}) {
    group.resize(size);
    const int captionBottom = group.fontMetrics().height();
    const QRect inside = group.rect().adjusted(1, captionBottom, -2, -2);
    for (int i = 0; i < group.Count(); ++i) {
      const QRect cell = group.Item(i)->geometry();
      QVERIFY2(inside.contains(cell), qPrintable(QStringLiteral("item %1 at %2,%3 %4x%5")
                                                     .arg(i + 1)
                                                     .arg(cell.x())
                                                     .arg(cell.y())
                                                     .arg(cell.width())
                                                     .arg(cell.height())));
    }
    const QRect first = group.Item(0)->geometry();
    const QRect last = group.Item(3)->geometry();
    QVERIFY(std::abs(first.left() - (group.width() - last.right())) <= 2);
    QVERIFY(std::abs(last.left() - group.width() / 2) <= 2);
    QVERIFY(std::abs(last.bottom() - (group.height() - 1)) <= captionBottom / 2 + 1);
    QCOMPARE(group.Item(1)->geometry().top(), first.bottom() + 1);
  }
}

void THandlingTest::creditBarOpensOnAClickOnly_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<QPoint>("releaseOffset");
  QTest::addColumn<int>("opened");
  QTest::newRow("left click") << Qt::LeftButton << QPoint(0, 0) << 1;
  QTest::newRow("right click") << Qt::RightButton << QPoint(0, 0) << 0;
  QTest::newRow("middle click") << Qt::MiddleButton << QPoint(0, 0) << 0;
  QTest::newRow("released elsewhere on the bar") << Qt::LeftButton << QPoint(40, 3) << 1;
  QTest::newRow("released above the bar") << Qt::LeftButton << QPoint(0, -30) << 0;
  QTest::newRow("released beside the window") << Qt::LeftButton << QPoint(-2000, 0) << 0;
}

// A left click opens the project's page; another button, or a press on the
// bar and a release off it, is no click. The focus stays where it was.
void THandlingTest::creditBarOpensOnAClickOnly() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(QPoint, releaseOffset);
  QFETCH(int, opened);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  doortest::TUrlRecorder browser;

  const QPoint pressed = form.StaticText1->rect().center();
  QTest::mousePress(form.StaticText1, button, {}, pressed);
  QTest::mouseRelease(form.StaticText1, button, {}, pressed + releaseOffset);
  QCOMPARE(browser.Urls.size(), opened);
  for (const QUrl& url : browser.Urls) QCOMPARE(url, QUrl(QStringLiteral(DOORSKETCH_HOMEPAGE_URL)));
  QCOMPARE(NameOf(QApplication::focusWidget()), QStringLiteral("DrawBtn"));
}

// A screen reader finds a link it can press; the bar still takes no focus.
void THandlingTest::creditBarPressedOnTheAccessibilityBus() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  doortest::TUrlRecorder browser;
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form.StaticText1);
  QVERIFY(bar);
  QCOMPARE(bar->role(), QAccessible::Link);
  QCOMPARE(bar->text(QAccessible::Name), form.StaticText1->text());
  QVERIFY(!bar->state().focusable);
  QAccessibleActionInterface* actions = bar->actionInterface();
  QVERIFY(actions);
  QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

  actions->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(browser.Urls.size(), 1);
  QCOMPARE(NameOf(QApplication::focusWidget()), QStringLiteral("DrawBtn"));
}

void THandlingTest::contextMenuFromTheKeyboard_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<QKeyCombination>("key");
  for (const char* control : {"DrawBtn", "DoorHEdt", "MullionWEdt", "Memo1", "NbrFramesGrp[2]"}) {
    QTest::newRow(qPrintable(QStringLiteral("Shift+F10 in %1").arg(QLatin1String(control))))
        << control << QKeyCombination(Qt::ShiftModifier, Qt::Key_F10);
    QTest::newRow(qPrintable(QStringLiteral("Menu key in %1").arg(QLatin1String(control))))
        << control << QKeyCombination(Qt::Key_Menu);
  }
}

// The picture's own menu, over the picture, wherever the focus is; the
// focus comes back where it was.
void THandlingTest::contextMenuFromTheKeyboard() {
  QFETCH(QString, focus);
  QFETCH(QKeyCombination, key);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  QWidget* target = Control(form, focus);
  QVERIFY(target);
  QTest::mouseClick(target, Qt::LeftButton);
  QCOMPARE(NameOf(QApplication::focusWidget()), focus);
  const QString before = target == form.Memo1 ? form.Memo1->toPlainText() : QString();

  QList<QAction*> entries;
  QRect shownAt;
  QTimer poll;
  QPointer<QMenu> seen;
  poll.callOnTimeout([&] {
    // Closed on the tick after it was first seen: the activation that
    // showing it may have queued (offscreen does) has then come through. A
    // menu closed before that would be made active after it is hidden,
    // leaving the window without focus, as no user could.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu != seen) {
      seen = menu;
      return;
    }
    if (menu) {
      entries = menu->actions();
      shownAt = menu->geometry();
      menu->close();
    }
  });
  poll.start(5);
  QTest::keyClick(form.windowHandle(), key.key(), key.keyboardModifiers());
  QTRY_VERIFY(!entries.isEmpty());
  QCOMPARE(entries, form.Image1->actions());
  const QRect picture(form.Image1->mapToGlobal(QPoint(0, 0)), form.Image1->size());
  QVERIFY2(picture.contains(shownAt.topLeft()),
           qPrintable(QStringLiteral("the menu at %1,%2").arg(shownAt.x()).arg(shownAt.y())));
  QTRY_COMPARE(NameOf(QApplication::focusWidget()), focus);
  if (target == form.Memo1) QCOMPARE(form.Memo1->toPlainText(), before);
}

void THandlingTest::aboutBox_data() {
  QTest::addColumn<TOpenAbout>("open");
  const auto helpKeyIn = [](const char* control) {
    return TOpenAbout([control](TForm1& form) {
      form.findChild<QWidget*>(QString::fromLatin1(control))->setFocus();
      QTest::keySequence(form.windowHandle(), QKeySequence::HelpContents);
    });
  };
  QTest::newRow("help key on the button") << helpKeyIn("DrawBtn");
  QTest::newRow("help key in a field") << helpKeyIn("DoorWEdt");
  QTest::newRow("help key in the text area") << helpKeyIn("Memo1");
  QTest::newRow("the picture's context menu") << TOpenAbout([](TForm1& form) {
    doortest::InContextMenu(form, [](QMenu& menu) {
      const QList<QAction*> entries = menu.actions();
      const auto about = std::find_if(entries.begin(), entries.end(), [](const QAction* entry) {
        return entry->text() == QLatin1String("&About Door Sketch");
      });
      if (about == entries.end()) {
        menu.close();
        return;
      }
      menu.setActiveAction(*about);
      QTest::keyClick(&menu, Qt::Key_Return);
    });
  });
}

// Name, version, what it does, the page, the terms and their year; the Qt
// it runs on, where Qt's licence texts and source are (on Windows the
// source of the DLLs shipped, where they are built here); OK the default.
void THandlingTest::aboutBox() {
  QFETCH(TOpenAbout, open);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  QStringList buttons;
  QString defaultButton;
  doortest::TMessageCloser closer([&](const QMessageBox& box) {
    for (const QAbstractButton* button : box.buttons()) buttons.append(button->text());
    if (box.defaultButton()) defaultButton = box.defaultButton()->text();
  });
  open(form);

  QCOMPARE(closer.Messages.size(), 1);
  const doortest::TShownMessage& about = closer.Messages.front();
  QCOMPARE(about.Title, QStringLiteral("About Door Sketch"));
  for (const QString& part :
       {QStringLiteral("Door Sketch " DOORSKETCH_VERSION), QStringLiteral(DOORSKETCH_HOMEPAGE_URL),
        QStringLiteral("Draws a door"), QStringLiteral("Licence: proprietary"),
        QStringLiteral("running on Qt ") + QString::fromLatin1(qVersion()),
        QStringLiteral("GNU Lesser General Public License"), QtLicencePlace().toHtmlEscaped(),
        QStringLiteral("Copyright \u00A9 " DOORSKETCH_COPYRIGHT_YEAR " The Door Sketch authors"),
#ifdef DOORSKETCH_QT_BASE_VERSION
        QStringLiteral("Debian's qt6-base " DOORSKETCH_QT_BASE_VERSION " source package"),
        QStringLiteral("https://deb.debian.org/debian/pool/main/q/qt6-base/"),
        QStringLiteral("https://snapshot.debian.org/package/qt6-base/"),
        QStringLiteral(DOORSKETCH_QT_SVG_URL), QStringLiteral("SOURCES.txt")
#else
        QStringLiteral("download.qt.io")
#endif
       }) {
    QVERIFY2(about.Text.contains(part), qPrintable(part));
  }
  QVERIFY2(buttons.contains(QStringLiteral("About &Qt")), qPrintable(buttons.join(u',')));
  QCOMPARE(defaultButton, QStringLiteral("OK"));
  QCOMPARE(form.AboutAction->shortcut(), QKeySequence(QKeySequence::HelpContents));
}

// Qt's own About Qt comes up over the program's, which comes back after it.
void THandlingTest::aboutBoxOpensQtsOwn() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  int boxes = 0;
  // The first time About Qt; then OK on Qt's box and on the program's.
  doortest::TMessageCloser closer([&](QMessageBox& box) {
    if (++boxes > 1) return;
    for (QAbstractButton* button : box.buttons()) {
      if (button->text() == QLatin1String("About &Qt")) button->click();
    }
  });
  form.AboutAction->trigger();
  QStringList titles;
  for (const doortest::TShownMessage& box : closer.Messages) titles.append(box.Title);
  QCOMPARE(titles, (QStringList{QStringLiteral("About Door Sketch"), QStringLiteral("About Qt"),
                                QStringLiteral("About Door Sketch")}));
}

void THandlingTest::messageBoxes_data() {
  QTest::addColumn<QString>("title");
  QTest::newRow("the program's name") << QApplication::applicationDisplayName();
  QTest::newRow("a title wider than the text")
      << QStringLiteral("Door Sketch, a title far wider than any of its messages");
}

// Each bad input's box is modal, owned by and transient for the window,
// shows no icon, offers no minimise or maximise but a close button, has
// room for its title, comes up in the middle of the screen, wherever the
// window is, and in the desktop's font, not the window's.
void THandlingTest::messageBoxes() {
  QFETCH(QString, title);
  const QFont desktopFont = QApplication::font();
  const QString name = QApplication::applicationDisplayName();
  const auto restoreName = qScopeGuard([&] { QApplication::setApplicationDisplayName(name); });
  QApplication::setApplicationDisplayName(title);
  TForm1 form = TForm1::Create();
  QCOMPARE(QApplication::font(), desktopFont);
  QVERIFY(ShowActive(form));
  form.move(form.screen()->availableGeometry().topLeft() + QPoint(10, 10));
  QTRY_VERIFY(OffCentre(form, form.screen()->availableGeometry()) > 100);
  for (QLineEdit* field : {form.DoorHEdt, form.DoorWEdt, form.MullionHOBEdt, form.MullionWEdt}) {
    field->clear();
  }

  TBoxWatcher watcher(form);
  QTest::mouseClick(form.DrawBtn, Qt::LeftButton);
  QCOMPARE(watcher.Boxes.size(), std::size_t{4});
  for (const TSeenBox& box : watcher.Boxes) {
    const QByteArray text = box.Text.toUtf8();
    QVERIFY2(box.Modal && box.OwnedByTheForm && box.TransientForTheForm, text);
    QCOMPARE(box.Icon, QMessageBox::NoIcon);
    QVERIFY2(!(box.Flags & Qt::WindowMinimizeButtonHint), text);
    QVERIFY2(!(box.Flags & Qt::WindowMaximizeButtonHint), text);
    // A close button needs the window menu too, on Windows and under many
    // X11 window managers.
    QVERIFY2(box.Flags & Qt::WindowCloseButtonHint, text);
    QVERIFY2(box.Flags & Qt::WindowSystemMenuHint, text);
    QVERIFY2(box.Flags & Qt::WindowTitleHint, text);
    // The title centred across the box, clear of the icon and the buttons.
    const int titleLeft = (box.Width - box.TitleWidth) / 2;
    QVERIFY2(titleLeft >= box.TitleLabel.left() &&
                 titleLeft + box.TitleWidth <= box.TitleLabel.right() + 1,
             qPrintable(QStringLiteral("%1: a title %2 wide in a box %3 wide, room from %4 to %5")
                            .arg(box.Text)
                            .arg(box.TitleWidth)
                            .arg(box.Width)
                            .arg(box.TitleLabel.left())
                            .arg(box.TitleLabel.right())));
    QVERIFY2(box.OffScreenCentre <= 1, qPrintable(QString::number(box.OffScreenCentre)));
    QVERIFY2(box.OffFormCentre > 100, qPrintable(QString::number(box.OffFormCentre)));
    QCOMPARE(box.Font, desktopFont);
  }
}

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  THandlingTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "HandlingTest.moc"
