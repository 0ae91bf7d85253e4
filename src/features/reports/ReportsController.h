#pragma once

#include "core/StateHolder.h"
#include "features/reports/ReportsState.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

class DatabaseService;

// The state holder of the reports page: the selected month and year, and the
// report of that month. Loads are not cancelled, so a slow answer for one month can
// arrive after another was chosen: a report (or a failure) is shown only when its
// month is still the selected one. A failed load keeps the report on screen and
// says why in `errorMessage`.
class ReportsController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(int selectedYear READ selectedYear NOTIFY stateChanged)
    Q_PROPERTY(int selectedMonth READ selectedMonth NOTIFY stateChanged)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY stateChanged)
    // The five counts in tile order: new patients, prescriptions, appointments in
    // total, completed, cancelled; zeros without a report.
    Q_PROPERTY(QVariantList counts READ counts NOTIFY stateChanged)
    Q_PROPERTY(qint64 completedAppointments READ completedAppointments NOTIFY stateChanged)
    Q_PROPERTY(qint64 totalAppointments READ totalAppointments NOTIFY stateChanged)
    // "66.7%", Western digits in both languages; "0.0%" without appointments.
    Q_PROPERTY(QString completionRate READ completionRate NOTIFY stateChanged)
    // The bar's fill, 0 to 1.
    Q_PROPERTY(double completedFraction READ completedFraction NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    // Why the selected month's last load failed; empty once a load succeeds.
    Q_PROPERTY(QString loadError READ loadError NOTIFY stateChanged)
    // The twelve month names in Arabic, whatever the interface language, January first.
    Q_PROPERTY(QStringList monthNames READ monthNames CONSTANT)
    // This year and the four before it, newest first.
    Q_PROPERTY(QVariantList years READ years CONSTANT)

public:
    // On the application's database; the current month is selected.
    explicit ReportsController(QObject* parent = nullptr);
    explicit ReportsController(DatabaseService& database, QObject* parent = nullptr);

    const ReportsState& state() const { return m_holder.state(); }

    // Reads the selected month's report; completes when its state is published.
    QCoro::Task<> loadReport();
    QCoro::Task<> selectMonth(int month);
    QCoro::Task<> selectYear(int year);

    Q_INVOKABLE void load() { loadReport(); }
    Q_INVOKABLE void chooseMonth(int month) { selectMonth(month); }
    Q_INVOKABLE void chooseYear(int year) { selectYear(year); }
    Q_INVOKABLE void close() { m_holder.close(); }

    bool isLoading() const { return state().isLoading; }
    int selectedYear() const { return state().selectedYear; }
    int selectedMonth() const { return state().selectedMonth; }
    bool hasReport() const { return state().report.has_value(); }
    QVariantList counts() const;
    qint64 completedAppointments() const { return shownReport().completedAppointments; }
    qint64 totalAppointments() const { return shownReport().totalAppointments; }
    QString completionRate() const { return shownReport().completionRateText() + QLatin1Char('%'); }
    double completedFraction() const { return shownReport().completedFraction(); }
    QString errorMessage() const { return state().errorMessage.value_or(QString()); }
    QString loadError() const { return m_loadError; }
    static QStringList monthNames();
    QVariantList years() const;

signals:
    void stateChanged();

private:
    MonthlyReport shownReport() const { return state().report.value_or(MonthlyReport{}); }
    bool isSelected(int year, int month) const { return selectedYear() == year && selectedMonth() == month; }

    DatabaseService& m_database;
    StateHolder<ReportsState> m_holder;
    int m_currentYear;
    // Counts the loads started, so only the last one to answer ends the spinner.
    quint64 m_loads = 0;
    QString m_loadError;
};
