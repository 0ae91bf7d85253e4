#pragma once

#include <QElapsedTimer>
#include <QTimer>

// The longest time the interface thread does not get to a 4 ms timer (as a spinner's
// frames would) while this lives: the longest pause a user sees.
class StallMeter {
public:
    StallMeter();

    qint64 longestMs() const { return m_longestMs; }

private:
    QElapsedTimer m_sinceTick;
    QTimer m_ticks;
    qint64 m_longestMs = 0;
};
