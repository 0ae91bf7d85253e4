/*
 * Binds two history lists to one patient: each gets the table it follows and the repository reads
 * that take a patient id, and both start loading when QML completes the object.
 */
#include "features/patients/PatientChart.h"

PatientChart::PatientChart(QObject* parent)
    : QObject(parent),
      m_appointments(DatabaseService::instance(), DatabaseService::Table::Appointments, QStringLiteral("appointment"),
                     &DatabaseService::appointments, &AppointmentRepository::queryAppointmentsOfPatient,
                     &AppointmentRepository::countAppointmentsOfPatient, this),
      m_prescriptions(DatabaseService::instance(), DatabaseService::Table::Prescriptions, QStringLiteral("prescription"),
                      &DatabaseService::prescriptions, &PrescriptionRepository::queryPrescriptionsOfPatient,
                      &PrescriptionRepository::countPrescriptionsOfPatient, this) {}

void PatientChart::componentComplete() {
    // The ids go in before either load, since each query passes the id its list holds at that
    // moment.
    m_appointments.setPatientId(m_patientId);
    m_prescriptions.setPatientId(m_patientId);
    m_appointments.load();
    m_prescriptions.load();
}
