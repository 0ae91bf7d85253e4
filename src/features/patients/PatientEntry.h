#pragma once

#include "data/Patient.h"
#include "i18n/Language.h"
#include "ui/common/ShownText.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

// One patient as the patients screens show it: the record itself and the texts
// derived from it, each a bounded prefix of the stored one (ShownText). A
// default-constructed entry holds no patient (a new-patient form).
class PatientEntry {
    Q_GADGET
    QML_VALUE_TYPE(patientEntry)

    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString initials READ initials CONSTANT)
    // The phone text; empty when none.
    Q_PROPERTY(QString phone READ phone CONSTANT)
    // True when the phone is not none, even when it is empty.
    Q_PROPERTY(bool hasPhone READ hasPhone CONSTANT)
    Q_PROPERTY(QString gender READ gender CONSTANT)
    Q_PROPERTY(bool hasGender READ hasGender CONSTANT)
    // "34 yrs", "8 months" or "8 شهور" in the language of the moment; empty without a
    // readable date of birth.
    Q_PROPERTY(QString ageLabel READ ageLabel CONSTANT)
    // The rows of each details section: {label, value} maps, in table order, only
    // for values that are neither none nor empty.
    Q_PROPERTY(QVariantList personalDetails READ personalDetails CONSTANT)
    Q_PROPERTY(QVariantList medicalDetails READ medicalDetails CONSTANT)
    // The name, and the phone in brackets after it when there is one, each kept in its
    // own direction inside a text of either language: what tells two namesakes apart.
    Q_PROPERTY(QString nameAndPhone READ nameAndPhone CONSTANT)
    // The day the patient was registered, "yyyy-MM-dd".
    Q_PROPERTY(QString registeredOn READ registeredOn CONSTANT)
    // The body of the delete confirmation, the same Arabic text in both languages,
    // with the phone after the quoted name.
    Q_PROPERTY(QString deleteQuestion READ deleteQuestion CONSTANT)

public:
    PatientEntry() = default;
    explicit PatientEntry(Patient patient) : m_patient(std::move(patient)), m_valid(true) {}

    bool isValid() const { return m_valid; }
    const Patient& patient() const { return m_patient; }

    QString id() const { return m_patient.id(); }
    QString name() const { return ShownText::line(m_patient.name()); }
    QString initials() const;
    QString phone() const { return ShownText::line(m_patient.phone().value_or(QString())); }
    bool hasPhone() const { return m_patient.phone().has_value(); }
    QString gender() const { return ShownText::line(m_patient.gender().value_or(QString())); }
    bool hasGender() const { return m_patient.gender().has_value(); }
    QString ageLabel() const { return m_patient.ageLabel(Language::isArabic()).value_or(QString()); }
    QVariantList personalDetails() const;
    QVariantList medicalDetails() const;
    QString nameAndPhone() const;
    QString registeredOn() const;
    QString deleteQuestion() const;
    // What a screen reader says for the patient's row: the name, the phone and the
    // age, those there are, in one sentence.
    Q_INVOKABLE QString spokenSummary(bool arabic) const;

    bool operator==(const PatientEntry&) const = default;

private:
    // " (0100 555 1234)", the digits kept in their order in an Arabic text; empty
    // without a phone.
    QString phoneInBrackets() const;

    Patient m_patient;
    bool m_valid = false;
};
