#include "RatioReporter.h"

RatioReporter::RatioReporter() : ConsoleReporter(OO_Tabular) {}

void RatioReporter::configure(benchmark::internal::Benchmark* registered) {
    registered->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->MinTime(1.0)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean") {
            wallMs[run.run_name.function_name] = run.GetAdjustedRealTime();
            cpuMs[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }
}
