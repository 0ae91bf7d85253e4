/*
 * Fills in a PatientForm through its properties, saves it against a fixture database and checks
 * the stored rows, the signals and the messages. A new patient passes the name check, the phone
 * check and a comparison with the registered patients before PatientEditor adds it; an edit skips
 * the comparison. The name and phone checks answer within save(), while the comparison and the
 * writes finish later, so tests wait with QTRY_ macros or resultOf(). A PatientsController on the
 * same database is loaded in init() and shows whether the list follows the writes.
 */
#include "data/AsyncWait.h"
#include "data/ClinicFixture.h"
#include "data/Clock.h"
#include "data/DatabaseGate.h"
#include "features/PageWatch.h"
#include "features/patients/PatientEditor.h"
#include "features/patients/PatientForm.h"
#include "features/patients/PatientsController.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The text must be a valid timestamp, because the parse result is dereferenced without a check.
LocalTimestamp at(const QString& text) { return *LocalTimestamp::parse(text); }

// A patient as a restored backup can hold it: selections outside the options.
Patient restored() {
    // Holds both kinds of blank: the email and medical history are none, the notes an empty text.
    // The phone "0100" is also one that the form would question if it were newly typed.
    return Patient({.id = "p1", .name = "Ali", .phone = "0100", .email = std::nullopt,
                    .dateOfBirth = "1980-01-02", .gender = "male", .bloodType = "A2", .address = "Cairo",
                    .medicalHistory = std::nullopt, .allergies = "Dust", .notes = QString(),
                    .createdAt = at("2025-01-01T08:00:00.000"), .updatedAt = at("2025-01-01T08:00:00.000")});
}

Patient stored(const QString& id, const QString& name, const QString& phone, const QString& created) {
    return Patient({.id = id, .name = name, .phone = phone, .createdAt = at(created), .updatedAt = at(created)});
}

Patient patientOf(const QModelIndex& row) {
    return row.data(PatientListModel::PatientRole).value<PatientEntry>().patient();
}

QString nameOf(const QModelIndex& row) { return row.data(PatientListModel::NameRole).toString(); }

} // namespace

// The patient form, and the editor it saves through. A patients page stands beside
// them, as in the window: it follows every save by itself.
class PatientFormTest : public QObject {
    Q_OBJECT

private slots:
    // The page reads the still empty table here, so any patient it shows later has reached it
    // through a later read.
    void init() {
        Clock::setFixed(QDateTime(QDate(2025, 6, 15), QTime(10, 0)));
        m_clinic = std::make_unique<ClinicFixture>();
        m_page = std::make_unique<PatientsController>(m_clinic->database());
        resultOf(m_page->load());
    }

    // The page goes before the fixture whose database it was given.
    void cleanup() {
        m_page.reset();
        m_clinic.reset();
        Clock::useSystemTime();
    }

