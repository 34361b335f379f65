#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The console output, followed by one benchmark's time over another's
// (medians, when the runs are repeated).
class TRatioReporter final : public benchmark::ConsoleReporter {
 public:
  TRatioReporter(std::string numerator, std::string denominator, std::string label,
                 std::string target)
      : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
        Numerator_(std::move(numerator)),
        Denominator_(std::move(denominator)),
        Label_(std::move(label)),
        Target_(std::move(target)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration) {
        Times_[name].push_back(run.GetAdjustedRealTime());
      } else if (run.aggregate_name == "median") {
        Medians_[name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const double numerator = Median(Numerator_);
    const double denominator = Median(Denominator_);
    if (numerator > 0 && denominator > 0) {
      GetOutputStream() << Label_ << " = " << numerator / denominator;
      if (!Target_.empty()) GetOutputStream() << " (target: " << Target_ << ")";
      GetOutputStream() << "\n";
    }
  }

 private:
  double Median(const std::string& name) {
    if (const auto found = Medians_.find(name); found != Medians_.end()) return found->second;
    auto& times = Times_[name];
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
  }

  std::string Numerator_;
  std::string Denominator_;
  std::string Label_;
  std::string Target_;
  std::map<std::string, std::vector<double>> Times_;
  std::map<std::string, double> Medians_;
};
