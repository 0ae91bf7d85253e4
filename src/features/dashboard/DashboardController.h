#pragma once

#include "data/Appointment.h"
#include "data/DashboardCounts.h"
#include "data/Patient.h"
#include "ui/common/LoadingController.h"

#include <QDate>
#include <QQmlEngine>
#include <QVariantList>

// The dashboard: the four counters, the five newest patients and today's
// appointments, read again whenever any record changes. A failed load keeps the
// figures on screen and says why (`loadError` and a red bar), so zeros are never
// taken for facts.
class DashboardController : public LoadingController {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qint64 totalPatients READ totalPatients NOTIFY figuresChanged)
    Q_PROPERTY(qint64 todayAppointments READ todayAppointments NOTIFY figuresChanged)
    Q_PROPERTY(qint64 monthlyPrescriptions READ monthlyPrescriptions NOTIFY figuresChanged)
    // Appointments booked (created) since the first of the month, whatever their date.
    Q_PROPERTY(qint64 monthlyAppointments READ monthlyAppointments NOTIFY figuresChanged)
    // PatientEntry values, newest first.
    Q_PROPERTY(QVariantList recentPatients READ recentPatients NOTIFY figuresChanged)
    // TodayAppointmentEntry values, earliest first.
    Q_PROPERTY(QVariantList todayAppointmentList READ todayAppointmentList NOTIFY figuresChanged)
    // Today by the program's clock, read when the controller is made.
    Q_PROPERTY(QDate today READ today CONSTANT)

public:
    // On the application's store.
    explicit DashboardController(QObject* parent = nullptr);
    explicit DashboardController(DatabaseService& store, QObject* parent = nullptr);

    qint64 totalPatients() const { return m_counts.totalPatients; }
    qint64 todayAppointments() const { return m_counts.todayAppointments; }
    qint64 monthlyPrescriptions() const { return m_counts.monthlyPrescriptions; }
    qint64 monthlyAppointments() const { return m_counts.monthlyAppointments; }
    const QList<Patient>& recentPatientList() const { return m_recentPatients; }
    const QList<Appointment>& todayAppointmentRecords() const { return m_todayAppointments; }
    QVariantList recentPatients() const;
    QVariantList todayAppointmentList() const;
    QDate today() const { return m_today; }

signals:
    void figuresChanged();

protected:
    QCoro::Task<Answer> read() override;

private:
    QDate m_today;
    DashboardCounts m_counts;
    QList<Patient> m_recentPatients;
    QList<Appointment> m_todayAppointments;
};
