/*
 * Drives the reports page: it keeps the selected year and month, loads one year's figures and
 * derives from them what the page shows, exports and prints. The selection changes at once, while
 * the report follows when its read is answered, so the two years can differ for a while. Values
 * describing the figures therefore take their year from the report and only the month from the
 * selection. Every change of the report goes through setReport, which also announces a new shown
 * month.
 */
#include "features/reports/ReportsController.h"

#include "data/Clock.h"
#include "i18n/DateFormatter.h"
#include "i18n/Language.h"

#include "core/WhileAlive.h"
#include "features/document/PrintFailure.h"
#include "features/reports/ReportCsv.h"
#include "features/reports/ReportPdfService.h"

#include <QCoroFuture>
#include <QSaveFile>

namespace {

constexpr int kEarliestYear = 1900;

} // namespace

ReportsController::ReportsController(QObject* parent) : ReportsController(DatabaseService::instance(), parent) {}

ReportsController::ReportsController(DatabaseService& store, QObject* parent)
    : LoadingController(store, DatabaseService::allTables, parent), m_currentYear(Clock::now().date().year()),
      m_firstYear(m_currentYear), m_selectedYear(m_currentYear), m_selectedMonth(Clock::now().date().month()) {
    // The shown month is taken from the report, so a new report changes it even when the selection
    // stays.
    connect(this, &ReportsController::reportChanged, this, &ReportsController::shownMonthChanged);
    // The figures of the period before are not the failed period's.
    connect(this, &LoadingController::loadingChanged, this, [this] {
        if (!loadError().isEmpty())
            setReport(std::nullopt);
    });
}

QCoro::Task<LoadingController::Answer> ReportsController::read() {
    // Both queries are requested before either is awaited, so the second need not wait for the
    // first. The selected year is read here, before the coroutine can be suspended.
    QFuture<YearReport> reading = store().statistics().yearReport(m_selectedYear);
    QFuture<std::optional<int>> first = store().statistics().firstRecordYear();
    const YearReport report = co_await reading;
    const std::optional<int> firstYear = co_await first;
    // Nothing in the controller changes until this answer is run; until then the figures on show
    // stay consistent.
    co_return [this, report, firstYear] {
        // A record dated before 1900 is a slip of the keyboard, not the clinic's
        // first year: it would fill the selector with centuries.
        const int from = std::clamp(firstYear.value_or(m_currentYear), std::min(kEarliestYear, m_currentYear), m_currentYear);
        if (from != m_firstYear) {
            m_firstYear = from;
            emit yearsChanged();
        }
        setReport(report);
    };
}

void ReportsController::setReport(std::optional<YearReport> report) {
    // Equal figures send no signal, so reading an unchanged year again does not redraw the page.
    if (report == m_report)
        return;
    m_report = std::move(report);
    emit reportChanged();
}

QCoro::Task<> ReportsController::selectMonth(int month) {
    if (month < 1 || month > 12 || month == m_selectedMonth)
        co_return;
    // After a failed load there is no report, so choosing another month also tries the read again.
    m_selectedMonth = month;
    emit selectionChanged();
    emit shownMonthChanged();
    // The year on show holds the month; only a year not read yet needs a read.
    if (!m_report || m_report->year != m_selectedYear)
        co_await load();
}

// Loads even when the year is the same, so choosing it again refreshes the figures. Until the
// answer comes, the earlier report stays in place.
QCoro::Task<> ReportsController::selectYear(int year) {
    if (year != m_selectedYear) {
        m_selectedYear = year;
        emit selectionChanged();
    }
    return load();
}

MonthlyReport ReportsController::shownMonth() const {
    if (!m_report)
        return {};
    // Months are stored from January on, so month 3 is index 2; value gives a default
    // MonthlyReport where at would fail on a short list.
    return m_report->months.value(m_selectedMonth - 1);
}

// Names the year of the figures on show, not the selected one, so the heading never claims a year
// that is still loading.
QString ReportsController::period() const {
    if (!m_report)
        return {};
    return DateFormatter::format(QDate(m_report->year, m_selectedMonth, 1), QStringLiteral("MMMM yyyy"),
                                 Language::isArabic() ? QStringLiteral("ar") : QStringLiteral("en"));
}

QVariantList ReportsController::counts() const {
    const MonthlyReport report = shownMonth();
    // The figures carry no names, so a reader depends on this order.
    return {report.newPatients,           report.prescriptions,          report.totalAppointments,
            report.completedAppointments, report.cancelledAppointments, report.noShowAppointments};
}

QStringList ReportsController::monthNames() {
    QStringList names;
    // Always Arabic, whatever the language setting; the year 2000 only completes the date.
    for (int month = 1; month <= 12; ++month)
        names.append(DateFormatter::format(QDate(2000, month, 1), QStringLiteral("MMMM"), QStringLiteral("ar")));
    return names;
}

