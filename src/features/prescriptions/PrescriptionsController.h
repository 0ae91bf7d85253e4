#pragma once

#include "core/StateHolder.h"
#include "features/prescriptions/PrescriptionListModel.h"
#include "features/prescriptions/PrescriptionsState.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

class DatabaseService;

// The state holder of the prescriptions feature: one immutable PrescriptionsState,
// published through the properties below and `stateChanged`. Construction starts
// reading the prescriptions and the medicine catalog; either may finish first, each
// publication taking the state current at that moment. Rows become prescriptions off
// the interface thread. A catalog that cannot be read is empty, without a message.
// Once closed (or destroyed) the controller publishes nothing more, while database
// work already started stands.
class PrescriptionsController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(int prescriptionCount READ prescriptionCount NOTIFY stateChanged)
    // The messages of the current state; empty when none.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    Q_PROPERTY(QString successMessage READ successMessage NOTIFY stateChanged)
    // True once a read has published its list.
    Q_PROPERTY(bool listLoaded READ listLoaded NOTIFY stateChanged)
    // Why the list could not be read; empty once a read succeeds.
    Q_PROPERTY(QString loadError READ loadError NOTIFY stateChanged)
    Q_PROPERTY(PrescriptionListModel* prescriptions READ prescriptionsModel CONSTANT)

public:
    // On the application's database and the shipped catalog.
    explicit PrescriptionsController(QObject* parent = nullptr);
    PrescriptionsController(DatabaseService& database, QString catalogPath, QObject* parent = nullptr);
    ~PrescriptionsController() override;

    const PrescriptionsState& state() const { return m_holder.state(); }

    // Each completes when its last state is published (after the reload).
    QCoro::Task<> loadPrescriptions();
    QCoro::Task<> loadMedicines();
    // The form's save: a failure is returned ("Failed to create prescription: " and the
    // reason) rather than published, for the form to show; none once stored and reloaded.
    QCoro::Task<std::optional<QString>> createPrescription(QString diagnosis, QList<Medication> medications,
                                                           QString notes, QString patientId, QString patientName);
    QCoro::Task<> deletePrescription(QString id);

    // Entry points for screens, which start an operation without waiting for it.
    Q_INVOKABLE void remove(const QString& id) { deletePrescription(id); }
    // Nothing is published from here on.
    Q_INVOKABLE void close() { m_holder.close(); }

    bool isLoading() const { return state().isLoading; }
    int prescriptionCount() const { return int(state().prescriptions.size()); }
    QString errorMessage() const { return state().errorMessage.value_or(QString()); }
    QString successMessage() const { return state().successMessage.value_or(QString()); }
    bool listLoaded() const { return m_listLoaded; }
    QString loadError() const { return state().loadError; }
    PrescriptionListModel* prescriptionsModel() { return &m_model; }

signals:
    void stateChanged();

private:
    void publish(PrescriptionsState::Changes changes);
    void show(PrescriptionsState replaced);

    DatabaseService& m_database;
    QString m_catalogPath;
    PrescriptionListModel m_model;
    StateHolder<PrescriptionsState> m_holder;
    bool m_listLoaded = false;
};
