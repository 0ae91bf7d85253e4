/*
 * Converts a patient between its table row and an immutable value, and derives the edited copy,
 * the age and the initials from that value. An edit does not touch the original: copyWith returns
 * a new Patient, which toRow then turns into columns. Ages are worked out from the stored birth
 * text at each call, so they are never out of date in the row.
 */
#include "data/Patient.h"

#include "data/Clock.h"
#include "data/RowReader.h"

namespace {

const QString kId = QStringLiteral("id");
const QString kName = QStringLiteral("name");
const QString kPhone = QStringLiteral("phone");
const QString kEmail = QStringLiteral("email");
const QString kDateOfBirth = QStringLiteral("date_of_birth");
const QString kGender = QStringLiteral("gender");
const QString kBloodType = QStringLiteral("blood_type");
const QString kAddress = QStringLiteral("address");
const QString kMedicalHistory = QStringLiteral("medical_history");
const QString kAllergies = QStringLiteral("allergies");
const QString kNotes = QStringLiteral("notes");
const QString kCreatedAt = QStringLiteral("created_at");
const QString kUpdatedAt = QStringLiteral("updated_at");

// The first character as the reader sees it: a whole surrogate pair when there is one.
QString firstCharacter(QStringView text) {
    // The size test comes first so that text[1] is read only when it exists. Half a pair alone
    // would not be a valid character.
    if (text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return text.left(2).toString();
    // Empty text gives an empty string here, not an out-of-range read.
    return text.left(1).toString();
}

} // namespace

Patient Patient::fromRow(const Row& row) {
    const RowReader reader(row, "Patient");
    // The id, the name and both timestamps are read as required values; the other nine columns may
    // be none.
    return Patient({
        .id = reader.requiredText(kId),
        .name = reader.requiredText(kName),
        .phone = reader.optionalText(kPhone),
        .email = reader.optionalText(kEmail),
        .dateOfBirth = reader.optionalText(kDateOfBirth),
        .gender = reader.optionalText(kGender),
        .bloodType = reader.optionalText(kBloodType),
        .address = reader.optionalText(kAddress),
        .medicalHistory = reader.optionalText(kMedicalHistory),
        .allergies = reader.optionalText(kAllergies),
        .notes = reader.optionalText(kNotes),
        .createdAt = reader.timestamp(kCreatedAt),
        .updatedAt = reader.timestamp(kUpdatedAt),
    });
}

Row Patient::toRow() const {
    // This order must match the value list below, entry by entry; a swap would put a value under
    // another column's name.
    static const QStringList keys = {kId,      kName,           kPhone,     kEmail, kDateOfBirth, kGender,   kBloodType,
                                     kAddress, kMedicalHistory, kAllergies, kNotes, kCreatedAt,   kUpdatedAt};
    return Row(keys, {m.id, m.name, Row::textOrNone(m.phone), Row::textOrNone(m.email), Row::textOrNone(m.dateOfBirth),
                      Row::textOrNone(m.gender), Row::textOrNone(m.bloodType), Row::textOrNone(m.address),
                      Row::textOrNone(m.medicalHistory), Row::textOrNone(m.allergies), Row::textOrNone(m.notes),
                      m.createdAt.toText(), m.updatedAt.toText()});
}

Patient Patient::copyWith(const Changes& changes) const {
    Fields fields = m;
    // Generic because the targets differ: plain text, optional text and a timestamp. Only an unset
    // change is skipped, so an empty text does replace the old value.
    auto replace = [](auto& field, const auto& change) {
        if (change)
            field = *change;
    };
    replace(fields.name, changes.name);
    replace(fields.phone, changes.phone);
    replace(fields.email, changes.email);
    replace(fields.dateOfBirth, changes.dateOfBirth);
    replace(fields.gender, changes.gender);
    replace(fields.bloodType, changes.bloodType);
    replace(fields.address, changes.address);
    replace(fields.medicalHistory, changes.medicalHistory);
    replace(fields.allergies, changes.allergies);
    replace(fields.notes, changes.notes);
    // The new time comes from the caller; without one the copy keeps the old updatedAt.
    replace(fields.updatedAt, changes.updatedAt);
    return Patient(std::move(fields));
}

std::optional<PatientAge> Patient::age(const QDate& day) const {
    // Empty text counts as no date of birth, the same as none.
    if (!m.dateOfBirth || m.dateOfBirth->isEmpty())
        return std::nullopt;
    // The text may carry a time as well; only its date goes into the age. Born 2024-01-31 and seen
    // on 2024-02-29, the first month is not complete, so the age is 29 days.
    const auto birth = LocalTimestamp::parse(*m.dateOfBirth);
    // A birth after the day (a typing slip or a restored file) has no age yet.
    return birth ? PatientAge::between(birth->date(), day) : std::nullopt;
}

std::optional<QString> Patient::ageLabel(bool arabic) const {
    const std::optional<PatientAge> today = age(Clock::now().date());
    if (!today)
        return std::nullopt;
    // The unit decides along with the language: at 23 months the Arabic words are still used, from
    // 24 months the unit is years and the English form is shown.
    return arabic && today->unit() != PatientAge::Unit::Years ? today->arabic() : today->english();
}

QString Patient::initials() const {
    // Trimming first means that the first and last parts are not empty when there are several.
    // Doubled spaces inside the name only add empty parts in the middle, which are not used.
    const QStringList parts = m.name.trimmed().split(u' ');
    if (parts.size() < 2)
        return m.name.isEmpty() ? QStringLiteral("?") : firstCharacter(m.name).toUpper();
    // Middle names are left out: "sara ali omar" gives "SO".
    return (firstCharacter(parts.constFirst()) + firstCharacter(parts.constLast())).toUpper();
}
