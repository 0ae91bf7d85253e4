/*
 * Holds the typed contents of one patient and turns them into a write. The fields stay as typed;
 * values() makes the normalised copy that is compared with the opening state and handed to the
 * editor. A save runs its checks in order: name and date, then the phone, then, for a new patient,
 * the comparison with registered ones. The phone and duplicate checks leave a mark that lets the
 * next save pass, and typing a different phone clears both marks.
 */
#include "features/patients/PatientForm.h"

#include "core/WhileAlive.h"
#include "data/Clock.h"
#include "features/appointments/AppointmentReminder.h"
#include "ui/common/TypedDate.h"

namespace {

// 9125 days. Leap days are not counted, so the picker opens about six days later than today's date
// 25 years ago.
constexpr int kDaysBeforeTodayShownFirst = 25 * 365;

} // namespace

const QStringList& PatientForm::genderOptions() {
    static const QStringList options = {QStringLiteral("ذكر"), QStringLiteral("أنثى")};
    return options;
}

const QStringList& PatientForm::bloodTypeOptions() {
    static const QStringList options = {
        QStringLiteral("A+"),  QStringLiteral("A-"),  QStringLiteral("B+"), QStringLiteral("B-"),
        QStringLiteral("AB+"), QStringLiteral("AB-"), QStringLiteral("O+"), QStringLiteral("O-"),
    };
    return options;
}

PatientForm::PatientForm(QObject* parent) : PatientForm(DatabaseService::instance(), parent) {}

PatientForm::PatientForm(DatabaseService& store, QObject* parent) : SavingForm(parent), m_editor(store) {
    // Taken through values() so that the baseline is normalised exactly as the later comparison in
    // hasChanges().
    m_opened = values();
}

void PatientForm::setPatient(const PatientEntry& patient) {
    // Assigning an equal entry again keeps whatever has been typed; a different one replaces every
    // field.
    if (patient == m_patient)
        return;
    m_patient = patient;
    const Patient& stored = m_patient.patient();
    m_name = stored.name();
    m_phone = stored.phone().value_or(QString());
    m_email = stored.email().value_or(QString());
    m_dateOfBirth = stored.dateOfBirth().value_or(QString());
    m_gender = stored.gender();
    m_bloodType = stored.bloodType();
    m_address = stored.address().value_or(QString());
    m_medicalHistory = stored.medicalHistory().value_or(QString());
    m_allergies = stored.allergies().value_or(QString());
    m_notes = stored.notes().value_or(QString());
    // Taken after every field is set and before the signals, so bindings that read hasChanges
    // compare with this patient's values.
    m_opened = values();
    setNameMissing(false);
    setDateOfBirthInvalid(false);
    emit patientChanged();
    emit fieldsChanged();
}

QDate PatientForm::birthDateFirst() const { return QDate(1900, 1, 1); }

// Read at each call, so a form left open past midnight is checked against the new day when it
// saves.
QDate PatientForm::birthDateLast() const { return Clock::now().date(); }

QDate PatientForm::birthDateInitial() const { return birthDateLast().addDays(-kDaysBeforeTodayShownFirst); }

QStringList PatientForm::withStored(const QStringList& options, const std::optional<QString>& stored) {
    // An unlisted value goes last so that the options keep their indexes: after the two genders it
    // gets index 2.
    if (!stored || options.contains(*stored))
        return options;
    return options + QStringList{*stored};
}

int PatientForm::indexIn(const QStringList& choices, const std::optional<QString>& value) {
    return value ? int(choices.indexOf(*value)) : -1;
}

// The choices come from the stored patient, not from the current selection, so an unlisted stored
// value can be picked again after another was chosen.
void PatientForm::chooseGender(int index) { choose(m_gender, genderChoices(), index); }

void PatientForm::chooseBloodType(int index) { choose(m_bloodType, bloodTypeChoices(), index); }

void PatientForm::choose(std::optional<QString>& selection, const QStringList& choices, int index) {
    // With two choices -1, 0 and 1 are accepted; any other index leaves the selection alone and
    // emits nothing.
    if (index < -1 || index >= choices.size())
        return;
    selection = index == -1 ? std::nullopt : std::optional<QString>(choices.at(index));
    emit fieldsChanged();
}

