/*
 * Stores patients in a clinic database and checks which entries a search brings into the
 * suggestion model, in which order and with which labels. search() works asynchronously and fills
 * the model, so resultOf() waits for it before anything is compared. Ordinary patients go in
 * through addPatient(); raw SQL serves for the large set and for rows too damaged to build as a
 * Patient. The last two tests cover searches that overlap and reads that fail.
 */
#include "data/AsyncWait.h"
#include "data/ClinicFixture.h"
#include "data/DatabaseGate.h"
#include "data/Patient.h"
#include "ui/common/PatientSuggestions.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace {

// `count` patients "Patient 0" (newest) ... with phones "0100 000 000<i>".
void storePatients(DatabaseService& database, int count) {
    resultOf(database.run([count](SQLite::Database& db) {
        // One transaction covers all the rows, which spares a commit for each; if an insert
        // throws, the transaction rolls back as it is destroyed.
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO patients (id, name, phone, created_at, updated_at) VALUES (?, ?, ?, ?, ?)");
        const QDateTime start(QDate(2025, 1, 1), QTime(8, 0));
        for (int i = 0; i < count; ++i) {
            // The time falls as i grows, so patient 0 is the newest: with 120 patients it gets
            // 08:02:00 and patient 119 gets 08:00:01.
            const std::string created = LocalTimestamp::fromDateTime(start.addSecs(count - i)).toText().toStdString();
            insert.bind(1, QStringLiteral("p%1").arg(i).toStdString());
            insert.bind(2, QStringLiteral("Patient %1").arg(i).toStdString());
            // The number is padded to four digits: 7 gives "0100 000 0007", 119 gives "0100 000
            // 0119".
            insert.bind(3, QStringLiteral("0100 000 %1").arg(i, 4, 10, QLatin1Char('0')).toStdString());
            insert.bind(4, created);
            insert.bind(5, created);
            insert.exec();
            // SQLite refuses new bindings on a statement that has run until it is reset.
            insert.reset();
        }
        transaction.commit();
    }));
}

void addPatient(DatabaseService& database, const QString& id, const QString& name, const std::optional<QString>& phone,
                const QString& created) {
    // The parsed value is used directly, so `created` must be a timestamp that parse() accepts,
    // such as "2025-01-01T08:00:00.000".
    const LocalTimestamp at = *LocalTimestamp::parse(created);
    resultOf(database.patients().insertPatientRow(
        Patient({.id = id, .name = name, .phone = phone, .createdAt = at, .updatedAt = at}).toRow()));
}

// Keeps the model's order, so comparing the lists checks the sorting as well as the matches.
QStringList idsOf(const PatientSuggestions& suggestions) {
    QStringList ids;
    for (const auto& suggestion : suggestions.suggestions())
        ids.append(suggestion.id);
    return ids;
}

} // namespace

class PatientSuggestionsTest : public QObject {
    Q_OBJECT

private slots:
    void beforeAnythingIsTypedTheNewestPatientsUpToTheLimit() {
        ClinicFixture clinic;
        // More patients than the limit, so the list has to be cut; p0 to p49 are then the fifty
        // newest.
        storePatients(clinic.database(), 120);
        PatientSuggestions suggestions(clinic.database());
        QAbstractItemModelTester tester(&suggestions, QAbstractItemModelTester::FailureReportingMode::QtTest);
        resultOf(suggestions.search(QString()));
        QCOMPARE(suggestions.count(), PatientSuggestions::defaultLimit);
        QCOMPARE(idsOf(suggestions).first(), QStringLiteral("p0"));
        QCOMPARE(idsOf(suggestions).last(), QStringLiteral("p49"));
        QVERIFY(!suggestions.loading());
        QVERIFY(suggestions.loaded());
    }

