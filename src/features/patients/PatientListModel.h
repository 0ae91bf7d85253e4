#pragma once

#include "data/Patient.h"

#include <QAbstractListModel>
#include <QList>
#include <QQmlEngine>

// The patients of the published state, for a ListView that stays virtual at any
// length: the model shares the state's list and builds an entry only for the rows
// a view asks for. Only its controller replaces the list.
class PatientListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by PatientsController")

public:
    enum Role { NameRole = Qt::DisplayRole, PatientRole = Qt::UserRole };

    using QAbstractListModel::QAbstractListModel;
    ~PatientListModel() override;

    // Drops `patients` on a thread of the pool: a long list holds a million
    // strings, and freeing them would stall the interface thread.
    static void releaseElsewhere(QList<Patient> patients);

    // Shows `patients` from now on (a reset of every view).
    void resetPatients(const QList<Patient>& patients);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Patient> m_patients;
};
