/*
 * Checks the command line from outside: each test starts the program as a process of its own
 * through ProgramRun and judges it by its exit code, its output streams or the files it leaves.
 * run() points the program at a temporary folder, while the bad-usage test builds its own
 * environment. Exit code 0 stands for success, 2 for a refused command line and 1 for a page that
 * could not read its records. Two tests are table-driven: Qt Test calls the function once for each
 * row its _data function adds.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// Runs the real executable as a script would.
class CommandLineTest : public QObject {
    Q_OBJECT

private:
    // Qt Test runs all the slots on one object, so they share this folder, and a file left by one
    // test is there for the next.
    QTemporaryDir m_dir;

    // In the Documents folder `documents`, by default one that is not there yet.
    ProgramRun run(const QStringList& arguments, const QString& documents = QString()) {
        // The settings file stays in the shared folder even when a test brings its own documents
        // folder.
        return ProgramRun::of(arguments,
                              {{"TESSALORAN_DOCUMENTS_DIR", documents.isEmpty() ? m_dir.filePath("documents") : documents},
                               {"TESSALORAN_SETTINGS_FILE", m_dir.filePath("settings.ini")}});
    }

private slots:
    void versionIsPrinted() {
        const ProgramRun outcome = run({"--version"});
        QCOMPARE(outcome.exitCode, 0);
        // The number is written out here, so a new program version needs this line changed as
        // well.
        QVERIFY2(outcome.output.contains("1.0.0"), outcome.output.constData());
    }

    // The manual page is made from --help: every option is in it.
    void helpListsEveryOption() {
        const ProgramRun outcome = run({"--help"});
        QCOMPARE(outcome.exitCode, 0);
        // An option with a value is searched for together with its placeholder, so renaming the
        // placeholder in the help fails here too. The missing text itself is the failure message.
        for (const char* option : {"--help", "--version", "--self-test", "--screenshot <PAGE>", "--locale <CODE>",
                                   "--theme <MODE>", "--export-prescription <ID>", "--backup", "--restore <FILE>",
                                   "--report <yyyy-MM|yyyy>", "--format <FORMAT>", "--reminder-links <yyyy-MM-dd>", "--export-schedule <yyyy-MM-dd>",
                                   "FILE.png", "FILE.pdf"})
            QVERIFY2(outcome.output.contains(option), option);
        // simplified() turns line breaks and indentation into single spaces, so the page list is
        // found wherever the help text wraps it.
        QVERIFY2(QString::fromUtf8(outcome.output)
                     .simplified()
                     .contains("dashboard, patients, prescriptions, appointments, reports, settings, backup, about"),
                 outcome.output.constData());
    }

    // Every bad usage, with or without a display: one line on standard error, exit
    // code 2, and nothing done (the clinic folder and the settings are not made).
    void badUsageExitsTwoSayingWhy_data() {
        // A row's message leaves out the closing "; see --help." and line break, which the test
        // function adds.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option \"--bogus\"";
        QTest::newRow("unknown short option") << QStringList{"-x"} << "Unknown option \"-x\"";
        // The command beside it is valid: one unknown option refuses the whole command line.
        QTest::newRow("unknown option beside a command")
            << QStringList{"--backup", "--bogus"} << "Unknown option \"--bogus\"";

        // The placeholder is part of the expected message: {"theme", "MODE"} makes the row
        // "--theme without its value", which expects "Missing value after --theme (MODE)".
        const QList<std::pair<const char*, const char*>> valueNames = {
            {"screenshot", "PAGE"}, {"locale", "CODE"},   {"theme", "MODE"},          {"export-prescription", "ID"},
            {"restore", "FILE"},    {"report", "yyyy-MM|yyyy"}, {"reminder-links", "yyyy-MM-dd"},
            {"export-schedule", "yyyy-MM-dd"}};
        for (const auto& [option, valueName] : valueNames) {
            QTest::addRow("--%s without its value", option)
                << QStringList{QStringLiteral("--") + option}
                << QStringLiteral("Missing value after --%1 (%2)").arg(option, valueName);
        }

        // A switch takes no value, so text after its equals sign is refused, not ignored.
        QTest::newRow("a value given to a switch") << QStringList{"--backup=now"} << "Unexpected value \"now\" after --backup";
        QTest::newRow("a value given to --self-test")
            << QStringList{"--self-test=all"} << "Unexpected value \"all\" after --self-test";

        QTest::newRow("an argument to the window") << QStringList{"notes.txt"} << "Unexpected argument \"notes.txt\"";
        QTest::newRow("an argument after --backup") << QStringList{"--backup", "x.json"} << "Unexpected argument \"x.json\"";
        // The first file is the value of --restore; only the second is left over, and the message
        // names that one.
        QTest::newRow("two files to --restore")
            << QStringList{"--restore", "a.json", "b.json"} << "Unexpected argument \"b.json\"";
        QTest::newRow("an argument after --report")
            << QStringList{"--report", "2025-03", "out.json"} << "Unexpected argument \"out.json\"";
        QTest::newRow("an argument after --reminder-links")
            << QStringList{"--reminder-links", "2025-03-10", "more"} << "Unexpected argument \"more\"";
        QTest::newRow("an argument after --self-test") << QStringList{"--self-test", "x"} << "Unexpected argument \"x\"";
        // The output file is an argument apart from the option's value: "about" is taken as the
        // page, which leaves no file. No file and two files get the same message.
        QTest::newRow("--screenshot without its file")
            << QStringList{"--screenshot", "about"} << "--screenshot needs exactly one output file, for example shot.png";
        QTest::newRow("--screenshot with two files")
            << QStringList{"--screenshot", "about", "a.png", "b.png"}
            << "--screenshot needs exactly one output file, for example shot.png";
        QTest::newRow("--export-prescription without its file")
            << QStringList{"--export-prescription", "rx1"}
            << "--export-prescription needs exactly one output file, for example prescription.pdf";
        QTest::newRow("--export-schedule without its file")
            << QStringList{"--export-schedule", "2025-03-10"}
            << "--export-schedule needs exactly one output file, for example schedule.pdf";

        // From here to the day without its zero, the arguments are complete in number and only a
        // value is wrong; the message quotes that value.
        QTest::newRow("unknown page") << QStringList{"--screenshot", "kitchen", "x.png"}
                                      << "--screenshot needs a page (dashboard, patients, prescriptions, appointments, "
                                         "reports, settings, backup, about): \"kitchen\" is not one";
        QTest::newRow("unknown language") << QStringList{"--screenshot", "about", "x.png", "--locale", "fr"}
                                          << "--locale needs ar or en: \"fr\" is not one";
        QTest::newRow("unknown theme") << QStringList{"--screenshot", "about", "x.png", "--theme", "blue"}
                                       << "--theme needs light or dark: \"blue\" is not one";
        QTest::newRow("a month without its zero")
            << QStringList{"--report", "2025-3"}
            << "--report needs a month as yyyy-MM or a year as yyyy, for example 2025-03 or 2025: \"2025-3\" is not one";
        // With the equals sign an empty value counts as given, so the message is about the form of
        // a month, not about a missing value.
        QTest::newRow("an empty month")
            << QStringList{"--report="} << "--report needs a month as yyyy-MM or a year as yyyy, for example 2025-03 or 2025: \"\" is not one";
        // The text has the right shape, but February has no 30th: the day must exist as well.
        QTest::newRow("a day that does not exist")
            << QStringList{"--reminder-links", "2025-02-30"}
            << "--reminder-links needs a day as yyyy-MM-dd, for example 2025-03-10: \"2025-02-30\" is not one";
        QTest::newRow("a day without its zero")
            << QStringList{"--export-schedule", "2025-3-10", "day.pdf"}
            << "--export-schedule needs a day as yyyy-MM-dd, for example 2025-03-10: \"2025-3-10\" is not one";

        // Both spellings, with an equals sign and with a space, count as the same option. Neither
        // value wins over the other.
        QTest::newRow("a month given twice")
            << QStringList{"--report=2025-03", "--report", "2025-04"} << "--report is given more than once";
        QTest::newRow("a language given twice")
            << QStringList{"--screenshot", "about", "x.png", "--locale", "ar", "--locale", "en"}
            << "--locale is given more than once";

        // --locale and --theme only modify a screenshot; they are refused alone as well as beside
        // another command.
        QTest::newRow("--locale without a screenshot") << QStringList{"--locale", "ar"} << "--locale goes with --screenshot";
        QTest::newRow("--theme with another command")
            << QStringList{"--backup", "--theme", "dark"} << "--theme goes with --screenshot";

        QTest::newRow("--backup and --report")
            << QStringList{"--backup", "--report", "2025-03"} << "--backup and --report cannot be used together";
        // The message does not follow the typed order: --restore is typed first here and named
        // second. The next two rows are the same in this.
        QTest::newRow("--backup and --restore")
            << QStringList{"--restore", "x.json", "--backup"} << "--backup and --restore cannot be used together";
        QTest::newRow("--self-test and --screenshot") << QStringList{"--screenshot", "about", "x.png", "--self-test"}
                                                      << "--self-test and --screenshot cannot be used together";
        QTest::newRow("--report and --reminder-links")
            << QStringList{"--reminder-links", "2025-03-10", "--report", "2025-03"}
            << "--report and --reminder-links cannot be used together";
        QTest::newRow("--export-prescription and --restore")
            << QStringList{"--export-prescription", "rx1", "x.pdf", "--restore", "x.json"}
            << "--export-prescription and --restore cannot be used together";
    }

    void badUsageExitsTwoSayingWhy() {
        // Fetched by the column names of the _data function; a name that differs there fails at
        // run time, not when compiling.
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const QString documents = m_dir.filePath("untouched");
        // Empty names: no display to connect to, so a window would fail to start. A
        // runtime folder as a desktop session has, so Qt says nothing of its own.
        const ProgramRun outcome = ProgramRun::of(arguments, {{"DISPLAY", ""},
                                                              {"WAYLAND_DISPLAY", ""},
                                                              {"XDG_RUNTIME_DIR", m_dir.path()},
                                                              {"TESSALORAN_DOCUMENTS_DIR", documents},
                                                              {"TESSALORAN_SETTINGS_FILE", documents + "/settings.ini"}});
        // The whole stream is compared, so one extra line, even a warning from a library, fails
        // the row.
        QCOMPARE(outcome.errors, message + "; see --help.\n");
        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(outcome.output, QByteArray());
        // The settings file was placed inside this folder, so its absence shows that neither was
        // written.
        QVERIFY(!QFileInfo::exists(documents));
    }

    void screenshotRendersTheWindowAndStoresNothing() {
        const QString file = m_dir.filePath("about.png");
        const ProgramRun outcome = run({"--screenshot", "about", file, "--locale", "en", "--theme", "dark"});
        QCOMPARE(outcome.exitCode, 0);
        // A missing or unreadable file gives a null image of size 0 x 0, so the size check below
        // also shows that the picture was written.
        const QImage image(file);
        QCOMPARE(image.size(), QSize(1280, 800));
        // The chosen dark theme is drawn: the page background is not light.
        QVERIFY(image.pixelColor(image.width() - 4, image.height() - 4).lightness() < 128);
        // Because the folder is shared, a settings file left by an earlier test would fail this
        // too.
        QVERIFY2(!QFile::exists(m_dir.filePath("settings.ini")), "the screenshot must not write settings");
    }

    // A clinic whose database file is a text file: the patients page cannot read
    // its records, and both headless modes say why instead of waiting out their time.
    void aPageThatCannotReadItsRecordsSaysWhy_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("page");
        // The self-test stops at the first page that fails: the dashboard.
        QTest::newRow("self-test") << QStringList{"--self-test"} << "dashboard";
        // The output file is not in the row: its folder is made only in the test function, which
        // appends the path.
        QTest::newRow("screenshot") << QStringList{"--screenshot", "patients", "--locale", "en"} << "patients";
    }

    void aPageThatCannotReadItsRecordsSaysWhy() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, page);
        // A fresh folder for each row keeps the broken database away from the tests that use the
        // shared one.
        QTemporaryDir home;
        // The program is given the Documents folder and finds its database at this path below it;
        // a different path here would leave the broken file unread.
        const QString database = home.filePath("Documents/Tessaloran/tessaloran.db");
        QVERIFY(QDir().mkpath(QFileInfo(database).path()));
        // 46 bytes taken twenty times, 920 bytes of plain text, kept for the comparison after the
        // run.
        const QByteArray notes = QByteArray("These are the doctor's notes, not a database.\n").repeated(20);
        QFile file(database);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(notes);
        // Closing writes out what QFile still buffers; the program must find the full text when it
        // starts.
        file.close();
        const QString picture = home.filePath("patients.png");
        // QFETCH made a local copy of the row's list, so appending to it leaves the table as it
        // was.
        if (arguments.first() == "--screenshot")
            arguments.append(picture);

        const ProgramRun outcome = run(arguments, home.filePath("Documents"));
        QCOMPARE(outcome.exitCode, 1);
        // The message shows the path with the platform's separators, backslashes on Windows, while
        // the path built above uses forward slashes.
        const QString cause = QStringLiteral("%1 page could not read its records: The clinic database %2 could "
                                             "not be opened: file is not a database")
                                  .arg(page, QDir::toNativeSeparators(database));
        QVERIFY2(outcome.errors.contains(cause), qPrintable(outcome.errors));
        // The file must be the same byte for byte: a program that answered the failure by making a
        // new database in its place would fail here.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), notes);
        // The picture shows what the user sees: the page with its error panel.
        if (arguments.first() == "--screenshot")
            QCOMPARE(QImage(picture).size(), QSize(1280, 800));
    }
};

// The test process has no GUI application of its own. QImage loads files without one, and the
// windows are drawn in the child process.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_CommandLine.moc"
