#pragma once

#include "data/Row.h"

#include <QString>

#include <optional>

// One line of a prescription; stored inside the prescription's "medications"
// JSON text.
class Medication {
public:
    struct Fields {
        QString name;
        std::optional<QString> form;
        std::optional<QString> dosage;
        std::optional<QString> frequency;
        std::optional<QString> duration;
        std::optional<QString> instructions;
        bool operator==(const Fields&) const = default;
    };

    Medication() = default;
    explicit Medication(Fields fields) : m(std::move(fields)) {}

    // An absent or none name reads as empty text; other values must be text or none.
    static Medication fromRow(const Row& row);
    // Keys name, form, dosage, frequency, duration, instructions.
    Row toRow() const;

    const QString& name() const { return m.name; }
    const std::optional<QString>& form() const { return m.form; }
    const std::optional<QString>& dosage() const { return m.dosage; }
    const std::optional<QString>& frequency() const { return m.frequency; }
    const std::optional<QString>& duration() const { return m.duration; }
    const std::optional<QString>& instructions() const { return m.instructions; }

    bool operator==(const Medication&) const = default;

private:
    Fields m;
};

Q_DECLARE_TYPEINFO(Medication, Q_RELOCATABLE_TYPE);
