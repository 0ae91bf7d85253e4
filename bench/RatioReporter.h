#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Prints the runs as the console does and keeps the mean times of every benchmark,
// so a pair of floor and ours can be turned into a ratio. CPU time is of the whole
// process (the store works on its database thread), so it does not count the waits
// for other processes' work on a busy machine; wall time does.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter();

    // The settings every measured benchmark runs with: repetitions of a second of runs,
    // or of `runs` runs when that is not 0.
    static void configure(benchmark::internal::Benchmark* registered, int runs = 0);

    void ReportRuns(const std::vector<Run>& runs) override;

    std::map<std::string, double> wallMs;
    std::map<std::string, double> cpuMs;
};
