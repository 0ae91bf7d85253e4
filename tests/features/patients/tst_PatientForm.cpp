#include "data/AsyncWait.h"
#include "data/ClinicFixture.h"
#include "data/Clock.h"
#include "features/patients/PatientForm.h"

#include <QSignalSpy>
#include <QtTest>

#include <SQLiteCpp/Database.h>

#include <memory>

namespace {

LocalTimestamp at(const QString& text) { return *LocalTimestamp::parse(text); }

// A patient as a restored backup can hold it: selections outside the options.
Patient restored() {
    return Patient({.id = "p1", .name = "Ali", .phone = "0100", .email = std::nullopt,
                    .dateOfBirth = "1980-01-02", .gender = "male", .bloodType = "A2", .address = "Cairo",
                    .medicalHistory = std::nullopt, .allergies = "Dust", .notes = QString(),
                    .createdAt = at("2025-01-01T08:00:00.000"), .updatedAt = at("2025-01-01T08:00:00.000")});
}

} // namespace

class PatientFormTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Clock::setFixed(QDateTime(QDate(2025, 6, 15), QTime(10, 0)));
        m_clinic = std::make_unique<ClinicFixture>();
        m_controller = std::make_unique<PatientsController>(m_clinic->database());
        resultOf(m_controller->loadPatients());
    }

    void cleanup() {
        m_controller.reset();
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
        PatientForm form;
        QSignalSpy saved(&form, &PatientForm::saved);
        form.setController(m_controller.get());
        form.setProperty("name", name);
        form.setProperty("phone", "0100 555 1234");
        form.save();
        QVERIFY(form.nameMissing());
        QTRY_VERIFY(!m_controller->isLoading());
        QCOMPARE(m_clinic->dump("patients").size(), 0);
        QCOMPARE(saved.size(), 0);
        // Fixed and saved again, the message goes.
        form.setProperty("name", "Huda");
        form.save();
        QVERIFY(!form.nameMissing());
        QTRY_COMPARE(saved.size(), 1);
    }

    void aNewPatientIsSavedTrimmedWithBlanksAsEmptyTexts() {
        PatientForm form;
        form.setController(m_controller.get());
        QVERIFY(!form.editing());
        form.setProperty("name", "  Huda Omar \n");
        form.setProperty("phone", " 0100 555 1234 ");
        form.setProperty("notes", "   ");
        form.chooseBloodType(PatientForm::bloodTypeOptions().indexOf("AB-"));
        QSignalSpy done(&form, &PatientForm::saved);
        form.save();
        // Compared with the registered patients first, off the interface thread.
        QTRY_COMPARE(done.size(), 1);
        QTRY_COMPARE(m_controller->patientCount(), 1);
        QCOMPARE(m_clinic->dump("patients").first().section(',', 1),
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
        QTest::newRow("stored before") << "0100" << true << false;
    }
    void aPhoneWhatsAppCannotReachIsNamedOnce() {
        QFETCH(QString, phone);
        QFETCH(bool, editing);
        QFETCH(bool, named);
        PatientForm form;
        form.setController(m_controller.get());
        if (editing) {
            resultOf(m_clinic->database().patients().insertPatientRow(restored().toRow()));
            form.setPatient(PatientEntry(restored()));
        } else {
            form.setProperty("name", "Huda");
        }
        form.setProperty("phone", phone);
        QSignalSpy done(&form, &PatientForm::saved);
        form.save();
        QCOMPARE(form.phoneNotForWhatsApp(), named);
        if (named) {
            QVERIFY(!form.saving());
            form.save();
        }
        QTRY_COMPARE(done.size(), 1);
        QTRY_VERIFY(!m_controller->isLoading());
        QCOMPARE(m_clinic->dump("patients").first().section(',', 2, 2), "'" + phone + "'");
    }

    void editingKeepsStoredSelectionsOutsideTheOptionsUntilAnotherIsPicked() {
        resultOf(m_clinic->database().patients().insertPatientRow(restored().toRow()));
        PatientForm form;
        form.setController(m_controller.get());
        form.setPatient(PatientEntry(restored()));
        QVERIFY(form.editing());
        QCOMPARE(form.property("name").toString(), QStringLiteral("Ali"));
        QCOMPARE(form.property("email").toString(), QString());
        QCOMPARE(form.genderChoices(), (QStringList{"ذكر", "أنثى", "male"}));
        QCOMPARE(form.genderIndex(), 2);
        QCOMPARE(form.bloodTypeChoices().last(), QStringLiteral("A2"));
        QCOMPARE(form.bloodTypeIndex(), 8);

        Clock::setFixed(QDateTime(QDate(2025, 6, 16), QTime(9, 0)));
        form.setProperty("phone", "");
        form.chooseBloodType(0);
        form.chooseGender(-1);
        QCOMPARE(form.genderIndex(), -1);
        QSignalSpy done(&form, &PatientForm::saved);
        form.save();
        // An edit is not compared with anybody.
        QTRY_COMPARE(done.size(), 1);
        // The form opened after the list was read: the reload brings the patient in.
        QTRY_VERIFY(m_controller->patientCount() == 1 && !m_controller->isLoading());
        const Patient saved = m_controller->state().patients.first();
        QCOMPARE(saved.gender(), std::nullopt);
        QCOMPARE(saved.bloodType(), std::optional<QString>("A+"));
        QCOMPARE(saved.phone(), std::optional<QString>(QString()));
        // Fields that were none come back as the empty texts of the form.
        QCOMPARE(saved.email(), std::optional<QString>(QString()));
        QCOMPARE(saved.createdAt(), restored().createdAt());
        QCOMPARE(saved.updatedAt(), at("2025-06-16T09:00:00.000"));
    }

    // The first save of a new patient who reads like a registered one names that one
    // and adds nothing; the second save, or a save after correcting the phone, adds.
    void aPossibleDuplicateIsNamedAndAddedOnlyWhenSavedAgain_data() {
        QTest::addColumn<QString>("correctedPhone");
        QTest::newRow("saved again") << QString();
        QTest::newRow("phone corrected") << QStringLiteral("0100 555 9999");
    }
    void aPossibleDuplicateIsNamedAndAddedOnlyWhenSavedAgain() {
        QFETCH(QString, correctedPhone);
        resultOf(m_clinic->database().patients().insertPatientRow(
            Patient({.id = "p1", .name = "أحمد علي", .phone = "0100 555 1234",
                     .createdAt = at("2025-01-03T09:00:00.000"), .updatedAt = at("2025-01-03T09:00:00.000")})
                .toRow()));
        PatientForm form;
        form.setController(m_controller.get());
        QSignalSpy done(&form, &PatientForm::saved);
        form.setProperty("name", " احمد  علي ");
        form.setProperty("phone", "01005551234");
        form.save();
        QTRY_VERIFY(form.duplicate().isValid());
        QCOMPARE(form.duplicate().id(), QStringLiteral("p1"));
        QCOMPARE(form.duplicate().registeredOn(), QStringLiteral("2025-01-03"));
        QCOMPARE(done.size(), 0);
        QCOMPARE(m_clinic->dump("patients").size(), 1);

        if (!correctedPhone.isEmpty()) {
            form.setProperty("phone", correctedPhone);
            QVERIFY(!form.duplicate().isValid());
        }
        form.save();
        QTRY_COMPARE(done.size(), 1);
        QTRY_COMPARE(m_controller->patientCount(), 2);
        QCOMPARE(m_controller->state().patients.first().name(), QStringLiteral("احمد  علي"));
    }

    void aComparisonThatCannotBeMadeDoesNotStopTheAdd() {
        resultOf(m_clinic->database().run(
            [](SQLite::Database& db) { db.exec("ALTER TABLE patients RENAME TO patients_away"); }));
        PatientForm form;
        form.setController(m_controller.get());
        QSignalSpy done(&form, &PatientForm::saved);
        form.setProperty("name", "Huda");
        form.save();
        // The add was made; its failure stays with the form, which keeps what was typed.
        QTRY_COMPARE(form.saveFailure(), QStringLiteral("Failed to add patient: no such table: patients"));
        QVERIFY(!form.saving());
        QCOMPARE(done.size(), 0);
        QCOMPARE(form.name(), QStringLiteral("Huda"));
        QVERIFY(!form.duplicate().isValid());
    }

    void theDateOfBirthLiesWithinItsLimits() {
        PatientForm form;
        QCOMPARE(form.birthDateFirst(), QDate(1900, 1, 1));
        QCOMPARE(form.birthDateLast(), QDate(2025, 6, 15));
        QCOMPARE(form.birthDateInitial(), QDate(2025, 6, 15).addDays(-9125));
    }

private:
    std::unique_ptr<ClinicFixture> m_clinic;
    std::unique_ptr<PatientsController> m_controller;
};

QTEST_MAIN(PatientFormTest)
#include "tst_PatientForm.moc"
