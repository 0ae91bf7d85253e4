#include "features/prescriptions/document/PrescriptionLabels.h"

#include "i18n/Language.h"

using Language::pickText;

PrescriptionLabels PrescriptionLabels::current() {
    return {
        .diagnosis = pickText(QStringLiteral("التشخيص"), QStringLiteral("Diagnosis")),
        .medications = pickText(QStringLiteral("الأدوية الموصوفة"), QStringLiteral("Prescribed Medications")),
        .notes = pickText(QStringLiteral("ملاحظات"), QStringLiteral("Notes")),
        .signatureLine = pickText(QStringLiteral("التوقيع: _______________"), QStringLiteral("Signature: _______________")),
        .date = pickText(QStringLiteral("التاريخ"), QStringLiteral("Date")),
        .headerPhone = pickText(QStringLiteral("هاتف"), QStringLiteral("Phone")),
        .patientName = pickText(QStringLiteral("المريض"), QStringLiteral("Patient")),
        .patientPhone = pickText(QStringLiteral("الهاتف"), QStringLiteral("Phone")),
        .patientAge = pickText(QStringLiteral("العمر"), QStringLiteral("Age")),
        .patientGender = pickText(QStringLiteral("الجنس"), QStringLiteral("Gender")),
        .patientBloodType = pickText(QStringLiteral("فصيلة الدم"), QStringLiteral("Blood Type")),
        .tableColumns = Language::isArabic()
            ? QStringList{QStringLiteral("م"), QStringLiteral("الدواء"), QStringLiteral("الشكل"), QStringLiteral("الجرعة"),
                          QStringLiteral("التكرار"), QStringLiteral("المدة")}
            : QStringList{QStringLiteral("#"), QStringLiteral("Medicine"), QStringLiteral("Form"), QStringLiteral("Dosage"),
                          QStringLiteral("Frequency"), QStringLiteral("Duration")},
    };
}
