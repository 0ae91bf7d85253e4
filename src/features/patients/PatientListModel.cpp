#include "features/patients/PatientListModel.h"

#include "features/patients/PatientEntry.h"

#include <QThreadPool>

PatientListModel::~PatientListModel() { releaseElsewhere(std::move(m_patients)); }

void PatientListModel::releaseElsewhere(QList<Patient> patients) {
    QThreadPool::globalInstance()->start([patients = std::move(patients)] {});
}

void PatientListModel::resetPatients(const QList<Patient>& patients) {
    beginResetModel();
    m_patients = patients;
    endResetModel();
}

int PatientListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_patients.size());
}

QVariant PatientListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Patient& patient = m_patients.at(index.row());
    switch (role) {
    case NameRole:
        return patient.name();
    case PatientRole:
        return QVariant::fromValue(PatientEntry(patient));
    default:
        return {};
    }
}

QHash<int, QByteArray> PatientListModel::roleNames() const {
    return {{NameRole, "name"}, {PatientRole, "patient"}};
}
