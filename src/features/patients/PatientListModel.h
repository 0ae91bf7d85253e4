/*
 * Offers each patient to QML in two roles: the bare name, and an entry with the whole record and
 * its derived texts.
 */
#pragma once

#include "data/Patient.h"
#include "ui/common/RecordListModel.h"

#include <QQmlEngine>

// The patients of the published state (see RecordListModel).
class PatientListModel : public RecordListModel<Patient> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by PatientsController")

public:
    // The name is the display role, which standard views read by default.
    enum Role { NameRole = Qt::DisplayRole, PatientRole = Qt::UserRole };

    using RecordListModel::RecordListModel;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
