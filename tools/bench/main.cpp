// casino-bench: runs every benchmark of this folder, prints them, and writes their counters as one JSON object.

#include <benchmark/benchmark.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "platform/json/json.h"

namespace {

// Keeps the console's output and gathers the counters in one flat object. Benchmarks' names are
// not kept, so counters need names that differ across all benchmarks.
class FigureCollector : public benchmark::ConsoleReporter {
 public:
  FigureCollector() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      for (const auto& [name, counter] : run.counters) figures.Set(name, counter.value);
    }
  }

  platform::Json figures = platform::Json::Object();
};

}  // namespace

int main(int argc, char** argv) try {
  // Goes first, as it takes its own flags out of argv; CLI11 would reject them as unknown.
  benchmark::Initialize(&argc, argv);
  std::string outPath = "build/bench.json";
  CLI::App flags("Measures the game's hot paths. Needs a display.");
  flags.add_option("--out", outPath, "Where to write the figures");
  CLI11_PARSE(flags, argc, argv);

  FigureCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  // The flush by endl makes a failed write show in the stream's state here, not pass unseen when
  // the file closes.
  if (!(std::ofstream(outPath) << collector.figures.Dump() << std::endl)) {
    throw std::runtime_error("Cannot write " + outPath);
  }
} catch (const std::exception& error) {
  std::cerr << "casino-bench: " << error.what() << '\n';
  return 1;
}
