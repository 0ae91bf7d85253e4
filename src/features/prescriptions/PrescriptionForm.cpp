/*
 * Holds what the user enters for a prescription, checks it and starts its write. The catalog and
 * the chosen patient's allergies are read by coroutines; their arrival, like an edit of the rows,
 * leads to checkRows(), which puts a warning text on each row concerned. save() reads those
 * warnings and goes on only when none is left or the user has accepted them. values() is the one
 * account of what would be written: it feeds both the save and the comparison with m_opened behind
 * hasChanges.
 */
#include "features/prescriptions/PrescriptionForm.h"

#include "core/WhileAlive.h"
#include "data/PatientSearch.h"
#include "features/prescriptions/AllergyCheck.h"
#include "features/prescriptions/MedicationPresets.h"
#include "features/prescriptions/MedicineCatalog.h"
#include "i18n/Language.h"
#include "ui/common/MessageBars.h"

PrescriptionForm::PrescriptionForm(QObject* parent)
    : PrescriptionForm(DatabaseService::instance(), MedicineCatalog::shippedPath(), parent) {}

PrescriptionForm::PrescriptionForm(DatabaseService& store, const QString& catalogPath, QObject* parent)
    : SavingForm(parent), m_store(store), m_editor(store), m_rows(this) {
    takeMedicines(catalogPath);
    connect(&m_rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // checkRows() itself writes the warnings into this model, so a change of that role
                // alone must not start it again, or the check would keep setting itself off.
                if (roles != QList<int>{MedicationRowModel::WarningRole})
                    checkRows();
            });
    connect(&m_rows, &QAbstractItemModel::rowsInserted, this, &PrescriptionForm::checkRows);
    connect(&m_rows, &QAbstractItemModel::rowsRemoved, this, &PrescriptionForm::checkRows);
    connect(&m_rows, &QAbstractItemModel::modelReset, this, &PrescriptionForm::checkRows);
    connect(this, &PrescriptionForm::medicinesChanged, this, &PrescriptionForm::checkRows);
    connect(this, &PrescriptionForm::allergiesChanged, this, &PrescriptionForm::checkRows);
    for (const auto changed : {&PrescriptionForm::patientChanged, &PrescriptionForm::fieldsChanged})
        connect(this, changed, this, &PrescriptionForm::hasChangesChanged);
    connect(&m_rows, &QAbstractItemModel::dataChanged, this, &PrescriptionForm::hasChangesChanged);
    connect(&m_rows, &QAbstractItemModel::rowsRemoved, this, &PrescriptionForm::hasChangesChanged);
    connect(&m_rows, &QAbstractItemModel::modelReset, this, &PrescriptionForm::hasChangesChanged);
    // The starting point for hasChanges; repeat() and keepAsOpened() replace it later.
    m_opened = values();
}

QCoro::Task<> PrescriptionForm::takeMedicines(QString catalogPath) {
    try {
        const std::optional<QList<Medicine>> medicines =
            co_await whileAlive(this, MedicineCatalog::readInBackground(catalogPath));
        // No value means the form went away during the read, so the coroutine ends without
        // touching a member.
        if (!medicines)
            co_return;
        m_medicines = *medicines;
        emit medicinesChanged();
    } catch (const std::exception&) {
        // An unreadable catalog only means no suggestions.
    }
}

QStringList PrescriptionForm::frequencyChoices(bool arabic) const { return MedicationPresets::frequencies(arabic); }

QStringList PrescriptionForm::durationChoices(bool arabic) const { return MedicationPresets::durations(arabic); }

QStringList PrescriptionForm::instructionChoices(bool arabic) const {
    return MedicationPresets::instructions(arabic);
}

QStringList PrescriptionForm::suggestionsFor(const QStringList& suggestions, const QString& text) const {
    return MedicationPresets::matching(suggestions, text);
}

void PrescriptionForm::choosePatient(const QString& id, const QString& name, const QString& label) {
    // Choosing the same patient again keeps the allergies already read instead of clearing and
    // reading them anew.
    if (id == m_patientId && name == m_patientName && label == m_patientLabel)
        return;
    m_patientId = id;
    m_patientName = name;
    m_patientLabel = label;
    if (!id.isEmpty())
        setPatientMissing(false);
    emit patientChanged();
    // The former patient's allergies go before the new read starts, so the rows are not judged by
    // them while it runs.
    if (!m_allergies.isEmpty()) {
        m_allergies.clear();
        emit allergiesChanged();
    }
    if (!id.isEmpty())
        readAllergies(id);
}

QCoro::Task<> PrescriptionForm::readAllergies(QString patientId) {
    try {
        // The outer optional is empty when the form is gone, the inner one when no such patient is
        // stored. The outer is tested first, since m_patientId may be read only while the form
        // lives.
        const std::optional<std::optional<Patient>> patient =
            co_await whileAlive(this, m_store.patients().queryPatientById(patientId));
        // Another patient may have been chosen meanwhile.
        if (!patient || !*patient || patientId != m_patientId)
            co_return;
        m_allergies = (*patient)->allergies().value_or(QString()).trimmed();
        emit allergiesChanged();
    } catch (const std::exception&) {
        // A patient that cannot be read has no allergies known; the save says why it fails.
    }
}