    void searchFindsByNameAsArabicReadersReadItOrByPhoneDigits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ids");
        // The text may stand inside a word: "ali" is also in "Khalid", which comes first because
        // that patient was added three days later.
        QTest::newRow("Latin, any case") << "ali" << QStringList{"khalid", "ali"};
        QTest::newRow("hamza forms are one alef") << "احمد" << QStringList{"ahmad"};
        QTest::newRow("ta marbuta as ha") << "فاطمه" << QStringList{"fatima"};
        // The stored phone is "0100 555 1234", so this matches only when its spaces are left out
        // of the comparison.
        QTest::newRow("phone digits whatever the spaces") << "0100555" << QStringList{"ali"};
        QTest::newRow("Arabic-Indic phone digits") << "٠١٢٢" << QStringList{"ahmad"};
        QTest::newRow("nobody") << "zzz" << QStringList{};
    }

    void searchFindsByNameAsArabicReadersReadItOrByPhoneDigits() {
        QFETCH(QString, text);
        QFETCH(QStringList, ids);
        ClinicFixture clinic;
        addPatient(clinic.database(), "ali", "Ali Hassan", QStringLiteral("0100 555 1234"), "2025-01-01T08:00:00.000");
        addPatient(clinic.database(), "ahmad", "أحمد سالم", QStringLiteral("0122 333"), "2025-01-02T08:00:00.000");
        // One patient has no phone and the next an empty one, so the phone search meets both
        // cases.
        addPatient(clinic.database(), "fatima", "فاطمة علي", std::nullopt, "2025-01-03T08:00:00.000");
        addPatient(clinic.database(), "khalid", "Khalid", QString(), "2025-01-04T08:00:00.000");
        PatientSuggestions suggestions(clinic.database());
        resultOf(suggestions.search(text));
        QCOMPARE(idsOf(suggestions), ids);
    }

    void eachEntryShowsTheNameAndThePhoneInBracketsWhenThereIsOne() {
        ClinicFixture clinic;
        addPatient(clinic.database(), "ali", "Ali Hassan", QStringLiteral("0100 555"), "2025-01-01T08:00:00.000");
        // A phone of spaces only counts as none, so the label has no brackets. This patient is the
        // newer one and takes row 0.
        addPatient(clinic.database(), "sara", "سارة", QStringLiteral("  "), "2025-01-02T08:00:00.000");
        PatientSuggestions suggestions(clinic.database());
        resultOf(suggestions.search(QString()));
        // U+2068 and U+2066 open a bidirectional isolate and U+2069 closes it. They keep an Arabic
        // name and the phone digits from reordering each other on screen; the brackets stay
        // outside.
        QCOMPARE(suggestions.labelAt(0), QStringLiteral("\u2068سارة\u2069"));
        QCOMPARE(suggestions.labelAt(1), QStringLiteral("\u2068Ali Hassan\u2069 (\u20660100 555\u2069)"));
        QCOMPARE(suggestions.data(suggestions.index(1), PatientSuggestions::LabelRole).toString(), suggestions.labelAt(1));
        QCOMPARE(suggestions.nameAt(1), QStringLiteral("Ali Hassan"));
        QCOMPARE(suggestions.idAt(1), QStringLiteral("ali"));
        // Row 2 is one past the end and gives an empty id.
        QCOMPARE(suggestions.idAt(2), QString());
    }

    // A damaged row cannot be chosen: without an id or a name it is left out, and a
    // phone stored as bytes reads as none.
    void damagedRowsAreLeftOutOrReadWithoutPhone() {
        ClinicFixture clinic;
        resultOf(clinic.database().run([](SQLite::Database& db) {
            // The x'...' literal stores a BLOB where text is expected. Of the three rows only this
            // last one has both an id and a name.
            db.exec("INSERT INTO patients (id, name, phone, created_at, updated_at) VALUES "
                    "(NULL, 'No Id', '0100', '2025-01-01T08:00:00.000', '2025-01-01T08:00:00.000'), "
                    "('blank', '', '0111', '2025-01-02T08:00:00.000', '2025-01-02T08:00:00.000'), "
                    "('bytes', 'Omar', x'3031', '2025-01-03T08:00:00.000', '2025-01-03T08:00:00.000')");
        }));
        PatientSuggestions suggestions(clinic.database());
        resultOf(suggestions.search(QString()));
        QCOMPARE(idsOf(suggestions), QStringList{"bytes"});
        QCOMPARE(suggestions.labelAt(0), QStringLiteral("\u2068Omar\u2069"));
    }

    // Typing fast asks for several searches; only the last text's answer is shown.
    void aLaterSearchOvertakesAnEarlierOne() {
        ClinicFixture clinic;
        addPatient(clinic.database(), "ali", "Ali", std::nullopt, "2025-01-01T08:00:00.000");
        addPatient(clinic.database(), "mona", "Mona", std::nullopt, "2025-01-02T08:00:00.000");
        PatientSuggestions suggestions(clinic.database());
        QSignalSpy resets(&suggestions, &QAbstractItemModel::modelReset);
        // The first answer cannot come before the second search starts.
        DatabaseGate gate(clinic.database());
        // Both searches are started while the gate is closed. Without it the first could finish
        // early and reset the model, and the count below would be 2.
        auto first = suggestions.search(QStringLiteral("Ali"));
        auto second = suggestions.search(QStringLiteral("Mona"));
        gate.release();
        resultOf(std::move(second));
        // The overtaken search is waited for too, so its answer has had its chance to replace the
        // entries before they are compared.
        resultOf(std::move(first));
        QCOMPARE(idsOf(suggestions), QStringList{"mona"});
        // A single reset shows that the first answer was dropped, not shown for a moment and then
        // replaced.
        QCOMPARE(resets.count(), 1);
    }

    void aFailedReadKeepsTheEntriesAndSaysWhyUntilAReadSucceeds() {
        ClinicFixture clinic;
        addPatient(clinic.database(), "ali", "Ali", std::nullopt, "2025-01-01T08:00:00.000");
        PatientSuggestions suggestions(clinic.database());
        resultOf(suggestions.search(QString()));
        // Renaming the table makes every read of `patients` fail while its rows are kept, so
        // renaming it back later restores the same data.
        resultOf(clinic.database().run([](SQLite::Database& db) { db.exec("ALTER TABLE patients RENAME TO gone"); }));
        // Both searches: one new, one whose statement was read before and now fails.
        for (const QString& text : {QStringLiteral("A"), QString()}) {
            // A failed read does not throw here: the search still finishes, and the reason is
            // found in error().
            resultOf(suggestions.search(text));
            QCOMPARE(suggestions.error(), QStringLiteral("no such table: patients"));
            QCOMPARE(idsOf(suggestions), QStringList{"ali"});
            QVERIFY(!suggestions.loading());
        }
        resultOf(clinic.database().run([](SQLite::Database& db) { db.exec("ALTER TABLE gone RENAME TO patients"); }));
        // "A" matches Ali as the empty text does, so both searches give the same entry and the
        // error has to be gone after each.
        for (const QString& text : {QStringLiteral("A"), QString()}) {
            resultOf(suggestions.search(text));
            QCOMPARE(suggestions.error(), QString());
            QCOMPARE(idsOf(suggestions), QStringList{"ali"});
        }
    }
};

QTEST_GUILESS_MAIN(PatientSuggestionsTest)
#include "tst_PatientSuggestions.moc"
