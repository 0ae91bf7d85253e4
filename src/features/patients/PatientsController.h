#pragma once

#include "features/patients/PatientListModel.h"
#include "features/patients/PatientsState.h"
#include "core/StateHolder.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <optional>

class DatabaseService;

// The state holder of the patients feature: one immutable PatientsState, published
// through the properties below and `stateChanged`, and the operations of the page.
// Each operation does its database work on the database thread, publishes its
// message and reloads; the list rows are read and converted off the interface
// thread. A list that cannot be read keeps the old one and sets `loadError`; rows
// that are not valid patients are left out and counted in the error message.
// Once closed (or destroyed) the controller publishes nothing more, while
// database work already started stands.
class PatientsController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY stateChanged)
    Q_PROPERTY(int patientCount READ patientCount NOTIFY stateChanged)
    // The messages of the current state; empty when none.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    Q_PROPERTY(QString successMessage READ successMessage NOTIFY stateChanged)
    // True once a read has published its list.
    Q_PROPERTY(bool listLoaded READ listLoaded NOTIFY stateChanged)
    // Why the list could not be read; empty once a read succeeds.
    Q_PROPERTY(QString loadError READ loadError NOTIFY stateChanged)
    Q_PROPERTY(PatientListModel* patients READ patientsModel CONSTANT)

public:
    // The ten values of a new patient, texts already trimmed by the form.
    struct NewPatient {
        QString name;
        QString phone;
        QString email;
        QString dateOfBirth;
        std::optional<QString> gender;
        std::optional<QString> bloodType;
        QString address;
        QString medicalHistory;
        QString allergies;
        QString notes;
    };

    // On the application's database.
    explicit PatientsController(QObject* parent = nullptr);
    explicit PatientsController(DatabaseService& database, QObject* parent = nullptr);
    ~PatientsController() override;

    const PatientsState& state() const { return m_holder.state(); }

    // Each completes when its last state is published (after the reload).
    QCoro::Task<> loadPatients(std::optional<QString> search = std::nullopt);
    QCoro::Task<> searchPatients(QString text);
    // The form's saves: a failure is returned ("Failed to add patient: " and the reason)
    // rather than published, for the form to show while it keeps the values; none once
    // stored and reloaded.
    QCoro::Task<std::optional<QString>> addPatient(NewPatient values);
    QCoro::Task<std::optional<QString>> updatePatient(Patient patient);
    QCoro::Task<> deletePatient(QString id);
    // The latest registered patient whose name reads as `name` does (PatientSearch::fold,
    // the spaces between words aside) and whose phone has the digits of `phone` (none
    // and empty alike): a new patient with these values may be that one again. None
    // when there is no such patient; throws when the patients cannot be read. Read on
    // the database thread and compared off the interface thread; publishes nothing.
    QCoro::Task<std::optional<Patient>> findDuplicate(QString name, QString phone);

    // Entry points for screens, which start an operation without waiting for it.
    Q_INVOKABLE void load() { loadPatients(); }
    Q_INVOKABLE void search(const QString& text) { searchPatients(text); }
    Q_INVOKABLE void remove(const QString& id) { deletePatient(id); }
    // Nothing is published from here on.
    Q_INVOKABLE void close() { m_holder.close(); }

    bool isLoading() const { return state().isLoading; }
    QString searchQuery() const { return state().searchQuery; }
    int patientCount() const { return int(state().patients.size()); }
    QString errorMessage() const { return state().errorMessage.value_or(QString()); }
    QString successMessage() const { return state().successMessage.value_or(QString()); }
    bool listLoaded() const { return m_listLoaded; }
    QString loadError() const { return state().loadError; }
    PatientListModel* patientsModel() { return &m_model; }

signals:
    void stateChanged();

private:
    void publish(PatientsState::Changes changes);
    void show(PatientsState replaced);
    template <typename Start>
    QCoro::Task<std::optional<QString>> saveThenReload(Start start, QString successMessage, QString failurePrefix);

    DatabaseService& m_database;
    PatientListModel m_model;
    StateHolder<PatientsState> m_holder;
    bool m_listLoaded = false;
};