QVariantList ReportsController::years() const {
    QVariantList list;
    // Newest first, starting with next year: with 2025 as the current year and 2023 as the first,
    // the list is 2026, 2025, 2024, 2023.
    for (int year = m_currentYear + 1; year >= m_firstYear; --year)
        list.append(year);
    // A year chosen outside them (by a caller, not the selector) is listed too.
    if (!list.contains(m_selectedYear))
        list.append(m_selectedYear);
    return list;
}

QVariantList ReportsController::chartMonths() const {
    QVariantList months;
    if (!m_report)
        return months;
    for (const MonthlyReport& month : m_report->months) {
        const QDate first(month.year, month.month, 1);
        // The keys are what the reader looks values up by, so renaming one breaks it silently.
        // Names come in both languages, and rate is the plain fraction for drawing while rateText
        // is its text with a percent sign.
        months.append(QVariantMap{
            {QStringLiteral("month"), month.month},
            {QStringLiteral("nameAr"), DateFormatter::format(first, QStringLiteral("MMMM"), QStringLiteral("ar"))},
            {QStringLiteral("nameEn"), DateFormatter::format(first, QStringLiteral("MMM"), QStringLiteral("en"))},
            {QStringLiteral("newPatients"), month.newPatients},
            {QStringLiteral("prescriptions"), month.prescriptions},
            {QStringLiteral("total"), month.totalAppointments},
            {QStringLiteral("completed"), month.completedAppointments},
            {QStringLiteral("cancelled"), month.cancelledAppointments},
            {QStringLiteral("noShow"), month.noShowAppointments},
            {QStringLiteral("scheduled"), month.scheduledAppointments()},
            {QStringLiteral("rate"), month.completedFraction()},
            {QStringLiteral("rateText"), month.completionRateText() + QLatin1Char('%')},
            {QStringLiteral("noShowRateText"), month.noShowRateText() + QLatin1Char('%')},
        });
    }
    return months;
}

qint64 ReportsController::chartTop() const {
    qint64 highest = 0;
    if (m_report) {
        for (const MonthlyReport& month : m_report->months)
            highest = std::max({highest, month.newPatients, month.prescriptions, month.totalAppointments});
    }
    // 1, 2 or 5 times a power of ten, so the axis reads as round numbers.
    for (qint64 scale = 1;; scale *= 10) {
        // Candidates rise as 1, 2, 5, 10, 20, 50 and so on, so the first that fits is the
        // smallest: 37 gives 50 and 130 gives 200. The result is at least 5, which also covers a
        // year without records or no report.
        for (const qint64 step : {1, 2, 5}) {
            if (step * scale >= highest)
                return std::max<qint64>(step * scale, 5);
        }
    }
}

void ReportsController::exportCsv(const QString& path, bool wholeYear) const {
    if (!m_report)
        return;
    const QByteArray csv =
        ReportCsv::write(wholeYear ? m_report->months : QList<MonthlyReport>{shownMonth()}, ReportLabels::current());
    // Written whole or not at all: a spreadsheet half written would pass for the figures.
    QSaveFile file(path);
    // The order matters: data goes to a temporary file, a short write stops before commit, and
    // only commit replaces the target. On failure an existing file at the path keeps its content.
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit()) {
        tellSuccess(Language::pickText(QStringLiteral("تم تصدير التقرير: "), QStringLiteral("Report exported: ")) + path);
        return;
    }
    tellFailure(Language::pickText(QStringLiteral("فشل التصدير: "), QStringLiteral("Export failed: ")) +
                file.errorString());
}

QString ReportsController::exportName(bool wholeYear) const {
    // Uses the report's year, as exportCsv writes that report, and falls back to the selection
    // when there is none. The month is padded to two digits, so March 2025 ends in 2025-03 and
    // names sort by date.
    const int year = m_report ? m_report->year : m_selectedYear;
    return wholeYear ? QStringLiteral("tessaloran_report_%1.csv").arg(year)
                     : QStringLiteral("tessaloran_report_%1-%2.csv").arg(year).arg(m_selectedMonth, 2, 10, QLatin1Char('0'));
}

QCoro::Task<> ReportsController::printReport(bool wholeYear) {
    try {
        // Printing reads the selected year from the database anew instead of using the report held
        // here, so it works without one. Failures of the read, the layout or the printer arrive in
        // the catch below; a cancelled dialog does not.
        co_await whileAlive(this, ReportPdfService::instance().printReport(m_selectedYear, wholeYear ? 0 : m_selectedMonth));
    } catch (const std::exception& error) {
        PrintFailure::show(error);
    }
}
