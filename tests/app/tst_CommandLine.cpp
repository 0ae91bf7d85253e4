#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the real executable as a script would.
class CommandLineTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    struct Outcome {
        int exitCode = -1;
        QString output;
    };

    // In the Documents folder `documents`, by default one that is not there yet.
    Outcome run(const QStringList& arguments, const QString& documents = QString()) {
        return runIn(QProcessEnvironment::systemEnvironment(), arguments, documents);
    }

    // As on a console without a display.
    Outcome runWithoutDisplay(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        return runIn(environment, arguments, QString());
    }

    Outcome runIn(QProcessEnvironment environment, const QStringList& arguments, const QString& documents) {
        QProcess process;
        environment.insert("TESSALORAN_DOCUMENTS_DIR", documents.isEmpty() ? m_dir.filePath("documents") : documents);
        environment.insert("TESSALORAN_SETTINGS_FILE", m_dir.filePath("settings.ini"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TESSALORAN_EXECUTABLE), arguments);
        if (!process.waitForFinished(60000))
            return {};
        return {process.exitCode(),
                QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
    }

private slots:
    void versionIsPrinted() {
        const Outcome outcome = run({"--version"});
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY2(outcome.output.contains("1.0.0"), qPrintable(outcome.output));
    }

    void badScreenshotRequestsAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown page") << QStringList{"--screenshot", "kitchen", "x.png"} << "Unknown page";
        QTest::newRow("no file") << QStringList{"--screenshot", "about"} << "exactly one output file";
        QTest::newRow("bad locale") << QStringList{"--screenshot", "about", "x.png", "--locale", "fr"} << "--locale";
        QTest::newRow("bad theme") << QStringList{"--screenshot", "about", "x.png", "--theme", "blue"} << "--theme";
    }

    void badScreenshotRequestsAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Outcome outcome = run(arguments);
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY2(outcome.output.contains(message), qPrintable(outcome.output));
    }

    // Also where there is no display for a window, which a misused option never opens.
    void misusedOptionsAreRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option";
        QTest::newRow("unknown short option") << QStringList{"-x"} << "Unknown option";
        QTest::newRow("locale without a screenshot") << QStringList{"--locale", "ar"} << "--screenshot";
        QTest::newRow("option with a missing value") << QStringList{"--report"} << "Missing value";
    }

    void misusedOptionsAreRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Outcome outcome = runWithoutDisplay(arguments);
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY2(outcome.output.contains(message), qPrintable(outcome.output));
    }

    void screenshotRendersTheWindowAndStoresNothing() {
        const QString file = m_dir.filePath("about.png");
        const Outcome outcome = run({"--screenshot", "about", file, "--locale", "en", "--theme", "dark"});
        QCOMPARE(outcome.exitCode, 0);
        const QImage image(file);
        QCOMPARE(image.size(), QSize(1280, 800));
        // The chosen dark theme is drawn: the page background is not light.
        QVERIFY(image.pixelColor(image.width() - 4, image.height() - 4).lightness() < 128);
        QVERIFY2(!QFile::exists(m_dir.filePath("settings.ini")), "the screenshot must not write settings");
    }

    // A clinic whose database file is a text file: the patients page cannot read
    // its records, and both headless modes say why instead of waiting out their time.
    void aPageThatCannotReadItsRecordsSaysWhy_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("page");
        // The self-test stops at the first page that fails: the dashboard.
        QTest::newRow("self-test") << QStringList{"--self-test"} << "dashboard";
        QTest::newRow("screenshot") << QStringList{"--screenshot", "patients", "--locale", "en"} << "patients";
    }

    void aPageThatCannotReadItsRecordsSaysWhy() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, page);
        QTemporaryDir home;
        const QString database = home.filePath("Documents/Tessaloran/tessaloran.db");
        QVERIFY(QDir().mkpath(QFileInfo(database).path()));
        const QByteArray notes = QByteArray("These are the doctor's notes, not a database.\n").repeated(20);
        QFile file(database);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(notes);
        file.close();
        const QString picture = home.filePath("patients.png");
        if (arguments.first() == "--screenshot")
            arguments.append(picture);

        const Outcome outcome = run(arguments, home.filePath("Documents"));
        QCOMPARE(outcome.exitCode, 1);
        const QString cause = QStringLiteral("%1 page could not read its records: The clinic database %2 could "
                                             "not be opened: file is not a database")
                                  .arg(page, QDir::toNativeSeparators(database));
        QVERIFY2(outcome.output.contains(cause), qPrintable(outcome.output));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), notes);
        // The picture shows what the user sees: the page with its error panel.
        if (arguments.first() == "--screenshot")
            QCOMPARE(QImage(picture).size(), QSize(1280, 800));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_CommandLine.moc"