// Only an exact name counts, after trimming and folding, and the first such medicine in catalog
// order decides; a partly typed name gives an empty generic.
QString PrescriptionForm::genericOf(const QString& name) const {
    const QString folded = PatientSearch::fold(name.trimmed());
    for (const Medicine& medicine : m_medicines) {
        if (medicine.match(folded) == Medicine::Match::ExactName)
            return medicine.genericName();
    }
    return {};
}

// Builds one text per row, empty where nothing is wrong, so that the list lines up with the rows
// when it is handed to setWarnings().
void PrescriptionForm::checkRows() {
    const bool arabic = Language::isArabic();
    QStringList warnings;
    QStringList keys;
    for (const MedicationRow& row : m_rows.rows()) {
        const QString generic = genericOf(row.name);
        QStringList reasons;
        if (const std::optional<QString> allergy = AllergyCheck::shipped().warning(m_allergies, row.name, generic, arabic))
            reasons.append(*allergy);
        const QString key = AllergyCheck::medicineKey(row.name, generic);
        // Only earlier rows are in `keys` at this point: with the same medicine on rows 1 and 3,
        // row 3 alone is warned. Rows without a key are never duplicates of each other.
        if (!key.isEmpty() && keys.contains(key))
            reasons.append(arabic ? QStringLiteral("الدواء نفسه في سطر آخر من هذه الوصفة")
                                  : QStringLiteral("The same medicine is on another line of this prescription"));
        keys.append(key);
        warnings.append(reasons.join(QStringLiteral(" · ")));
    }
    m_rows.setWarnings(warnings);
}

void PrescriptionForm::repeat(const PrescriptionEntry& prescription) {
    const Prescription& record = prescription.prescription();
    // Skipped for a patient already chosen, which keeps the label given then; otherwise the
    // recorded name has to serve as the label too.
    if (m_patientId != record.patientId()) {
        const QString name = record.patientName().value_or(QString());
        choosePatient(record.patientId(), name, name);
    }
    m_diagnosis = record.diagnosis().value_or(QString());
    m_notes = record.notes().value_or(QString());
    emit fieldsChanged();
    m_rows.setMedications(record.medications());
    keepAsOpened();
}

void PrescriptionForm::edit(const PrescriptionEntry& prescription) {
    repeat(prescription);
    m_edited = prescription.prescription();
    emit editingChanged();
}

void PrescriptionForm::keepAsOpened() {
    m_opened = values();
    emit hasChangesChanged();
}

// The acceptance covers this one call: save() looks at the flag before it returns, so the next
// plain save asks again.
void PrescriptionForm::saveDespiteWarnings() {
    m_warningsAccepted = true;
    save();
    m_warningsAccepted = false;
}

void PrescriptionForm::setPatientMissing(bool missing) {
    if (missing == m_patientMissing)
        return;
    m_patientMissing = missing;
    emit patientMissingChanged();
}

// The checks run in a fixed order and the first that fails ends the save: patient, a save already
// running, rows without a name, no medication, warnings not accepted.
void PrescriptionForm::save() {
    setPatientMissing(m_patientId.isEmpty());
    if (m_patientMissing || saving())
        return;
    // Has to come before values(), which drops blank rows only and would pass on a row that has a
    // dosage but no name.
    if (m_rows.markRowsWithoutName()) {
        MessageBars::instance().showWarning(
            Language::pickText(QStringLiteral("أدخل اسم الدواء أو احذف الصف"),
                               QStringLiteral("Enter the medicine name or remove the row")));
        return;
    }
    PrescriptionEditor::Values values = this->values();
    if (values.medications.isEmpty()) {
        MessageBars::instance().showWarning(QStringLiteral("يرجى إضافة دواء واحد على الأقل"));
        return;
    }
    QStringList warned;
    for (const MedicationRow& row : m_rows.rows()) {
        if (!row.warning.isEmpty())
            // The name kept apart, so that each line reads in the interface's direction.
            warned.append(QChar(0x2068) + row.name.trimmed() + QChar(0x2069) + QStringLiteral(": ") + row.warning);
    }
    // Nothing is stored on this path; the answer to the signal comes back through
    // saveDespiteWarnings(), which runs all the checks again.
    if (!warned.isEmpty() && !m_warningsAccepted) {
        emit warningsToConfirm(warned.join(u'\n'));
        return;
    }
    store(m_edited ? m_editor.update(*m_edited, std::move(values)) : m_editor.create(std::move(values)));
}

// Trimming here makes "flu " and "flu" equal for hasChanges, and an added blank row changes
// nothing either.
PrescriptionEditor::Values PrescriptionForm::values() const {
    QList<Medication> medications;
    for (const MedicationRow& row : m_rows.rows()) {
        if (!row.isBlank())
            medications.append(row.toMedication());
    }
    return {.patientId = m_patientId,
            .patientName = m_patientName,
            .diagnosis = m_diagnosis.trimmed(),
            .medications = std::move(medications),
            .notes = m_notes.trimmed()};
}
