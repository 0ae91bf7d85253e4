#pragma once

#include "features/patients/PatientListModel.h"
#include "ui/common/RecordList.h"

#include <QQmlEngine>

// The patient register of the patients page: the patients matching the search,
// newest first, read again whenever the register changes. A search's answer that
// comes after a newer search's is dropped.
class PatientsController : public RecordList<PatientListModel> {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY searchQueryChanged)
    Q_PROPERTY(PatientListModel* patients READ patients CONSTANT)

public:
    // On the application's store.
    explicit PatientsController(QObject* parent = nullptr);
    explicit PatientsController(DatabaseService& store, QObject* parent = nullptr);

    QString searchQuery() const { return m_searchQuery; }
    PatientListModel* patients() { return &records(); }

    // Reads the patients that `text` finds (every patient when empty).
    QCoro::Task<> search(QString text);
    // Deletes the patient with the prescriptions and appointments.
    QCoro::Task<> deletePatient(QString id);

    Q_INVOKABLE void searchFor(const QString& text) { search(text); }
    Q_INVOKABLE void remove(const QString& id) { deletePatient(id); }

signals:
    void searchQueryChanged();

protected:
    QFuture<Records<Patient>> query(ListWindow window) override;
    QFuture<qsizetype> queryCount() override;

private:
    QString m_searchQuery;
};
