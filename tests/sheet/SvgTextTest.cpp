// The SVG sheet is well-formed XML whatever the texts it carries hold:
// characters XML 1.0 does not allow are left out, the rest kept.

#include <QBuffer>
#include <QTest>
#include <QXmlStreamReader>
#include <string>

#include "CoreText.h"
#include "SheetPages.h"
#include "SheetSvg.h"

class TSvgTextTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTextIsXml_data();
  void everyTextIsXml();
};

void TSvgTextTest::everyTextIsXml_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::newRow("start of heading") << QStringLiteral(
                                           "a\x01"
                                           "b")
                                    << "ab";
  QTest::newRow("escape") << QStringLiteral("a\x1b[31mb") << "a[31mb";
  // The line breaks among them a title block's cell shows as blanks.
  QTest::newRow("every C0 control but tab and the line breaks") << [] {
    QString text = QStringLiteral("x");
    for (char16_t code = 1; code < 0x20; ++code) {
      if (code != u'\t' && (code < u'\n' || code > u'\r')) text += QChar(code);
    }
    return text + u'y';
  }() << "xy";
  QTest::newRow("non-characters") << QStringLiteral("a\uFFFE\uFFFFb") << "ab";
  QTest::newRow("beyond ASCII kept") << QStringLiteral("Tür ø 1×2") << "Tür ø 1×2";
}

// Typed as the job's name, the sheet's title block shows it; the file
// reads as XML to its end, and the text element holds what is left.
void TSvgTextTest::everyTextIsXml() {
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  door::TDrawingDetails details;
  details.Job = CoreText(typed);
  const door::TSheet sheet = MakeSheet(door::TDoorSpec{2100, 1018, 2, 500, 35}, details);
  QByteArray svg;
  QBuffer output(&svg);
  QVERIFY(output.open(QIODevice::WriteOnly));
  if (!kWritesSvg) QSKIP("built without Qt SVG");
  QVERIFY(!WriteSheetSvg(output, sheet, QStringLiteral("title\x01"), typed));

  QXmlStreamReader xml(svg);
  QStringList texts;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("text")) {
      texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
  }
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  QVERIFY2(texts.contains(shown), qPrintable(texts.join(u'|')));
}

QTEST_MAIN(TSvgTextTest)

#include "SvgTextTest.moc"
