#pragma once

// The console report of a benchmark program, which also keeps each benchmark's
// time (the median of its repetitions when it has them, else its one run) so
// the program can print the ratio its goal is stated in.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.error_occurred)
                continue;  // skipped, e.g. without a game server
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times_[name] = run.GetAdjustedRealTime();
                medians_.insert(name);
            } else if (run.run_type == Run::RT_Iteration && medians_.count(name) == 0) {
                times_[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // "what = ratio" for two benchmarks by their function names; nothing when
    // either did not run.
    void PrintRatio(const char* what, const std::string& numerator,
                    const std::string& denominator) const {
        const auto top = times_.find(numerator);
        const auto bottom = times_.find(denominator);
        if (top == times_.end() || bottom == times_.end() || bottom->second <= 0)
            return;
        std::printf("%s = %.2f\n", what, top->second / bottom->second);
    }

private:
    std::map<std::string, double> times_;
    std::set<std::string> medians_;
};

}  // namespace bench
