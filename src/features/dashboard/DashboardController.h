#pragma once

#include "core/StateHolder.h"
#include "features/dashboard/DashboardState.h"

#include <QCoroTask>
#include <QDate>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

class DatabaseService;

// The state holder of the dashboard: the four counters, the five newest patients
// and today's appointments. A failed load keeps the figures on screen and says why
// in `errorMessage`, so zeros are never taken for facts.
class DashboardController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    // True once a load has ended, well or not.
    Q_PROPERTY(bool loadedOnce READ loadedOnce NOTIFY stateChanged)
    Q_PROPERTY(qint64 totalPatients READ totalPatients NOTIFY stateChanged)
    Q_PROPERTY(qint64 todayAppointments READ todayAppointments NOTIFY stateChanged)
    Q_PROPERTY(qint64 monthlyPrescriptions READ monthlyPrescriptions NOTIFY stateChanged)
    // Appointments booked (created) since the first of the month, whatever their date.
    Q_PROPERTY(qint64 monthlyAppointments READ monthlyAppointments NOTIFY stateChanged)
    // PatientEntry values, newest first.
    Q_PROPERTY(QVariantList recentPatients READ recentPatients NOTIFY stateChanged)
    // TodayAppointmentEntry values, earliest first.
    Q_PROPERTY(QVariantList todayAppointmentList READ todayAppointmentList NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    // Why the last load failed; empty once a load succeeds.
    Q_PROPERTY(QString loadError READ loadError NOTIFY stateChanged)
    // Today by the program's clock, read when the controller is made.
    Q_PROPERTY(QDate today READ today CONSTANT)

public:
    // On the application's database.
    explicit DashboardController(QObject* parent = nullptr);
    explicit DashboardController(DatabaseService& database, QObject* parent = nullptr);

    const DashboardState& state() const { return m_holder.state(); }

    // Reads everything and publishes it; completes when the result is published.
    QCoro::Task<> loadDashboard();

    Q_INVOKABLE void load() { loadDashboard(); }
    Q_INVOKABLE void close() { m_holder.close(); }

    bool isLoading() const { return state().isLoading; }
    bool loadedOnce() const { return m_loadedOnce; }
    qint64 totalPatients() const { return state().counts.totalPatients; }
    qint64 todayAppointments() const { return state().counts.todayAppointments; }
    qint64 monthlyPrescriptions() const { return state().counts.monthlyPrescriptions; }
    qint64 monthlyAppointments() const { return state().counts.monthlyAppointments; }
    QVariantList recentPatients() const;
    QVariantList todayAppointmentList() const;
    QString errorMessage() const { return state().errorMessage.value_or(QString()); }
    QString loadError() const { return m_loadError; }
    QDate today() const { return m_today; }

signals:
    void stateChanged();

private:
    DatabaseService& m_database;
    StateHolder<DashboardState> m_holder;
    QDate m_today;
    bool m_loadedOnce = false;
    QString m_loadError;
};