void PatientForm::setNameMissing(bool missing) {
    if (missing == m_nameMissing)
        return;
    m_nameMissing = missing;
    emit nameMissingChanged();
}

void PatientForm::setDateOfBirthInvalid(bool invalid) {
    if (invalid == m_dateOfBirthInvalid)
        return;
    m_dateOfBirthInvalid = invalid;
    emit dateOfBirthInvalidChanged();
}

void PatientForm::setName(const QString& name) {
    if (name == m_name)
        return;
    m_name = name;
    // The match was found for the old name, so the next save has to compare again.
    setDuplicate({});
    emit fieldsChanged();
}

void PatientForm::setPhone(const QString& phone) {
    if (phone == m_phone)
        return;
    m_phone = phone;
    setDuplicate({});
    setPhoneNotForWhatsApp(false);
    emit fieldsChanged();
}

void PatientForm::setPhoneNotForWhatsApp(bool notForWhatsApp) {
    if (notForWhatsApp == m_phoneNotForWhatsApp)
        return;
    m_phoneNotForWhatsApp = notForWhatsApp;
    emit phoneNotForWhatsAppChanged();
}

void PatientForm::setDuplicate(const PatientEntry& duplicate) {
    if (duplicate == m_duplicate)
        return;
    m_duplicate = duplicate;
    emit duplicateChanged();
}

PatientEditor::Values PatientForm::values() const {
    return {
        .name = m_name.trimmed(),
        .phone = m_phone.trimmed(),
        .email = m_email.trimmed(),
        .dateOfBirth = TypedDate::storedText(m_dateOfBirth),
        .gender = m_gender,
        .bloodType = m_bloodType,
        .address = m_address.trimmed(),
        .medicalHistory = m_medicalHistory.trimmed(),
        .allergies = m_allergies.trimmed(),
        .notes = m_notes.trimmed(),
    };
}

void PatientForm::save() {
    if (saving())
        return;
    PatientEditor::Values values = this->values();
    // Both marks are set before the return, so one save reports both problems and also clears the
    // mark of a field since corrected.
    setNameMissing(values.name.isEmpty());
    setDateOfBirthInvalid(!TypedDate::acceptable(m_dateOfBirth, birthDateFirst(), birthDateLast()));
    if (m_nameMissing || m_dateOfBirthInvalid)
        return;
    // Said once for a phone typed here; one that was stored before is not questioned.
    const bool phoneTyped = !editing() || values.phone != m_patient.patient().phone().value_or(QString()).trimmed();
    // A phone already marked by an earlier save passes, and an empty one is not questioned.
    if (phoneTyped && !values.phone.isEmpty() && !m_phoneNotForWhatsApp
        && !AppointmentReminder::canMakeChatLink(values.phone)) {
        setPhoneNotForWhatsApp(true);
        return;
    }
    if (!editing()) {
        // A match still held here belongs to the present name and phone, since changing either
        // through its setter clears it.
        if (!m_duplicate.isValid()) {
            addUnlessRegistered(std::move(values));
            return;
        }
        // Asked once already: the user means it.
        store(m_editor.add(std::move(values)));
        return;
    }
    store(m_editor.update(m_patient.patient(), std::move(values)));
}

QCoro::Task<> PatientForm::addUnlessRegistered(PatientEditor::Values values) {
    // Set before the coroutine first waits, so another save() during the comparison returns at its
    // first check.
    setSaving(true);
    std::optional<Patient> registered;
    try {
        // The outer optional tells whether the form is still there, the inner one whether a
        // patient matched.
        const std::optional<std::optional<Patient>> answered =
            co_await whileAlive(this, m_editor.findDuplicate(values.name, values.phone));
        // A form closed meanwhile (Cancel) adds nothing.
        if (!answered)
            co_return;
        registered = *answered;
    } catch (const std::exception&) {
        // Saving does not depend on the comparison: add as if nobody matched.
    }
    // Cleared on a match too: the second save, which confirms the addition, would otherwise return
    // at once.
    setSaving(false);
    if (registered) {
        setDuplicate(PatientEntry(std::move(*registered)));
        co_return;
    }
    store(m_editor.add(std::move(values)));
}
