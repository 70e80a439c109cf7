// The console report of a benchmark program, then the ratio of each benchmark to its reference
// for the same arguments ("ratio A/N to B/N: r").
#ifndef ZOVBenchRatioReporter_h
#define ZOVBenchRatioReporter_h

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class ZOVBenchRatioReporter : public benchmark::ConsoleReporter {
 public:
  // Pairs (benchmark, reference) by function name.
  explicit ZOVBenchRatioReporter(std::vector<std::pair<const char*, const char*>> iPairs) : _pairs(std::move(iPairs)) {}

  void ReportRuns(const std::vector<Run>& iRuns) override {
    ConsoleReporter::ReportRuns(iRuns);
    for (const Run& run : iRuns)
      if (!run.error_occurred && run.run_type == Run::RT_Iteration)
        _times[run.run_name.function_name][run.run_name.args] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [name, reference] : _pairs)
      for (const auto& [n, time] : _times[name]) {
        auto d = _times[reference].find(n);
        if (d != _times[reference].end() && d->second > 0)
          std::printf("ratio %s/%s to %s/%s: %.2f\n", name, n.c_str(), reference, n.c_str(), time / d->second);
      }
  }

 private:
  std::vector<std::pair<const char*, const char*>> _pairs;
  std::map<std::string, std::map<std::string, double>> _times;
};

#endif
