/*
 * Drives PrescriptionForm and PrescriptionEditor against a new clinic fixture for each test and
 * reads the outcome back from the prescriptions page, the database or the form itself. Input goes
 * into the form's fields and its MedicationRowModel; save() checks it and either stops at a row
 * without a name, asks through warningsToConfirm, or writes. After a question,
 * saveDespiteWarnings() does the writing. Catalog, allergies and writes arrive later through the
 * event loop, so tests wait for them with the QTRY macros or resultOf, while the checks on rows
 * answer at once.
 */
#include "data/AsyncWait.h"
#include "data/ClinicFixture.h"
#include "features/PageWatch.h"
#include "features/prescriptions/PrescriptionEditor.h"
#include "features/prescriptions/PrescriptionEntry.h"
#include "features/prescriptions/PrescriptionForm.h"
#include "features/prescriptions/PrescriptionsController.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Form and dosage are present but empty, while the instructions stay unset. That difference from
// written() matters, because comparing medications tells the two apart.
Medication named(const QString& name) { return Medication({.name = name, .form = QString(), .dosage = QString()}); }

// As the form writes a row with a name and `dosage` alone: the other texts empty.
Medication written(const QString& name, const QString& dosage = QString()) {
    // Frequency and duration are left unset because the form stores a blank one as no value,
    // whereas blank form, dosage and instructions are stored as empty texts.
    return Medication({.name = name, .form = QString(), .dosage = dosage, .instructions = QString()});
}

// If the role held another type, value() would give a default-made entry instead of failing, so a
// wrong role shows up as a mismatch in the fields compared.
Prescription prescriptionOf(const QModelIndex& row) {
    return row.data(PrescriptionListModel::PrescriptionRole).value<PrescriptionEntry>().prescription();
}

// Handed to rowsOf to turn each row into a patient name, so one list comparison checks both the
// content and the order of the page. A prescription without a name gives an empty text.
QString patientOf(const QModelIndex& row) { return prescriptionOf(row).patientName().value_or(QString()); }

// Done to an open form, or undone.
using FormEdit = std::function<void(PrescriptionForm&)>;

} // namespace

// A std::function needs this to be stored in the test table, from which each row fetches its edit
// and its undo.
Q_DECLARE_METATYPE(FormEdit)

