#pragma once

#include "data/Prescription.h"

#include <QString>
#include <QStringList>

// The texts of the printed prescription, in the language of the settings.
struct PrescriptionLabels {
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
    QStringList tableColumns; // number, medicine, form, dosage, frequency, duration
    QString oneLineUnreadable;
    QString linesUnreadable; // %1: how many
    QString listUnreadable;

    static PrescriptionLabels current();
    static PrescriptionLabels of(bool arabic);

    // "2 medication lines could not be read", or the list as a whole; empty when
    // every line was read.
    QString unreadableMedications(const Prescription::Medications& medications) const;
};
