// The sheet as its files show it: the SVG parsed, the PDF read back with
// poppler's tools. Checked against what a draughtsman expects of any such
// drawing (extension lines up to their dimension line, slashes for ticks,
// vertical values read from the right, texts starting where they are
// aligned, the cut list and its notes down the left margin, the paper at
// its real size with margins of 15 mm), whatever dimensions the drawing
// comes to hold.

#include <QBuffer>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "CoreText.h"
#include "DoorSummary.h"
#include "PdfReadBack.h"
#include "SheetOnPaper.h"
#include "SheetPages.h"
#include "SheetPdf.h"
#include "SheetSvg.h"

namespace {

using doortest::PaperMillimetres;

constexpr double kMarginMm = 15;
constexpr double kPointsPerMm = 72 / 25.4;
// The SVG's units are tenths of a millimetre.
constexpr double kSvgPerPoint = 10 / kPointsPerMm;

// What an SVG document of the generator's kind holds, in its own units.
struct TSvgText {
  QString Text;
  QPointF Anchor;
  QTransform Transform;
};

struct TSvgDrawing {
  QString Width, Height;
  QRectF ViewBox;
  std::vector<QRectF> Rects;
  std::vector<QLineF> Lines;
  std::vector<TSvgText> Texts;
};

// The drawing's elements with every transform of the groups around them
// applied.
TSvgDrawing ParseSvg(const QByteArray& svg) {
  TSvgDrawing drawing;
  std::vector<QTransform> groups{QTransform()};
  QXmlStreamReader xml(svg);
  const auto number = [&](const char* name) {
    return xml.attributes().value(QLatin1String(name)).toDouble();
  };
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == QLatin1String("g")) groups.pop_back();
    if (!xml.isStartElement()) continue;
    const QTransform& around = groups.back();
    if (xml.name() == QLatin1String("svg")) {
      drawing.Width = xml.attributes().value(QLatin1String("width")).toString();
      drawing.Height = xml.attributes().value(QLatin1String("height")).toString();
      const QStringList box =
          xml.attributes().value(QLatin1String("viewBox")).toString().split(u' ');
      if (box.size() == 4) {
        drawing.ViewBox =
            QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
      }
    } else if (xml.name() == QLatin1String("g")) {
      QTransform transform;
      const QString matrix = xml.attributes().value(QLatin1String("transform")).toString();
      if (matrix.startsWith(QLatin1String("matrix("))) {
        const QStringList m = matrix.mid(7).chopped(1).split(u',');
        if (m.size() == 6) {
          transform = QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble(),
                                 m[4].toDouble(), m[5].toDouble());
        }
      }
      groups.push_back(transform * around);
    } else if (xml.name() == QLatin1String("rect")) {
      drawing.Rects.push_back(
          around.mapRect(QRectF(number("x"), number("y"), number("width"), number("height"))));
    } else if (xml.name() == QLatin1String("polyline")) {
      const QStringList points = xml.attributes()
                                     .value(QLatin1String("points"))
                                     .toString()
                                     .split(u' ', Qt::SkipEmptyParts);
      std::vector<QPointF> at;
      for (const QString& point : points) {
        at.push_back(around.map(
            QPointF(point.section(u',', 0, 0).toDouble(), point.section(u',', 1, 1).toDouble())));
      }
      for (std::size_t i = 1; i < at.size(); ++i) drawing.Lines.emplace_back(at[i - 1], at[i]);
    } else if (xml.name() == QLatin1String("text")) {
      const QPointF anchor = around.map(QPointF(number("x"), number("y")));
      drawing.Texts.push_back({xml.readElementText().trimmed(), anchor, around});
    }
  }
  return drawing;
}

bool IsValue(const QString& text) {
  bool number = false;
  text.toLongLong(&number);
  return number;
}

bool Diagonal(const QLineF& line) {
  return std::abs(line.dx()) > 0.1 && std::abs(std::abs(line.dx()) - std::abs(line.dy())) < 0.1;
}

