/*
 * Checks the ini-file store against real files: one instance persists values and another, opened
 * on the same path, reads them back. The tests that write files work in their own QTemporaryDir,
 * removed when the test returns, so they share nothing on disk. Failed writes are provoked by a
 * folder in the file's place, which needs no change of permissions. Each persist() is waited for
 * before its effect or its error is checked.
 */
#include "core/AppError.h"
#include "settings/IniPreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class IniPreferenceStoreTest : public QObject {
    Q_OBJECT

private slots:
    void persistedValuesSurviveAReopen() {
        QTemporaryDir dir;
        const QString file = dir.filePath("settings.ini");
        {
            // This block destroys the first store before the second opens the path, so the values
            // can come only from the file.
            IniPreferenceStore store(file);
            QVERIFY(store.readAll().isEmpty());
            store.persist("clinic_name", "عيادة الشفاء").waitForFinished();
            store.persist("locale", "en").waitForFinished();
        }
        IniPreferenceStore reopened(file);
        const QMap<QString, QString> expected{{"clinic_name", "عيادة الشفاء"}, {"locale", "en"}};
        QCOMPARE(reopened.readAll(), expected);
    }

    void unwritableFileFailsThePersist() {
        QTemporaryDir dir;
        // A folder where the file should be: the write cannot succeed.
        QVERIFY(QDir(dir.path()).mkdir("settings.ini"));
        IniPreferenceStore store(dir.filePath("settings.ini"));
        QVERIFY_THROWS_EXCEPTION(AppError, store.persist("locale", "en").waitForFinished());
    }

    // An unreadable file is kept, moved aside, and the store starts on the defaults.
    void unreadableFileIsSetAsideAndTheStoreStartsEmpty_data() {
        QTest::addColumn<QByteArray>("content"); // empty: a folder in the file's place
        // QByteArrayLiteral takes its length from the literal, so the bytes after \0 are kept; a
        // plain const char* would stop there and leave only "clinic".
        QTest::newRow("garbage") << QByteArrayLiteral("clinic\0\x01 [[[ ==\n[General\nclinic_name=\"cut");
        QTest::newRow("a folder") << QByteArray();
    }
    void unreadableFileIsSetAsideAndTheStoreStartsEmpty() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.ini");
        if (content.isEmpty()) {
            // The inner folder is a marker: finding it under the new path shows that the folder
            // moved with its content.
            QVERIFY(QDir(dir.path()).mkpath("settings.ini/inside"));
        } else {
            // The file closes at the end of this block, which flushes the bytes before the store
            // opens the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        IniPreferenceStore store(path);
        QVERIFY(store.readAll().isEmpty());
        const QString movedTo = store.setAsidePath();
        QVERIFY2(QFileInfo(movedTo).fileName().startsWith("settings.ini.unreadable-"), qPrintable(movedTo));
        if (content.isEmpty()) {
            QVERIFY(QFileInfo(movedTo + "/inside").isDir());
        } else {
            QFile kept(movedTo);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), content);
        }
        store.requireWritable();
        store.persist("locale", "en").waitForFinished();
        // A new store sees only the value just written, so nothing of the unreadable content came
        // back. The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(IniPreferenceStore(path).readAll(), (QMap<QString, QString>{{"locale", "en"}}));
    }

    void readableFileIsNotSetAside() {
        QTemporaryDir dir;
        QFile file(dir.filePath("settings.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nlocale=en\n");
        file.close();
        IniPreferenceStore store(file.fileName());
        QCOMPARE(store.readAll().value("locale"), QStringLiteral("en"));
        QCOMPARE(store.setAsidePath(), QString());
        // Listing the whole folder also catches a copy that setAsidePath() would not mention.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"settings.ini"});
    }

    // Checked before a restore replaces the records: it must find what the write would meet.
    void requireWritableFindsWhatAWriteWouldMeet() {
        QTemporaryDir dir;
        IniPreferenceStore fresh(dir.filePath("new/folder/settings.ini"));
        fresh.requireWritable(); // a missing folder is made, as the first write would
        QVERIFY(QDir(dir.filePath("new/folder")).exists());

        QVERIFY(QDir(dir.path()).mkdir("settings.ini"));
        IniPreferenceStore blocked(dir.filePath("settings.ini"));
        try {
            blocked.requireWritable();
            QFAIL("a folder in the file's place was not reported");
        } catch (const AppError& error) {
            QVERIFY2(error.message().startsWith("Could not save the settings file "), qPrintable(error.message()));
        }
    }

    void environmentOverridesTheLocation() {
        // The variable stays set for the rest of the process; the other tests hand their path to
        // the constructor.
        qputenv("TESSALORAN_SETTINGS_FILE", "/somewhere/else.ini");
        QCOMPARE(IniPreferenceStore::defaultFilePath(), QStringLiteral("/somewhere/else.ini"));
    }
};

QTEST_GUILESS_MAIN(IniPreferenceStoreTest)
#include "tst_IniPreferenceStore.moc"
