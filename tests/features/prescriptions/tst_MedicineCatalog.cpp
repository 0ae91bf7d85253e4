/*
 * Checks how a JSON medicine catalog is read and in what order a search returns its entries. Small
 * files written to a temporary folder show what read accepts and what makes it throw, and small
 * catalogs pin down the ranking and the aliases. The last two tests read the shipped catalog, one
 * for the first results of typical searches, the other for rules every entry must meet. Results
 * are reduced to lists of names, so each comparison covers the order as well as the content.
 */
#include "features/prescriptions/MedicineCatalog.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Keeps the order and keeps an empty string for an entry without a brand, so the list is as long
// as the input.
QStringList brandsOf(const QList<Medicine>& medicines) {
    QStringList brands;
    for (const Medicine& medicine : medicines)
        brands.append(medicine.brandName());
    return brands;
}

// Unlike brandsOf, this shows entries without a brand too, since name() then gives the generic.
QStringList namesOf(const QList<Medicine>& medicines) {
    QStringList names;
    for (const Medicine& medicine : medicines)
        names.append(medicine.name());
    return names;
}

Medicine medicine(const QString& brand, const QString& generic) {
    return Medicine({.brandName = brand, .genericName = generic, .category = QStringLiteral("Antibiotic")});
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data: that one fills the table,
// then the test runs once per row. A renamed test must keep both names in step.
class MedicineCatalogTest : public QObject {
    Q_OBJECT

private slots:
    void readsOrRefusesTheWholeFile_data();
    void readsOrRefusesTheWholeFile();
    void searchesBrandAndGenericNames_data();
    void searchesBrandAndGenericNames();
    void theGenericsOtherNamesFindItsBrands_data();
    void theGenericsOtherNamesFindItsBrands();
    void ranksTheShippedCatalog_data();
    void ranksTheShippedCatalog();
    void shippedCatalogHasItsShape();

private:
    // Shared by the tests that write files; they stay apart by file name, taken from the row's tag
    // or fixed as "aliases.json".
    QTemporaryDir m_dir;
};

// The last three columns count only for readable rows; refused rows leave them empty.
void MedicineCatalogTest::readsOrRefusesTheWholeFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QStringList>("brands");
    QTest::addColumn<QStringList>("formsOfFirst");
    QTest::addColumn<QString>("genericOfFirst");

    // Also shows that an unknown key such as "extra" is ignored and that an empty forms array is
    // allowed.
    QTest::newRow("valid, kept in file order")
        << QByteArray(R"([{"brand_name":"Panadol","generic_name":"Paracetamol","category":"Analgesic",)"
                      R"("forms":["Tablet 500mg","Syrup 120mg/5ml"],"extra":1},)"
                      R"({"brand_name":"بانادول","generic_name":"باراسيتامول","category":"مسكن","forms":[]}])")
        << true << QStringList{"Panadol", "بانادول"} << QStringList{"Tablet 500mg", "Syrup 120mg/5ml"}
        << QStringLiteral("Paracetamol");
    // A null QByteArray, not merely an empty one, tells the test to create no file.
    QTest::newRow("missing file") << QByteArray() << false << QStringList() << QStringList() << QString();
    QTest::newRow("not JSON") << QByteArray("[{\"brand_name\": \"Panadol\",") << false << QStringList()
                              << QStringList() << QString();
    QTest::newRow("object at the top") << QByteArray(R"({"brand_name":"Panadol"})") << false << QStringList()
                                       << QStringList() << QString();
    // The first element is good, yet nothing is returned: one bad element refuses the whole file.
    QTest::newRow("element not an object")
        << QByteArray(R"([{"brand_name":"Panadol"},"Brufen"])") << false << QStringList() << QStringList()
        << QString();
    QTest::newRow("name not a string") << QByteArray(R"([{"brand_name":"Panadol"},{"brand_name":12}])") << false
                                       << QStringList() << QStringList() << QString();
    QTest::newRow("category not a string") << QByteArray(R"([{"brand_name":"Panadol","category":["a"]}])") << false
                                           << QStringList() << QStringList() << QString();
    QTest::newRow("forms not an array") << QByteArray(R"([{"brand_name":"Panadol","forms":"Tablet 500mg"}])")
                                        << false << QStringList() << QStringList() << QString();
    QTest::newRow("aliases not an array") << QByteArray(R"([{"brand_name":"Panadol","aliases":"بانادول"}])")
                                          << false << QStringList() << QStringList() << QString();
    // Numbers among the forms are accepted and turned into text, 2.5 into "2.5", while a brand
    // name that is a number is refused.
    QTest::newRow("forms of numbers") << QByteArray(R"([{"brand_name":"Brufen","forms":[400,2.5,"Syrup"]}])")
                                      << true << QStringList{"Brufen"} << QStringList{"400", "2.5", "Syrup"}
                                      << QString();
    // A null value counts as an absent key, and even {} is kept, as an entry with an empty brand.
    QTest::newRow("absent and null keys")
        << QByteArray(R"([{"brand_name":"Zyrtec","generic_name":null,"forms":null},{}])") << true
        << QStringList{"Zyrtec", ""} << QStringList() << QString();
    // An empty catalog is a valid one: no entries and no exception.
    QTest::newRow("empty array") << QByteArray("[]") << true << QStringList() << QStringList() << QString();
}

