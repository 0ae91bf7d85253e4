#include "features/prescriptions/PrescriptionsController.h"

#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "data/RecordId.h"
#include "data/RowConversion.h"
#include "features/prescriptions/MedicineCatalog.h"

#include <QCoroFuture>
#include <QPointer>
#include <QtConcurrent>

namespace {

// The current time, after every creation time given before: two prescriptions
// written within one millisecond (the clock's step) still come back newest first.
LocalTimestamp nextCreationTime() {
    static LocalTimestamp last;
    LocalTimestamp now = Clock::nowTimestamp();
    if (last.isValid() && now <= last)
        now = LocalTimestamp(last.date(), last.microsecondOfDay() + 1);
    last = now;
    return now;
}

} // namespace

PrescriptionsController::PrescriptionsController(QObject* parent)
    : PrescriptionsController(DatabaseService::instance(), MedicineCatalog::shippedPath(), parent) {}

PrescriptionsController::PrescriptionsController(DatabaseService& database, QString catalogPath, QObject* parent)
    : QObject(parent), m_database(database), m_catalogPath(std::move(catalogPath)), m_model(this),
      m_holder(this, [this](PrescriptionsState replaced) { show(std::move(replaced)); }) {
    loadPrescriptions();
    loadMedicines();
}

PrescriptionsController::~PrescriptionsController() {
    PrescriptionListModel::releaseElsewhere(m_holder.release().prescriptions);
}

void PrescriptionsController::publish(PrescriptionsState::Changes changes) {
    // A list always comes with the end of a load, which is published.
    if (changes.prescriptions && !m_holder.isClosed())
        m_listLoaded = true;
    m_holder.publish(std::move(changes));
}

void PrescriptionsController::show(PrescriptionsState replaced) {
    m_model.replace(state().prescriptions, std::move(replaced.prescriptions));
    emit stateChanged();
}

QCoro::Task<> PrescriptionsController::loadPrescriptions() {
    QPointer<PrescriptionsController> self(this);
    const quint64 load = m_holder.startLoad();
    publish({.isLoading = true});
    try {
        QFuture<RowConversion::Converted<Prescription>> converting =
            RowConversion::convert(m_database.prescriptions().queryPrescriptions(), state().prescriptions);
        RowConversion::Converted<Prescription> list = co_await converting;
        if (!self || !m_holder.takeAnswer(load))
            co_return;
        std::optional<QString> skipped = list.skippedMessage(QStringLiteral("prescription"));
        publish({.isLoading = false, .prescriptions = std::move(list.records), .errorMessage = std::move(skipped),
                 .loadError = QString()});
    } catch (const std::exception& error) {
        if (self && m_holder.takeAnswer(load)) {
            const QString text = StateHolder<PrescriptionsState>::failureText(error);
            publish({.isLoading = false, .errorMessage = text, .loadError = text});
        }
    }
}

QCoro::Task<> PrescriptionsController::loadMedicines() {
    QPointer<PrescriptionsController> self(this);
    QList<Medicine> medicines;
    try {
        // Its own statement: g++ 12 frees a lambda's captures twice when the lambda is
        // a temporary of a co_await expression.
        QFuture<QList<Medicine>> reading =
            QtConcurrent::run([path = m_catalogPath] { return MedicineCatalog::read(path); });
        medicines = co_await reading;
    } catch (const std::exception&) {
        // An unreadable catalog only means no suggestions.
    }
    if (self)
        publish({.medicines = std::move(medicines)});
}

QCoro::Task<std::optional<QString>> PrescriptionsController::createPrescription(QString diagnosis,
                                                                                QList<Medication> medications,
                                                                                QString notes, QString patientId,
                                                                                QString patientName) {
    return m_holder.saveThenReload(
        [this, prescription = Prescription({
                   .id = newRecordId(),
                   .patientId = std::move(patientId),
                   .patientName = std::move(patientName),
                   .diagnosis = std::move(diagnosis),
                   .medications = std::move(medications),
                   .notes = std::move(notes),
                   .createdAt = nextCreationTime(),
               })] { return m_database.prescriptions().insertPrescriptionRow(prescription.toRow()); },
        QStringLiteral("Prescription created successfully"), QStringLiteral("Failed to create prescription: "),
        [this] { return loadPrescriptions(); });
}

QCoro::Task<> PrescriptionsController::deletePrescription(QString id) {
    return m_holder.changeThenReload(
        [this, id = std::move(id)] { return m_database.prescriptions().deletePrescriptionRow(id); },
        QStringLiteral("Prescription deleted"), QStringLiteral("Failed to delete prescription: "),
        [this] { return loadPrescriptions(); });
}
