/*
 * Passes runs on to the console and keeps their means under the registered names.
 */
#include "RatioReporter.h"

RatioReporter::RatioReporter() : ConsoleReporter(OO_Tabular) {}

void RatioReporter::configure(benchmark::internal::Benchmark* registered, int runs) {
    // Adjusted times follow this unit, so the maps hold milliseconds.
    registered->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    // The library accepts only one of these two settings.
    if (runs > 0)
        registered->Iterations(runs);
    else
        registered->MinTime(1.0);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean") {
            // The full name would carry suffixes such as /real_time.
            wallMs[run.run_name.function_name] = run.GetAdjustedRealTime();
            cpuMs[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }
}
