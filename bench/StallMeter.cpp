/*
 * Keeps the longest gaps between ticks of a 4 ms timer, which fires only while the constructing
 * thread runs an event loop.
 */
#include "StallMeter.h"

#include <algorithm>
#include <ctime>

namespace {

qint64 threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

StallMeter::StallMeter() {
    QObject::connect(&m_ticks, &QTimer::timeout, [this] { tick(); });
    m_sinceTick.start();
    m_threadCpuNs = threadCpuNs();
    m_ticks.start(4);
}

void StallMeter::tick() {
    const qint64 cpuNs = threadCpuNs();
    // Whole milliseconds: a gap of 7,900,000 ns counts as 7.
    m_longest.cpuMs = std::max(m_longest.cpuMs, (cpuNs - m_threadCpuNs) / 1000000);
    m_longest.wallMs = std::max(m_longest.wallMs, m_sinceTick.restart());
    m_threadCpuNs = cpuNs;
}
