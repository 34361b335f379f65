// Texts a person may type or paste into the window's fields, entered the
// way they would be (keys, or the clipboard), offscreen. A refused text
// gives exactly its field's message, in the checks' order; the field keeps
// what was entered; memo and picture stay as they were, on the first press
// as after a drawing.
// A few texts only look refused: Qt drops typed control characters, a long
// run of leading blanks is still a number, and a field keeps only the first
// line of what is pasted into it.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "Application.h"
#include "FormDriver.h"
#include "MainWindow.h"
#include "PictureArea.h"
#include "WindowHarness.h"

namespace {

using doortest::DescriptionLines;
using doortest::DeviceSize;
using doortest::Difference;
using doortest::Entered;
using doortest::Filled;
using doortest::InitialEntry;
using doortest::InitialSummary;
using doortest::MemoLines;
using doortest::ShowActive;
using doortest::ShownPicture;
using doortest::TDoorEntry;
using doortest::TMessageCloser;
using doortest::TShownMessage;

enum class TEntry { Typed, Pasted };

struct TField {
  const char* Name;
  const char* Message;
};

// In the order the press checks them.
constexpr TField kFields[] = {
    {"MullionWEdt", "Invalid Mullion Width"},
    {"DoorWEdt", "Invalid Door Width"},
    {"DoorHEdt", "Invalid Door Door Height"},
    {"MullionHOBEdt", "Invalid Mullion Height Above Base"},
};

constexpr qsizetype kMegabyte = qsizetype{1} << 20;

QString WithNul(const char16_t (&text)[6]) {
  return QString(reinterpret_cast<const QChar*>(text), 5);
}

// Describes where two texts part, without printing a megabyte of either.
QString Mismatch(const QString& kept, const QString& entered) {
  if (kept == entered) return {};
  qsizetype at = 0;
  while (at < kept.size() && at < entered.size() && kept[at] == entered[at]) ++at;
  return QStringLiteral("the field holds %1 characters, %2 were entered; they part at %3")
      .arg(kept.size())
      .arg(entered.size())
      .arg(at);
}

// Into the focused field as a user would: click into it, select all, then
// type over it key by key, or paste. Each key carries one character, as a
// keyboard or an input method delivers it, so one beyond the BMP comes as
// both its UTF-16 halves at once.
void Enter(QLineEdit& field, const QString& text, TEntry entry) {
  QTest::mouseClick(&field, Qt::LeftButton);
  QTest::keySequence(&field, QKeySequence::SelectAll);
  if (entry == TEntry::Pasted) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(&field, QKeySequence::Paste);
    return;
  }
  QTest::keyClick(&field, Qt::Key_Delete);
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
    i += length;
  }
}

// The messages shown, in order, each in a box of its own titled with the
// program's name, with one button, in the middle of the screen.
void CompareMessages(const TMessageCloser& closer, const QStringList& texts) {
  QCOMPARE(closer.Texts(), texts);
  for (const TShownMessage& message : closer.Messages) {
    QCOMPARE(message.Title, QApplication::applicationDisplayName());
    QCOMPARE(message.Buttons, 1);
    QVERIFY2(message.OffCentre <= 1, qPrintable(QString::number(message.OffCentre)));
  }
}

QLineEdit* Field(TForm1& form, const QString& name) { return form.findChild<QLineEdit*>(name); }

}  // namespace

Q_DECLARE_METATYPE(TEntry)

class TBadInputTest : public QObject {
  Q_OBJECT

 private slots:
  void refusedOnAnyPress_data();
  void refusedOnAnyPress();
  void refused_data();
  void refused();
  void acceptedAfterAll_data();
  void acceptedAfterAll();
};