void MedicineCatalogTest::readsOrRefusesTheWholeFile() {
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QFETCH(QStringList, brands);
    QFETCH(QStringList, formsOfFirst);
    QFETCH(QString, genericOfFirst);

    // Each row gets its own file: "not JSON" becomes not_JSON.json. Tags must therefore stay
    // unique and usable as file names.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".json");
    if (!content.isNull()) {
        // The file closes at the end of this block, which flushes the content before read opens
        // the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QList<Medicine> medicines;
    QString failure;
    // The message doubles as the outcome: an empty failure means the file was read, so a thrown
    // error must carry text to be noticed.
    try {
        medicines = MedicineCatalog::read(path);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    QCOMPARE(failure.isEmpty(), readable);
    if (!readable) {
        QVERIFY(failure.startsWith("Medicine catalog: "));
        return;
    }
    QCOMPARE(brandsOf(medicines), brands);
    // first() needs a non-empty list, and the "empty array" row yields none.
    if (!medicines.isEmpty()) {
        QCOMPARE(medicines.first().forms(), formsOfFirst);
        QCOMPARE(medicines.first().genericName(), genericOfFirst);
    }
}

void MedicineCatalogTest::searchesBrandAndGenericNames_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("brands");

    // Augmentin comes earlier in the catalog and its generic starts with the text, but Amoxil
    // starts with it as a brand and wins. Case is ignored.
    QTest::newRow("a brand that starts so comes before a generic that does")
        << "AMOX" << QStringList{"Amoxil", "Augmentin"};
    // Augmentin matches through "clavulanic", the other two through "Panadol". All are matches
    // inside a name, so catalog order decides and Panadol Extra stays ahead of Panadol.
    QTest::newRow("inside names, catalog order") << "an" << QStringList{"Augmentin", "Panadol Extra", "Panadol"};
    QTest::newRow("a part of a generic, shows the brand") << "clavul" << QStringList{"Augmentin"};
    QTest::newRow("exact brand first, then the brands it starts") << "panadol"
                                                                  << QStringList{"Panadol", "Panadol Extra"};
    QTest::newRow("Arabic generic") << "سيتامول" << QStringList{"بانادول"};
    // The alias is stored with a hamza and typed without one; both must compare equal.
    QTest::newRow("Arabic letter forms are one") << "اوجمنتين" << QStringList{"Augmentin"};
    // Trimming the text would also bring in Amoxil, whose generic is "Amoxicillin" with nothing
    // after it.
    QTest::newRow("trailing blank is part of the text") << "amoxicillin " << QStringList{"Augmentin"};
    QTest::newRow("blank alone") << " " << QStringList{"Augmentin", "Panadol Extra"};
    // Every string contains the empty string, so a plain contains test would return the whole
    // catalog.
    QTest::newRow("empty text offers nothing") << "" << QStringList();
    QTest::newRow("no match") << "xyz" << QStringList();
}

void MedicineCatalogTest::searchesBrandAndGenericNames() {
    QFETCH(QString, text);
    QFETCH(QStringList, brands);

    // The order matters: Augmentin stands before Amoxil and Panadol Extra before Panadol, so
    // unranked results would fail the rows above.
    const QList<Medicine> catalog = {
        Medicine({.brandName = "Augmentin", .genericName = "amoxicillin + clavulanic acid", .aliases = {"أوجمنتين"}}),
        medicine("Amoxil", "Amoxicillin"),
        medicine("Panadol Extra", "Paracetamol + Caffeine"),
        medicine("Panadol", "Paracetamol"),
        medicine("بانادول", "باراسيتامول"),
    };
    QCOMPARE(brandsOf(MedicineCatalog::searchMedicines(catalog, text)), brands);
}

// The aliases of an entry without a brand are other names of its generic: they find
// every medicine made of it, alone or in a combination, after the generic itself.
void MedicineCatalogTest::theGenericsOtherNamesFindItsBrands_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    // The alias belongs to the entry without a brand, which comes first though it is last in the
    // file. The brands made of paracetamol follow in file order, and Brufen stays out.
    QTest::newRow("generic's other name") << "acetaminophen"
                                          << QStringList{"Paracetamol", "Panadol", "Panadol Extra"};
    QTest::newRow("start of it") << "acetam" << QStringList{"Paracetamol", "Panadol", "Panadol Extra"};
    // Panadol Extra shares the generic but not this alias, because the alias sits on an entry that
    // has a brand.
    QTest::newRow("a brand's own alias stays its own") << "بانادول" << QStringList{"Panadol"};
    QTest::newRow("the generic by its own name") << "paracetamol"
                                                 << QStringList{"Paracetamol", "Panadol", "Panadol Extra"};
}

