#pragma once

#include "data/PatientAge.h"
#include "data/Prescription.h"

#include <QString>
#include <QStringList>

// The texts of the printed prescription, in the language of the settings.
struct PrescriptionLabels {
    bool arabic = false;
    QString diagnosis;
    QString medications;
    QString notes;
    QString signatureLine;
    QString date;
    QString headerPhone;
    QString patientName;
    QString patientPhone;
    QString patientAge;
    QString patientGender;
    QString patientBloodType;
    QString male;
    QString female;
    QStringList tableColumns; // number, medicine, form, dosage, frequency, duration
    QString oneLineUnreadable;
    QString linesUnreadable; // %1: how many
    QString listUnreadable;

    static PrescriptionLabels current();
    static PrescriptionLabels of(bool arabic);

    // "8 شهور", "34 سنة" in an Arabic document; "8 months", "34 yrs" in an English one.
    QString age(const PatientAge& age) const { return arabic ? age.arabic() : age.english(); }
    // A stored gender in the document's language ("ذكر" is "Male" in English); any
    // other text as it is stored.
    QString gender(const QString& stored) const;

    // "2 medication lines could not be read", or the list as a whole; empty when
    // every line was read.
    QString unreadableMedications(const Prescription::Medications& medications) const;
};
