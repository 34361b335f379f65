// How far the cutting plan (first fit decreasing) comes above the fewest
// stock lengths any plan could take: for each sample job, stock length
// and kerf, the lengths the plan takes against the bound (the pieces'
// lengths added up over the stock length, rounded up), and the waste
// each leaves. Prints a table and the excess over all of them; no timing.
//
//   build/dev/bench/cutting_plan_figure

#include <cstdint>
#include <cstdio>

#include "CuttingPlan.h"
#include "SampleJobs.h"

int main() {
  std::int64_t planned = 0, bound = 0;
  std::printf("%-28s %6s %4s %8s %8s %7s %7s\n", "job", "stock", "kerf", "plan", "bound",
              "waste", "at best");
  for (const doortest::TSampleJob& sample : doortest::SampleJobs()) {
    const door::TJobStock stock = door::MakeJobStock(sample.Job);
    for (const std::int64_t stockLength : {2400, 3000, 4800, 6000}) {
      for (const std::int64_t kerf : {0, 3}) {
        std::int64_t lengths = 0, least = 0;
        long double cut = 0;
        for (const door::TGroupPlan& group : door::PlanJobStock(stock, stockLength, kerf)) {
          const auto pieces = door::GroupPieces(stock, stock.Groups[group.Group]);
          lengths += group.Plan.StockLengths;
          least += door::StockLowerBound(pieces, stockLength);
          for (const door::TStockPattern& pattern : group.Plan.Patterns) {
            for (const door::TPieceRun& run : pattern.Cuts) {
              cut += static_cast<long double>(run.Count * pattern.Lengths) *
                     static_cast<long double>(run.Length);
            }
          }
        }
        const auto waste = [&](std::int64_t of) {
          const long double all = static_cast<long double>(of * stockLength);
          return all > 0 ? static_cast<double>(100 * (all - cut) / all) : 0.0;
        };
        std::printf("%-28s %6lld %4lld %8lld %8lld %6.1f%% %6.1f%%\n", sample.Name.c_str(),
                    static_cast<long long>(stockLength), static_cast<long long>(kerf),
                    static_cast<long long>(lengths), static_cast<long long>(least),
                    waste(lengths), waste(least));
        planned += lengths;
        bound += least;
      }
    }
  }
  std::printf("over all: %lld stock lengths planned, %lld at the bound: %.2f%% above it\n",
              static_cast<long long>(planned), static_cast<long long>(bound),
              bound > 0 ? 100.0 * static_cast<double>(planned - bound) / static_cast<double>(bound)
                        : 0.0);
  return 0;
}
