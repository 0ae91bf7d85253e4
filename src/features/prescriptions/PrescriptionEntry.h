#pragma once

#include "data/Prescription.h"
#include "features/prescriptions/document/PrescriptionLabels.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

// One prescription as its card shows it: the record and the texts derived from it.
class PrescriptionEntry {
    Q_GADGET
    QML_VALUE_TYPE(prescriptionEntry)

    Q_PROPERTY(QString id READ id CONSTANT)
    // The stored patient name, or "Unknown Patient" (both languages) without one.
    Q_PROPERTY(QString patientName READ patientName CONSTANT)
    // "Mar 5, 2025 • 3:07 PM": US English in both interface languages.
    Q_PROPERTY(QString dateLine READ dateLine CONSTANT)
    // Empty when none.
    Q_PROPERTY(QString diagnosis READ diagnosis CONSTANT)
    // The summary lines of the first three medications, in stored order.
    Q_PROPERTY(QStringList summaryLines READ summaryLines CONSTANT)
    // How many medications follow the three shown; 0 when none.
    Q_PROPERTY(int moreCount READ moreCount CONSTANT)

public:
    static constexpr int shownMedications = 3;

    PrescriptionEntry() = default;
    // Decodes the medications once, for the card's lines.
    explicit PrescriptionEntry(Prescription prescription)
        : m_prescription(std::move(prescription)), m_medications(m_prescription.readMedications()) {}

    // "2 medication lines could not be read" as the printed page says it; empty
    // when every line was read.
    Q_INVOKABLE QString unreadableNote(bool arabic) const {
        return PrescriptionLabels::of(arabic).unreadableMedications(m_medications);
    }

    // What a screen reader says for the prescription's row: the patient, the time it
    // was written and how many medicines it holds, in one sentence.
    Q_INVOKABLE QString spokenSummary(bool arabic) const;
    // Name, form, "— dosage", "(frequency)", "for duration" and "· instructions", each
    // only when it is neither none nor empty, joined by blanks; every value isolated.
    static QString summaryLine(const Medication& medication);

    // The record itself, for printing.
    const Prescription& prescription() const { return m_prescription; }
    QString id() const { return m_prescription.id(); }
    QString patientName() const;
    QString dateLine() const;
    QString diagnosis() const;
    QStringList summaryLines() const;
    int moreCount() const;

    bool operator==(const PrescriptionEntry&) const = default;

private:
    Prescription m_prescription;
    Prescription::Medications m_medications;
};