// The prescription form with its catalog, and the editor it saves through. A
// prescriptions page stands beside them, as in the window: it follows every save.
class PrescriptionFormTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and again before every row of a table, so no
    // prescription carries over from one row to the next.
    void init() {
        m_clinic = std::make_unique<ClinicFixture>();
        // The directory lasts for the whole run while the file is written again each time;
        // WriteOnly empties it first.
        m_catalogPath = m_dir.filePath("medicines.json");
        QFile catalog(m_catalogPath);
        QVERIFY(catalog.open(QIODevice::WriteOnly));
        // One medicine with three forms; the catalog test checks both numbers, and the allergy
        // tests use its brand and generic names.
        catalog.write(R"([{"brand_name":"Augmentin","generic_name":"Amoxicillin","category":"Antibiotic",)"
                      R"("forms":["Tablet 625mg","Tablet 1g","Suspension 457mg/5ml"]}])");
        // Closing flushes the text, so that a form reading the file in the background finds all of
        // it.
        catalog.close();
        // The page is loaded before the test starts, so that prescriptions written afterwards
        // reach a list that is already filled.
        m_page = std::make_unique<PrescriptionsController>(m_clinic->database());
        resultOf(m_page->load());
    }

    // The page was built on the clinic's database, so it has to go first.
    void cleanup() {
        m_page.reset();
        m_clinic.reset();
    }

    // Read in the background and followed as it arrives.
    void theCatalogArrivesAfterTheFormOpens() {
        PrescriptionForm form(m_clinic->database(), m_catalogPath);
        // The spy is attached after the constructor has started the read. It misses nothing
        // because the signal comes through the event loop, which first runs inside the wait below.
        QSignalSpy arrived(&form, &PrescriptionForm::medicinesChanged);
        QTRY_COMPARE(arrived.size(), 1);
        QCOMPARE(form.medicines().size(), 1);
        QCOMPARE(form.medicines().first().brandName(), QStringLiteral("Augmentin"));
        QCOMPARE(form.medicines().first().forms().size(), 3);
    }

    // A catalog that cannot be read only means no suggestions: nothing is said, and
    // the prescription is still written.
    void anUnreadableCatalogStillLetsThePrescriptionBeWritten() {
        MessagesShown messages;
        // init() writes medicines.json alone, so this path does not exist.
        PrescriptionForm form(m_clinic->database(), m_dir.filePath("missing.json"));
        // A failed read gives no signal to wait for. Letting the pool finish and then delivering
        // the posted events makes sure the emptiness below is the result of the attempt, not the
        // state before it. The two steps cannot be swapped.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QVERIFY(form.medicines().isEmpty());
        form.choosePatient("p1", "سارة علي", "سارة علي");
        // A new form already has one blank row, so row 0 can be filled without addRow().
        form.rows()->setName(0, QStringLiteral("Panadol"));
        QSignalSpy saved(&form, &PrescriptionForm::saved);
        form.save();
        QTRY_COMPARE(saved.size(), 1);
        // The comparison covers the whole list, so a message about the catalog would fail it too.
        QCOMPARE(messages.list, QStringList{"Success: Prescription created successfully"});
        QTRY_COMPARE(rowsOf(*m_page->prescriptions(), patientOf), QStringList{"سارة علي"});
    }

    // The allergies of the patient chosen are shown, a medicine they concern is marked
    // with the reason, so is a medicine written twice, and saving asks once more.
    void allergiesAndRepeatsAreWarnedOfAndAskedAbout() {
        const LocalTimestamp created = *LocalTimestamp::parse(QStringLiteral("2025-01-01T08:00:00"));
        // The form looks allergies up by patient id, so the patient must be in the database before
        // being chosen. The blanks around the text are there to be trimmed.
        resultOf(m_clinic->database().patients().insertPatientRow(
            Patient({.id = "p1", .name = "Sara", .allergies = " البنسلين ", .createdAt = created, .updatedAt = created})
                .toRow()));
        PrescriptionForm form(m_clinic->database(), m_catalogPath);
        QTRY_COMPARE(form.medicines().size(), 1);
        form.choosePatient("p1", "Sara", "Sara");
        // The lookup finishes later. Waiting for it here lets the warnings below be compared at
        // once.
        QTRY_COMPARE(form.allergies(), QStringLiteral("البنسلين"));
        MedicationRowModel& rows = *form.rows();
        const auto warningOf = [&rows](int row) { return rows.index(row).data(MedicationRowModel::WarningRole).toString(); };
        rows.setName(0, QStringLiteral("Augmentin"));
        QCOMPARE(warningOf(0), QStringLiteral("حساسية مسجلة: البنسلينات"));
        rows.addRow();
        rows.setName(1, QStringLiteral("Panadol"));
        QCOMPARE(warningOf(1), QString());
        rows.setName(1, QStringLiteral("amoxicillin"));
        // "amoxicillin" is the generic name of the Augmentin in row 0, so the row counts as a
        // repeat although the two names differ. Both reasons stand in one text, joined by a dot.
        QCOMPARE(warningOf(1), QStringLiteral("حساسية مسجلة: البنسلينات · الدواء نفسه في سطر آخر من هذه الوصفة"));

        QSignalSpy asked(&form, &PrescriptionForm::warningsToConfirm);
        QSignalSpy saved(&form, &PrescriptionForm::saved);
        // With warnings present, save() asks before it returns and writes nothing yet, which is
        // why the count can be compared without waiting.
        form.save();
        QCOMPARE(asked.size(), 1);
        // The question has one line per marked row. Row 0 lists its allergy alone although row 1
        // repeats it: the repeat is marked on the later row.
        QVERIFY(asked.first().first().toString().startsWith(QStringLiteral("\u2068Augmentin\u2069: حساسية مسجلة: البنسلينات\n")));
        form.saveDespiteWarnings();
        QTRY_COMPARE(saved.size(), 1);
        // Still one question: saving despite the warnings does not ask again.
        QCOMPARE(asked.size(), 1);

        // Another patient without allergies: the marks go.
        form.choosePatient("p2", "Omar", "Omar");
        // Compared without waiting: the previous patient's allergies must vanish at the moment of
        // choosing, not when a lookup for the new one ends.
        QCOMPARE(form.allergies(), QString());
        QCOMPARE(warningOf(0), QString());
    }

    void theEditorStoresWhatItIsGiven() {
        MessagesShown messages;
        // The editor is called directly, without the form. Its result is the failure text, so
        // nullopt means the prescription was stored.
        const std::optional<QString> failure = resultOf(PrescriptionEditor(m_clinic->database())
                                                            .create({.patientId = "p2",
                                                                     .patientName = QStringLiteral("منى خالد"),
                                                                     .diagnosis = "Sinusitis",
                                                                     .medications = {named("Augmentin"), named("Panadol")},
                                                                     .notes = "Rest"}));
        QCOMPARE(failure, std::nullopt);
        QCOMPARE(messages.list, QStringList{"Success: Prescription created successfully"});
        QTRY_COMPARE(m_page->count(), 1);
        const Prescription created = prescriptionOf(m_page->prescriptions()->index(0));
        QCOMPARE(created.patientId(), QStringLiteral("p2"));
        QCOMPARE(created.patientName(), std::optional<QString>(QStringLiteral("منى خالد")));
        QCOMPARE(created.diagnosis(), std::optional<QString>("Sinusitis"));
        QCOMPARE(created.notes(), std::optional<QString>("Rest"));
        // The medications come back in the order given, with empty texts still distinct from unset
        // ones.
        QCOMPARE(created.medications(), (QList<Medication>{named("Augmentin"), named("Panadol")}));
        // The caller passes no id; the editor makes one of 36 characters.
        QCOMPARE(created.id().size(), 36);
    }

    // Two written within the clock's step still come back newest first.
    void quickCreatesStoreTwoNewestFirst() {
        const PrescriptionEditor editor(m_clinic->database());
        // Both writes are started before either result is awaited, so the clock may read the same
        // for the two.
        auto first = editor.create({.patientId = "p1", .patientName = "First", .medications = {named("Panadol")}});
        auto second = editor.create({.patientId = "p2", .patientName = "Second", .medications = {named("Brufen")}});
        QCOMPARE(resultOf(std::move(first)), std::nullopt);
        QCOMPARE(resultOf(std::move(second)), std::nullopt);
        QTRY_COMPARE(rowsOf(*m_page->prescriptions(), patientOf), (QStringList{"Second", "First"}));
        const Prescription newer = prescriptionOf(m_page->prescriptions()->index(0));
        const Prescription older = prescriptionOf(m_page->prescriptions()->index(1));
        QVERIFY(newer.id() != older.id());
        // Strictly later, not equal: with equal times the order newest first would be undecided.
        QVERIFY(newer.createdAt() > older.createdAt());
    }

    // What the form field shows is what is saved: choosing a medicine keeps a form
    // text only when the medicine offers it, written as the catalog writes it.
    void choosingAMedicineKeepsOnlyAFormItOffers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("a strength it does not come in") << "Tablet 200mg" << "";
        // Surrounding blanks and case are ignored in the match, and the catalog's spelling
        // replaces the typed one. "Tablet 200mg" in the row above matches neither offered form and
        // is cleared.
        QTest::newRow("one of its forms, other case") << " tablet 600MG" << "Tablet 600mg";
        QTest::newRow("none typed") << "" << "";
    }
    void choosingAMedicineKeepsOnlyAFormItOffers() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        MedicationRowModel rows;
        // The form is typed before the medicine is chosen; the other way round, nothing would be
        // there to keep or drop.
        rows.setForm(0, typed);
        rows.chooseMedicine(0, "Brufen", {"Tablet 400mg", "Tablet 600mg"});
        QCOMPARE(rows.rows().first().form, kept);
        QCOMPARE(rows.rows().first().name, QStringLiteral("Brufen"));
    }

    // A name typed anew is not the chosen medicine: its forms are no longer offered.
    // The field giving back the chosen name changes nothing.
    void retypingTheNameDropsTheChosenMedicinesForms() {
        MedicationRowModel rows;
        const QStringList forms{"Capsule 0.4mg"};
        rows.chooseMedicine(0, "Omnic", forms);
        rows.setForm(0, "Capsule 0.4mg");
        // The same name again, as a field does when it hands back its text, must leave the offered
        // forms alone.
        rows.setName(0, "Omnic");
        QCOMPARE(rows.rows().first().availableForms, forms);
        // One letter more makes it another name, and the list of forms goes.
        rows.setName(0, "Omnice");
        QVERIFY(rows.rows().first().availableForms.isEmpty());
        // The text in the form field stays, unlike after choosing a medicine, where a form not on
        // offer is cleared.
        QCOMPARE(rows.rows().first().form, QStringLiteral("Capsule 0.4mg"));
    }

    // Frequency, duration and instructions are free texts with presets beside them;
    // all are stored trimmed, and blanks alone are none (or empty instructions).
    void freeTextsAndInstructionsAreSaved() {
        PrescriptionForm form(m_clinic->database(), m_catalogPath);
        form.choosePatient("p1", "Ali", "Ali");
        MedicationRowModel& rows = *form.rows();
        rows.setName(0, "Augmentin");
        rows.setFrequency(0, " 3 times a day ");
        // Three blanks are trimmed to nothing and stored as no duration, which the nullopt below
        // confirms.
        rows.setDuration(0, "   ");
        rows.setInstructions(0, QStringLiteral(" بعد الأكل "));
        rows.addRow();
        rows.setInstructions(1, "At bedtime");
        QSignalSpy saved(&form, &PrescriptionForm::saved);
        // The missing name stops this save before anything is written, and the row is flagged by
        // the time the call returns. Once the name is set, the same form saves normally.
        form.save();
        // A row with instructions alone is not blank: it wants its name.
        QVERIFY(rows.rows().at(1).nameMissing);
        QCOMPARE(saved.size(), 0);
        rows.setName(1, "Panadol");
        form.save();
        QTRY_COMPARE(saved.size(), 1);
        QTRY_COMPARE(m_page->count(), 1);
        const QList<Medication> stored = prescriptionOf(m_page->prescriptions()->index(0)).medications();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).frequency(), std::optional<QString>("3 times a day"));
        QCOMPARE(stored.at(0).duration(), std::nullopt);
        QCOMPARE(stored.at(0).instructions(), std::optional<QString>(QStringLiteral("بعد الأكل")));
        QCOMPARE(stored.at(1).instructions(), std::optional<QString>("At bedtime"));
    }

    // A change is what a save would write differently from what the form opened with
    // (a new form, or one editing Ali's Panadol for flu): rows left empty and spaces
    // around texts are none, and undoing the edit brings the form back to no change.
    void hasChangesComparesWhatASaveWouldWrite_data() {
        // Each row gives the starting form, an edit, its undo, and whether the edit counts as a
        // change. The undo must lead back to no change in every row, including those where the
        // edit was none.
        QTest::addColumn<bool>("editing");
        QTest::addColumn<FormEdit>("edit");
        QTest::addColumn<FormEdit>("undo");
        QTest::addColumn<bool>("changed");
        // Sets a field through its Qt property, as a binding would. The name must be a declared
        // property, since setProperty() on an unknown one just adds a dynamic property to the
        // object. The pointer is captured as it is, which suits the literals passed here.
        const auto setText = [](const char* field, const QString& text) {
            return FormEdit([field, text](PrescriptionForm& form) { form.setProperty(field, text); });
        };
        // Declared as FormEdit rather than auto, because the table checks the type of each value
        // against its column and a bare lambda has a type of its own.
        const FormEdit addRow = [](PrescriptionForm& form) { form.rows()->addRow(); };
        // Takes the row at count - 1, which after addRow() is the new one: with two rows that is
        // index 1.
        const FormEdit removeLastRow = [](PrescriptionForm& form) { form.rows()->removeRow(form.rows()->count() - 1); };
        QTest::newRow("new: a diagnosis") << false << setText("diagnosis", "التهاب") << setText("diagnosis", "") << true;
        QTest::newRow("new: spaces in the notes") << false << setText("notes", "  ") << setText("notes", "") << false;
        QTest::newRow("new: a patient")
            << false << FormEdit([](PrescriptionForm& form) { form.choosePatient("p1", "Ali", "Ali"); })
            << FormEdit([](PrescriptionForm& form) { form.choosePatient("", "", ""); }) << true;
        QTest::newRow("new: a medicine name")
            << false << FormEdit([](PrescriptionForm& form) { form.rows()->setName(0, "Panadol"); })
            << FormEdit([](PrescriptionForm& form) { form.rows()->setName(0, ""); }) << true;
        QTest::newRow("new: a dosage without a name")
            << false << FormEdit([](PrescriptionForm& form) { form.rows()->setDosage(0, "500 mg"); })
            << FormEdit([](PrescriptionForm& form) { form.rows()->setDosage(0, ""); }) << true;
        QTest::newRow("new: a frequency")
            << false << FormEdit([](PrescriptionForm& form) { form.rows()->setFrequency(0, "Twice daily"); })
            << FormEdit([](PrescriptionForm& form) { form.rows()->setFrequency(0, ""); }) << true;
        // On a new form and on an opened one alike, a blank row would not be written, so adding it
        // is no change.
        QTest::newRow("new: an empty row added") << false << addRow << removeLastRow << false;
        QTest::newRow("edit: an empty row added") << true << addRow << removeLastRow << false;
        // " Flu " is trimmed to "Flu" before the comparison and so equals the opened diagnosis.
        QTest::newRow("edit: the diagnosis with spaces") << true << setText("diagnosis", " Flu ") << setText("diagnosis", "Flu")
                                                         << false;
        QTest::newRow("edit: the notes cleared") << true << setText("notes", "") << setText("notes", "Rest") << true;
        // Clearing the name leaves the row blank, so a save would write no medicine where Panadol
        // was.
        QTest::newRow("edit: the medicine removed")
            << true << FormEdit([](PrescriptionForm& form) { form.rows()->setName(0, ""); })
            << FormEdit([](PrescriptionForm& form) { form.rows()->setName(0, "Panadol"); }) << true;
        QTest::newRow("edit: a second medicine")
            << true << FormEdit([](PrescriptionForm& form) {
                   form.rows()->addRow();
                   form.rows()->setName(1, "Brufen");
               })
            << removeLastRow << true;
        // The third text differs while id and name stay the same, so it takes no part in the
        // comparison.
        QTest::newRow("edit: the same patient chosen again")
            << true << FormEdit([](PrescriptionForm& form) { form.choosePatient("p1", "Ali", "Ali · 0100"); })
            << FormEdit([](PrescriptionForm& form) { form.choosePatient("p1", "Ali", "Ali"); }) << false;
    }
    void hasChangesComparesWhatASaveWouldWrite() {
        QFETCH(bool, editing);
        QFETCH(FormEdit, edit);
        QFETCH(FormEdit, undo);
        QFETCH(bool, changed);
        PrescriptionForm form(m_clinic->database(), m_catalogPath);
        if (editing) {
            // The prescription exists in memory alone; that is enough, since nothing in this test
            // saves.
            form.edit(PrescriptionEntry(Prescription({.id = "r1", .patientId = "p1", .patientName = "Ali",
                                                      .diagnosis = "Flu", .medications = {named("Panadol")},
                                                      .notes = "Rest"})));
        }
        QVERIFY(!form.hasChanges());
        // Attached after the form is filled, so that it records signals from the edit and undo
        // alone. A notification is demanded where the edit is a change; in the other rows it may
        // come or not.
        QSignalSpy notified(&form, &PrescriptionForm::hasChangesChanged);
        edit(form);
        QCOMPARE(form.hasChanges(), changed);
        // Bindings on the property learn of it.
        QVERIFY(!changed || !notified.isEmpty());
        undo(form);
        // Passes because the form compares its content with what it opened with; a flag set on the
        // first edit would stay set here.
        QVERIFY(!form.hasChanges());
    }

    // A form opened for a patient already chosen (from the patient's chart) has no
    // change until something is typed.
    void whatTheFormHeldAsItOpenedIsNoChange() {
        PrescriptionForm form(m_clinic->database(), m_catalogPath);
        form.choosePatient("p1", "Ali", "Ali");
        QVERIFY(form.hasChanges());
        // Makes the present content the new starting point for hasChanges().
        form.keepAsOpened();
        QVERIFY(!form.hasChanges());
        // The form is now as blank as a new one, yet this is a change, because the starting point
        // includes the patient.
        form.choosePatient("", "", "");
        QVERIFY(form.hasChanges());
    }

    // A repeat is a new prescription with the same medications, diagnosis and notes for
    // the same patient, checked again against the patient's allergies.
    void repeatingWritesANewOneCheckedAgain() {
        const LocalTimestamp created = *LocalTimestamp::parse(QStringLiteral("2025-01-01T08:00:00"));
        // The allergy is written in English here and in Arabic in the earlier test; both lead to
        // the same warning text.
        resultOf(m_clinic->database().patients().insertPatientRow(
            Patient({.id = "p1", .name = "Sara", .allergies = "Penicillin", .createdAt = created, .updatedAt = created}).toRow()));
        const QList<Medication> medications{
            Medication({.name = "Augmentin", .form = "Tablet 1g", .dosage = QStringLiteral("قرص واحد"),
                        .frequency = "Twice daily", .duration = "7 days", .instructions = "After meals"}),
            named("Panadol")};
        // The editor stores Augmentin for this patient without asking, so the allergy check
        // belongs to the form and a repeat has to pass through it.
        QCOMPARE(resultOf(PrescriptionEditor(m_clinic->database())
                              .create({.patientId = "p1", .patientName = "Sara", .diagnosis = "Otitis",
                                       .medications = medications, .notes = "Review in a week"})),
                 std::nullopt);
        QTRY_COMPARE(m_page->count(), 1);
        const Prescription first = prescriptionOf(m_page->prescriptions()->index(0));

        PrescriptionForm form(m_clinic->database(), m_catalogPath);
        form.repeat(PrescriptionEntry(first));
        // Not editing means that save() creates a new prescription instead of rewriting the first.
        QVERIFY(!form.editing());
        QCOMPARE(form.patientId(), QStringLiteral("p1"));
        QCOMPARE(form.rows()->count(), 2);
        // The allergies are looked up after repeat() returns, so the mark is waited for. Saving
        // before it appeared would not ask.
        QTRY_COMPARE(form.rows()->index(0).data(MedicationRowModel::WarningRole).toString(),
                     QStringLiteral("حساسية مسجلة: البنسلينات"));
        QSignalSpy asked(&form, &PrescriptionForm::warningsToConfirm);
        QSignalSpy saved(&form, &PrescriptionForm::saved);
        form.save();
        QCOMPARE(asked.size(), 1);
        form.saveDespiteWarnings();
        QTRY_COMPARE(saved.size(), 1);
        QTRY_COMPARE(m_page->count(), 2);
        // The page lists newest first, so the repeat is at 0 and the original has moved to 1.
        const Prescription repeated = prescriptionOf(m_page->prescriptions()->index(0));
        QVERIFY(repeated.id() != first.id());
        QVERIFY(repeated.createdAt() > first.createdAt());
        QCOMPARE(repeated.patientId(), QStringLiteral("p1"));
        QCOMPARE(repeated.diagnosis(), first.diagnosis());
        QCOMPARE(repeated.notes(), first.notes());
        // Panadol was stored with its instructions unset, and passing through the form turned them
        // into an empty text. Hence written() here instead of named().
        QCOMPARE(repeated.medications(), (QList<Medication>{medications.first(), written("Panadol")}));
        // The whole original is compared, to show that repeating left it untouched.
        QCOMPARE(prescriptionOf(m_page->prescriptions()->index(1)), first);
    }

    // Editing rewrites the prescription it was given: its id and creation time stay,
    // everything else is what the form holds. One deleted meanwhile is not "updated".
    void editingKeepsIdAndCreationTime() {
        QCOMPARE(resultOf(PrescriptionEditor(m_clinic->database())
                              .create({.patientId = "p1", .patientName = "Ali", .diagnosis = "Flu",
                                       .medications = {named("Panadol")}, .notes = "Rest"})),
                 std::nullopt);
        QTRY_COMPARE(m_page->count(), 1);
        const Prescription stored = prescriptionOf(m_page->prescriptions()->index(0));

        // Starts listening after the first prescription is stored, so the list below holds the
        // message of the update and not that of the creation.
        MessagesShown messages;
        PrescriptionForm form(m_clinic->database(), m_catalogPath);
        form.edit(PrescriptionEntry(stored));
        QVERIFY(form.editing());
        QCOMPARE(form.property("diagnosis").toString(), QStringLiteral("Flu"));
        QCOMPARE(form.rows()->rows().first().name, QStringLiteral("Panadol"));
        form.setProperty("diagnosis", QStringLiteral("  التهاب الجيوب  "));
        // Clearing the notes stores an empty text, not an unset value, as the comparison with an
        // optional holding QString() shows below.
        form.setProperty("notes", QString());
        form.rows()->setDosage(0, "500 mg");
        form.rows()->addRow();
        form.rows()->setName(1, "Brufen");
        QSignalSpy saved(&form, &PrescriptionForm::saved);
        form.save();
        QTRY_COMPARE(saved.size(), 1);
        QCOMPARE(messages.list, QStringList{"Success: Prescription updated successfully"});
        // Read from the database by id, so the check does not depend on when the page catches up.
        const std::optional<Prescription> edited = resultOf(m_clinic->database().prescriptions().queryPrescriptionById(stored.id()));
        QVERIFY(edited);
        QCOMPARE(edited->createdAt(), stored.createdAt());
        QCOMPARE(edited->patientId(), QStringLiteral("p1"));
        QCOMPARE(edited->diagnosis(), std::optional<QString>(QStringLiteral("التهاب الجيوب")));
        QCOMPARE(edited->notes(), std::optional<QString>(QString()));
        QCOMPARE(edited->medications(),
                 (QList<Medication>{written("Panadol", "500 mg"), written("Brufen")}));
        // Still one row: the save rewrote the stored prescription and inserted none.
        QCOMPARE(m_clinic->dump("prescriptions").size(), 1);

        // Removed behind the form's back. The form still holds the old id, so its next save finds
        // nothing to rewrite; it must report that and not insert the prescription again.
        resultOf(m_clinic->database().prescriptions().deletePrescriptionRow(stored.id()));
        form.save();
        QTRY_COMPARE(form.saveFailure(), QStringLiteral("Failed to update prescription: the prescription is no longer in the records"));
        // The one signal is from the first save; the failed one adds none.
        QCOMPARE(saved.size(), 1);
        QCOMPARE(m_clinic->dump("prescriptions").size(), 0);
    }

    // The failure goes back to the form, which keeps every value; the bar stays quiet.
    void aFailedWriteIsHandedBackToTheForm() {
        // Makes inserts into this table fail with the given text, which reappears after the form's
        // own prefix in saveFailure().
        m_clinic->failStatements("INSERT", "prescriptions", "disk on fire");
        PrescriptionForm form(m_clinic->database(), m_catalogPath);
        MessagesShown messages;
        form.choosePatient("p1", "Ali", "Ali");
        form.rows()->setName(0, QStringLiteral("Panadol"));
        QSignalSpy saved(&form, &PrescriptionForm::saved);
        form.save();
        QTRY_COMPARE(form.saveFailure(), QStringLiteral("Failed to create prescription: disk on fire"));
        // The form must leave its saving state after a failure too, not just after success.
        QVERIFY(!form.saving());
        QCOMPARE(saved.size(), 0);
        QCOMPARE(form.patientId(), QStringLiteral("p1"));
        QCOMPARE(form.rows()->rows().first().toMedication().name(), QStringLiteral("Panadol"));
        QVERIFY(messages.list.isEmpty());
        QCOMPARE(m_clinic->dump("prescriptions").size(), 0);
    }

private:
    std::unique_ptr<ClinicFixture> m_clinic;
    // Declared after m_clinic, so that it is destroyed first even without cleanup(), members being
    // destroyed in reverse order.
    std::unique_ptr<PrescriptionsController> m_page;
    // Shared by all tests; the directory and the catalog in it are removed with the test object.
    QTemporaryDir m_dir;
    QString m_catalogPath;
};

// A core application without a GUI still provides the event loop that the waits and the background
// results depend on.
QTEST_GUILESS_MAIN(PrescriptionFormTest)
#include "tst_PrescriptionForm.moc"
