/*
 * Checks that screens get a cut copy of a patient's texts while the record keeps them whole. The
 * first test cuts short strings at a limit of four; the second builds a PatientEntry from
 * multi-megabyte fields and measures what its accessors return.
 */
#include "features/patients/PatientEntry.h"
#include "ui/common/ShownText.h"

#include <QtTest>

// Lists, cards and details draw a bounded prefix of a record's texts, never the
// megabytes a restored record can hold; the record itself stays whole.
class ShownTextTest : public QObject {
    Q_OBJECT

private slots:
    void boundedKeepsAPrefixAndWholeCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("shorter") << "Ali" << "Ali";
        QTest::newRow("exactly the limit") << "Alia" << "Alia";
        QTest::newRow("longer") << "Alia Hassan" << "Alia\u2026";
        QTest::newRow("Arabic") << "عائشة حسن" << "عائش\u2026";
        // U+1F600 is two code units; the cut falls between them.
        QTest::newRow("two-unit character at the cut") << QStringLiteral("Ali\U0001F600x") << "Ali\u2026";
    }
    void boundedKeepsAPrefixAndWholeCharacters() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(ShownText::bounded(text, 4), shown);
    }

    void aPatientOfMegabytesIsShownByItsPrefix() {
        // Five code units repeated a million times make 5,000,000 per field, far beyond either
        // limit.
        const QString huge = QStringLiteral("word ").repeated(1000000);
        const LocalTimestamp created = *LocalTimestamp::parse(u"2025-01-01");
        const PatientEntry entry(Patient({.id = "p1", .name = huge, .phone = huge, .gender = huge, .notes = huge,
                                          .createdAt = created, .updatedAt = created}));
        // The bound is three line limits rather than one because nameAndPhone() shows two fields
        // in a single string.
        for (const QString& shown : {entry.name(), entry.phone(), entry.gender(), entry.nameAndPhone()})
            QVERIFY2(shown.size() < 3 * ShownText::lineLimit, qPrintable(QString::number(shown.size())));
        QVERIFY(entry.deleteQuestion().size() < 3 * ShownText::lineLimit);
        const QString notes = entry.medicalDetails().first().toMap().value("value").toString();
        // The one unit above the limit is the ellipsis: a cut text holds blockLimit units and then
        // U+2026.
        QCOMPARE(notes.size(), ShownText::blockLimit + 1);
        QVERIFY(notes.endsWith(QChar(0x2026)));
        QCOMPARE(entry.patient().notes(), std::optional<QString>(huge));
    }
};

QTEST_GUILESS_MAIN(ShownTextTest)
#include "tst_ShownText.moc"
