#pragma once

#include <QString>

// A patient as a form's patient field offers it: enough to choose and to tell two
// patients of one name apart.
struct PatientChoice {
    QString id;
    QString name;
    QString phone;

    bool operator==(const PatientChoice&) const = default;
};