void TBadInputTest::refused_data() {
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QString>("text");
  QTest::addColumn<TEntry>("entry");
  QTest::addColumn<QStringList>("messages");

  const struct {
    const char* Name;
    QString Text;
    TEntry Entry;
  } cases[] = {
      {"empty", QString(), TEntry::Typed},
      {"blanks", QStringLiteral("   "), TEntry::Typed},
      {"plus alone", QStringLiteral("+"), TEntry::Typed},
      {"minus alone", QStringLiteral("-"), TEntry::Typed},
      {"dollar alone", QStringLiteral("$"), TEntry::Typed},
      {"0x alone", QStringLiteral("0x"), TEntry::Typed},
      {"decimal point", QStringLiteral("21.5"), TEntry::Typed},
      {"unit after the digits", QStringLiteral("2100mm"), TEntry::Typed},
      {"trailing blank", QStringLiteral("2100 "), TEntry::Typed},
      {"one past the largest", QStringLiteral("2147483648"), TEntry::Typed},
      {"smallest, reads but under 1", QStringLiteral("-2147483648"), TEntry::Typed},
      {"hex high bit, reads negative", QStringLiteral("$80000000"), TEntry::Typed},
      {"1 MB of digits", QString(kMegabyte, u'9'), TEntry::Pasted},
      // A paste keeps control characters other than line breaks, NUL
      // included; typed, they are dropped (acceptedAfterAll).
      {"NUL inside", WithNul(u"21\u000000"), TEntry::Pasted},
      {"tab inside", QStringLiteral("21\t00"), TEntry::Pasted},
      {"escape and delete around", QStringLiteral("\u001B2100\u007F"), TEntry::Pasted},
      {"full-width digits", QStringLiteral("\uFF12\uFF11\uFF10\uFF10"), TEntry::Typed},
      {"Arabic-Indic digits", QStringLiteral("\u0662\u0661\u0660\u0660"), TEntry::Typed},
      {"right-to-left override, shows as 2100", QStringLiteral("\u202E0012"), TEntry::Typed},
      {"right-to-left mark before", QStringLiteral("\u200F2100"), TEntry::Typed},
      {"Hebrew word", QStringLiteral("\u05D2\u05D5\u05D1\u05D4"), TEntry::Typed},
      {"emoji after the digits", QStringLiteral("2100\U0001F6AA"), TEntry::Typed},
  };

  QStringList allFields;
  QStringList allMessages;
  for (const TField& field : kFields) {
    allFields.append(QString::fromLatin1(field.Name));
    allMessages.append(QString::fromLatin1(field.Message));
  }
  for (const auto& row : cases) {
    for (const TField& field : kFields) {
      QTest::addRow("%s in %s", row.Name, field.Name)
          << QStringList{QString::fromLatin1(field.Name)} << row.Text << row.Entry
          << QStringList{QString::fromLatin1(field.Message)};
    }
    QTest::addRow("%s in all four", row.Name) << allFields << row.Text << row.Entry << allMessages;
  }
}

void TBadInputTest::refusedOnAnyPress_data() {
  QTest::addColumn<TDoorEntry>("texts");
  QTest::addColumn<QStringList>("messages");

  const QString mullionW = QStringLiteral("Invalid Mullion Width");
  const QString doorW = QStringLiteral("Invalid Door Width");
  const QString doorH = QStringLiteral("Invalid Door Door Height");
  const QString hob = QStringLiteral("Invalid Mullion Height Above Base");
  auto with = [](auto change) {
    TDoorEntry texts = InitialEntry();
    change(texts);
    return texts;
  };

  QTest::newRow("all four empty") << TDoorEntry{} << QStringList{mullionW, doorW, doorH, hob};
  QTest::newRow("mullion width and door width empty") << with([](TDoorEntry& t) {
    t.MullionW.clear();
    t.DoorW.clear();
  }) << QStringList{mullionW, doorW};
  QTest::newRow("door height with a trailing blank")
      << with([](TDoorEntry& t) { t.DoorH = QStringLiteral("2100 "); }) << QStringList{doorH};
  QTest::newRow("mullion one above the top")
      << with([](TDoorEntry& t) { t.MullionHOB = QStringLiteral("2031"); }) << QStringList{hob};
  QTest::newRow("negative mullion width")
      << with([](TDoorEntry& t) { t.MullionW = QStringLiteral("-35"); }) << QStringList{mullionW};
  QTest::newRow("long text") << with([](TDoorEntry& t) { t.DoorW = QString(3000, u'9'); })
                             << QStringList{doorW};
  QTest::newRow("control character")
      << with([](TDoorEntry& t) { t.DoorW = QStringLiteral("10\t18"); }) << QStringList{doorW};
  QTest::newRow("full-width digits")
      << with([](TDoorEntry& t) { t.DoorH = QStringLiteral("\uFF12\uFF11\uFF10\uFF10"); })
      << QStringList{doorH};
}

