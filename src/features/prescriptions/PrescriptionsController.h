#pragma once

#include "features/prescriptions/PrescriptionListModel.h"
#include "ui/common/RecordList.h"

#include <QQmlEngine>

// The written prescriptions of the prescriptions page, newest first, read again
// whenever they or the register change (a card shows the patient's current name).
class PrescriptionsController : public RecordList<PrescriptionListModel> {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(PrescriptionListModel* prescriptions READ prescriptions CONSTANT)

public:
    // On the application's store.
    explicit PrescriptionsController(QObject* parent = nullptr);
    explicit PrescriptionsController(DatabaseService& store, QObject* parent = nullptr);

    PrescriptionListModel* prescriptions() { return &records(); }

    QCoro::Task<> deletePrescription(QString id);
    Q_INVOKABLE void remove(const QString& id) { deletePrescription(id); }

protected:
    QFuture<Records<Prescription>> query(ListWindow window) override;
    QFuture<qsizetype> queryCount() override;
};
