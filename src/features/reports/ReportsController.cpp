#include "features/reports/ReportsController.h"

#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "i18n/DateFormatter.h"

#include <QCoroFuture>
#include <QPointer>

ReportsController::ReportsController(QObject* parent) : ReportsController(DatabaseService::instance(), parent) {}

ReportsController::ReportsController(DatabaseService& database, QObject* parent)
    : QObject(parent), m_database(database), m_holder(this, [this](ReportsState) { emit stateChanged(); }),
      m_currentYear(Clock::now().date().year()) {
    const QDate today = Clock::now().date();
    m_holder.publish({.selectedYear = today.year(), .selectedMonth = today.month()});
}

QCoro::Task<> ReportsController::loadReport() {
    QPointer<ReportsController> self(this);
    const int year = selectedYear();
    const int month = selectedMonth();
    const quint64 load = ++m_loads;
    m_holder.publish({.isLoading = true});
    try {
        const MonthlyReport report = co_await m_database.statistics().monthlyReport(year, month);
        if (!self)
            co_return;
        if (isSelected(year, month)) {
            m_loadError.clear();
            m_holder.publish({.report = report, .isLoading = load != m_loads});
        }
        else if (load == m_loads)
            m_holder.publish({.isLoading = false});
    } catch (const std::exception& error) {
        if (!self)
            co_return;
        if (isSelected(year, month)) {
            m_loadError = StateHolder<ReportsState>::failureText(error);
            m_holder.publish({.isLoading = load != m_loads, .errorMessage = m_loadError});
        }
        else if (load == m_loads)
            m_holder.publish({.isLoading = false});
    }
}

QCoro::Task<> ReportsController::selectMonth(int month) {
    if (month < 1 || month > 12)
        co_return;
    m_holder.publish({.selectedMonth = month});
    co_await loadReport();
}

QCoro::Task<> ReportsController::selectYear(int year) {
    m_holder.publish({.selectedYear = year});
    co_await loadReport();
}

QVariantList ReportsController::counts() const {
    const MonthlyReport report = shownReport();
    return {report.newPatients, report.prescriptions, report.totalAppointments, report.completedAppointments,
            report.cancelledAppointments};
}

QStringList ReportsController::monthNames() {
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names.append(DateFormatter::format(QDate(2000, month, 1), QStringLiteral("MMMM"), QStringLiteral("ar")));
    return names;
}

QVariantList ReportsController::years() const {
    QVariantList list;
    for (int year = m_currentYear; year > m_currentYear - 5; --year)
        list.append(year);
    return list;
}
