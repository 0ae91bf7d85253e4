#pragma once

#include "data/YearReport.h"
#include "ui/common/LoadingController.h"

#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The reports page: the selected month and year, and the report of that year's
// twelve months, read again whenever a record changes; the month's figures are its
// entry. A slow answer for a year chosen before another is dropped. A failed load
// clears the report and says why (`loadError` and a red bar): figures are never
// shown under another period's name.
class ReportsController : public LoadingController {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int selectedYear READ selectedYear NOTIFY selectionChanged)
    Q_PROPERTY(int selectedMonth READ selectedMonth NOTIFY selectionChanged)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY reportChanged)
    // The month of the figures on show, named in the interface language: "June 2025".
    Q_PROPERTY(QString period READ period NOTIFY shownMonthChanged)
    // The six counts of the month in tile order: new patients, prescriptions,
    // appointments in total, completed, cancelled, no-show; zeros without a report.
    Q_PROPERTY(QVariantList counts READ counts NOTIFY shownMonthChanged)
    Q_PROPERTY(qint64 completedAppointments READ completedAppointments NOTIFY shownMonthChanged)
    Q_PROPERTY(qint64 noShowAppointments READ noShowAppointments NOTIFY shownMonthChanged)
    Q_PROPERTY(qint64 totalAppointments READ totalAppointments NOTIFY shownMonthChanged)
    // "66.7%", Western digits in both languages; "0.0%" without appointments.
    Q_PROPERTY(QString completionRate READ completionRate NOTIFY shownMonthChanged)
    Q_PROPERTY(QString noShowRate READ noShowRate NOTIFY shownMonthChanged)
    // The bars' fill, 0 to 1.
    Q_PROPERTY(double completedFraction READ completedFraction NOTIFY shownMonthChanged)
    Q_PROPERTY(double noShowFraction READ noShowFraction NOTIFY shownMonthChanged)
    // The chart of the year on show, January first: per month "month" (1 to 12),
    // "nameAr", "nameEn", "newPatients", "prescriptions", "total", "completed",
    // "cancelled", "noShow", "scheduled", "rate" (completed of total, 0 to 1),
    // "rateText" and "noShowRateText" ("40.0%"). Empty without a report.
    Q_PROPERTY(QVariantList chartMonths READ chartMonths NOTIFY reportChanged)
    // The top of the chart's count axis: a round number at or above every bar.
    Q_PROPERTY(qint64 chartTop READ chartTop NOTIFY reportChanged)
    // The twelve month names in Arabic, whatever the interface language, January first.
    Q_PROPERTY(QStringList monthNames READ monthNames CONSTANT)
    // Every year from the first that holds records (this year in an empty clinic) to
    // next year, newest first; the selected year among them.
    Q_PROPERTY(QVariantList years READ years NOTIFY yearsChanged)

public:
    // On the application's store; the current month is selected.
    explicit ReportsController(QObject* parent = nullptr);
    explicit ReportsController(DatabaseService& store, QObject* parent = nullptr);

    // Completes when the chosen month's report is on show: at once within the year
    // on show, after a read otherwise.
    QCoro::Task<> selectMonth(int month);
    // Completes when the year's report is published.
    QCoro::Task<> selectYear(int year);

    // Writes the figures on show, the selected month's or the whole year's, as a
    // CSV file at `path` and says how it went on the message bar.
    Q_INVOKABLE void exportCsv(const QString& path, bool wholeYear) const;
    // "tessaloran_report_2025-03.csv", "tessaloran_report_2025.csv".
    Q_INVOKABLE QString exportName(bool wholeYear) const;

    // Prints the selected month's or the whole year's report through the print
    // dialog; a failure shows "Print failed: <why>" on red.
    Q_INVOKABLE void print(bool wholeYear) { printReport(wholeYear); }
    QCoro::Task<> printReport(bool wholeYear);

    Q_INVOKABLE void chooseMonth(int month) { selectMonth(month); }
    Q_INVOKABLE void chooseYear(int year) { selectYear(year); }

    int selectedYear() const { return m_selectedYear; }
    int selectedMonth() const { return m_selectedMonth; }
    bool hasReport() const { return m_report.has_value(); }
    const std::optional<YearReport>& report() const { return m_report; }
    // The selected month of the year on show; zeros without a report.
    MonthlyReport shownMonth() const;
    QString period() const;
    QVariantList counts() const;
    qint64 completedAppointments() const { return shownMonth().completedAppointments; }
    qint64 noShowAppointments() const { return shownMonth().noShowAppointments; }
    qint64 totalAppointments() const { return shownMonth().totalAppointments; }
    QString completionRate() const { return shownMonth().completionRateText() + QLatin1Char('%'); }
    QString noShowRate() const { return shownMonth().noShowRateText() + QLatin1Char('%'); }
    double completedFraction() const { return shownMonth().completedFraction(); }
    double noShowFraction() const { return shownMonth().noShowFraction(); }
    static QStringList monthNames();
    QVariantList years() const;
    QVariantList chartMonths() const;
    qint64 chartTop() const;

signals:
    void selectionChanged();
    void reportChanged();
    void shownMonthChanged();
    void yearsChanged();

protected:
    QCoro::Task<Answer> read() override;

private:
    void setReport(std::optional<YearReport> report);

    int m_currentYear;
    int m_firstYear;
    int m_selectedYear;
    int m_selectedMonth;
    std::optional<YearReport> m_report;
};
