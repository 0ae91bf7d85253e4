#pragma once

#include "features/appointments/AppointmentListModel.h"
#include "features/patients/PatientHistoryList.h"
#include "features/prescriptions/PrescriptionListModel.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

// The history of one patient in the details view: the patient's appointments (newest
// date and time first) and prescriptions (newest first), each a list page's controller
// that reads a screen at a time and follows the store. Both load once QML has set the
// patient.
class PatientChart : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(QString patientId MEMBER m_patientId REQUIRED)
    Q_PROPERTY(ListController* appointments READ appointments CONSTANT)
    Q_PROPERTY(ListController* prescriptions READ prescriptions CONSTANT)

public:
    // On the application's store.
    explicit PatientChart(QObject* parent = nullptr);

    ListController* appointments() { return &m_appointments; }
    ListController* prescriptions() { return &m_prescriptions; }

    void classBegin() override {}
    void componentComplete() override;

private:
    QString m_patientId;
    PatientHistoryList<AppointmentListModel, AppointmentRepository> m_appointments;
    PatientHistoryList<PrescriptionListModel, PrescriptionRepository> m_prescriptions;
};
