#include "features/prescriptions/MedicineCatalog.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList brandsOf(const QList<Medicine>& medicines) {
    QStringList brands;
    for (const Medicine& medicine : medicines)
        brands.append(medicine.brandName());
    return brands;
}

Medicine medicine(const QString& brand, const QString& generic) {
    return Medicine({.brandName = brand, .genericName = generic, .category = QStringLiteral("Antibiotic")});
}

} // namespace

class MedicineCatalogTest : public QObject {
    Q_OBJECT

private slots:
    void readsOrRefusesTheWholeFile_data();
    void readsOrRefusesTheWholeFile();
    void searchesBrandAndGenericNames_data();
    void searchesBrandAndGenericNames();
    void shippedCatalogHasItsShape();

private:
    QTemporaryDir m_dir;
};

void MedicineCatalogTest::readsOrRefusesTheWholeFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QStringList>("brands");
    QTest::addColumn<QStringList>("formsOfFirst");
    QTest::addColumn<QString>("genericOfFirst");

    QTest::newRow("valid, kept in file order")
        << QByteArray(R"([{"brand_name":"Panadol","generic_name":"Paracetamol","category":"Analgesic",)"
                      R"("forms":["Tablet 500mg","Syrup 120mg/5ml"],"extra":1},)"
                      R"({"brand_name":"بانادول","generic_name":"باراسيتامول","category":"مسكن","forms":[]}])")
        << true << QStringList{"Panadol", "بانادول"} << QStringList{"Tablet 500mg", "Syrup 120mg/5ml"}
        << QStringLiteral("Paracetamol");
    QTest::newRow("missing file") << QByteArray() << false << QStringList() << QStringList() << QString();
    QTest::newRow("not JSON") << QByteArray("[{\"brand_name\": \"Panadol\",") << false << QStringList()
                              << QStringList() << QString();
    QTest::newRow("object at the top") << QByteArray(R"({"brand_name":"Panadol"})") << false << QStringList()
                                       << QStringList() << QString();
    QTest::newRow("element not an object")
        << QByteArray(R"([{"brand_name":"Panadol"},"Brufen"])") << false << QStringList() << QStringList()
        << QString();
    QTest::newRow("name not a string") << QByteArray(R"([{"brand_name":"Panadol"},{"brand_name":12}])") << false
                                       << QStringList() << QStringList() << QString();
    QTest::newRow("category not a string") << QByteArray(R"([{"brand_name":"Panadol","category":["a"]}])") << false
                                           << QStringList() << QStringList() << QString();
    QTest::newRow("forms not an array") << QByteArray(R"([{"brand_name":"Panadol","forms":"Tablet 500mg"}])")
                                        << false << QStringList() << QStringList() << QString();
    QTest::newRow("forms of numbers") << QByteArray(R"([{"brand_name":"Brufen","forms":[400,2.5,"Syrup"]}])")
                                      << true << QStringList{"Brufen"} << QStringList{"400", "2.5", "Syrup"}
                                      << QString();
    QTest::newRow("absent and null keys")
        << QByteArray(R"([{"brand_name":"Zyrtec","generic_name":null,"forms":null},{}])") << true
        << QStringList{"Zyrtec", ""} << QStringList() << QString();
    QTest::newRow("empty array") << QByteArray("[]") << true << QStringList() << QStringList() << QString();
}

void MedicineCatalogTest::readsOrRefusesTheWholeFile() {
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QFETCH(QStringList, brands);
    QFETCH(QStringList, formsOfFirst);
    QFETCH(QString, genericOfFirst);

    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".json");
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QList<Medicine> medicines;
    QString failure;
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
    if (!medicines.isEmpty()) {
        QCOMPARE(medicines.first().forms(), formsOfFirst);
        QCOMPARE(medicines.first().genericName(), genericOfFirst);
    }
}

void MedicineCatalogTest::searchesBrandAndGenericNames_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("brands");

    QTest::newRow("upper-case input matches lower-case names") << "AMOX" << QStringList{"Augmentin", "Amoxil"};
    QTest::newRow("part of a brand, catalog order") << "an" << QStringList{"Augmentin", "Panadol"};
    QTest::newRow("generic only, shows the brand") << "clavul" << QStringList{"Augmentin"};
    QTest::newRow("Arabic generic") << "سيتامول" << QStringList{"بانادول"};
    QTest::newRow("trailing blank is part of the text") << "amoxicillin " << QStringList{"Augmentin"};
    QTest::newRow("blank alone") << " " << QStringList{"Augmentin"};
    QTest::newRow("empty text offers nothing") << "" << QStringList();
    QTest::newRow("no match") << "xyz" << QStringList();
}

void MedicineCatalogTest::searchesBrandAndGenericNames() {
    QFETCH(QString, text);
    QFETCH(QStringList, brands);

    const QList<Medicine> catalog = {
        medicine("Augmentin", "amoxicillin + clavulanic acid"),
        medicine("Amoxil", "Amoxicillin"),
        medicine("Panadol", "Paracetamol"),
        medicine("بانادول", "باراسيتامول"),
    };
    QCOMPARE(brandsOf(MedicineCatalog::searchMedicines(catalog, text)), brands);
}

void MedicineCatalogTest::shippedCatalogHasItsShape() {
    const QList<Medicine> shipped = MedicineCatalog::read(MedicineCatalog::shippedPath());
    QVERIFY2(shipped.size() >= 250, qPrintable(QString::number(shipped.size())));
    QSet<QString> brands;
    for (const Medicine& medicine : shipped) {
        const QString name = medicine.brandName();
        QVERIFY2(!name.trimmed().isEmpty(), "an entry without a brand name");
        QVERIFY2(!medicine.genericName().trimmed().isEmpty(), qPrintable(name));
        QVERIFY2(!medicine.category().trimmed().isEmpty(), qPrintable(name));
        QVERIFY2(!medicine.forms().isEmpty(), qPrintable(name));
        for (const QString& form : medicine.forms())
            QVERIFY2(!form.trimmed().isEmpty(), qPrintable(name));
        QVERIFY2(!brands.contains(name.toLower()), qPrintable("duplicate brand " + name));
        brands.insert(name.toLower());
    }
}

QTEST_GUILESS_MAIN(MedicineCatalogTest)
#include "tst_MedicineCatalog.moc"
