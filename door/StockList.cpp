/*
 * Writes a job's stock as CSV: a table of the groups of kind Member, then, if a plan is requested,
 * a second table of cutting patterns and uncut pieces. The plan is computed before either table
 * because the first one also shows its stock lengths. Plans refer to groups by their index in
 * stock.Groups.
 */
#include "StockList.h"

namespace door {
namespace {

// A group's first three fields.
std::string StockFields(const TStockGroup& group, TLengthFormat format) {
  // A zero thickness leaves its field empty but keeps the comma, so the columns after it stay in
  // place.
  return CsvField(group.Material) + ',' +
         (group.Thickness != 0 ? LengthCsvText(group.Thickness, format) : std::string()) + ',' +
         LengthCsvText(group.Width, format);
}

// "S1 2100", "2 x HM1 456".
std::string CutText(const TJobStock& stock, const TPieceRun& run, TLengthFormat format) {
  const std::string piece = stock.Rows[run.Id].Mark + ' ' + LengthCsvText(run.Length, format);
  return run.Count == 1 ? piece : std::to_string(run.Count) + " x " + piece;
}

}  // namespace

std::string StockListCsv(const TJobStock& stock, const TDrawingDetails& details,
                         const std::optional<TStockRequest>& plan) {
  const TLengthFormat format = LengthFormatOf(details);
  const std::string unit = CsvField(UnitText(details.Unit));
  const std::vector<TGroupPlan> plans =
      plan ? PlanJobStock(stock, plan->StockLength, plan->Kerf) : std::vector<TGroupPlan>();
  std::string csv =
      "Material,Thickness,Width,Pieces,Running length,With waste,Unit,Volume,Volume unit,"
      "Stock lengths\r\n";
  for (std::size_t g = 0; g < stock.Groups.size(); ++g) {
    const TStockGroup& group = stock.Groups[g];
    if (group.Kind != TStockKind::Member) continue;
    const std::optional<TTradeQuantity> volume =
        GroupVolume(group) > 0 ? Volume(GroupVolume(group), details) : std::nullopt;
    std::string lengths;
    // A group that has no plan keeps an empty cell here, not a 0.
    for (const TGroupPlan& planned : plans) {
      if (planned.Group == g) lengths = std::to_string(planned.Plan.StockLengths);
    }
    csv += StockFields(group, format) + ',' + std::to_string(group.Pieces) + ',' +
           LengthCsvText(group.RunningLength, format) + ',' +
           LengthCsvText(group.WithWaste, format) + ',' + unit + ',' +
           (volume ? volume->Number + ',' + CsvField(volume->Measure) : std::string(",")) + ',' +
           lengths + "\r\n";
  }
  if (!plan) return csv;

  const std::string stockFields =
      LengthCsvText(plan->StockLength, format) + ',' + LengthCsvText(plan->Kerf, format);
  csv +=
      "\r\nMaterial,Thickness,Width,Stock length,Kerf,Stock lengths,Cuts from each,Offcut,Unit,"
      "Note\r\n";
  for (const TGroupPlan& planned : plans) {
    const std::string group = StockFields(stock.Groups[planned.Group], format) + ',' + stockFields;
    for (const TStockPattern& pattern : planned.Plan.Patterns) {
      std::string cuts;
      for (const TPieceRun& run : pattern.Cuts) {
        cuts += (cuts.empty() ? "" : " + ") + CutText(stock, run, format);
      }
      // The offcut is the stock length less what the pattern uses: 5000 with 4700 used leaves 300.
      // The closing comma holds the empty note.
      csv += group + ',' + std::to_string(pattern.Lengths) + ',' + CsvField(cuts) + ',' +
             LengthCsvText(plan->StockLength - pattern.Used, format) + ',' + unit + ",\r\n";
    }
    // These rows give 0 stock lengths and an empty offcut, so they still have the header's ten
    // fields.
    for (const TPieceRun& run : planned.Plan.NotCut) {
      csv += group + ",0," + CsvField(CutText(stock, run, format)) + ",," + unit +
             ",longer than the stock length: not cut from stock\r\n";
    }
  }
  return csv;
}

}  // namespace door
