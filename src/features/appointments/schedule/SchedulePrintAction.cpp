/*
 * Guards and runs the page's print command. The day is kept as text and parsed when needed, and
 * the busy flag spans the whole print, from before the first suspension to its end or failure.
 */
#include "features/appointments/schedule/SchedulePrintAction.h"

#include "core/WhileAlive.h"
#include "features/appointments/schedule/SchedulePdfService.h"
#include "features/document/PrintFailure.h"

#include <QDate>

namespace {

// Text that is no real date, such as "2026-02-30", gives an invalid QDate, which `ready` reports
// as false.
QDate dayOf(const QString& text) { return QDate::fromString(text, Qt::ISODate); }

} // namespace

void SchedulePrintAction::setDay(const QString& day) {
    if (day == m_day)
        return;
    m_day = day;
    emit dayChanged();
}

bool SchedulePrintAction::ready() const { return dayOf(m_day).isValid(); }

QCoro::Task<> SchedulePrintAction::printDay() {
    if (m_busy || !ready())
        co_return; // one print dialog at a time from the page
    // Raised before anything is awaited, so a second call returns at the check above.
    setBusy(true);
    try {
        // A page no longer shown drops the outcome.
        if (!co_await whileAlive(this, SchedulePdfService::instance().printDay(dayOf(m_day))))
            co_return;
    } catch (const std::exception& error) {
        PrintFailure::show(error);
    }
    setBusy(false);
}

void SchedulePrintAction::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}
