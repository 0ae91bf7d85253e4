// The patient's chart in the details view, for a patient with 2,000 visits: from the
// call that starts its load (PatientChart completed, as QML completes it) to both of
// its first screens published, the patient's appointments and prescriptions, newest
// first (the counts that follow are not timed), against the floor of the store's
// statements for those two pages through bare SQLite, kept prepared (target: at most
// 2.0 times the floor).
//
// The generated data set stays as it is: its file is copied into a temporary folder
// and one patient with 2,000 appointments and 2,000 prescriptions (one to five
// medications each) is added to the copy through the program's repositories.
//
// TESSALORAN_BENCH_DOCUMENTS names the Documents folder of the generated data set
// (bench/run gives the smallest): TESSALORAN_BENCH_DOCUMENTS=... tessaloran_chart_bench
#include "data/Appointment.h"
#include "data/DatabaseService.h"
#include "data/Patient.h"
#include "data/Prescription.h"
#include "data/RecordId.h"
#include "features/patients/PatientChart.h"

#include "BenchDataSet.h"
#include "FirstScreen.h"
#include "FloorPairs.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdio>

namespace {

constexpr int kVisits = 2000;

// The data set's file written anew into `documents`, its pending writes included.
bool copyDataSet(const QString& from, const QString& documents) {
    const QString folder = QDir(documents).filePath(QStringLiteral("Tessaloran"));
    QDir().mkpath(folder);
    const QByteArray source = QDir(from).filePath(QStringLiteral("Tessaloran/tessaloran.db")).toUtf8();
    sqlite3* db = nullptr;
    bool copied = sqlite3_open_v2(source.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    if (copied) {
        const QByteArray target = QDir(folder).filePath(QStringLiteral("tessaloran.db")).toUtf8();
        sqlite3_stmt* vacuum = nullptr;
        copied = sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &vacuum, nullptr) == SQLITE_OK
                 && sqlite3_bind_text(vacuum, 1, target.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK
                 && sqlite3_step(vacuum) == SQLITE_DONE;
        sqlite3_finalize(vacuum);
    }
    if (!copied)
        std::fprintf(stderr, "Cannot copy %s: %s\n", source.constData(), db ? sqlite3_errmsg(db) : "");
    sqlite3_close(db);
    return copied;
}

// A patient seen every day for 2,000 days, a prescription at each visit, written as
// the forms write them, one record at a time; returns the patient's id.
QString addPatientWithVisits(DatabaseService& store) {
    static const std::array<const char*, 4> statuses = {"completed", "completed", "cancelled", "no_show"};
    static const std::array<const char*, 5> medicines = {"Paracetamol", "Amoxicillin", "أوغمنتين", "Omeprazole",
                                                         "Cetirizine"};
    const QString name = QStringLiteral("Samira Haddad");
    const QDate first(2020, 1, 1);
    const Patient patient({.id = newRecordId(),
                           .name = name,
                           .phone = QStringLiteral("01012345678"),
                           .allergies = QStringLiteral("Penicillin"),
                           .createdAt = LocalTimestamp(first, 9 * 3600'000'000LL),
                           .updatedAt = LocalTimestamp(first, 9 * 3600'000'000LL)});
    store.patients().insertPatientRow(patient.toRow()).waitForFinished();
    for (int visit = 0; visit < kVisits; ++visit) {
        const QDate day = first.addDays(visit);
        const int quarter = visit % 32;
        const LocalTimestamp booked(day.addDays(-7), (8 * 60 + 15 * quarter) * 60'000'000LL);
        const Appointment appointment({.id = newRecordId(),
                                       .patientId = patient.id(),
                                       .patientName = name,
                                       .date = day.toString(Qt::ISODate),
                                       .time = QStringLiteral("%1:%2")
                                                   .arg(8 + quarter / 4, 2, 10, QLatin1Char('0'))
                                                   .arg(15 * (quarter % 4), 2, 10, QLatin1Char('0')),
                                       .type = QStringLiteral("Follow-up"),
                                       .status = QString::fromLatin1(statuses[visit % statuses.size()]),
                                       .notes = visit % 5 == 0 ? std::optional(QStringLiteral("Review the blood pressure"))
                                                               : std::nullopt,
                                       .createdAt = booked});
        store.appointments().insertAppointmentRow(appointment.toRow()).waitForFinished();
        QList<Medication> medications;
        for (int m = 0; m <= visit % 5; ++m) {
            medications.append(Medication({.name = QString::fromUtf8(medicines[(visit + m) % medicines.size()]),
                                           .form = QStringLiteral("tablet"),
                                           .dosage = QStringLiteral("500 mg"),
                                           .frequency = QStringLiteral("twice daily"),
                                           .duration = QStringLiteral("7 days"),
                                           .instructions = QStringLiteral("بعد الأكل")}));
        }
        const Prescription prescription({.id = newRecordId(),
                                         .patientId = patient.id(),
                                         .patientName = name,
                                         .diagnosis = QStringLiteral("Hypertension"),
                                         .medications = medications,
                                         .createdAt = LocalTimestamp(day, (9 * 60 + 15 * quarter) * 60'000'000LL)});
        store.prescriptions().insertPrescriptionRow(prescription.toRow()).waitForFinished();
    }
    return patient.id();
}

// Its answer, or its failure, published.
bool published(ListController* list) { return list->hasLoaded() && !list->isLoading(); }

// The chart as the details view makes it, on the application's store: made untimed,
// timed from its start to both lists' answers published.
void chartOurs(benchmark::State& state, const QString& patientId) {
    for (auto _ : state) {
        state.PauseTiming();
        auto chart = std::make_unique<PatientChart>();
        chart->setProperty("patientId", patientId);
        QEventLoop loop;
        bool timing = true;
        const auto stopWhenBoth = [&] {
            if (timing && published(chart->appointments()) && published(chart->prescriptions())) {
                state.PauseTiming();
                timing = false;
                // Before the counts that follow change it.
                state.counters["rows"] = chart->appointments()->count() + chart->prescriptions()->count();
                loop.quit();
            }
        };
        for (ListController* list : {chart->appointments(), chart->prescriptions()})
            QObject::connect(list, &LoadingController::loadingChanged, &loop, stopWhenBoth);
        state.ResumeTiming();
        chart->componentComplete();
        loop.exec();
        if (!chart->appointments()->loadError().isEmpty() || !chart->prescriptions()->loadError().isEmpty()) {
            state.SkipWithError("the chart could not be read");
            break;
        }
        chart.reset();
        // The counts' answers, to nobody now, and the lists let go of.
        DatabaseService::instance().patients().queryPatientById(QString()).waitForFinished();
        QCoreApplication::sendPostedEvents();
        BenchDataSet::waitForFreedLists();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString dataSet = BenchDataSet::documentsFolder();
    if (dataSet.isEmpty()) {
        std::fprintf(stderr, "Set TESSALORAN_BENCH_DOCUMENTS to the Documents folder of the data set.\n");
        return 2;
    }
    const QTemporaryDir copy;
    if (!copy.isValid() || !copyDataSet(dataSet, copy.path()))
        return 2;
    // The chart reads the application's store; the floors and the traced statements
    // read the same copy.
    qputenv("TESSALORAN_DOCUMENTS_DIR", QFile::encodeName(copy.path()));
    qputenv("TESSALORAN_BENCH_DOCUMENTS", QFile::encodeName(copy.path()));
    const QString patientId = addPatientWithVisits(DatabaseService::instance());
    const qsizetype appointments = DatabaseService::instance().appointments().countAppointmentsOfPatient(patientId).result();
    const qsizetype prescriptions =
        DatabaseService::instance().prescriptions().countPrescriptionsOfPatient(patientId).result();
    std::printf("the patient's appointments: %lld, prescriptions: %lld\n", qlonglong(appointments), qlonglong(prescriptions));
    if (appointments != kVisits || prescriptions != kVisits)
        return 2;
    const QStringList statements = BenchDataSet::statementsOf([&patientId] {
        auto& store = BenchDataSet::database();
        store.appointments().queryAppointmentsOfPatient(patientId, {0, AppointmentListModel::pageSize}).waitForFinished();
        store.prescriptions().queryPrescriptionsOfPatient(patientId, {0, PrescriptionListModel::pageSize}).waitForFinished();
    });
    const std::string name = "patient's chart, 2,000 visits, first screen";
    std::printf("%s, the store's statements: %s\n", name.c_str(), qPrintable(statements.join(QStringLiteral("; "))));
    // One data set only: no growth across the sizes.
    FloorPairs::Pair pair = firstScreenPair(name, FloorPairs::keptReads(statements),
                                            [&patientId](benchmark::State& state) { chartOurs(state, patientId); });
    pair.growthTarget = 0;
    FloorPairs pairs;
    pairs.add(std::move(pair));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return pairs.report(reporter) ? 0 : 1;
}
