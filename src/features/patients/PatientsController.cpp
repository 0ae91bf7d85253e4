#include "features/patients/PatientsController.h"

#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "data/PatientSearch.h"
#include "data/RecordId.h"
#include "data/RowConversion.h"

#include <QCoroFuture>
#include <QPointer>

namespace {

// A name as the search reads it, whatever the spaces between its words.
QString nameKey(QStringView name) { return PatientSearch::fold(name).simplified(); }

} // namespace

PatientsController::PatientsController(QObject* parent) : PatientsController(DatabaseService::instance(), parent) {}

PatientsController::PatientsController(DatabaseService& database, QObject* parent)
    : QObject(parent), m_database(database), m_model(this),
      m_holder(this, [this](PatientsState replaced) { show(std::move(replaced)); }) {}

PatientsController::~PatientsController() { PatientListModel::releaseElsewhere(m_holder.release().patients); }

void PatientsController::publish(PatientsState::Changes changes) {
    // A list always comes with the end of a load, which is published.
    if (changes.patients && !m_holder.isClosed())
        m_listLoaded = true;
    m_holder.publish(std::move(changes));
}

void PatientsController::show(PatientsState replaced) {
    m_model.replace(state().patients, std::move(replaced.patients));
    emit stateChanged();
}

QCoro::Task<> PatientsController::loadPatients(std::optional<QString> search) {
    QPointer<PatientsController> self(this);
    const QString query = search.value_or(state().searchQuery);
    const quint64 load = m_holder.startLoad();
    publish({.isLoading = true, .searchQuery = query});
    try {
        // Its own statement: g++ 12 can destroy the temporaries of a co_await
        // expression twice.
        QFuture<RowConversion::Converted<Patient>> converting =
            RowConversion::convert(m_database.patients().queryPatients(query), state().patients);
        RowConversion::Converted<Patient> list = co_await converting;
        if (!self || !m_holder.takeAnswer(load))
            co_return;
        std::optional<QString> skipped = list.skippedMessage(QStringLiteral("patient"));
        publish({.isLoading = false, .patients = std::move(list.records), .errorMessage = std::move(skipped),
                 .loadError = QString()});
    } catch (const std::exception& error) {
        if (self && m_holder.takeAnswer(load)) {
            const QString text = StateHolder<PatientsState>::failureText(error);
            publish({.isLoading = false, .errorMessage = text, .loadError = text});
        }
    }
}

QCoro::Task<> PatientsController::searchPatients(QString text) {
    QPointer<PatientsController> self(this);
    publish({.searchQuery = text});
    if (self)
        co_await loadPatients(std::move(text));
}

QCoro::Task<std::optional<QString>> PatientsController::addPatient(NewPatient values) {
    return saveThenReload(
        [this, values = std::move(values)] {
            const LocalTimestamp now = Clock::nowTimestamp();
            const Patient patient({
                .id = newRecordId(),
                .name = values.name,
                .phone = values.phone,
                .email = values.email,
                .dateOfBirth = values.dateOfBirth,
                .gender = values.gender,
                .bloodType = values.bloodType,
                .address = values.address,
                .medicalHistory = values.medicalHistory,
                .allergies = values.allergies,
                .notes = values.notes,
                .createdAt = now,
                .updatedAt = now,
            });
            return m_database.patients().insertPatientRow(patient.toRow());
        },
        QStringLiteral("Patient added successfully"), QStringLiteral("Failed to add patient: "));
}

QCoro::Task<std::optional<QString>> PatientsController::updatePatient(Patient patient) {
    return saveThenReload(
        [this, patient = std::move(patient)] {
            Patient::Changes stamp;
            stamp.updatedAt = Clock::nowTimestamp();
            const Patient edited = patient.copyWith(stamp);
            return m_database.patients().updatePatientRow(edited.id(), edited.toRow());
        },
        QStringLiteral("Patient updated successfully"), QStringLiteral("Failed to update patient: "));
}

QCoro::Task<> PatientsController::deletePatient(QString id) {
    return m_holder.changeThenReload(
        [this, id = std::move(id)] { return m_database.patients().deletePatientWithRecords(id); },
        QStringLiteral("Patient deleted"), QStringLiteral("Failed to delete patient: "), [this] { return loadPatients(); });
}

QCoro::Task<std::optional<Patient>> PatientsController::findDuplicate(QString name, QString phone) {
    // The search for the name finds every patient of that name, and a few more that
    // the exact comparison then leaves out.
    QFuture<std::optional<Patient>> finding = m_database.patients().queryPatients(name).then(
        &RowConversion::thread(), [key = nameKey(name), digits = PatientSearch::digits(phone)](const QList<Row>& rows) {
            for (const Row& row : rows) {
                try {
                    Patient patient = Patient::fromRow(row);
                    if (nameKey(patient.name()) == key
                        && PatientSearch::digits(patient.phone().value_or(QString())) == digits)
                        return std::optional<Patient>(std::move(patient));
                } catch (const std::exception&) {
                    // A record that cannot be read is nobody to compare with.
                }
            }
            return std::optional<Patient>();
        });
    co_return co_await finding;
}

template <typename Start>
QCoro::Task<std::optional<QString>> PatientsController::saveThenReload(Start start, QString successMessage,
                                                                       QString failurePrefix) {
    return m_holder.saveThenReload(std::move(start), std::move(successMessage), std::move(failurePrefix),
                                   [this] { return loadPatients(); });
}