// Whether an axis-parallel line runs through `point`, across or down.
bool RunsThrough(const QLineF& line, QPointF point, bool across) {
  constexpr double kNear = 0.2;
  const double low = across ? std::min(line.x1(), line.x2()) : std::min(line.y1(), line.y2());
  const double high = across ? std::max(line.x1(), line.x2()) : std::max(line.y1(), line.y2());
  const double along = across ? point.x() : point.y();
  const bool parallel = across ? std::abs(line.dy()) < kNear : std::abs(line.dx()) < kNear;
  const double offset = across ? std::abs(line.y1() - point.y()) : std::abs(line.x1() - point.x());
  return parallel && offset < kNear && low - kNear <= along && along <= high + kNear;
}

door::TSheet SheetOf(const door::TDoorSpec& spec) { return MakeSheet(spec, {}); }

// The title the program gives the files: the summary's first line.
QString TitleOf(const door::TDoorSpec& spec) {
  return QtText(door::DoorSummaryLines(spec).front());
}

// A door's sheet and its SVG file, parsed; no file when it could not be
// written.
struct TSheetSvg {
  door::TSheet Sheet;
  std::optional<TSvgDrawing> Svg;
};

TSheetSvg SheetSvg(const door::TDoorSpec& spec) {
  TSheetSvg written{SheetOf(spec), std::nullopt};
  QBuffer file;
  if (file.open(QIODevice::WriteOnly) &&
      !WriteSheetSvg(file, written.Sheet, TitleOf(spec),
                     SummaryText(door::DoorSummaryLines(spec)))) {
    written.Svg = ParseSvg(file.data());
  }
  return written;
}

QRectF InSvg(const door::TBox& box) {
  return {box.X * kSvgPerPoint, box.Y * kSvgPerPoint, box.W * kSvgPerPoint, box.H * kSvgPerPoint};
}

// The SVG text written for a sheet's text: the same characters, its
// baseline inside the text's box.
const TSvgText* WrittenText(const TSvgDrawing& svg, const door::TSheetText& text) {
  const QRectF box = InSvg(text.Box).adjusted(-1, -1, 1, 1);
  const auto found = std::find_if(svg.Texts.begin(), svg.Texts.end(), [&](const TSvgText& t) {
    return t.Text == QtText(text.Text) && box.top() <= t.Anchor.y() && t.Anchor.y() <= box.bottom();
  });
  return found == svg.Texts.end() ? nullptr : &*found;
}

// The cut list's own lines, outside its table: its caption and the notes,
// which start at the list's left edge.
std::vector<door::TSheetText> CutListLines(const door::TSheet& sheet) {
  std::vector<door::TSheetText> lines;
  for (const door::TSheetText& text : sheet.CutList.Texts) {
    if (text.Box.X == sheet.CutList.Box.X) lines.push_back(text);
  }
  return lines;
}

}  // namespace

class TSheetFileTest : public QObject {
  Q_OBJECT

 private slots:
  void svgIsThePaperWithTheDrawingInsideItsMargins();
  void svgIsThePaperWithTheDrawingInsideItsMargins_data() { doortest::SheetDoorRows(); }
  void svgDimensionsAreDrawnAsTheTradeDrawsThem();
  void svgDimensionsAreDrawnAsTheTradeDrawsThem_data() { doortest::SheetDoorRows(); }
  void pdfPageHasTheCutListDownItsLeftMargin();
  void pdfPageHasTheCutListDownItsLeftMargin_data() { doortest::SheetDoorRows(); }
};

