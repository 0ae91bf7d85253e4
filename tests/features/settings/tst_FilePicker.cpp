/*
 * Runs the file picker against a scripted answer instead of a real dialog, then checks the filter
 * on a real dialog that is never shown. The first test sets FilePickerScript active, opens a
 * picker and compares the folder the script saw with the expected one. The second changes the
 * locale and reads the patterns back from the dialog's file model. AppServices and the script are
 * shared by the whole run, so a store is opened once up front and the script is switched off after
 * each test.
 */
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"
#include "ui/common/FilePicker.h"
#include "ui/common/FilePickerScript.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// Where each kind of picker opens, as a user's machine has it, and that its filter
// still selects files in Arabic, where the patterns are isolated for reading.
class FilePickerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void aPickerOpensInTheFolderOfItsKind_data();
    void aPickerOpensInTheFolderOfItsKind();
    void theFilterSelectsItsFilesInBothLanguages_data();
    void theFilterSelectsItsFilesInBothLanguages();

private:
    static QString picturesPath() { return QDir::homePath() + QStringLiteral("/Pictures"); }
};

void FilePickerTest::initTestCase() {
    // The run starts in an empty home: no Documents, no Pictures.
    QVERIFY(!QDir(qEnvironmentVariable("TESSALORAN_DOCUMENTS_DIR")).exists());
    QVERIFY(!QDir(picturesPath()).exists());
    AppServices::instance().open(std::make_unique<MemoryPreferenceStore>());
}

// Removes Pictures after each row, so the row that expects no such folder finds none whichever
// rows ran before it.
void FilePickerTest::cleanup() {
    QDir(picturesPath()).removeRecursively();
    FilePickerScript::instance().setActive(false);
}

void FilePickerTest::aPickerOpensInTheFolderOfItsKind_data() {
    QTest::addColumn<FilePicker::Kind>("kind");
    QTest::addColumn<bool>("userHasPictures");
    QTest::addColumn<QString>("folder");

    const QString documents = qEnvironmentVariable("TESSALORAN_DOCUMENTS_DIR");
    // The run starts without a Documents folder, so this row passes only if opening the picker
    // creates the whole path down to backups.
    QTest::newRow("backup, made where the backups go") << FilePicker::Kind::Json << false
                                                      << documents + QStringLiteral("/Tessaloran/backups");
    QTest::newRow("image, Pictures") << FilePicker::Kind::Image << true << picturesPath();
    QTest::newRow("image, no Pictures folder") << FilePicker::Kind::Image << false << QDir::homePath();
}

void FilePickerTest::aPickerOpensInTheFolderOfItsKind() {
    QFETCH(FilePicker::Kind, kind);
    QFETCH(bool, userHasPictures);
    QFETCH(QString, folder);
    if (userHasPictures)
        QVERIFY(QDir().mkpath(picturesPath()));
    // Confirms that Qt resolves Pictures to the same folder the rows expect; on a machine that
    // maps it elsewhere the test stops here, before a misleading folder mismatch.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), picturesPath());

    FilePickerScript& script = FilePickerScript::instance();
    script.setActive(true);
    script.setChosenPath(QStringLiteral("/clinic/chosen.png"));
    FilePicker picker;
    picker.setProperty("kind", QVariant::fromValue(kind));
    QSignalSpy picked(&picker, &FilePicker::picked);
    picker.open();

    // The expected path is cleaned first, so that a doubled slash or a "." in the environment's
    // path does not count as a difference.
    QCOMPARE(script.openedFolder(), QDir::cleanPath(folder));
    QVERIFY(QDir(script.openedFolder()).exists());
    // The answer comes after open() returns, as the dialog's would.
    QCOMPARE(picked.count(), 0);
    QTRY_COMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("/clinic/chosen.png"));
}

void FilePickerTest::theFilterSelectsItsFilesInBothLanguages_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<FilePicker::Kind>("kind");
    QTest::addColumn<QStringList>("patterns");

    // Row names carry the locale, as in "ar backup", so that a failure tells which language broke
    // the filter.
    for (const QString locale : {QStringLiteral("ar"), QStringLiteral("en")}) {
        QTest::addRow("%s backup", qPrintable(locale)) << locale << FilePicker::Kind::Json << QStringList{"*.json"};
        QTest::addRow("%s image", qPrintable(locale))
            << locale << FilePicker::Kind::Image << QStringList{"*.png", "*.jpg", "*.jpeg", "*.gif", "*.bmp"};
    }
}

void FilePickerTest::theFilterSelectsItsFilesInBothLanguages() {
    QFETCH(QString, locale);
    QFETCH(FilePicker::Kind, kind);
    QFETCH(QStringList, patterns);
    AppServices::instance().changeLocale(locale);
    QTRY_COMPARE(AppServices::instance().locale(), locale);

    QFileDialog dialog;
    // Qt's own dialog is needed because only it builds the QFileSystemModel searched for below; a
    // native dialog would leave nothing to inspect.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(FilePicker::nameFilter(kind));
    auto* files = dialog.findChild<QFileSystemModel*>();
    QVERIFY(files);
    // The model holds the patterns Qt parsed out of the filter text. An invisible character left
    // inside a pattern would make it differ from plain "*.json" and fail here.
    for (const QString& pattern : patterns)
        QVERIFY2(files->nameFilters().contains(pattern), qPrintable(files->nameFilters().join(u' ')));
}

QTEST_MAIN(FilePickerTest)
#include "tst_FilePicker.moc"
