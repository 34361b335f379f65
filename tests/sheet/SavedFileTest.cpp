// What the files Save As writes hold, saved through the real window
// offscreen: the PNG is the sheet at 300 dpi, the CSV the cut list, the
// SVG and the PDF every text of the sheet, the PDF true to scale. The
// sheet's writers themselves, their paper size among what they are read
// back for, are tested without a window in SheetFileTest.cpp. PDF
// pages are read back with poppler's pdftotext and pdftoppm; where those
// are missing (a Windows build) those tests say so and skip.

#include <QFile>
#include <QImage>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>

#include "DrawingDetails.h"
#include "ExportActions.h"
#include "ExportHarness.h"
#include "FormDriver.h"
#include "MainWindow.h"
#include "PdfReadBack.h"
#include "SampleDoors.h"
#include "SheetOnPaper.h"
#include "SheetPages.h"
#include "WindowHarness.h"

namespace {

using doortest::EntryOf;
using doortest::PdfReaderMissing;
using doortest::Press;
using doortest::Rgb32;
using doortest::SheetTexts;
using doortest::ShowActive;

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

}  // namespace

class TSavedFileTest : public doortest::TExportFixture {
  Q_OBJECT

 private slots:
  void savedPngIsTheSheetAt300Dpi();
  void savedCsvIsTheCutList();
  void svgHoldsEveryText_data() { doortest::SheetDoorRows(); }
  void svgHoldsEveryText();
  void pdfHoldsEveryTextOnThePaper_data() { doortest::SheetDoorRows(); }
  void pdfHoldsEveryTextOnThePaper();
  void pdfIsTrueToScale_data();
  void pdfIsTrueToScale();
};

// The sheet, the PDF's page, at 300 dpi: not the picture area.
void TSavedFileTest::savedPngIsTheSheetAt300Dpi() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, EntryOf(doortest::kWideDoor));
  Press(form, EntryOf(doortest::kInitialDoor));
  const QString file = Folder_->filePath(QStringLiteral("door.png"));
  QVERIFY(form.ExportActions->Save(file, door::TExportFormat::Png));
  const QImage saved(file);
  const door::TSheet sheet = *form.ExportActions->Sheet();
  QCOMPARE(saved.size(), (QSizeF(sheet.Width, sheet.Height) / 72 * 300).toSize());
  QCOMPARE(qRound(saved.dotsPerMeterX() * 0.0254), 300);
  QCOMPARE(Rgb32(saved), Rgb32(SheetImage(sheet, 300)));
}

// The cut list alone, byte for byte, in the unit of the details.
void TSavedFileTest::savedCsvIsTheCutList() {
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  door::TDrawingDetails details;
  details.Unit = door::TUnit::Mm;
  details.Allowances = {.Joint = 20, .Panel = 8};
  form.ExportActions->SetDetails(details);
  Press(form, EntryOf(doortest::kInitialDoor));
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

// Every text of the window's sheet, in painting order: the SVG the window
// saves is the sheet's.
void TSavedFileTest::svgHoldsEveryText() {
#if !DOORSKETCH_SVG_EXPORT
  QSKIP("built against a Qt without Qt SVG");
#else
  QFETCH(door::TDoorSpec, spec);
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, EntryOf(spec));
  const QString file = Folder_->filePath(QStringLiteral("door.svg"));
  QVERIFY(form.ExportActions->Save(file, door::TExportFormat::Svg));

  QStringList written = SvgTexts(file);
  written.removeAll(QString());
  QCOMPARE(written, SheetTexts(*form.ExportActions->Sheet()));
#endif
}

// Every word of the window's sheet, on a page of the sheet's paper.
void TSavedFileTest::pdfHoldsEveryTextOnThePaper() {
  QFETCH(door::TDoorSpec, spec);
  if (const QString missing = PdfReaderMissing(); !missing.isEmpty()) QSKIP(qPrintable(missing));
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  Press(form, EntryOf(spec));
  const QString file = Folder_->filePath(QStringLiteral("door.pdf"));
  QVERIFY(form.ExportActions->Save(file, door::TExportFormat::Pdf));

  const door::TSheet sheet = *form.ExportActions->Sheet();
  QStringList words = doortest::PdfWords(file);
  for (const QString& text : SheetTexts(sheet)) {
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
      QVERIFY2(words.removeOne(word), qPrintable(word));
    }
  }

  constexpr int kDpi = 100;
  const QImage page = doortest::PdfPage(file, kDpi);
  QVERIFY(!page.isNull());
  const QSizeF paper = doortest::PaperMillimetres(sheet) / 25.4 * kDpi;
  QVERIFY(std::abs(page.width() - paper.width()) <= 1 &&
          std::abs(page.height() - paper.height()) <= 1);
}

void TSavedFileTest::pdfIsTrueToScale_data() {
  QTest::addColumn<door::TDoorSpec>("spec");
  QTest::addColumn<QString>("unit");
  QTest::newRow("initial door in mm") << doortest::kInitialDoor << "mm";
  QTest::newRow("wide door in cm") << doortest::kWideDoor << "cm";
  QTest::newRow("four sections in inches") << doortest::kFourSections << "in";
}

// The door's height as drawn, measured on the page (rendered by poppler)
// down the middle of the left stile between the centres of the outline's
// top and bottom edges,
// is the height times the scale, within a tenth of a point.
void TSavedFileTest::pdfIsTrueToScale() {
  QFETCH(door::TDoorSpec, spec);
  QFETCH(QString, unit);
  if (const QString missing = PdfReaderMissing(); !missing.isEmpty()) QSKIP(qPrintable(missing));
  TForm1 form = TForm1::Create();
  QVERIFY(ShowActive(form));
  door::TDrawingDetails details;
  details.Unit = *door::UnitOfText(unit.toStdString());
  form.ExportActions->SetDetails(details);
  Press(form, EntryOf(spec));
  const QString file = Folder_->filePath(QStringLiteral("door.pdf"));
  QVERIFY(form.ExportActions->Save(file, door::TExportFormat::Pdf));

  const door::TSheet sheet = *form.ExportActions->Sheet();
  QVERIFY(sheet.ScaleDenominator > 0);
  const double scale =
      door::PointsPerUnit(details.Unit) / static_cast<double>(sheet.ScaleDenominator);
  QVERIFY(doortest::PdfText(file).contains(QStringLiteral("1:%1 on ").arg(sheet.ScaleDenominator)));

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

int main(int argc, char* argv[]) { return doortest::ExportTestMain<TSavedFileTest>(argc, argv); }

#include "SavedFileTest.moc"