void MedicineCatalogTest::theGenericsOtherNamesFindItsBrands() {
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    const QString path = m_dir.filePath("aliases.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"([{"brand_name":"Panadol","generic_name":"Paracetamol","aliases":["بانادول"]},)"
               R"({"brand_name":"Panadol Extra","generic_name":"Paracetamol + Caffeine"},)"
               R"({"brand_name":"Brufen","generic_name":"Ibuprofen"},)"
               R"({"generic_name":"Paracetamol","aliases":["Acetaminophen"]}])");
    // Without this the text could still be in the QFile buffer when read opens the path, as the
    // file object lives until the end of the test.
    file.close();
    const QList<Medicine> catalog = MedicineCatalog::read(path);
    // An entry without a brand goes by its generic name; the expected lists rely on it.
    QCOMPARE(catalog.last().name(), QStringLiteral("Paracetamol"));
    QCOMPARE(namesOf(MedicineCatalog::searchMedicines(catalog, text)), names);
}

// What a doctor types and what the shipped catalog offers first: the medicine named
// so, never another one that merely contains the text.
void MedicineCatalogTest::ranksTheShippedCatalog_data() {
    // The second column holds only the start of the result, so further matches may follow.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("first");
    QTest::newRow("a whole brand inside a longer one") << "Omnic" << QStringList{"Omnic", "Omnicef"};
    QTest::newRow("start of a brand inside another brand") << "Lant" << QStringList{"Lantus"};
    QTest::newRow("lower-case start") << "otri" << QStringList{"Otrivin"};
    // Three ranks in one search: Amoxil starts with the text as a brand, then the two entries that
    // are generics themselves, then Augmentin, found through its generic.
    QTest::newRow("brand, then the generics, then brands by generic")
        << "amox" << QStringList{"Amoxil", "Amoxicillin", "Amoxicillin + Clavulanic acid", "Augmentin"};
    // The typed spelling is in none of the three expected names; Cefalexin is found by its other
    // name and brings its brands along.
    QTest::newRow("the generic's other spelling") << "cephalexin" << QStringList{"Cefalexin", "Keflex", "Ceporex"};
    QTest::newRow("the generic's other name") << "albuterol" << QStringList{"Salbutamol", "Ventolin", "Farcolin"};
    QTest::newRow("acetaminophen") << "acetaminophen" << QStringList{"Paracetamol", "Panadol"};
    QTest::newRow("acyclovir") << "acyclovir" << QStringList{"Aciclovir", "Zovirax"};
    QTest::newRow("cholecalciferol") << "cholecalciferol" << QStringList{"Colecalciferol"};
    QTest::newRow("simethicone") << "simethicone" << QStringList{"Simeticone", "Espumisan"};
    QTest::newRow("Arabic brand name") << "بانادول" << QStringList{"Panadol"};
    QTest::newRow("Arabic brand name without hamza") << "اوجمنتين" << QStringList{"Augmentin"};
    QTest::newRow("a generic without a brand") << "folic" << QStringList{"Folic acid"};
    QTest::newRow("an everyday injection") << "benzathine"
                                           << QStringList{"Benzathine benzylpenicillin", "Retarpen", "Extencilline"};
}

void MedicineCatalogTest::ranksTheShippedCatalog() {
    QFETCH(QString, text);
    QFETCH(QStringList, first);
    // Static, so the shipped file is read once and shared by all rows.
    static const QList<Medicine> shipped = MedicineCatalog::read(MedicineCatalog::shippedPath());
    const QStringList names = namesOf(MedicineCatalog::searchMedicines(shipped, text));
    // mid stops at the end of the list, so too few results give a shorter list and fail the
    // comparison instead of reading past the end.
    QCOMPARE(names.mid(0, first.size()), first);
}

// Stricter than read, which accepts entries without a generic, a category or forms.
void MedicineCatalogTest::shippedCatalogHasItsShape() {
    // One spelling of each form name; every form says its strength.
    static const QSet<QString> formNames = {
        "Ampoule", "Capsule", "Cartridge", "Chewable tablet", "Cream", "Ear and eye drops", "Ear drops",
        "Effervescent tablet", "Extended-release capsule", "Extended-release tablet", "Eye drops", "Eye ointment",
        "Gargle", "Gastro-resistant tablet", "Gel", "Granules", "Infusion", "Inhalation capsule", "Inhalation powder",
        "Inhalation solution", "Inhaler", "Mouthwash", "Nasal drops", "Nasal spray", "Nebuliser solution",
        "Nebuliser suspension", "Ointment", "Oral drops", "Oral gel", "Oral paste", "Oral solution", "Oral spray",
        "Orodispersible tablet", "Powder", "Prefilled pen", "Prefilled syringe", "Sachet", "Shampoo",
        "Sublingual tablet", "Suppository", "Suspension", "Syrup", "Tablet", "Topical solution", "Topical spray",
        "Vaginal cream", "Vaginal douche", "Vaginal suppository", "Vaginal tablet", "Vial",
    };
    // The form name, then its strength (in brackets when it is told in words).
    static const QRegularExpression strength(QStringLiteral("^(.+?) (?=[0-9(]).*[0-9]"));
    const QList<Medicine> shipped = MedicineCatalog::read(MedicineCatalog::shippedPath());
    // A lower bound, so the catalog can grow without touching the test but not shrink below 700.
    QVERIFY2(shipped.size() >= 700, qPrintable(QString::number(shipped.size())));
    QSet<QString> names;
    int genericOnly = 0;
    for (const Medicine& medicine : shipped) {
        const QString name = medicine.name();
        QVERIFY2(!name.trimmed().isEmpty(), "an entry without a name");
        QVERIFY2(!medicine.genericName().trimmed().isEmpty(), qPrintable(name));
        QVERIFY2(!medicine.category().trimmed().isEmpty(), qPrintable(name));
        QVERIFY2(!medicine.forms().isEmpty(), qPrintable(name));
        for (const QString& form : medicine.forms()) {
            // The lazy group takes as little as it can before a blank followed by a digit or a
            // bracket: "Tablet 500mg" gives "Tablet", while "Eye drops 5mg" has to go on to "Eye
            // drops". A bracket alone is not enough, a digit must follow somewhere after it.
            const QRegularExpressionMatch match = strength.match(form);
            QVERIFY2(match.hasMatch(), qPrintable(name + ": " + form));
            // The lookup is exact, case included, so "tablet" would be refused. A new form name
            // has to be added to formNames first.
            QVERIFY2(formNames.contains(match.captured(1)), qPrintable(name + ": " + form));
        }
        // Aliases are optional: an entry without them passes, but a blank one fails.
        for (const QString& alias : medicine.aliases())
            QVERIFY2(!alias.trimmed().isEmpty(), qPrintable(name));
        // Names are compared in lower case, and as name() may be a brand or a generic, a brand
        // spelled like another entry's generic-only name counts as a duplicate too.
        QVERIFY2(!names.contains(name.toLower()), qPrintable("duplicate name " + name));
        names.insert(name.toLower());
        // Counts the entries that carry no brand, for the minimum of 100 checked after the loop.
        genericOnly += medicine.brandName().isEmpty() ? 1 : 0;
    }
    QVERIFY2(genericOnly >= 100, qPrintable(QString::number(genericOnly)));
}

// Runs on QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(MedicineCatalogTest)
#include "tst_MedicineCatalog.moc"
