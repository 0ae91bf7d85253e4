// Writes the benchmark data set into DOCUMENTS/Tessaloran/tessaloran.db: N patients
// (100,000 unless --patients says otherwise), three appointments and one prescription
// of 1 to 5 medications a patient, with Arabic and Latin names; three of the patients
// have a name no other has (BenchDataSet::kRarePatientName). The same size always
// gives the same file.
#include "data/Appointment.h"
#include "data/DatabaseService.h"
#include "data/Patient.h"
#include "data/Prescription.h"
#include "data/TableInserter.h"

#include "BenchDataSet.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <SQLiteCpp/Transaction.h>

#include <array>
#include <random>

namespace {

// The clinic of the earlier figures; appointments and prescriptions keep its proportions.
constexpr int kDefaultPatients = 100000;
// This is an average over the register, not a promise to each patient: addAppointments draws the
// patient of every row at random, so one may get none and another six.
constexpr int kAppointmentsAPatient = 3;

// All values come from one engine, so the file depends on the seed and on the exact order of the
// draws. Adding, removing or moving a single draw changes every value drawn after it.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : m_random(seed) {}

    // Portable across standard libraries, unlike std::uniform_int_distribution.
    int below(int bound) { return int(m_random() % std::uint64_t(bound)); }
    // Compares a draw of 0 to 99, so 0 never holds and 100 always does. It takes one draw whatever
    // the outcome.
    bool chance(int percent) { return below(100) < percent; }

    // Returns a reference into `items`, which must outlive its use; the tables below last as long
    // as the program. An entry listed twice is picked twice as often.
    template <typename T, std::size_t N>
    const T& pick(const std::array<T, N>& items) { return items[std::size_t(below(int(N)))]; }

