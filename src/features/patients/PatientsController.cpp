#include "features/patients/PatientsController.h"

#include "core/AppError.h"
#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "data/PatientSearch.h"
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

// The patients of a read, and how many of its rows could not become a patient.
struct ConvertedList {
    QList<Patient> patients;
    qsizetype skipped = 0;
};

// Long lists are converted in slices on every core. A row that is not a valid
// patient is left out and counted: one damaged record must not hide the others.
ConvertedList toPatients(const QList<Row>& rows) {
    constexpr qsizetype kSlice = 4096;
    struct Slice {
        qsizetype start = 0;
        qsizetype kept = 0;
    };
    QList<Patient> patients(rows.size());
    Patient* converted = patients.data();
    QList<Slice> slices;
    for (qsizetype start = 0; start < rows.size(); start += kSlice)
        slices.append(Slice{.start = start});
    // Each slice packs its good rows at its own start and counts them.
    QtConcurrent::blockingMap(slices, [&rows, converted](Slice& slice) {
        const qsizetype end = std::min(slice.start + kSlice, rows.size());
        Patient* next = converted + slice.start;
        for (qsizetype i = slice.start; i < end; ++i) {
            try {
                *next = Patient::fromRow(rows.at(i));
                ++next;
            } catch (const std::exception&) {
                // Left out; the slice's count of kept rows tells how many.
            }
        }
        slice.kept = next - (converted + slice.start);
    });
    // Only when rows were left out: close the gaps they left between the slices.
    qsizetype kept = 0;
    for (const Slice& slice : std::as_const(slices)) {
        if (kept != slice.start)
            std::move(converted + slice.start, converted + slice.start + slice.kept, converted + kept);
        kept += slice.kept;
    }
    const qsizetype skipped = rows.size() - kept;
    if (skipped > 0)
        patients.resize(kept);
    return {std::move(patients), skipped};
}

QString skippedText(qsizetype skipped) {
    return skipped == 1 ? QStringLiteral("1 patient record could not be read")
                        : QStringLiteral("%1 patient records could not be read").arg(skipped);
}

QString failureText(const std::exception& error) { return QString::fromUtf8(error.what()); }

// A name as the search reads it, whatever the spaces between its words.
QString nameKey(QStringView name) { return PatientSearch::fold(name).simplified(); }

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
        QFuture<ConvertedList> converting = m_database.patients().queryPatients(query).then(
            &listThread(), [](const QList<Row>& rows) { return toPatients(rows); });
        ConvertedList list = co_await converting;
        if (!self)
            co_return;
        // Not one row could be read: that is an unreadable list, not an empty one.
        if (list.patients.isEmpty() && list.skipped > 0)
            throw AppError(skippedText(list.skipped));
        std::optional<QString> skipped;
        if (list.skipped > 0)
            skipped = skippedText(list.skipped);
        publish({.isLoading = false, .patients = std::move(list.patients), .errorMessage = std::move(skipped),
                 .loadError = QString()});
    } catch (const std::exception& error) {
        if (self) {
            const QString text = failureText(error);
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

QCoro::Task<std::optional<Patient>> PatientsController::findDuplicate(QString name, QString phone) {
    // The search for the name finds every patient of that name, and a few more that
    // the exact comparison then leaves out.
    QFuture<std::optional<Patient>> finding = m_database.patients().queryPatients(name).then(
        &listThread(), [key = nameKey(name), digits = PatientSearch::digits(phone)](const QList<Row>& rows) {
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
