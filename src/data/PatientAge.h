#pragma once

#include <QDate>
#include <QString>

#include <optional>

// An age as a clinic writes it: in days in the first month, in months under two
// years, in whole years after. A month or a year is complete on the day of the
// month of the birth (a child born on the 31st is one month old on the 1st of the
// month after next when the next has no 31st).
class PatientAge {
public:
    enum class Unit { Days, Months, Years };

    // None when `born` is after `day` or either date is invalid.
    static std::optional<PatientAge> between(const QDate& born, const QDate& day);

    int count() const { return m_count; }
    Unit unit() const { return m_unit; }

    // "12 days", "8 months", "34 yrs".
    QString english() const;
    // "12 يومًا", "8 شهور", "34 سنة": the Arabic noun agrees with its number.
    QString arabic() const;

private:
    PatientAge(int count, Unit unit) : m_count(count), m_unit(unit) {}

    int m_count;
    Unit m_unit;
};
