#pragma once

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

    static PrescriptionLabels current();
};
