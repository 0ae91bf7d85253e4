/*
 * Registers two benchmarks for each pair and later judges them by the means a RatioReporter kept
 * under their names. add has to come before the benchmarks run and report after them. The suffixes
 * " / floor" and " / ours" are built in both and must stay the same, or the lookup finds nothing.
 */
#include "FloorPairs.h"

#include "BenchDataSet.h"
#include "FigureLog.h"

#include <cstdio>

// Captures the list by value, since the benchmark runs long after the caller's list may be gone.
FloorPairs::Function FloorPairs::keptReads(QStringList statements) {
    return [statements](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(BenchDataSet::readKept(statements));
    };
}

void FloorPairs::add(Pair pair) {
    RatioReporter::configure(benchmark::RegisterBenchmark((pair.name + " / floor").c_str(), pair.floor));
    RatioReporter::configure(benchmark::RegisterBenchmark((pair.name + " / ours").c_str(), pair.ours), pair.oursRuns);
    // Moved last, because both registrations above still read the pair.
    m_pairs.push_back(std::move(pair));
}

bool FloorPairs::report(const RatioReporter& reporter) const {
    std::printf("\n%-46s %10s %10s %6s %7s %10s %10s %6s\n", "cpu time against the floor", "floor", "ours", "ratio",
                "target", "floor wall", "ours wall", "ratio");
    bool met = true;
    for (const Pair& pair : m_pairs) {
        const std::string floor = pair.name + " / floor";
        const std::string ours = pair.name + " / ours";
        // A missing mean fails the report, but the remaining pairs are still printed.
        if (!reporter.cpuMs.contains(floor) || !reporter.cpuMs.contains(ours)) {
            std::printf("%-46s not measured  NOT MET\n", pair.name.c_str());
            met = false;
            continue;
        }
        const double floorCpu = reporter.cpuMs.at(floor);
        const double oursCpu = reporter.cpuMs.at(ours);
        const double ratio = oursCpu / floorCpu;
        // Meeting the target exactly is enough: 3 ms against 1.5 ms is 2.0.
        met = met && ratio <= pair.target;
        std::printf("%-46s %8.3fms %8.3fms %6.2f %7.1f %8.3fms %8.3fms %6.2f%s\n", pair.name.c_str(), floorCpu, oursCpu,
                    ratio, pair.target, reporter.wallMs.at(floor), reporter.wallMs.at(ours),
                    reporter.wallMs.at(ours) / reporter.wallMs.at(floor), ratio <= pair.target ? "" : "  NOT MET");
        FigureLog::note(pair.name + ", floor", floorCpu, "ms cpu");
        FigureLog::note(pair.name, oursCpu, "ms cpu", pair.growthTarget);
        FigureLog::note(pair.name + ", against the floor", ratio, "x", 0, pair.target);
    }
    return met;
}
