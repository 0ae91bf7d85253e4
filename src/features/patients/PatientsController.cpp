#include "features/patients/PatientsController.h"

#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "data/RecordId.h"

#include <QCoroFuture>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>

namespace {

// The thread where rows become records, off the interface thread. One thread:
// reads finish in the order they were asked (one database thread), and so do
// their conversions, so quick successive searches publish their lists in that
// order too.
QThreadPool& listThread() {
    static QThreadPool* pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(1);
        return threads;
    }();
    return *pool;
}

// Long lists are converted in slices on every core; the first failing row fails
// the whole list.
QList<Patient> toPatients(const QList<Row>& rows) {
    constexpr qsizetype kSlice = 4096;
    QList<Patient> patients(rows.size());
    Patient* converted = patients.data();
    QList<qsizetype> sliceStarts;
    for (qsizetype start = 0; start < rows.size(); start += kSlice)
        sliceStarts.append(start);
    QtConcurrent::blockingMap(sliceStarts, [&rows, converted](qsizetype start) {
        const qsizetype end = std::min(start + kSlice, rows.size());
        for (qsizetype i = start; i < end; ++i)
            converted[i] = Patient::fromRow(rows.at(i));
    });
    return patients;
}

QString failureText(const std::exception& error) { return QString::fromUtf8(error.what()); }

} // namespace

PatientsController::PatientsController(QObject* parent) : PatientsController(DatabaseService::instance(), parent) {}

PatientsController::PatientsController(DatabaseService& database, QObject* parent)
    : QObject(parent), m_database(database), m_model(this) {}

PatientsController::~PatientsController() { PatientListModel::releaseElsewhere(std::move(m_state.patients)); }

void PatientsController::publish(PatientsState::Changes changes) {
    if (m_closed)
        return;
    const bool listGiven = changes.patients.has_value();
    PatientsState next = m_state.copyWith(std::move(changes));
    const bool listChanged = !(next.patients == m_state.patients);
    // Equal lists share one copy, so later comparisons take no time.
    if (!listChanged)
        next.patients = m_state.patients;
    if (m_published && next == m_state)
        return;
    m_published = true;
    QList<Patient> replaced = std::exchange(m_state.patients, {});
    m_state = std::move(next);
    if (listChanged)
        m_model.resetPatients(m_state.patients);
    PatientListModel::releaseElsewhere(std::move(replaced));
    m_listLoaded = m_listLoaded || listGiven;
    emit stateChanged();
}

QCoro::Task<> PatientsController::loadPatients(std::optional<QString> search) {
    QPointer<PatientsController> self(this);
    const QString query = search.value_or(m_state.searchQuery);
    publish({.isLoading = true, .searchQuery = query});
    try {
        // Its own statement: the rows' future is not held across the wait, so the
        // rows are freed where they were converted, not on the interface thread.
        QFuture<QList<Patient>> converting = m_database.patients().queryPatients(query).then(
            &listThread(), [](const QList<Row>& rows) { return toPatients(rows); });
        QList<Patient> patients = co_await converting;
        if (!self)
            co_return;
        publish({.isLoading = false, .patients = std::move(patients)});
    } catch (const std::exception& error) {
        if (self)
            publish({.isLoading = false, .errorMessage = failureText(error)});
    }
}

QCoro::Task<> PatientsController::searchPatients(QString text) {
    QPointer<PatientsController> self(this);
    publish({.searchQuery = text});
    if (self)
        co_await loadPatients(std::move(text));
}

QCoro::Task<> PatientsController::addPatient(NewPatient values) {
    return changeThenReload(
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

QCoro::Task<> PatientsController::updatePatient(Patient patient) {
    return changeThenReload(
        [this, patient = std::move(patient)] {
            Patient::Changes stamp;
            stamp.updatedAt = Clock::nowTimestamp();
            const Patient edited = patient.copyWith(stamp);
            return m_database.patients().updatePatientRow(edited.id(), edited.toRow());
        },
        QStringLiteral("Patient updated successfully"), QStringLiteral("Failed to update patient: "));
}

QCoro::Task<> PatientsController::deletePatient(QString id) {
    return changeThenReload([this, id = std::move(id)] { return m_database.patients().deletePatientWithRecords(id); },
                            QStringLiteral("Patient deleted"), QStringLiteral("Failed to delete patient: "));
}

template <typename Start>
QCoro::Task<> PatientsController::changeThenReload(Start start, QString successMessage, QString failurePrefix) {
    QPointer<PatientsController> self(this);
    try {
        co_await start();
        if (!self)
            co_return;
        publish({.successMessage = std::move(successMessage)});
    } catch (const std::exception& error) {
        if (self)
            publish({.errorMessage = failurePrefix + failureText(error)});
        co_return;
    }
    if (self)
        co_await loadPatients();
}
