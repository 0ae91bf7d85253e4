#include "features/reports/ReportsController.h"

#include "data/Clock.h"
#include "i18n/DateFormatter.h"
#include "i18n/Language.h"

ReportsController::ReportsController(QObject* parent) : ReportsController(DatabaseService::instance(), parent) {}

ReportsController::ReportsController(DatabaseService& store, QObject* parent)
    : LoadingController(store, DatabaseService::allTables, parent), m_currentYear(Clock::now().date().year()),
      m_selectedYear(m_currentYear), m_selectedMonth(Clock::now().date().month()) {
    // The figures of the month before are not the failed month's.
    connect(this, &LoadingController::loadingChanged, this, [this] {
        if (!loadError().isEmpty() && m_report) {
            m_report.reset();
            emit reportChanged();
        }
    });
}

QCoro::Task<LoadingController::Answer> ReportsController::read() {
    QFuture<MonthlyReport> reading = store().statistics().monthlyReport(m_selectedYear, m_selectedMonth);
    const MonthlyReport report = co_await reading;
    co_return [this, report] {
        m_report = report;
        emit reportChanged();
    };
}

QCoro::Task<> ReportsController::selectMonth(int month) {
    if (month >= 1 && month <= 12 && month != m_selectedMonth) {
        m_selectedMonth = month;
        emit selectionChanged();
    }
    return load();
}

QCoro::Task<> ReportsController::selectYear(int year) {
    if (year != m_selectedYear) {
        m_selectedYear = year;
        emit selectionChanged();
    }
    return load();
}

QString ReportsController::period() const {
    if (!m_report)
        return {};
    return DateFormatter::format(QDate(m_report->year, m_report->month, 1), QStringLiteral("MMMM yyyy"),
                                 Language::isArabic() ? QStringLiteral("ar") : QStringLiteral("en"));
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
