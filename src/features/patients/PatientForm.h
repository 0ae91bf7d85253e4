#pragma once

#include "features/patients/PatientEntry.h"
#include "features/patients/PatientsController.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

#include <optional>

// The contents of the patient form and its save rule. Given a patient it edits
// that patient, otherwise it adds a new one. Saving checks the name, trims every
// text and starts the controller's operation without waiting for it.
class PatientForm : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(PatientsController* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(PatientEntry patient READ patient WRITE setPatient NOTIFY patientChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY patientChanged)

    Q_PROPERTY(QString name MEMBER m_name NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone MEMBER m_phone NOTIFY fieldsChanged)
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

    // Set by a save whose trimmed name is empty.
    Q_PROPERTY(bool nameMissing READ nameMissing NOTIFY nameMissingChanged)
    // Set by a save whose date of birth is neither empty nor a date between the limits.
    Q_PROPERTY(bool dateOfBirthInvalid READ dateOfBirthInvalid NOTIFY dateOfBirthInvalidChanged)

    // Limits of the date of birth: 1 January 1900 to today; an empty field's picker
    // opens 25 × 365 days before today.
    Q_PROPERTY(QDate birthDateFirst READ birthDateFirst CONSTANT)
    Q_PROPERTY(QDate birthDateLast READ birthDateLast CONSTANT)
    Q_PROPERTY(QDate birthDateInitial READ birthDateInitial CONSTANT)

public:
    static const QStringList& genderOptions();
    static const QStringList& bloodTypeOptions();

    explicit PatientForm(QObject* parent = nullptr);

    PatientsController* controller() const { return m_controller; }
    void setController(PatientsController* controller);
    const PatientEntry& patient() const { return m_patient; }
    void setPatient(const PatientEntry& patient);
    bool editing() const { return m_patient.isValid(); }

    QStringList genderChoices() const { return withStored(genderOptions(), m_patient.patient().gender()); }
    int genderIndex() const { return indexIn(genderChoices(), m_gender); }
    QStringList bloodTypeChoices() const { return withStored(bloodTypeOptions(), m_patient.patient().bloodType()); }
    int bloodTypeIndex() const { return indexIn(bloodTypeChoices(), m_bloodType); }
    bool nameMissing() const { return m_nameMissing; }
    bool dateOfBirthInvalid() const { return m_dateOfBirthInvalid; }
    QDate birthDateFirst() const;
    QDate birthDateLast() const;
    QDate birthDateInitial() const;

    Q_INVOKABLE void chooseGender(int index);
    Q_INVOKABLE void chooseBloodType(int index);

    // Returns false (and sets nameMissing or dateOfBirthInvalid) when the trimmed name
    // is empty or the date of birth is not a date; otherwise starts the add or the
    // update, the date stored as "yyyy-MM-dd" in Latin digits, and returns true so the
    // dialog can close.
    Q_INVOKABLE bool save();

signals:
    void controllerChanged();
    void patientChanged();
    void fieldsChanged();
    void nameMissingChanged();
    void dateOfBirthInvalidChanged();

private:
    static QStringList withStored(const QStringList& options, const std::optional<QString>& stored);
    static int indexIn(const QStringList& choices, const std::optional<QString>& value);
    void choose(std::optional<QString>& selection, const QStringList& choices, int index);
    void setNameMissing(bool missing);
    void setDateOfBirthInvalid(bool invalid);

    QPointer<PatientsController> m_controller;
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
    bool m_nameMissing = false;
    bool m_dateOfBirthInvalid = false;
};
