/*
 * Derives the display texts of one patient from the stored record. The details sections pass
 * labelled optional values through one filter that drops blank ones, while the texts that name the
 * patient join the shortened name with a shared bracketed phone. Nothing is cached: each call
 * reads the record anew.
 */
#include "features/patients/PatientEntry.h"

#include <QVariantMap>

#include <initializer_list>
#include <utility>

namespace {

using LabelledValue = std::pair<const char*, std::optional<QString>>;

QVariantList filledRows(std::initializer_list<LabelledValue> rows) {
    QVariantList kept;
    for (const auto& [label, value] : rows) {
        // Tests the stored value, not the shown one: none and empty are dropped, but a value of
        // spaces alone still makes a row.
        if (value && !value->isEmpty())
            kept.append(QVariantMap{{QStringLiteral("label"), QString::fromLatin1(label)},
                                    {QStringLiteral("value"), ShownText::block(*value)}});
    }
    return kept;
}

} // namespace

QString PatientEntry::initials() const { return m_valid ? m_patient.initials() : QString(); }

QVariantList PatientEntry::personalDetails() const {
    return filledRows({
        {"Email", m_patient.email()},
        {"Date of Birth", m_patient.dateOfBirth()},
        {"Age", m_patient.ageLabel(Language::isArabic())},
        {"Gender", m_patient.gender()},
        {"Blood Type", m_patient.bloodType()},
        {"Address", m_patient.address()},
    });
}

QVariantList PatientEntry::medicalDetails() const {
    return filledRows({
        {"Medical History", m_patient.medicalHistory()},
        {"Allergies", m_patient.allergies()},
        {"Notes", m_patient.notes()},
    });
}

QString PatientEntry::phoneInBrackets() const {
    // Trimmed before the emptiness test, so a phone of spaces gives no brackets although hasPhone
    // is true for it.
    const QString phone = ShownText::line(m_patient.phone().value_or(QString()).trimmed());
    if (phone.isEmpty())
        return {};
    // U+2066 and U+2069 isolate the phone as left-to-right, so its digit groups are not reordered
    // inside Arabic text.
    return QStringLiteral(" (\u2066") + phone + QStringLiteral("\u2069)");
}

QString PatientEntry::nameAndPhone() const {
    // U+2068 isolates the name in the direction of its own first strong letter, so an Arabic name
    // does not disturb the brackets that follow.
    return QStringLiteral("\u2068") + name() + QStringLiteral("\u2069") + phoneInBrackets();
}

QString PatientEntry::registeredOn() const {
    return m_valid ? m_patient.createdAt().date().toString(Qt::ISODate) : QString();
}

QString PatientEntry::deleteQuestion() const {
    return QStringLiteral("هل أنت متأكد من حذف المريض \"") + name() + QStringLiteral("\"") +
           phoneInBrackets() + QStringLiteral("؟ سيتم حذف جميع وصفاته ومواعيده أيضاً.");
}

QString PatientEntry::spokenSummary(bool arabic) const {
    QStringList parts{name()};
    if (!phone().isEmpty())
        parts.append(phone());
    if (const std::optional<QString> age = m_patient.ageLabel(arabic))
        parts.append(*age);
    return parts.join(arabic ? QStringLiteral("، ") : QStringLiteral(", "));
}
