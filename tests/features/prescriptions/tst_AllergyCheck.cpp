/*
 * Checks which warning comes out when a patient's free-text allergies meet a medicine's name and
 * generic. The table runs each case through the one shipped instance in both languages, then a
 * second test uses an instance built from unreadable JSON to separate group matches from direct
 * name matches. The last test covers medicineKey, which tells whether two differently named
 * medicines are the same.
 */
#include "features/prescriptions/AllergyCheck.h"

#include <QtTest>

// The shipped groups against what clinics write in a patient's allergies.
class AllergyCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Three inputs, then the warning expected in each language; an empty expectation means no
    // warning.
    void warnings_data() {
        QTest::addColumn<QString>("allergies");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("generic");
        QTest::addColumn<QString>("arabic");
        QTest::addColumn<QString>("english");
        // The warning names the group, not the words in the record.
        QTest::newRow("Arabic group name, combination")
            << "البنسلين" << "Augmentin" << "Amoxicillin + Clavulanic acid" << "حساسية مسجلة: البنسلينات"
            << "Recorded allergy: penicillins";
        QTest::newRow("English term, any case") << "PENICILLIN (rash)" << "Amoxil" << "Amoxicillin"
                                                << "حساسية مسجلة: البنسلينات" << "Recorded allergy: penicillins";
        // The recorded and the prescribed medicine differ here; only their common group links
        // amoxicillin to Ampicillin.
        QTest::newRow("a member named: its group") << "amoxicillin" << "Unasyn" << "Ampicillin + Sulbactam"
                                                   << "حساسية مسجلة: البنسلينات" << "Recorded allergy: penicillins";
        QTest::newRow("hamza not written") << "اسبرين" << "Brufen" << "Ibuprofen"
                                           << "حساسية مسجلة: مضادات الالتهاب غير الستيرويدية والأسبرين"
                                           << "Recorded allergy: NSAIDs and aspirin";
        QTest::newRow("sulfa drugs") << "sulfa drugs" << "Septrin" << "Sulfamethoxazole + Trimethoprim"
                                     << "حساسية مسجلة: السلفوناميدات" << "Recorded allergy: sulfonamides";
        // With an empty generic the match can come only from the name.
        QTest::newRow("no generic known: the name") << "Macrolides" << "clarithromycin" << ""
                                                    << "حساسية مسجلة: الماكروليدات" << "Recorded allergy: macrolides";
        // Without a group the medicine's own name fills the message, untranslated in the Arabic
        // one too.
        QTest::newRow("a medicine of no group, named") << "Metronidazole" << "Flagyl" << "Metronidazole"
                                                       << "حساسية مسجلة: Metronidazole"
                                                       << "Recorded allergy: Metronidazole";
        QTest::newRow("another group") << "Penicillin" << "Cipro" << "Ciprofloxacin" << "" << "";
        QTest::newRow("nothing recorded") << "" << "Augmentin" << "Amoxicillin + Clavulanic acid" << "" << "";
        QTest::newRow("spaces only") << "   " << "Augmentin" << "Amoxicillin + Clavulanic acid" << "" << "";
        QTest::newRow("not a medicine allergy") << "dust, pollen" << "Zyrtec" << "Cetirizine" << "" << "";
    }
    void warnings() {
        QFETCH(QString, allergies);
        QFETCH(QString, name);
        QFETCH(QString, generic);
        QFETCH(QString, arabic);
        QFETCH(QString, english);
        const AllergyCheck& check = AllergyCheck::shipped();
        // The last argument picks Arabic when true. A missing warning becomes an empty string, so
        // it can be compared with the empty columns.
        QCOMPARE(check.warning(allergies, name, generic, true).value_or(QString()), arabic);
        QCOMPARE(check.warning(allergies, name, generic, false).value_or(QString()), english);
    }

    // An unreadable group file leaves the warnings of medicines named outright.
    void withoutGroupsOnlyNamedMedicinesWarn() {
        // Bad JSON does not throw here; it yields a usable check without groups.
        const AllergyCheck check = AllergyCheck::fromJson("not json");
        QCOMPARE(check.warning(u"البنسلين", u"Augmentin", u"Amoxicillin + Clavulanic acid", false), std::nullopt);
        // Still warns because the recorded name is itself one part of the combination; the brand
        // Augmentin plays no role.
        QCOMPARE(check.warning(u"Amoxicillin", u"Augmentin", u"Amoxicillin + Clavulanic acid", false),
                 std::optional<QString>("Recorded allergy: Amoxicillin"));
    }

    void theSameMedicineUnderTwoNames() {
        // The brand, the order of the parts, their case and the separator ("+" or "/") do not
        // change the key.
        QCOMPARE(AllergyCheck::medicineKey(u"Augmentin", u"Amoxicillin + Clavulanic acid"),
                 AllergyCheck::medicineKey(u"Hibiotic", u"clavulanic acid / AMOXICILLIN"));
        // Sharing one ingredient is not enough: a single medicine and a combination containing it
        // keep different keys.
        QVERIFY(AllergyCheck::medicineKey(u"Amoxil", u"Amoxicillin")
                != AllergyCheck::medicineKey(u"Augmentin", u"Amoxicillin + Clavulanic acid"));
        // Without a generic the key rests on the name, again regardless of case.
        QCOMPARE(AllergyCheck::medicineKey(u"Panadol", u""), AllergyCheck::medicineKey(u"panadol", u""));
    }
};

QTEST_GUILESS_MAIN(AllergyCheckTest)
#include "tst_AllergyCheck.moc"
