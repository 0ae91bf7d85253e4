#pragma once

#include <QElapsedTimer>
#include <QTimer>

// The longest time the interface thread does not get to a 4 ms timer (as a spinner's
// frames would) while this lives: the longest pause a user sees. Measured twice: the
// interface thread's own CPU time between two ticks, the figure, which other
// programs on a busy machine do not stretch; and the wall time, for information.
class StallMeter {
public:
    struct Pause {
        qint64 cpuMs = -1;
        qint64 wallMs = -1;
    };

    StallMeter();

    Pause longest() const { return m_longest; }

private:
    void tick();

    QElapsedTimer m_sinceTick;
    qint64 m_threadCpuNs = 0;
    QTimer m_ticks;
    Pause m_longest{0, 0};
};
