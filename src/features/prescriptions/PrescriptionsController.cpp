/*
 * Ties the general record list to the prescriptions: it names the tables to follow, supplies the
 * windowed read and the count as futures, and passes a deletion to change() with its messages.
 */
#include "features/prescriptions/PrescriptionsController.h"

PrescriptionsController::PrescriptionsController(QObject* parent)
    : PrescriptionsController(DatabaseService::instance(), parent) {}

PrescriptionsController::PrescriptionsController(DatabaseService& store, QObject* parent)
    : RecordList(store, DatabaseService::Table::Prescriptions | DatabaseService::Table::Patients,
                 QStringLiteral("prescription"), parent) {}

QFuture<Records<Prescription>> PrescriptionsController::query(ListWindow window) {
    return store().prescriptions().queryPrescriptions(window);
}

QFuture<qsizetype> PrescriptionsController::queryCount() { return store().prescriptions().countPrescriptions(); }

// The deletion is issued during the call, not when the task is awaited, so remove() can drop the
// task.
QCoro::Task<> PrescriptionsController::deletePrescription(QString id) {
    return change(store().prescriptions().deletePrescriptionRow(id), QStringLiteral("Prescription deleted"),
                  QStringLiteral("Failed to delete prescription: "));
}