    // Builds a random UUID in its usual text form from two 64-bit draws, so the ids repeat with
    // the seed, which QUuid::createUuid would not allow.
    QString id() {
        QByteArray bytes(16, '\0');
        for (int i = 0; i < 16; i += 8) {
            const std::uint64_t word = m_random();
            memcpy(bytes.data() + i, &word, 8);
        }
        // The high half of byte 6 is the UUID version, here 4 (random): 0xa7 becomes 0x47.
        bytes[6] = char((bytes[6] & 0x0f) | 0x40);
        // The top two bits of byte 8 are the variant, binary 10: 0xff becomes 0xbf, so the fourth
        // group starts with 8, 9, a or b.
        bytes[8] = char((bytes[8] & 0x3f) | 0x80);
        const QByteArray hex = bytes.toHex();
        // Cuts the 32 hex digits into groups of 8, 4, 4, 4 and 12.
        return QString::fromLatin1(hex.left(8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' + hex.mid(16, 4) + '-'
                                   + hex.mid(20));
    }

    // Both ends can be drawn: the + 1 makes three days out of the 1st to the 3rd, and equal dates
    // give that date. `last` must not lie before `first`, since the bound handed to below has to
    // be positive.
    QDate dateBetween(QDate first, QDate last) { return first.addDays(below(int(first.daysTo(last)) + 1)); }

    // Mostly whole milliseconds, as the program writes them; some with microseconds.
    LocalTimestamp timestampOn(QDate day) {
        // Widened before multiplying: a day holds 86,400,000,000 microseconds, more than a 32-bit
        // int can carry.
        qint64 micros = qint64(below(86400000)) * 1000;
        if (chance(10))
            micros += 1 + below(999);
        // The largest value is 86,399,999 ms plus 999 microseconds, one microsecond short of
        // midnight, so the timestamp stays on `day`.
        return LocalTimestamp(day, micros);
    }

    // Built as text digit by digit, so leading zeros survive and the length is exactly `count`.
    QString digits(int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text.append(QChar(u'0' + below(10)));
        return text;
    }

private:
    // Advanced by every draw; the functions below share one Generator by reference and carry on
    // its sequence.
    std::mt19937_64 m_random;
};

// In these tables the size in the type must match the entries: a larger one would fill up with
// null pointers that pick could return. Changing a size or an order changes the generated data.
const std::array<const char*, 24> kLatinFirst = {"Ali",   "Khalid", "Salim",  "Natalia", "Omar",   "Youssef",
                                                 "Sara",  "Mona",   "Malik",  "Alice",   "Hassan", "Layla",
                                                 "Karim", "Nadia",  "Ahmed",  "Rania",   "Tarek",  "Dalia",
                                                 "Samir", "Hoda",   "Walid",  "Amira",   "Fadi",   "Khalil"};
const std::array<const char*, 16> kLatinLast = {"Hassan", "Mansour", "Saleh",  "Nasser", "Haddad", "Khoury",
                                                "Farouk", "Aziz",    "Salama", "Rahman", "Qasim",  "Younis",
                                                "Zaki",   "Bakr",    "Fahmy",  "Galal"};
const std::array<const char*, 20> kArabicFirst = {"علي",  "خالد", "سالم",  "محمد", "أحمد", "يوسف", "سارة",
                                                  "منى",  "ليلى", "كريم",  "نادية", "رانيا", "طارق", "داليا",
                                                  "سمير", "هدى",  "وليد",  "أميرة", "فادي", "خليل"};
const std::array<const char*, 14> kArabicLast = {"حسن",  "منصور", "صالح", "ناصر", "حداد", "الخوري", "فاروق",
                                                 "عزيز", "سلامة", "رحمن", "قاسم", "يونس", "زكي",    "بكر"};
const std::array<const char*, 8> kBloodTypes = {"A+", "A-", "B+", "B-", "AB+", "AB-", "O+", "O-"};
const std::array<const char*, 2> kGenders = {"ذكر", "أنثى"};
const std::array<const char*, 6> kHistories = {"", "Hypertension", "Type 2 diabetes", "ربو منذ الطفولة",
                                               "Appendectomy 2015", "ضغط الدم"};
const std::array<const char*, 4> kAllergies = {"", "Penicillin", "حساسية من الفول السوداني", "Dust"};
const std::array<const char*, 5> kVisitTypes = {"Consultation", "Follow-up", "كشف", "متابعة", "Emergency"};
// Repeats serve as weights: of ten entries five are completed, three scheduled, one cancelled and
// one no_show, which gives about 50, 30, 10 and 10 percent.
const std::array<const char*, 10> kStatuses = {"scheduled", "scheduled", "completed", "completed", "completed",
                                               "completed", "cancelled", "no_show", "completed", "scheduled"};
const std::array<int, 4> kDurations = {15, 30, 45, 60};
const std::array<const char*, 10> kMedicines = {"Paracetamol",  "Amoxicillin", "Ibuprofen",  "Omeprazole",
                                                "Metformin",    "Amlodipine",  "أوغمنتين",   "بنادول",
                                                "Azithromycin", "Cetirizine"};
const std::array<const char*, 4> kForms = {"tablet", "capsule", "syrup", "injection"};
const std::array<const char*, 4> kFrequencies = {"once daily", "twice daily", "3 times daily", "مرة كل 8 ساعات"};
const std::array<const char*, 4> kDiagnoses = {"Acute bronchitis", "التهاب الحلق", "Hypertension", "نزلة برد"};

// Whether patient `index` of `count` is one of the three of the rare name, spread over
// the register (fewer when there are fewer than six patients).
bool hasRareName(int index, int count) {
    constexpr int kRarePatients = 3;
    for (int k = 0; k < kRarePatients; ++k) {
        // Takes the middle of each third: for 100,000 patients the indexes 16666, 50000 and 83333.
        // With two patients the places are 0, 1 and 1, so two match. The largest product is 5 *
        // count, which the limit on --patients in main keeps within an int.
        if (index == (2 * k + 1) * count / (2 * kRarePatients))
            return true;
    }
    return false;
}

// What the later tables need of a patient, kept in memory so that they need not read the patients
// back. The name is copied into their rows, and `created` is the earliest day they may use.
struct PatientRef {
    QString id;
    QString name;
    QDate created;
};

// Inserts the patients in order of creation and returns their references in the same order. The
// caller holds the transaction, and this must run before the other two functions, which draw from
// the list.
QList<PatientRef> addPatients(SQLite::Database& db, Generator& random, int count) {
    const QDate first(2022, 1, 1);
    const QDate last(2025, 6, 30);
    TableInserter inserter(db, QStringLiteral("patients"));
    QList<PatientRef> patients;
    patients.reserve(count);
    constexpr qint64 kDayMillis = 86400000;
    // Both end days count: 1277 days, or 110,332,800,000 ms. For 100,000 patients that is one
    // registration every 1,103,328 ms, about 18 minutes.
    const qint64 spanMillis = (first.daysTo(last) + 1) * kDayMillis;
    for (int i = 0; i < count; ++i) {
        // One draw settles name, email and address together: a patient with an Arabic name gets an
        // Arabic address and no email.
        const bool arabic = random.chance(50);
        const QString usual = arabic ? QString::fromUtf8(random.pick(kArabicFirst)) + u' ' + QString::fromUtf8(random.pick(kArabicLast))
                                     : QString::fromUtf8(random.pick(kLatinFirst)) + u' ' + QString::fromUtf8(random.pick(kLatinLast));
        // Picked all the same, so that every other value stays as it was.
        const QString name = hasRareName(i, count) ? QString::fromLatin1(BenchDataSet::kRarePatientName) : usual;
        // Registered one after another over the years, as a clinic's register grows:
        // its rowid order is its creation order.
        const qint64 createdAt = qint64(i) * spanMillis / count;
        // The quotient is the day and the remainder the time within it. Patient 1000 of 100,000
        // has createdAt 1,103,328,000 ms: day 12, 2022-01-13, and 66,528,000 ms, which is
        // 18:28:48.
        const QDate createdDay = first.addDays(createdAt / kDayMillis);
        const LocalTimestamp created(createdDay, createdAt % kDayMillis * 1000);
        const LocalTimestamp updated = random.chance(20) ? random.timestampOn(random.dateBetween(createdDay, last)) : created;
        // Initialisers in braces are evaluated in the order written, so the draws run from id to
        // notes. The random fields cannot change places without changing the data.
        const Patient patient({
            .id = random.id(),
            .name = name,
            .phone = QStringLiteral("01") + random.digits(9),
            .email = arabic ? QString() : QStringLiteral("patient%1@example.org").arg(i),
            .dateOfBirth = random.chance(90) ? random.dateBetween(QDate(1940, 1, 1), QDate(2020, 12, 31)).toString(Qt::ISODate) : QString(),
            .gender = random.chance(95) ? std::optional<QString>(QString::fromUtf8(random.pick(kGenders))) : std::nullopt,
            .bloodType = random.chance(70) ? std::optional<QString>(QString::fromUtf8(random.pick(kBloodTypes))) : std::nullopt,
            .address = arabic ? QStringLiteral("شارع %1، القاهرة").arg(random.below(200) + 1)
                              : QStringLiteral("%1 Nile Street, Cairo").arg(random.below(200) + 1),
            .medicalHistory = QString::fromUtf8(random.pick(kHistories)),
            .allergies = QString::fromUtf8(random.pick(kAllergies)),
            .notes = random.chance(15) ? std::optional<QString>(QStringLiteral("Prefers morning visits\nCall first")) : QString(),
            .createdAt = created,
            .updatedAt = updated,
        });
        inserter.insert(patient.toRow());
        // The id was drawn inside the initialiser above, so it is read back from the patient.
        patients.append({patient.id(), patient.name(), createdDay});
    }
    return patients;
}

// Draws a patient for each appointment, with repeats, so the table holds exactly three times as
// many rows as there are patients but spreads them unevenly.
void addAppointments(SQLite::Database& db, Generator& random, const QList<PatientRef>& patients) {
    TableInserter inserter(db, QStringLiteral("appointments"));
    for (qsizetype i = 0; i < kAppointmentsAPatient * patients.size(); ++i) {
        const PatientRef& patient = patients.at(random.below(int(patients.size())));
        // Booked no earlier than the day the patient was registered; this is also the day of
        // createdAt below.
        const QDate booked = random.dateBetween(patient.created, QDate(2025, 6, 30));
        // The visit is 0 to 59 days after the booking, so the latest can fall on 2025-08-28, past
        // the last registration.
        const QDate date = booked.addDays(random.below(60));
        // Times run from 08:00 to 19:45 in quarter hours; the width of 2 and the zero fill give
        // 08:00 rather than 8:0.
        const Appointment appointment({
            .id = random.id(),
            .patientId = patient.id,
            .patientName = patient.name,
            .date = date.toString(Qt::ISODate),
            .time = QStringLiteral("%1:%2").arg(8 + random.below(12), 2, 10, QLatin1Char('0')).arg(15 * random.below(4), 2, 10, QLatin1Char('0')),
            .durationMinutes = random.pick(kDurations),
            .type = QString::fromUtf8(random.pick(kVisitTypes)),
            .status = QString::fromUtf8(random.pick(kStatuses)),
            .notes = random.chance(20) ? std::optional<QString>(QStringLiteral("صائم منذ الليلة السابقة")) : std::nullopt,
            .createdAt = random.timestampOn(booked),
        });
        inserter.insert(appointment.toRow());
    }
}

// Writes as many prescriptions as there are patients, each for a patient drawn at random, so some
// have several and some none.
void addPrescriptions(SQLite::Database& db, Generator& random, const QList<PatientRef>& patients) {
    TableInserter inserter(db, QStringLiteral("prescriptions"));
    for (qsizetype i = 0; i < patients.size(); ++i) {
        const PatientRef& patient = patients.at(random.below(int(patients.size())));
        QList<Medication> medications;
        // One to five medications, three on average. The same medicine can come up twice in one
        // prescription.
        const int count = 1 + random.below(5);
        for (int m = 0; m < count; ++m) {
            // Dosages are multiples of 125 from 125 to 1000 mg, and durations run from 3 to 14
            // days.
            medications.append(Medication({
                .name = QString::fromUtf8(random.pick(kMedicines)),
                .form = QString::fromUtf8(random.pick(kForms)),
                .dosage = QStringLiteral("%1 mg").arg(125 * (1 + random.below(8))),
                .frequency = QString::fromUtf8(random.pick(kFrequencies)),
                .duration = QStringLiteral("%1 days").arg(3 + random.below(12)),
                .instructions = random.chance(50) ? std::optional<QString>(QStringLiteral("بعد الأكل")) : std::nullopt,
            }));
        }
        const Prescription prescription({
            .id = random.id(),
            .patientId = patient.id,
            .patientName = patient.name,
            .diagnosis = QString::fromUtf8(random.pick(kDiagnoses)),
            .medications = medications,
            .notes = random.chance(30) ? std::optional<QString>(QStringLiteral("Review in two weeks")) : std::nullopt,
            .createdAt = random.timestampOn(random.dateBetween(patient.created, QDate(2025, 6, 30))),
        });
        inserter.insert(prescription.toRow());
    }
}

} // namespace