// The page at its real size in millimetres, in tenths of them; every line,
// rectangle and text inside the margins of 15 mm.
void TSheetFileTest::svgIsThePaperWithTheDrawingInsideItsMargins() {
  if (!kWritesSvg) QSKIP("built against a Qt without Qt SVG");
  QFETCH(door::TDoorSpec, spec);
  const TSheetSvg written = SheetSvg(spec);
  QVERIFY(written.Svg);
  const TSvgDrawing& svg = *written.Svg;

  const QSizeF paper = PaperMillimetres(written.Sheet);
  QCOMPARE(svg.Width, QString::number(paper.width()) + QStringLiteral("mm"));
  QCOMPARE(svg.Height, QString::number(paper.height()) + QStringLiteral("mm"));
  QCOMPARE(svg.ViewBox, QRectF(QPointF(0, 0), paper * 10));

  const QRectF inside =
      svg.ViewBox.adjusted(10 * kMarginMm, 10 * kMarginMm, -10 * kMarginMm, -10 * kMarginMm)
          .adjusted(-0.5, -0.5, 0.5, 0.5);
  const auto check = [&](QPointF point, const char* what) {
    QVERIFY2(inside.contains(point), qPrintable(QStringLiteral("a %1 at (%2, %3)")
                                                    .arg(QLatin1String(what))
                                                    .arg(point.x())
                                                    .arg(point.y())));
  };
  QVERIFY(!svg.Rects.empty() && !svg.Lines.empty() && !svg.Texts.empty());
  for (const QRectF& rect : svg.Rects) {
    // The paper's white ground.
    if (std::abs(rect.width() - svg.ViewBox.width()) < 1 &&
        std::abs(rect.height() - svg.ViewBox.height()) < 1) {
      continue;
    }
    check(rect.topLeft(), "rectangle");
    check(rect.bottomRight(), "rectangle");
  }
  for (const QLineF& line : svg.Lines) {
    check(line.p1(), "line");
    check(line.p2(), "line");
  }
  for (const TSvgText& text : svg.Texts) check(text.Anchor, "text");
}

// Each dimension line ends in slashes, where extension lines from the door
// cross it, clear of the door's outline; values along a vertical line read
// from bottom to top; every left-aligned text starts at its box's left,
// and the cut list's caption and notes at the left margin.
void TSheetFileTest::svgDimensionsAreDrawnAsTheTradeDrawsThem() {
  if (!kWritesSvg) QSKIP("built against a Qt without Qt SVG");
  QFETCH(door::TDoorSpec, spec);
  const TSheetSvg written = SheetSvg(spec);
  QVERIFY(written.Svg);
  const door::TSheet& sheet = written.Sheet;
  const TSvgDrawing& svg = *written.Svg;

  const QRectF outline = InSvg(door::Bounds(sheet.Drawing.Rects.front()));
  QVERIFY(std::any_of(svg.Rects.begin(), svg.Rects.end(), [&](const QRectF& rect) {
    return std::abs(rect.left() - outline.left()) < 1 && std::abs(rect.top() - outline.top()) < 1 &&
           std::abs(rect.right() - outline.right()) < 1 &&
           std::abs(rect.bottom() - outline.bottom()) < 1;
  }));
  std::vector<QLineF> ticks;
  for (const QLineF& line : svg.Lines) {
    if (Diagonal(line)) ticks.push_back(line);
  }
  std::vector<const TSvgText*> values;
  for (const door::TSheetText& value : sheet.Drawing.Values) {
    const TSvgText* text = WrittenText(svg, value);
    QVERIFY2(text && IsValue(text->Text), qPrintable(QtText(value.Text)));
    values.push_back(text);
  }
  QVERIFY(!values.empty());
  QVERIFY2(
      ticks.size() >= 2 * values.size(),
      qPrintable(QStringLiteral("%1 slashes for %2 values").arg(ticks.size()).arg(values.size())));
  for (const QLineF& tick : ticks) {
    const QPointF centre = tick.center();
    const QString where = QStringLiteral("the slash at (%1, %2)").arg(centre.x()).arg(centre.y());
    const bool across = std::any_of(svg.Lines.begin(), svg.Lines.end(), [&](const QLineF& line) {
      return RunsThrough(line, centre, true);
    });
    const bool down = std::any_of(svg.Lines.begin(), svg.Lines.end(), [&](const QLineF& line) {
      return RunsThrough(line, centre, false);
    });
    QVERIFY2(across && down, qPrintable(where + QStringLiteral(": no dimension line and extension "
                                                               "line cross there")));
    // A millimetre at least from the outline.
    QVERIFY2(!outline.adjusted(-10, -10, 10, 10).contains(centre),
             qPrintable(where + QStringLiteral(" is on the door's outline")));
  }

  qsizetype vertical = 0;
  for (const TSvgText* text : values) {
    if (std::abs(text->Transform.m11()) > 1e-6) continue;
    ++vertical;
    // Turned a quarter anticlockwise: the text's baseline runs upward.
    QVERIFY2(text->Transform.m12() < 0, qPrintable(text->Text + QStringLiteral(" reads downward")));
  }
  QVERIFY(vertical > 0);

  for (const auto* list : {&sheet.CutList.Texts, &sheet.TitleBlock.Texts}) {
    for (const door::TSheetText& text : *list) {
      if (text.Align != door::TAlign::Left || text.Elide || text.Text.empty()) continue;
      const TSvgText* shown = WrittenText(svg, text);
      QVERIFY2(shown, qPrintable(QtText(text.Text)));
      QVERIFY2(
          std::abs(shown->Anchor.x() - text.Box.X * kSvgPerPoint) < 1,
          qPrintable(QStringLiteral("%1 starts at %2").arg(shown->Text).arg(shown->Anchor.x())));
    }
  }
  const std::vector<door::TSheetText> lines = CutListLines(sheet);
  QVERIFY(lines.size() >= 2);  // the caption and the convention's note at least
  for (const door::TSheetText& line : lines) {
    const TSvgText* shown = WrittenText(svg, line);
    QVERIFY2(shown, qPrintable(QtText(line.Text)));
    QVERIFY2(std::abs(shown->Anchor.x() - 10 * kMarginMm) < 1,
             qPrintable(QStringLiteral("%1 starts at %2").arg(shown->Text).arg(shown->Anchor.x())));
  }
}

