#pragma once

#include "data/DatabaseService.h"
#include "data/Patient.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// The patient form's writes. Each stores through the clinic store (the pages follow
// its `changed`), says so on the message bar, and hands a failure back to the form
// ("Failed to add patient: " and the reason), which shows it beside the values it
// keeps.
class PatientEditor {
public:
    // The ten values the form edits, texts already trimmed by the form.
    struct Values {
        QString name;
        QString phone;
        QString email;
        QString dateOfBirth;
        std::optional<QString> gender;
        std::optional<QString> bloodType;
        QString address;
        QString medicalHistory;
        QString allergies;
        QString notes;
        bool operator==(const Values&) const = default;
    };

    explicit PatientEditor(DatabaseService& store) : m_store(store) {}

    // None once stored; otherwise why not.
    QCoro::Task<std::optional<QString>> add(Values values) const;
    // `stored` with every value replaced by `values` (a cleared choice is none); its
    // id and creation time stay, and it is stamped here.
    QCoro::Task<std::optional<QString>> update(const Patient& stored, Values values) const;
    // The latest registered patient whose name reads as `name` does (PatientSearch::fold,
    // the spaces between words aside) and whose phone has the digits of `phone` (none
    // and empty alike): a new patient with these values may be that one again. None
    // when there is no such patient; throws when the patients cannot be read.
    QCoro::Task<std::optional<Patient>> findDuplicate(QString name, QString phone) const;

private:
    DatabaseService& m_store;
};
