#pragma once

#include "data/Prescription.h"
#include "ui/common/RecordListModel.h"

#include <QQmlEngine>

// The prescriptions of the published state (see RecordListModel); a card's texts
// are made only for the rows a view shows.
class PrescriptionListModel : public RecordListModel<Prescription> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by PrescriptionsController")

public:
    enum Role { PrescriptionRole = Qt::UserRole };

    using RecordListModel::RecordListModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