// On paper: titled with the summary's first line, the page at its real
// size, the cut list's caption and notes starting at the left margin and
// the sheet's lowest text ending at the bottom margin, all measured in
// points of 1/72 inch.
void TSheetFileTest::pdfPageHasTheCutListDownItsLeftMargin() {
  if (const QString missing = doortest::PdfReaderMissing(); !missing.isEmpty()) {
    QSKIP(qPrintable(missing));
  }
  QFETCH(door::TDoorSpec, spec);
  const door::TSheet sheet = SheetOf(spec);
  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("door.pdf")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(WriteSheetPdf(file, sheet, TitleOf(spec)), std::nullopt);
  file.close();

  QCOMPARE(doortest::PdfTitle(file.fileName()), TitleOf(spec));
  const QSizeF page = doortest::PdfPageSize(file.fileName());
  const QSizeF paper = PaperMillimetres(sheet) * kPointsPerMm;
  QVERIFY(std::abs(page.width() - paper.width()) < 1 &&
          std::abs(page.height() - paper.height()) < 1);

  const std::vector<doortest::TPdfWord> words = doortest::PdfWordBoxes(file.fileName());
  const double margin = kMarginMm * kPointsPerMm;
  for (const door::TSheetText& line : CutListLines(sheet)) {
    const QString first = QtText(line.Text).section(u' ', 0, 0);
    const auto word = std::find_if(words.begin(), words.end(), [&](const doortest::TPdfWord& w) {
      return w.Text == first && w.Box.center().y() > line.Box.Y &&
             w.Box.center().y() < line.Box.Bottom();
    });
    QVERIFY2(word != words.end(), qPrintable(first));
    QVERIFY2(word->Box.left() > margin - 0.001 && word->Box.left() < margin + 2,
             qPrintable(QStringLiteral("%1 starts at %2 pt").arg(first).arg(word->Box.left())));
  }
  const auto lowest = std::max_element(
      words.begin(), words.end(), [](const doortest::TPdfWord& a, const doortest::TPdfWord& b) {
        return a.Box.bottom() < b.Box.bottom();
      });
  QVERIFY(lowest != words.end());
  double lowestText = 0;
  for (const auto* list : {&sheet.CutList.Texts, &sheet.TitleBlock.Texts}) {
    for (const door::TSheetText& text : *list) lowestText = std::max(lowestText, text.Box.Bottom());
  }
  QVERIFY2(lowest->Box.bottom() <= page.height() - margin + 0.5 &&
               std::abs(lowest->Box.bottom() - lowestText) < 2,
           qPrintable(QStringLiteral("%1 ends at %2 pt of %3, laid out to end at %4")
                          .arg(lowest->Text)
                          .arg(lowest->Box.bottom())
                          .arg(page.height())
                          .arg(lowestText)));
}

QTEST_MAIN(TSheetFileTest)

#include "SheetFileTest.moc"
