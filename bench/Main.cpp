// The benchmark program: runs what it is asked to, then names each figure that passed its limit.

#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

namespace bench {
namespace {

constexpr std::string_view kLimit = "_limit";

/// The console's table, and beside it the list of figures past their limits.
class LimitReporter : public benchmark::ConsoleReporter {
public:
    LimitReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    // Prints the table as usual, then pairs each counter such as `ratio_limit` with `ratio`, found
    // by cutting off the suffix. Runs that ended in an error are listed as well, so they also make
    // the program fail.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.error_occurred) past.push_back(fmt::format("{}: {}", run.benchmark_name(), run.error_message));
            for (const auto& [name, limit] : run.counters) {
                if (!name.ends_with(kLimit)) continue;
                const auto figure = run.counters.find(name.substr(0, name.size() - kLimit.size()));
                if (figure == run.counters.end()) {
                    // A limit without its figure is reported too, or a misspelt name would switch
                    // the check off unnoticed.
                    past.push_back(fmt::format("{}: {} has no figure beside it", run.benchmark_name(), name));
                } else if (figure->second.value > limit.value) {
                    // Only a figure above its limit lands here; one equal to it passes.
                    past.push_back(fmt::format("{}: {} = {:g}, past its limit of {:g}", run.benchmark_name(),
                                               figure->first, figure->second.value, limit.value));
                }
            }
        }
    }

    // Gathers over all the runs; `main` reads it once they have ended.
    std::vector<std::string> past;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken its own flags out of `argv`, so whatever is left is unknown and nothing
    // is run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.past.empty()) {
        std::fputs("\nEvery figure is within its limit.\n", stdout);
        return 0;
    }
    std::fputs(fmt::format("\n{} past the limit:\n", reporter.past.size()).c_str(), stdout);
    for (const auto& line : reporter.past) std::fputs(("  " + line + "\n").c_str(), stdout);
    // The exit status lets a script tell failure without reading the text.
    return 1;
}
