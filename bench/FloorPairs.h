#pragma once

#include "RatioReporter.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

// Pieces of the program, each timed against its floor in the same run: both are
// registered as "NAME / floor" and "NAME / ours", and the ratios of their mean CPU
// times are printed with their targets (wall times beside them) and noted for
// bench/run.
class FloorPairs {
public:
    using Function = std::function<void(benchmark::State&)>;
    struct Pair {
        std::string name;
        Function floor;
        Function ours;
        // At most this many times the floor.
        double target = 2.0;
        // At most this many times the same figure at the smallest size (0: none).
        double growthTarget = 0;
        // Runs of `ours` in each repetition, where untimed work between the runs
        // would make runs for a second of timed work take minutes (0: for a second).
        int oursRuns = 0;
    };

    // The floor of a read asked again and again: `statements` (see
    // BenchDataSet::statementsOf) through bare SQLite, each kept prepared.
    static Function keptReads(QStringList statements);

    void add(Pair pair);
    // Prints the ratios of the runs `reporter` kept; true when every one is met.
    bool report(const RatioReporter& reporter) const;

private:
    std::vector<Pair> m_pairs;
};
