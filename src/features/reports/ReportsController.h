#pragma once

#include "data/MonthlyReport.h"
#include "ui/common/LoadingController.h"

#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The reports page: the selected month and year, and the report of that month, read
// again whenever a record changes. A slow answer for a month chosen before another
// is dropped. A failed load clears the report and says why (`loadError` and a red
// bar): figures are never shown under another month's name.
class ReportsController : public LoadingController {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int selectedYear READ selectedYear NOTIFY selectionChanged)
    Q_PROPERTY(int selectedMonth READ selectedMonth NOTIFY selectionChanged)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY reportChanged)
    // The month of the figures on show, named in the interface language: "June 2025".
    Q_PROPERTY(QString period READ period NOTIFY reportChanged)
    // The five counts in tile order: new patients, prescriptions, appointments in
    // total, completed, cancelled; zeros without a report.
    Q_PROPERTY(QVariantList counts READ counts NOTIFY reportChanged)
    Q_PROPERTY(qint64 completedAppointments READ completedAppointments NOTIFY reportChanged)
    Q_PROPERTY(qint64 totalAppointments READ totalAppointments NOTIFY reportChanged)
    // "66.7%", Western digits in both languages; "0.0%" without appointments.
    Q_PROPERTY(QString completionRate READ completionRate NOTIFY reportChanged)
    // The bar's fill, 0 to 1.
    Q_PROPERTY(double completedFraction READ completedFraction NOTIFY reportChanged)
    // The twelve month names in Arabic, whatever the interface language, January first.
    Q_PROPERTY(QStringList monthNames READ monthNames CONSTANT)
    // This year and the four before it, newest first.
    Q_PROPERTY(QVariantList years READ years CONSTANT)

public:
    // On the application's store; the current month is selected.
    explicit ReportsController(QObject* parent = nullptr);
    explicit ReportsController(DatabaseService& store, QObject* parent = nullptr);

    // Each completes when the chosen month's report is published.
    QCoro::Task<> selectMonth(int month);
    QCoro::Task<> selectYear(int year);

    Q_INVOKABLE void chooseMonth(int month) { selectMonth(month); }
    Q_INVOKABLE void chooseYear(int year) { selectYear(year); }

    int selectedYear() const { return m_selectedYear; }
    int selectedMonth() const { return m_selectedMonth; }
    bool hasReport() const { return m_report.has_value(); }
    const std::optional<MonthlyReport>& report() const { return m_report; }
    QString period() const;
    QVariantList counts() const;
    qint64 completedAppointments() const { return shownReport().completedAppointments; }
    qint64 totalAppointments() const { return shownReport().totalAppointments; }
    QString completionRate() const { return shownReport().completionRateText() + QLatin1Char('%'); }
    double completedFraction() const { return shownReport().completedFraction(); }
    static QStringList monthNames();
    QVariantList years() const;

signals:
    void selectionChanged();
    void reportChanged();

protected:
    QCoro::Task<Answer> read() override;

private:
    MonthlyReport shownReport() const { return m_report.value_or(MonthlyReport{}); }

    int m_currentYear;
    int m_selectedYear;
    int m_selectedMonth;
    std::optional<MonthlyReport> m_report;
};
