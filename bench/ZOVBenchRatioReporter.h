// The console report of a benchmark program, then the ratio of each benchmark to its reference
// for the same arguments ("ratio A/N to B/N: r"), and of a benchmark's run to another run of it
// ("ratio A/M to A/N: r"). Times are CPU times: steadier than wall time on a shared machine, and
// every form runs on one thread.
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
  // Scales (benchmark, arguments, reference arguments).
  struct Scale {
    Scale(const char* iName, const char* iArgs, const char* iReferenceArgs)
        : name(iName), args(iArgs), referenceArgs(iReferenceArgs) {}
    const char* name;
    const char* args;
    const char* referenceArgs;
  };
  explicit ZOVBenchRatioReporter(std::vector<std::pair<const char*, const char*>> iPairs,
                                 std::vector<Scale> iScales = {})
      : _pairs(std::move(iPairs)), _scales(std::move(iScales)) {}

  void ReportRuns(const std::vector<Run>& iRuns) override {
    ConsoleReporter::ReportRuns(iRuns);
    for (const Run& run : iRuns)
      if (!run.error_occurred && run.run_type == Run::RT_Iteration)
        _times[run.run_name.function_name][run.run_name.args] = run.GetAdjustedCPUTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [name, reference] : _pairs)
      for (const auto& [n, time] : _times[name]) {
        auto d = _times[reference].find(n);
        if (d != _times[reference].end() && d->second > 0)
          std::printf("ratio %s/%s to %s/%s: %.2f\n", name, n.c_str(), reference, n.c_str(), time / d->second);
      }
    for (const Scale& s : _scales) {
      auto& runs = _times[s.name];
      if (runs.count(s.args) && runs.count(s.referenceArgs) && runs[s.referenceArgs] > 0)
        std::printf("ratio %s/%s to %s/%s: %.2f\n", s.name, s.args, s.name, s.referenceArgs,
                    runs[s.args] / runs[s.referenceArgs]);
    }
  }

 private:
  std::vector<std::pair<const char*, const char*>> _pairs;
  std::vector<Scale> _scales;
  std::map<std::string, std::map<std::string, double>> _times;
};

#endif
