/*
 * Serves each row as one PrescriptionEntry, built anew on every request, which decodes the
 * medications; another role or an index without a record gives an empty variant.
 */
#include "features/prescriptions/PrescriptionListModel.h"

#include "features/prescriptions/PrescriptionEntry.h"

QVariant PrescriptionListModel::data(const QModelIndex& index, int role) const {
    const Prescription* prescription = recordAt(index);
    if (!prescription || role != PrescriptionRole)
        return {};
    return QVariant::fromValue(PrescriptionEntry(*prescription));
}

QHash<int, QByteArray> PrescriptionListModel::roleNames() const { return {{PrescriptionRole, "prescription"}}; }