// Exits with 0 when the data is written or help is shown, 1 when the data set exists or writing
// fails, and 2 for wrong arguments.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream errors(stderr);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the benchmark data set into DOCUMENTS."));
    parser.addHelpOption();
    const QCommandLineOption patientsOption(
        QStringLiteral("patients"),
        QStringLiteral("How many patients, with three appointments and one prescription each (default %1).")
            .arg(kDefaultPatients),
        QStringLiteral("N"), QString::number(kDefaultPatients));
    parser.addOption(patientsOption);
    parser.addPositionalArgument(QStringLiteral("DOCUMENTS"),
                                 QStringLiteral("The Documents folder of the clinic to write."));
    // parse leaves errors and help to this code, where process would print and exit by itself;
    // that keeps exit code 2 for wrong arguments.
    if (!parser.parse(app.arguments())) {
        // The full stop goes because the message continues with a semicolon.
        QString error = parser.errorText();
        if (error.endsWith(u'.'))
            error.chop(1);
        errors << error << "; see --help." << Qt::endl;
        return 2;
    }
    // Checked before the other arguments, so that --help works without a folder.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    // toInt clears the flag for text, fractions, an empty value and numbers beyond an int.
    bool isNumber = false;
    const int patients = parser.value(patientsOption).toInt(&isNumber);
    if (!isNumber || patients < 1 || patients > 100'000'000) {
        errors << "--patients needs a whole number from 1 to 100000000, not '" << parser.value(patientsOption)
               << "'; see --help." << Qt::endl;
        return 2;
    }
    if (parser.positionalArguments().size() != 1) {
        errors << "Give one DOCUMENTS folder; see --help." << Qt::endl;
        return 2;
    }
    const QString documents = parser.positionalArguments().first();
    // Checked before the database service is created, so an existing data set is left as it is. A
    // second run would draw the same ids again from the fixed seed.
    if (QFile::exists(QDir(documents).filePath(QStringLiteral("Tessaloran/tessaloran.db")))) {
        errors << "The data set already exists in " << documents << Qt::endl;
        return 1;
    }
    // Creates missing parent folders as well, and accepts a folder that is already there.
    QDir().mkpath(documents);
    DatabaseService database(DocumentsFolder::at(documents));
    try {
        const auto generate = [patients](SQLite::Database& db) {
            // Created inside the function with a fixed seed, so the sequence starts afresh with
            // the write.
            Generator random(20250307);
            // One transaction for all three tables: an exception before commit rolls everything
            // back, and SQLite need not sync to disk for every row.
            SQLite::Transaction transaction(db);
            const QList<PatientRef> refs = addPatients(db, random, patients);
            addAppointments(db, random, refs);
            addPrescriptions(db, random, refs);
            transaction.commit();
        };
        // Waits, because main returns right after; the wait is inside the try so that an error
        // surfacing there is reported too.
        database.write(DatabaseService::allTables, generate).waitForFinished();
    } catch (const std::exception& error) {
        errors << error.what() << Qt::endl;
        return 1;
    }
    return 0;
}
