#pragma once

#include "core/BlockingWait.h"
#include "data/DatabaseService.h"

#include "BenchDataSet.h"
#include "FloorPairs.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// A list page's controller from the call that starts a load (`start`, given the
// controller, returns the load's task) to its first screen published: a new
// controller each time, as a new page has, made outside QML so that it starts no load
// of its own. The load's task completes as its answer is published; the timing stops
// there, because publishing a full first page starts the count of the list on the
// database thread, which is not timed. Between the runs the controller goes and the
// store's next read waits for the count or makes it give way.
template <typename Controller, typename Start>
void firstScreen(benchmark::State& state, Start start) {
    for (auto _ : state) {
        state.PauseTiming();
        auto controller = std::make_unique<Controller>(BenchDataSet::database());
        bool timing = true;
        QObject::connect(controller.get(), &LoadingController::loadingChanged, controller.get(), [&] {
            if (timing && controller->hasLoaded() && !controller->isLoading()) {
                state.PauseTiming();
                timing = false;
            }
        });
        state.ResumeTiming();
        blockingWait(start(*controller));
        if (timing)
            state.PauseTiming();
        if (!controller->loadError().isEmpty()) {
            state.SkipWithError("the list could not be read");
            break;
        }
        state.counters["rows"] = controller->count();
        controller.reset();
        BenchDataSet::database().patients().queryPatientById(QString()).waitForFinished();
        // The count's answer, to nobody now, and the watchers deleted later.
        QCoreApplication::sendPostedEvents();
        BenchDataSet::waitForFreedLists();
        state.ResumeTiming();
    }
}

// A first screen against its floor: at most 2.0 times the floor, and at most 1.5 times
// the same figure at the smallest size. The runs of ours are counted: between two,
// the count of a large list takes tens of milliseconds.
inline FloorPairs::Pair firstScreenPair(std::string name, FloorPairs::Function floor, FloorPairs::Function ours) {
    return {.name = std::move(name), .floor = std::move(floor), .ours = std::move(ours), .target = 2.0,
            .growthTarget = 1.5, .oursRuns = 100};
}
