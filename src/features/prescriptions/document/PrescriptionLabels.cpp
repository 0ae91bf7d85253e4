/*
 * Builds the fixed texts of a prescription in Arabic or English and words the values that depend
 * on data. current() takes the language from the settings and of() fills the struct for it.
 * gender() and unreadableMedications() then pick from the filled fields, so their wording follows
 * the language the struct was made with.
 */
#include "features/prescriptions/document/PrescriptionLabels.h"

#include "i18n/Language.h"

PrescriptionLabels PrescriptionLabels::current() { return of(Language::isArabic()); }

PrescriptionLabels PrescriptionLabels::of(bool arabic) {
    const auto pick = [arabic](const QString& inArabic, const QString& inEnglish) { return arabic ? inArabic : inEnglish; };
    // Designated initializers must follow the order in which the struct declares its fields. A
    // text left out here would print as empty. The six table columns must match the order of the
    // cells MedicationTable puts in a row.
    return {
        .arabic = arabic,
        .diagnosis = pick(QStringLiteral("التشخيص"), QStringLiteral("Diagnosis")),
        .medications = pick(QStringLiteral("الأدوية الموصوفة"), QStringLiteral("Prescribed Medications")),
        .notes = pick(QStringLiteral("ملاحظات"), QStringLiteral("Notes")),
        .signatureLine = pick(QStringLiteral("التوقيع: _______________"), QStringLiteral("Signature: _______________")),
        .date = pick(QStringLiteral("التاريخ"), QStringLiteral("Date")),
        .headerPhone = pick(QStringLiteral("هاتف"), QStringLiteral("Phone")),
        .patientName = pick(QStringLiteral("المريض"), QStringLiteral("Patient")),
        .patientPhone = pick(QStringLiteral("الهاتف"), QStringLiteral("Phone")),
        .patientAge = pick(QStringLiteral("العمر"), QStringLiteral("Age")),
        .patientGender = pick(QStringLiteral("الجنس"), QStringLiteral("Gender")),
        .patientBloodType = pick(QStringLiteral("فصيلة الدم"), QStringLiteral("Blood Type")),
        .male = pick(QStringLiteral("ذكر"), QStringLiteral("Male")),
        .female = pick(QStringLiteral("أنثى"), QStringLiteral("Female")),
        .tableColumns = arabic
            ? QStringList{QStringLiteral("م"), QStringLiteral("الدواء"), QStringLiteral("الشكل"), QStringLiteral("الجرعة"),
                          QStringLiteral("التكرار"), QStringLiteral("المدة")}
            : QStringList{QStringLiteral("#"), QStringLiteral("Medicine"), QStringLiteral("Form"), QStringLiteral("Dosage"),
                          QStringLiteral("Frequency"), QStringLiteral("Duration")},
        .oneLineUnreadable = pick(QStringLiteral("تعذرت قراءة سطر دواء واحد"), QStringLiteral("1 medication line could not be read")),
        .linesUnreadable = pick(QStringLiteral("تعذرت قراءة %1 من أسطر الأدوية"), QStringLiteral("%1 medication lines could not be read")),
        .listUnreadable = pick(QStringLiteral("تعذرت قراءة قائمة الأدوية"), QStringLiteral("The medication list could not be read")),
    };
}

QString PrescriptionLabels::gender(const QString& stored) const {
    const QString word = stored.trimmed();
    const auto is = [&word](const char16_t* arabic, QLatin1StringView english) {
        // The Arabic word must match exactly, the English one in any case: " MALE " is trimmed and
        // recognised.
        return word == QString::fromUtf16(arabic) || word.compare(english, Qt::CaseInsensitive) == 0;
    };
    if (is(u"ذكر", QLatin1StringView("male")))
        return male;
    if (is(u"أنثى", QLatin1StringView("female")))
        return female;
    // The stored text goes back untrimmed, spaces included.
    return stored;
}

QString PrescriptionLabels::unreadableMedications(const Prescription::Medications& medications) const {
    // Tested first, so the count below is not used when the whole list could not be read.
    if (medications.listUnreadable)
        return listUnreadable;
    if (medications.unreadable == 0)
        return {};
    // One line has a sentence of its own; a count of 3 fills %1 and gives "3 medication lines
    // could not be read".
    return medications.unreadable == 1 ? oneLineUnreadable : linesUnreadable.arg(medications.unreadable);
}
