#pragma once

#include <string>

// The figures bench/run compares across the sizes of the data set: each is appended
// to the file TESSALORAN_BENCH_FIGURES names (nothing when it is not set), one a line:
// name, value, unit, the most the figure may grow from the smallest size to the
// largest (0: no such target) and the most it may be at the largest size (0: none).
namespace FigureLog {

void note(const std::string& name, double value, const char* unit, double growthTarget = 0, double limit = 0);

} // namespace FigureLog
