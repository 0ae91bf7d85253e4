#pragma once

#include "data/LocalTimestamp.h"
#include "data/PatientAge.h"
#include "data/Row.h"

#include <QString>

#include <optional>

// A patient of the clinic (a row of table "patients").
class Patient {
public:
    struct Fields {
        QString id;
        QString name;
        std::optional<QString> phone;
        std::optional<QString> email;
        std::optional<QString> dateOfBirth; // "yyyy-MM-dd" or empty text
        std::optional<QString> gender;      // "ذكر" or "أنثى"
        std::optional<QString> bloodType;   // "A+", "A-", "B+", "B-", "AB+", "AB-", "O+", "O-"
        std::optional<QString> address;
        std::optional<QString> medicalHistory;
        std::optional<QString> allergies;
        std::optional<QString> notes;
        LocalTimestamp createdAt;
        LocalTimestamp updatedAt;
        bool operator==(const Fields&) const = default;
    };

    // The fields an edit may replace; a field left unset keeps its value.
    struct Changes {
        std::optional<QString> name;
        std::optional<QString> phone;
        std::optional<QString> email;
        std::optional<QString> dateOfBirth;
        std::optional<QString> gender;
        std::optional<QString> bloodType;
        std::optional<QString> address;
        std::optional<QString> medicalHistory;
        std::optional<QString> allergies;
        std::optional<QString> notes;
        std::optional<LocalTimestamp> updatedAt;
    };

    Patient() = default;
    explicit Patient(Fields fields) : m(std::move(fields)) {}

    // Throws AppError when a field holds a value of the wrong type or a timestamp
    // does not parse.
    static Patient fromRow(const Row& row);
    // The 13 columns of table "patients", in table order.
    Row toRow() const;

    // id and createdAt are always kept; nothing can be cleared to none.
    Patient copyWith(const Changes& changes) const;

    // The age on `day`; none without a readable date of birth or before the birth.
    std::optional<PatientAge> age(const QDate& day) const;
    // Today's age as the screens show it: "34 yrs" in both languages, a younger
    // child's in the words of the language ("8 months", "8 شهور").
    std::optional<QString> ageLabel(bool arabic = false) const;
    // One or two upper-cased initials of the name; "?" for an empty name.
    QString initials() const;

    const QString& id() const { return m.id; }
    const QString& name() const { return m.name; }
    const std::optional<QString>& phone() const { return m.phone; }
    const std::optional<QString>& email() const { return m.email; }
    const std::optional<QString>& dateOfBirth() const { return m.dateOfBirth; }
    const std::optional<QString>& gender() const { return m.gender; }
    const std::optional<QString>& bloodType() const { return m.bloodType; }
    const std::optional<QString>& address() const { return m.address; }
    const std::optional<QString>& medicalHistory() const { return m.medicalHistory; }
    const std::optional<QString>& allergies() const { return m.allergies; }
    const std::optional<QString>& notes() const { return m.notes; }
    const LocalTimestamp& createdAt() const { return m.createdAt; }
    const LocalTimestamp& updatedAt() const { return m.updatedAt; }

    bool operator==(const Patient&) const = default;

private:
    Fields m;
};

Q_DECLARE_TYPEINFO(Patient, Q_RELOCATABLE_TYPE);
