#pragma once

#include "features/patients/PatientEntry.h"
#include "features/patients/PatientEditor.h"
#include "ui/common/SavingForm.h"

#include <QDate>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <optional>

// The contents of the patient form and its save rule. Given a patient it edits
// that patient, otherwise it adds a new one. Saving checks the name, trims every
// text and waits for the editor's write: `saved` once it is stored, or
// `saveFailure` while the form keeps every value. A new patient
// whose name and phone are those of a registered one is added only when saved a
// second time: the first save names the registered one (`duplicate`).
class PatientForm : public SavingForm {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(PatientEntry patient READ patient WRITE setPatient NOTIFY patientChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY patientChanged)

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY fieldsChanged)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY fieldsChanged)
    Q_PROPERTY(QString dateOfBirth MEMBER m_dateOfBirth NOTIFY fieldsChanged)
    Q_PROPERTY(QString address MEMBER m_address NOTIFY fieldsChanged)
    Q_PROPERTY(QString medicalHistory MEMBER m_medicalHistory NOTIFY fieldsChanged)
    Q_PROPERTY(QString allergies MEMBER m_allergies NOTIFY fieldsChanged)
    Q_PROPERTY(QString notes MEMBER m_notes NOTIFY fieldsChanged)

    // What each selector offers: its options, and after them a stored value that is
    // not one of them (restored data), so that it stays selected until another is
    // picked. The index is -1 while nothing is selected.
    Q_PROPERTY(QStringList genderChoices READ genderChoices NOTIFY patientChanged)
    Q_PROPERTY(int genderIndex READ genderIndex NOTIFY fieldsChanged)
    Q_PROPERTY(QStringList bloodTypeChoices READ bloodTypeChoices NOTIFY patientChanged)
    Q_PROPERTY(int bloodTypeIndex READ bloodTypeIndex NOTIFY fieldsChanged)
    // True while a value, as it would be saved, differs from the one the form opened with.
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY fieldsChanged)

    // Set by a save whose trimmed name is empty.
    Q_PROPERTY(bool nameMissing READ nameMissing NOTIFY nameMissingChanged)
    // Set by a save whose date of birth is neither empty nor a date between the limits.
    Q_PROPERTY(bool dateOfBirthInvalid READ dateOfBirthInvalid NOTIFY dateOfBirthInvalidChanged)
    // Set by a save whose new phone cannot make a WhatsApp link (letters, too few or
    // too many digits): reminders could not reach it. The next save keeps the phone; a
    // change of the phone forgets it.
    Q_PROPERTY(bool phoneNotForWhatsApp READ phoneNotForWhatsApp NOTIFY phoneNotForWhatsAppChanged)
    // The registered patient a new one may be again, found by the last save; invalid
    // when none. A change of the name or the phone forgets it.
    Q_PROPERTY(PatientEntry duplicate READ duplicate NOTIFY duplicateChanged)

    // Limits of the date of birth: 1 January 1900 to today; an empty field's picker
    // opens 25 × 365 days before today.
    Q_PROPERTY(QDate birthDateFirst READ birthDateFirst CONSTANT)
    Q_PROPERTY(QDate birthDateLast READ birthDateLast CONSTANT)
    Q_PROPERTY(QDate birthDateInitial READ birthDateInitial CONSTANT)

public:
    static const QStringList& genderOptions();
    static const QStringList& bloodTypeOptions();

    // On the application's store.
    explicit PatientForm(QObject* parent = nullptr);
    explicit PatientForm(DatabaseService& store, QObject* parent = nullptr);

    const PatientEntry& patient() const { return m_patient; }
    void setPatient(const PatientEntry& patient);
    bool editing() const { return m_patient.isValid(); }
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString phone() const { return m_phone; }
    void setPhone(const QString& phone);

    QStringList genderChoices() const { return withStored(genderOptions(), m_patient.patient().gender()); }
    int genderIndex() const { return indexIn(genderChoices(), m_gender); }
    QStringList bloodTypeChoices() const { return withStored(bloodTypeOptions(), m_patient.patient().bloodType()); }
    int bloodTypeIndex() const { return indexIn(bloodTypeChoices(), m_bloodType); }
    bool hasChanges() const { return values() != m_opened; }
    bool nameMissing() const { return m_nameMissing; }
    bool dateOfBirthInvalid() const { return m_dateOfBirthInvalid; }
    bool phoneNotForWhatsApp() const { return m_phoneNotForWhatsApp; }
    const PatientEntry& duplicate() const { return m_duplicate; }
    QDate birthDateFirst() const;
    QDate birthDateLast() const;
    QDate birthDateInitial() const;

    // The option at `index` of the choices; -1 clears the selection.
    Q_INVOKABLE void chooseGender(int index);
    Q_INVOKABLE void chooseBloodType(int index);

    // Sets nameMissing or dateOfBirthInvalid when the trimmed name is empty or the
    // date of birth is not a date. Otherwise starts the update, or the add, the date
    // stored as "yyyy-MM-dd" in Latin digits, and emits `saved` once it is stored so
    // the dialog can close. Nothing happens while a save is under way.
    // A new patient is first compared with the registered ones on the database
    // thread: a match sets `duplicate` instead, and the next save adds. A comparison
    // that fails adds as if there were no match.
    Q_INVOKABLE void save();

signals:
    void patientChanged();
    void fieldsChanged();
    void nameMissingChanged();
    void dateOfBirthInvalidChanged();
    void phoneNotForWhatsAppChanged();
    void duplicateChanged();

private:
    static QStringList withStored(const QStringList& options, const std::optional<QString>& stored);
    static int indexIn(const QStringList& choices, const std::optional<QString>& value);
    // The values a save would write.
    PatientEditor::Values values() const;
    void choose(std::optional<QString>& selection, const QStringList& choices, int index);
    void setNameMissing(bool missing);
    void setDateOfBirthInvalid(bool invalid);
    void setDuplicate(const PatientEntry& duplicate);
    void setPhoneNotForWhatsApp(bool notForWhatsApp);
    QCoro::Task<> addUnlessRegistered(PatientEditor::Values values);

    PatientEditor m_editor;
    PatientEntry m_patient;
    QString m_name;
    QString m_phone;
    QString m_email;
    QString m_dateOfBirth;
    std::optional<QString> m_gender;
    std::optional<QString> m_bloodType;
    QString m_address;
    QString m_medicalHistory;
    QString m_allergies;
    QString m_notes;
    PatientEditor::Values m_opened;
    bool m_nameMissing = false;
    bool m_dateOfBirthInvalid = false;
    bool m_phoneNotForWhatsApp = false;
    PatientEntry m_duplicate;
};
