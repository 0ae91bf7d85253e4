/*
 * Feeds the list base class with the reads of the patient table, both filtered by one search text,
 * and routes searches and deletions through its load and change.
 */
#include "features/patients/PatientsController.h"

PatientsController::PatientsController(QObject* parent) : PatientsController(DatabaseService::instance(), parent) {}

PatientsController::PatientsController(DatabaseService& store, QObject* parent)
    : RecordList(store, DatabaseService::Table::Patients, QStringLiteral("patient"), parent) {}

QCoro::Task<> PatientsController::search(QString text) {
    if (text != m_searchQuery) {
        // Stored before the load below, because both reads take the text from this member.
        m_searchQuery = text;
        queryChanged();
        emit searchQueryChanged();
    }
    // An unchanged text still loads, so repeating a search asks for the patients again.
    return load();
}

QFuture<Records<Patient>> PatientsController::query(ListWindow window) {
    return store().patients().queryPatients(m_searchQuery, window);
}

QFuture<qsizetype> PatientsController::queryCount() { return store().patients().countPatients(m_searchQuery); }

QCoro::Task<> PatientsController::deletePatient(QString id) {
    return change(store().patients().deletePatientWithRecords(id), QStringLiteral("Patient deleted"),
                  QStringLiteral("Failed to delete patient: "));
}
