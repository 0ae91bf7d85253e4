#pragma once

#include "features/prescriptions/PrescriptionEntry.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

// The Print button of a prescription card: reads the prescription's patient, then
// prints through PrescriptionPdfService. A failure shows "Print failed: <why>" on red
// while the card is still shown; a cancelled print dialog shows nothing. The patient
// is looked up as soon as the prescription is given, so a card whose patient was
// deleted can say so instead of doing nothing.
class PrescriptionPrintAction : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(PrescriptionEntry prescription READ prescription WRITE setPrescription NOTIFY prescriptionChanged)
    // The prescription's patient is not in the records: there is nothing to print.
    Q_PROPERTY(bool patientMissing READ patientMissing NOTIFY stateChanged)
    // A print started here has not ended yet (its dialog may be open).
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)

public:
    using QObject::QObject;

    const PrescriptionEntry& prescription() const { return m_prescription; }
    void setPrescription(const PrescriptionEntry& prescription);
    bool patientMissing() const { return m_patientMissing; }
    bool busy() const { return m_busy; }

    Q_INVOKABLE void print() { printPrescription(); }

    // Completes when the print has ended, failed or found no patient.
    QCoro::Task<> printPrescription();

signals:
    void prescriptionChanged();
    void stateChanged();

private:
    QCoro::Task<> lookUpPatient();
    void setState(bool patientMissing, bool busy);

    PrescriptionEntry m_prescription;
    bool m_patientMissing = false;
    bool m_busy = false;
};
