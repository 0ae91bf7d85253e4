#include "AsyncWait.h"
#include "ReportSample.h"
#include "data/DatabaseService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Outcome {
    int exitCode = -1;
    QByteArray output;
    QString errors;
};

Outcome runProgram(const QString& documents, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TESSALORAN_DOCUMENTS_DIR"), documents);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // a report needs no display at all
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TESSALORAN_EXECUTABLE), arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// The report sample in the clinic of `documents`.
void fillClinic(const QString& documents) {
    DatabaseService database(DocumentsFolder::at(documents));
    addReportSample(database);
}

} // namespace

class ReportCommandTest : public QObject {
    Q_OBJECT

private slots:
    void printsTheMonthAsOneJsonObject() {
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        fillClinic(documents);
        const Outcome outcome = runProgram(documents, {QStringLiteral("--report"), QStringLiteral("2025-03")});
        QCOMPARE(outcome.errors, QString());
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.output, QByteArray(R"({
  "year": 2025,
  "month": 3,
  "new_patients": 1,
  "prescriptions": 1,
  "total_appointments": 5,
  "completed_appointments": 2,
  "cancelled_appointments": 1,
  "completion_rate": 40.0
}
)"));
    }

    void completionRate_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("rate");
        QTest::newRow("two of three") << "2025-04" << qint64(3) << "66.7";
        QTest::newRow("no appointments: no division by zero") << "2025-05" << qint64(0) << "0.0";
        QTest::newRow("the form --report=") << "2025-03" << qint64(5) << "40.0";
    }
    void completionRate() {
        QFETCH(QString, month);
        QFETCH(qint64, total);
        QFETCH(QString, rate);
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        fillClinic(documents);
        const Outcome outcome = runProgram(documents, {QStringLiteral("--report=") + month});
        QCOMPARE(outcome.exitCode, 0);
        const QJsonObject report = QJsonDocument::fromJson(outcome.output).object();
        QCOMPARE(report.value(u"total_appointments").toInteger(), total);
        QVERIFY2(outcome.output.contains("\"completion_rate\": " + rate.toLatin1() + "\n"), outcome.output.constData());
    }

    void malformedMonthsAreBadUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString needs = QStringLiteral("--report needs a month as yyyy-MM, for example 2025-03:");
        QTest::newRow("month without its zero") << QStringList{"--report", "2025-3"} << needs;
        QTest::newRow("month 13") << QStringList{"--report", "2025-13"} << needs;
        QTest::newRow("month 00") << QStringList{"--report", "2025-00"} << needs;
        QTest::newRow("day given too") << QStringList{"--report", "2025-03-01"} << needs;
        QTest::newRow("month first") << QStringList{"--report", "03-2025"} << needs;
        QTest::newRow("Arabic-Indic digits") << QStringList{"--report", "٢٠٢٥-٠٣"} << needs;
        QTest::newRow("year 0000") << QStringList{"--report", "0000-03"} << needs;
        QTest::newRow("no month") << QStringList{"--report"} << "Missing value after --report (yyyy-MM); see --help.";
        QTest::newRow("an extra argument") << QStringList{"--report", "2025-03", "out.json"}
                                           << "Unexpected argument \"out.json\"; see --help.";
    }
    void malformedMonthsAreBadUsage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        const Outcome outcome = runProgram(documents, arguments);
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY2(outcome.errors.startsWith(message), qPrintable(outcome.errors));
        QCOMPARE(outcome.output, QByteArray());
        // Bad usage touches nothing, not even the clinic folder.
        QVERIFY(!QFileInfo::exists(documents));
    }

    void unreadableClinicFails() {
        QTemporaryDir scratch;
        const QString documents = scratch.filePath(QStringLiteral("Documents"));
        QDir().mkpath(documents + QStringLiteral("/Tessaloran"));
        QFile file(documents + QStringLiteral("/Tessaloran/tessaloran.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        const Outcome outcome = runProgram(documents, {QStringLiteral("--report"), QStringLiteral("2025-03")});
        QCOMPARE(outcome.exitCode, 1);
        QVERIFY2(outcome.errors.contains(u"could not be opened"), qPrintable(outcome.errors));
        QCOMPARE(outcome.output, QByteArray());
    }
};

QTEST_GUILESS_MAIN(ReportCommandTest)
#include "tst_report_command.moc"
