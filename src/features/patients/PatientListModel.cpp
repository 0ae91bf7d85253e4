/*
 * Answers a view's reads from the records; a row without a record or an unknown role gives an
 * empty variant.
 */
#include "features/patients/PatientListModel.h"

#include "features/patients/PatientEntry.h"

QVariant PatientListModel::data(const QModelIndex& index, int role) const {
    const Patient* patient = recordAt(index);
    if (!patient)
        return {};
    switch (role) {
    case NameRole:
        return patient->name();
    case PatientRole:
        // Wraps a copy of the record, so the entry does not point into the list.
        return QVariant::fromValue(PatientEntry(*patient));
    default:
        return {};
    }
}

QHash<int, QByteArray> PatientListModel::roleNames() const {
    return {{NameRole, "name"}, {PatientRole, "patient"}};
}
