/*
 * Answers with the system's local time unless an instant is fixed, which one mutex guards.
 */
#include "data/Clock.h"

#include <QMutex>
#include <QMutexLocker>

#include <optional>

namespace {

// Read from the user-interface thread and the database thread alike.
QMutex fixedMutex;
std::optional<QDateTime> fixedInstant;

} // namespace

QDateTime Clock::now() {
    {
        QMutexLocker lock(&fixedMutex);
        if (fixedInstant)
            return *fixedInstant;
    }
    return QDateTime::currentDateTime();
}

QString Clock::todayText() { return now().date().toString(Qt::ISODate); }

QString Clock::monthStartText() {
    // Read once, so year and month agree even when midnight passes meanwhile.
    const QDate today = now().date();
    return QDate(today.year(), today.month(), 1).toString(Qt::ISODate);
}

void Clock::setFixed(const QDateTime& instant) {
    QMutexLocker lock(&fixedMutex);
    // An instant given in UTC thus yields the local day's date.
    fixedInstant = instant.toLocalTime();
}

void Clock::useSystemTime() {
    QMutexLocker lock(&fixedMutex);
    fixedInstant.reset();
}