    void aBlankNameIsRejectedAndNothingSaved_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces") << "   ";
        QTest::newRow("tab and line break") << "\t\n";
    }
    void aBlankNameIsRejectedAndNothingSaved() {
        QFETCH(QString, name);
        PatientForm form(m_clinic->database());
        QSignalSpy saved(&form, &PatientForm::saved);
        form.setProperty("name", name);
        form.setProperty("phone", "0100 555 1234");
        form.save();
        // Checked straight after save() without running the event loop: a blank name is refused at
        // once and no work is started.
        QVERIFY(form.nameMissing());
        QVERIFY(!form.saving());
        QCOMPARE(m_clinic->dump("patients").size(), 0);
        QCOMPARE(saved.size(), 0);
        // Fixed and saved again, the message goes.
        form.setProperty("name", "Huda");
        form.save();
        QVERIFY(!form.nameMissing());
        QTRY_COMPARE(saved.size(), 1);
    }

    void aNewPatientIsSavedTrimmedWithBlanksAsEmptyTexts() {
        PatientForm form(m_clinic->database());
        MessagesShown messages;
        QVERIFY(!form.editing());
        form.setProperty("name", "  Huda Omar \n");
        form.setProperty("phone", " 0100 555 1234 ");
        form.setProperty("notes", "   ");
        // Looks the index up in the options, so the test does not depend on where "AB-" stands
        // among them.
        form.chooseBloodType(PatientForm::bloodTypeOptions().indexOf("AB-"));
        QSignalSpy done(&form, &PatientForm::saved);
        form.save();
        // Compared with the registered patients first, off the interface thread.
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(messages.list, QStringList{"Success: Patient added successfully"});
        QTRY_COMPARE(m_page->count(), 1);
        const QString row = m_clinic->dump("patients").first();
        // The dump puts texts in quotes, so the id column is 36 characters of id and 2 quotes.
        QCOMPARE(row.section(',', 0, 0).size(), 36 + 2);
        // The texts left blank are stored as '', even the notes that held three spaces, but a
        // gender that was not picked is NULL. Both times come from the fixed clock.
        QCOMPARE(row.section(',', 1),
                 QStringLiteral("'Huda Omar','0100 555 1234','','',NULL,'AB-','','','','',"
                                "'2025-06-15T10:00:00.000','2025-06-15T10:00:00.000'"));
    }

    // A phone that no WhatsApp link can reach is named under the field once; the
    // second save keeps it. A phone stored before is not questioned again.
    void aPhoneWhatsAppCannotReachIsNamedOnce_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("named");
        QTest::newRow("letters") << "0100ABC4567" << false << true;
        QTest::newRow("a word") << "0100 FLOWERS" << false << true;
        QTest::newRow("letter O for zero") << "0100123456O" << false << true;
        QTest::newRow("too short") << "0100" << false << true;
        QTest::newRow("mobile") << "0100 555 1234" << false << false;
        QTest::newRow("international") << "+44 20 7946 0958" << false << false;
        QTest::newRow("none") << "" << false << false;
        QTest::newRow("changed in an edit") << "0100 FLOWERS" << true << true;
        // This is the phone restored() already has. It is as short as the "too short" row, but it
        // is not named because the edit leaves it unchanged.
        QTest::newRow("stored before") << "0100" << true << false;
    }
    void aPhoneWhatsAppCannotReachIsNamedOnce() {
        QFETCH(QString, phone);
        QFETCH(bool, editing);
        QFETCH(bool, named);
        PatientForm form(m_clinic->database());
        if (editing) {
            // The update needs a stored row to change, so the patient goes into the table before
            // the form opens on it.
            resultOf(m_clinic->database().patients().insertPatientRow(restored().toRow()));
            form.setPatient(PatientEntry(restored()));
        } else {
            form.setProperty("name", "Huda");
        }
        form.setProperty("phone", phone);
        QSignalSpy done(&form, &PatientForm::saved);
        form.save();
        // The phone check answers within save(), so the flag can be read before any event is
        // processed.
        QCOMPARE(form.phoneNotForWhatsApp(), named);
        if (named) {
            QVERIFY(!form.saving());
            // Nothing was changed in between, so this save counts as the confirmation and writes
            // the phone as typed.
            form.save();
        }
        QTRY_COMPARE(done.size(), 1);
        // Column 2 is the phone. Splitting at commas works because no id, name or phone used here
        // contains one.
        QCOMPARE(m_clinic->dump("patients").first().section(',', 2, 2), "'" + phone + "'");
    }

    void editingKeepsStoredSelectionsOutsideTheOptionsUntilAnotherIsPicked() {
        resultOf(m_clinic->database().patients().insertPatientRow(restored().toRow()));
        PatientForm form(m_clinic->database());
        MessagesShown messages;
        form.setPatient(PatientEntry(restored()));
        QVERIFY(form.editing());
        QCOMPARE(form.property("name").toString(), QStringLiteral("Ali"));
        QCOMPARE(form.property("email").toString(), QString());
        // The stored "male" is added after the two options, so it gets index 2 and can be shown as
        // selected.
        QCOMPARE(form.genderChoices(), (QStringList{"ذكر", "أنثى", "male"}));
        QCOMPARE(form.genderIndex(), 2);
        QCOMPARE(form.bloodTypeChoices().last(), QStringLiteral("A2"));
        // "A2" follows the eight regular blood types, which take the indexes 0 to 7.
        QCOMPARE(form.bloodTypeIndex(), 8);

        // A day later than the clock in init(), so the edit time can be told from the creation
        // time and from any earlier state of the row.
        Clock::setFixed(QDateTime(QDate(2025, 6, 16), QTime(9, 0)));
        form.setProperty("phone", "");
        form.chooseBloodType(0);
        // -1 stands for no selection, and the gender is then stored as none rather than as an
        // empty text.
        form.chooseGender(-1);
        QCOMPARE(form.genderIndex(), -1);
        QSignalSpy done(&form, &PatientForm::saved);
        form.save();
        // An edit is not compared with anybody.
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(messages.list, QStringList{"Success: Patient updated successfully"});
        // The page read its list before the patient was stored: it follows the store.
        const auto editTimes = [this] {
            return rowsOf(*m_page->patients(), [](const QModelIndex& row) { return patientOf(row).updatedAt().toText(); });
        };
        // Waits for the page to show the new edit time, since the row read from it below must be
        // the one after the update.
        QTRY_COMPARE(editTimes(), QStringList{"2025-06-16T09:00:00.000"});
        const Patient saved = patientOf(m_page->patients()->index(0));
        QCOMPARE(saved.gender(), std::nullopt);
        QCOMPARE(saved.bloodType(), std::optional<QString>("A+"));
        // The cleared phone is a present but empty text, not none.
        QCOMPARE(saved.phone(), std::optional<QString>(QString()));
        // Fields that were none come back as the empty texts of the form.
        QCOMPARE(saved.email(), std::optional<QString>(QString()));
        // An update sets the edit time and leaves the creation time as it was.
        QCOMPARE(saved.createdAt(), restored().createdAt());
    }

    // The first save of a new patient who reads like a registered one names that one
    // and adds nothing; the second save, or a save after correcting the phone, adds.
    void aPossibleDuplicateIsNamedAndAddedOnlyWhenSavedAgain_data() {
        QTest::addColumn<QString>("correctedPhone");
        // An empty text here means that the second save follows with nothing changed.
        QTest::newRow("saved again") << QString();
        QTest::newRow("phone corrected") << QStringLiteral("0100 555 9999");
    }
    void aPossibleDuplicateIsNamedAndAddedOnlyWhenSavedAgain() {
        QFETCH(QString, correctedPhone);
        resultOf(m_clinic->database().patients().insertPatientRow(
            stored("p1", "أحمد علي", "0100 555 1234", "2025-01-03T09:00:00.000").toRow()));
        PatientForm form(m_clinic->database());
        QSignalSpy done(&form, &PatientForm::saved);
        // Differs from the stored name in the alef, the doubled space and the outer spaces, and
        // the phone below lacks the stored spaces. Both must still match p1.
        form.setProperty("name", " احمد  علي ");
        form.setProperty("phone", "01005551234");
        form.save();
        // The comparison runs against the database, so the duplicate appears only some time after
        // save() returns.
        QTRY_VERIFY(form.duplicate().isValid());
        QCOMPARE(form.duplicate().id(), QStringLiteral("p1"));
        QCOMPARE(form.duplicate().registeredOn(), QStringLiteral("2025-01-03"));
        QCOMPARE(done.size(), 0);
        QCOMPARE(m_clinic->dump("patients").size(), 1);

        if (!correctedPhone.isEmpty()) {
            form.setProperty("phone", correctedPhone);
            // Changing the phone withdraws the named duplicate at once, before the next save.
            QVERIFY(!form.duplicate().isValid());
        }
        form.save();
        QTRY_COMPARE(done.size(), 1);
        // The new patient, dated 2025-06-15, comes before the one from January. Its name lost the
        // outer spaces but kept the doubled space inside.
        QTRY_COMPARE(rowsOf(*m_page->patients(), nameOf), (QStringList{"احمد  علي", "أحمد علي"}));
    }

    void aComparisonThatCannotBeMadeDoesNotStopTheAdd() {
        // Without the table both the comparison and the insert fail. That the failure reads
        // "Failed to add patient" shows that the add was tried after the comparison had failed.
        m_clinic->execute("ALTER TABLE patients RENAME TO patients_away");
        PatientForm form(m_clinic->database());
        MessagesShown messages;
        QSignalSpy done(&form, &PatientForm::saved);
        form.setProperty("name", "Huda");
        form.save();
        // The add was made; its failure stays with the form, which keeps what was typed.
        QTRY_COMPARE(form.saveFailure(), QStringLiteral("Failed to add patient: no such table: patients"));
        QVERIFY(!form.saving());
        QCOMPARE(done.size(), 0);
        QCOMPARE(form.name(), QStringLiteral("Huda"));
        QVERIFY(!form.duplicate().isValid());
        QVERIFY(messages.list.isEmpty());
    }

    // A form closed while it saves: a new patient still being compared is not added
    // (Cancel); a write already asked for stands.
    void aClosedFormAddsNothingMoreButItsWriteStands_data() {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("a new patient being compared") << false << QStringList{"Ali"};
        QTest::newRow("an edit being written") << true << QStringList{"Ali Omar"};
    }
    void aClosedFormAddsNothingMoreButItsWriteStands() {
        QFETCH(bool, editing);
        QFETCH(QStringList, names);
        resultOf(m_clinic->database().patients().insertPatientRow(restored().toRow()));
        auto form = std::make_unique<PatientForm>(m_clinic->database());
        if (editing)
            form->setPatient(PatientEntry(restored()));
        form->setProperty("name", "Ali Omar");
        // An empty phone is not questioned, so save() goes on to the database in both rows.
        form->setProperty("phone", "");
        // Taken before save() and released after the form is destroyed, so the form goes away
        // while its work is still unanswered.
        auto gate = std::make_unique<DatabaseGate>(m_clinic->database());
        form->save();
        // Makes sure that work is under way; otherwise destroying the form would prove nothing.
        QVERIFY(form->saving());
        form.reset();
        gate.reset();
        // The page's second read is queued behind any write the comparison's answer
        // could have asked for.
        resultOf(m_page->load());
        resultOf(m_page->load());
        QCOMPARE(rowsOf(*m_page->patients(), nameOf), names);
    }

    // A change is a value that a save would write differently from the one the form
    // opened with; spaces around a text are none, and putting the value back undoes it.
    // "genderIndex" and "bloodTypeIndex" are picked as the drop-downs pick them.
    void hasChangesComparesWhatASaveWouldWrite_data() {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("changed");
        QTest::newRow("new: a name") << false << QByteArray("name") << QVariant("هدى عمر") << true;
        QTest::newRow("new: spaces in the name") << false << QByteArray("name") << QVariant("  \t") << false;
        QTest::newRow("new: a date of birth") << false << QByteArray("dateOfBirth") << QVariant("1990-05-01") << true;
        QTest::newRow("new: a blood type") << false << QByteArray("bloodTypeIndex") << QVariant(3) << true;
        QTest::newRow("new: a line break in the notes") << false << QByteArray("notes") << QVariant("\n") << false;
        QTest::newRow("edit: the name with a space") << true << QByteArray("name") << QVariant("Ali ") << false;
        QTest::newRow("edit: another name") << true << QByteArray("name") << QVariant("Ali Omar") << true;
        QTest::newRow("edit: the phone cleared") << true << QByteArray("phone") << QVariant("") << true;
        // An email of none opens as an empty text and would be saved as one, so spaces, which are
        // trimmed to the same, are no change.
        QTest::newRow("edit: spaces in an email of none") << true << QByteArray("email") << QVariant("  ") << false;
        // Index 2 is the stored "male", which follows the two options.
        QTest::newRow("edit: the stored gender picked again") << true << QByteArray("genderIndex") << QVariant(2) << false;
        QTest::newRow("edit: another gender") << true << QByteArray("genderIndex") << QVariant(0) << true;
        // Clearing counts as a change here because the patient has "A2" stored.
        QTest::newRow("edit: the blood type cleared") << true << QByteArray("bloodTypeIndex") << QVariant(-1) << true;
        QTest::newRow("edit: more allergies") << true << QByteArray("allergies") << QVariant("Dust, pollen") << true;
    }
    void hasChangesComparesWhatASaveWouldWrite() {
        QFETCH(bool, editing);
        QFETCH(QByteArray, field);
        QFETCH(QVariant, value);
        QFETCH(bool, changed);
        PatientForm form(m_clinic->database());
        if (editing)
            form.setPatient(PatientEntry(restored()));
        // Opening a patient is no change by itself, even with fields that are none and selections
        // outside the options.
        QVERIFY(!form.hasChanges());
        // Picks the two indexes through the choose functions, as a drop-down would, and writes the
        // other fields as properties.
        const auto set = [&form, &field](const QVariant& to) {
            if (field == "genderIndex")
                form.chooseGender(to.toInt());
            else if (field == "bloodTypeIndex")
                form.chooseBloodType(to.toInt());
            else
                form.setProperty(field, to);
        };
        // Read before the change so that it can be put back. For the blood type of an edit this is
        // index 8, which picks the stored "A2" again.
        const QVariant opened = form.property(field);
        QSignalSpy notified(&form, &PatientForm::fieldsChanged);
        set(value);
        QCOMPARE(form.hasChanges(), changed);
        // Bindings on the property learn of it.
        QVERIFY(!changed || !notified.isEmpty());
        set(opened);
        // Changes are found by comparing values, not by remembering that something was touched, so
        // the opening value clears them.
        QVERIFY(!form.hasChanges());
    }

    void theDateOfBirthLiesWithinItsLimits() {
        PatientForm form(m_clinic->database());
        QCOMPARE(form.birthDateFirst(), QDate(1900, 1, 1));
        // The last day is today by the fixed clock, so a birth in the future cannot be picked.
        QCOMPARE(form.birthDateLast(), QDate(2025, 6, 15));
        // 9125 is 25 times 365 and leaves out leap days: the six between 2000 and 2025 put the
        // initial date at 2000-06-21, not 2000-06-15.
        QCOMPARE(form.birthDateInitial(), QDate(2025, 6, 15).addDays(-9125));
    }

    // The clock stands still, so both patients are added at the same time and the order must not
    // rest on the clock having moved on.
    void twoPatientsAddedInTheSameSecondBothAppearLaterFirst() {
        const PatientEditor editor(m_clinic->database());
        // add() gives back the failure text, so nullopt means that the patient was stored. Called
        // directly, the editor makes no comparison with registered patients.
        QCOMPARE(resultOf(editor.add({.name = QStringLiteral("First")})), std::nullopt);
        QCOMPARE(resultOf(editor.add({.name = QStringLiteral("Second")})), std::nullopt);
        QTRY_COMPARE(rowsOf(*m_page->patients(), nameOf), (QStringList{"Second", "First"}));
    }

    // The editor hands a failure back to the form, which shows it beside the values it
    // keeps; the message bar stays for successes.
    void aFailedWriteIsHandedBackAndChangesNothing_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("failure");
        QTest::newRow("add") << "INSERT" << "Failed to add patient: database or disk is full";
        QTest::newRow("update") << "UPDATE" << "Failed to update patient: database or disk is full";
    }
    void aFailedWriteIsHandedBackAndChangesNothing() {
        QFETCH(QString, statement);
        QFETCH(QString, failure);
        resultOf(m_clinic->database().patients().insertPatientRow(restored().toRow()));
        const QStringList before = m_clinic->dump("patients");
        // Set up after the patient is stored and the table dumped, so that only the write under
        // test meets the failure.
        m_clinic->failStatements(statement, "patients", "database or disk is full");
        const PatientEditor editor(m_clinic->database());
        MessagesShown messages;
        // Only the operation that the row names is run: an add of a new patient, or an update of
        // the stored one.
        const std::optional<QString> returned =
            statement == "INSERT" ? resultOf(editor.add({.name = QStringLiteral("Huda")}))
                                  : resultOf(editor.update(restored(), {.name = QStringLiteral("X")}));
        QCOMPARE(returned, std::optional<QString>(failure));
        QVERIFY(messages.list.isEmpty());
        // Comparing the whole dump shows both that no row was added and that no column of the
        // stored patient changed.
        QCOMPARE(m_clinic->dump("patients"), before);
    }

    // Names compare as the search reads them and phones by their digits; only both
    // together make a possible duplicate, and the check says nothing.
    void findDuplicateMatchesTheNameAsReadAndThePhoneByItsDigits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("found");
        QTest::newRow("the same texts") << "Ali Hassan" << "0100" << "p1";
        QTest::newRow("case and spaces") << "ali   HASSAN" << "0100" << "p1";
        // Without the brackets and the space the digits read 0100, the phone of p1.
        QTest::newRow("separators and Arabic-Indic digits") << "Ali Hassan" << "(٠١) ٠٠" << "p1";
        // The typed name ends its first word in ha instead of ta marbuta and carries a shadda; p3
        // is stored without either.
        QTest::newRow("ta marbuta and a shadda") << "ساره عليّ" << "0122" << "p3";
        // p2 and p5 both match: the doubled space in the name of p5 does not count and "01-11"
        // gives the digits 0111. The later p5 is the one named.
        QTest::newRow("the latest of two namesakes") << "Mona Khalid" << "0111" << "p5";
        // p4 is stored with no phone at all, and the empty text typed here counts as the same.
        QTest::newRow("none and empty phones alike") << "Huda Omar" << "" << "p4";
        QTest::newRow("another phone") << "Ali Hassan" << "0101" << "";
        QTest::newRow("a part of the name") << "Ali" << "0100" << "";
        // An empty phone is compared like any other value; it does not match every phone.
        QTest::newRow("an empty phone against a phone") << "Ali Hassan" << "" << "";
    }
    void findDuplicateMatchesTheNameAsReadAndThePhoneByItsDigits() {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, found);
        auto& patients = m_clinic->database().patients();
        resultOf(patients.insertPatientRow(stored("p1", "Ali Hassan", "0100", "2025-01-01T08:00:00.000").toRow()));
        resultOf(patients.insertPatientRow(stored("p2", "Mona Khalid", "0111", "2025-01-02T08:00:00.000").toRow()));
        resultOf(patients.insertPatientRow(stored("p3", "سارة علي", "0122", "2025-01-03T08:00:00.000").toRow()));
        // Built without stored(), which would give the patient a phone, because this row needs one
        // whose phone is none.
        resultOf(patients.insertPatientRow(
            Patient({.id = "p4", .name = "Huda Omar", .createdAt = at("2025-01-04T08:00:00.000"),
                     .updatedAt = at("2025-01-04T08:00:00.000")})
                .toRow()));
        resultOf(patients.insertPatientRow(stored("p5", "Mona  Khalid", "01-11", "2025-01-05T08:00:00.000").toRow()));
        MessagesShown messages;
        const std::optional<Patient> duplicate =
            resultOf(PatientEditor(m_clinic->database()).findDuplicate(name, phone));
        // No duplicate is turned into an empty text, which equals the "" that the data rows use
        // for nobody.
        QCOMPARE(duplicate ? duplicate->id() : QString(), found);
        QVERIFY(messages.list.isEmpty());
    }

private:
    // Declared before the page, so it is destroyed after it even if cleanup() has not run.
    std::unique_ptr<ClinicFixture> m_clinic;
    std::unique_ptr<PatientsController> m_page;
};

QTEST_MAIN(PatientFormTest)
#include "tst_PatientForm.moc"
