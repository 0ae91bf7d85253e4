#include "StallMeter.h"

#include <algorithm>

StallMeter::StallMeter() {
    QObject::connect(&m_ticks, &QTimer::timeout, [this] { m_longestMs = std::max(m_longestMs, m_sinceTick.restart()); });
    m_sinceTick.start();
    m_ticks.start(4);
}
