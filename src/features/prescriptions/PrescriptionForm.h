#pragma once

#include "features/prescriptions/Medicine.h"
#include "features/prescriptions/MedicationRowModel.h"
#include "features/prescriptions/PrescriptionEditor.h"
#include "features/prescriptions/PrescriptionEntry.h"
#include "ui/common/SavingForm.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

// The contents of the prescription form and its save rule. It writes a new
// prescription, one like an earlier one (repeat), or edits one. The catalog is read
// in the background and followed as it arrives: a form opened before it was read
// still offers suggestions. Saving needs a patient; rows left completely empty are
// dropped, a row with anything in it but a name stops the save (it would be lost
// otherwise), and at least one medication must remain. It then waits for its
// editor's write: `saved` once stored, `saveFailure` otherwise.
class PrescriptionForm : public SavingForm {
    Q_OBJECT
    QML_ELEMENT

    // The chosen patient; empty texts while none is chosen.
    Q_PROPERTY(QString patientId READ patientId NOTIFY patientChanged)
    Q_PROPERTY(QString patientName READ patientName NOTIFY patientChanged)
    Q_PROPERTY(QString patientLabel READ patientLabel NOTIFY patientChanged)
    Q_PROPERTY(QString diagnosis MEMBER m_diagnosis NOTIFY fieldsChanged)
    Q_PROPERTY(QString notes MEMBER m_notes NOTIFY fieldsChanged)
    Q_PROPERTY(MedicationRowModel* rows READ rows CONSTANT)
    // The chosen patient's recorded allergies; empty while none are known.
    Q_PROPERTY(QString allergies READ allergies NOTIFY allergiesChanged)
    // Saving updates the prescription given to edit() rather than writing a new one.
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    // Set by a save without a patient; choosing one clears it.
    Q_PROPERTY(bool patientMissing READ patientMissing NOTIFY patientMissingChanged)
    // True while what a save would write differs from what the form opened with: rows
    // left empty and spaces around texts are no change.
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY hasChangesChanged)

public:
    // On the application's store and the shipped catalog.
    explicit PrescriptionForm(QObject* parent = nullptr);
    PrescriptionForm(DatabaseService& store, const QString& catalogPath, QObject* parent = nullptr);

    QString patientId() const { return m_patientId; }
    QString patientName() const { return m_patientName; }
    QString patientLabel() const { return m_patientLabel; }
    MedicationRowModel* rows() { return &m_rows; }
    bool patientMissing() const { return m_patientMissing; }
    QString allergies() const { return m_allergies; }
    const QList<Medicine>& medicines() const { return m_medicines; }
    bool editing() const { return m_edited.has_value(); }
    bool hasChanges() const { return values() != m_opened; }

    // The preset choices in the language asked for.
    Q_INVOKABLE QStringList frequencyChoices(bool arabic) const;
    Q_INVOKABLE QStringList durationChoices(bool arabic) const;
    Q_INVOKABLE QStringList instructionChoices(bool arabic) const;
    // What a field with these suggestions offers for its typed text.
    Q_INVOKABLE QStringList suggestionsFor(const QStringList& suggestions, const QString& text) const;

    // Empty texts: no patient chosen.
    Q_INVOKABLE void choosePatient(const QString& id, const QString& name, const QString& label);
    // The form holds `prescription`'s diagnosis, medications and notes, for its patient
    // unless that patient is already chosen; the allergy check runs on them as on any.
    // Saving writes them as a new prescription.
    Q_INVOKABLE void repeat(const PrescriptionEntry& prescription);
    // The same, and saving updates `prescription`.
    Q_INVOKABLE void edit(const PrescriptionEntry& prescription);
    // What the form holds now is what it opened with: its dialog calls this as it
    // shows, after the opener has chosen the patient or filled it.
    Q_INVOKABLE void keepAsOpened();
    Q_INVOKABLE void save();
    // Saves although rows are warned of, once the user has said so.
    Q_INVOKABLE void saveDespiteWarnings();

signals:
    void patientChanged();
    void fieldsChanged();
    void patientMissingChanged();
    void medicinesChanged();
    void allergiesChanged();
    void editingChanged();
    void hasChangesChanged();
    // A save found rows warned of: the user is asked once more (`warnings`, one a line).
    void warningsToConfirm(const QString& warnings);

private:
    void setPatientMissing(bool missing);
    // What a save would write.
    PrescriptionEditor::Values values() const;
    // Reads the catalog off the interface thread; one that cannot be read offers
    // no suggestions.
    QCoro::Task<> takeMedicines(QString catalogPath);
    // Reads the allergies recorded for the patient chosen; a patient that cannot be
    // read has none known.
    QCoro::Task<> readAllergies(QString patientId);
    // The generic of the catalog medicine named `name`; empty when the catalog has none of that name.
    QString genericOf(const QString& name) const;
    // Each row's warning: a recorded allergy it concerns, or the same medicine as an earlier row.
    void checkRows();

    DatabaseService& m_store;
    PrescriptionEditor m_editor;
    QList<Medicine> m_medicines;
    QString m_patientId;
    QString m_patientName;
    QString m_patientLabel;
    QString m_diagnosis;
    QString m_notes;
    MedicationRowModel m_rows;
    bool m_patientMissing = false;
    QString m_allergies;
    bool m_warningsAccepted = false;
    std::optional<Prescription> m_edited;
    PrescriptionEditor::Values m_opened;
};
