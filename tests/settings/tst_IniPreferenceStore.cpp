#include "app/AppError.h"
#include "settings/IniPreferenceStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class IniPreferenceStoreTest : public QObject {
    Q_OBJECT

private slots:
    void persistedValuesSurviveAReopen() {
        QTemporaryDir dir;
        const QString file = dir.filePath("settings.ini");
        {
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

    void environmentOverridesTheLocation() {
        qputenv("TESSALORAN_SETTINGS_FILE", "/somewhere/else.ini");
        QCOMPARE(IniPreferenceStore::defaultFilePath(), QStringLiteral("/somewhere/else.ini"));
    }
};

QTEST_GUILESS_MAIN(IniPreferenceStoreTest)
#include "tst_IniPreferenceStore.moc"