// A bad press shows its messages in order and changes nothing else: not on
// the very first press (which only turns the picture area white) and not
// after a drawing.
void TBadInputTest::refusedOnAnyPress() {
  QFETCH(TDoorEntry, texts);
  QFETCH(QStringList, messages);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  const QImage white = Filled(DeviceSize(*form.Image1), Qt::white);

  doortest::Enter(form, texts);
  {
    TMessageCloser closer;
    QTest::mouseClick(form.DrawBtn, Qt::LeftButton);
    CompareMessages(closer, messages);
    if (QTest::currentTestFailed()) return;
  }
  QCOMPARE(MemoLines(form), DescriptionLines());
  QTRY_COMPARE(Difference(ShownPicture(form), white), QString());
  QCOMPARE(Entered(form).DoorW, texts.DoorW);
  QCOMPARE(Entered(form).DoorH, texts.DoorH);

  doortest::Enter(form, InitialEntry());
  form.DrawBtn->click();
  QTRY_VERIFY(!Difference(ShownPicture(form), white).isEmpty());
  const QImage drawn = ShownPicture(form);

  doortest::Enter(form, texts);
  {
    TMessageCloser closer;
    form.DrawBtn->click();
    QCOMPARE(closer.Texts(), messages);
  }
  QCOMPARE(MemoLines(form), InitialSummary());
  QCoreApplication::processEvents();
  QCOMPARE(Difference(ShownPicture(form), drawn), QString());
  QCOMPARE(Entered(form).MullionW, texts.MullionW);
  QCOMPARE(Entered(form).MullionHOB, texts.MullionHOB);
}

// After a drawing, a refused text shows its messages and leaves everything
// else as it was.
void TBadInputTest::refused() {
  QFETCH(QStringList, fields);
  QFETCH(QString, text);
  QFETCH(TEntry, entry);
  QFETCH(QStringList, messages);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  QTest::mouseClick(form.DrawBtn, Qt::LeftButton);
  QCOMPARE(MemoLines(form), InitialSummary());
  const QImage drawn = form.Image1->Picture();

  for (const QString& name : fields) {
    QLineEdit* field = Field(form, name);
    QVERIFY(field);
    Enter(*field, text, entry);
    QVERIFY2(field->text() == text, qPrintable(Mismatch(field->text(), text)));
  }
  TMessageCloser closer;
  QTest::mouseClick(form.DrawBtn, Qt::LeftButton);

  CompareMessages(closer, messages);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QCOMPARE(MemoLines(form), InitialSummary());
  QVERIFY(form.Image1->Picture() == drawn);
  for (const QString& name : fields) {
    QVERIFY2(Field(form, name)->text() == text,
             qPrintable(Mismatch(Field(form, name)->text(), text)));
  }
}

void TBadInputTest::acceptedAfterAll_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<TEntry>("entry");
  QTest::addColumn<QString>("kept");

  // A key whose text is a control character inserts nothing.
  QTest::newRow("typed escape, NUL and delete are dropped")
      << WithNul(u"\u001b21\u00000") + QStringLiteral("0\x7f") << TEntry::Typed
      << QStringLiteral("2100");
  // All of it reaches the press, past the 32767 characters a line edit
  // keeps by default.
  const QString blanks = QString(kMegabyte, u' ') + QStringLiteral("2100");
  QTest::newRow("1 MB of leading blanks, then 2100") << blanks << TEntry::Pasted << blanks;
  // A field takes the first line of what is pasted, blanks and all.
  QTest::newRow("pasted with CR LF after")
      << QStringLiteral("2100\r\n") << TEntry::Pasted << QStringLiteral("2100");
  QTest::newRow("pasted with a second line")
      << QStringLiteral("2100\n900\n") << TEntry::Pasted << QStringLiteral("2100");
  QTest::newRow("pasted with a leading blank and LF after")
      << QStringLiteral(" 2100\n") << TEntry::Pasted << QStringLiteral(" 2100");
}

// These door heights read as 2100 and draw the initial door.
void TBadInputTest::acceptedAfterAll() {
  QFETCH(QString, text);
  QFETCH(TEntry, entry);
  QFETCH(QString, kept);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  form.Memo1->setPlainText(QStringLiteral("typed into the memo"));

  Enter(*form.DoorHEdt, text, entry);
  QVERIFY2(form.DoorHEdt->text() == kept, qPrintable(Mismatch(form.DoorHEdt->text(), kept)));
  TMessageCloser closer;
  QTest::mouseClick(form.DrawBtn, Qt::LeftButton);

  QCOMPARE(closer.Texts(), QStringList());
  QCOMPARE(MemoLines(form), InitialSummary());
  QVERIFY(form.Image1->HasPicture());
}

int main(int argc, char* argv[]) {
  // As the program starts: the message windows carry the program's title.
  TApplication application(argc, argv);
  TBadInputTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "BadInputTest.moc"
