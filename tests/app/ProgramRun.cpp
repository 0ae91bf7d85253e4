/*
 * Starts the built executable as a child process, waits for it to end and hands back its exit code
 * and both output streams.
 */
#include "ProgramRun.h"

#include <QProcess>

ProgramRun ProgramRun::of(const QStringList& arguments, const QMap<QString, QString>& environment) {
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.remove(QStringLiteral("QT_QPA_PLATFORM")); // headless commands choose it themselves
    for (auto variable = environment.begin(); variable != environment.end(); ++variable)
        variables.insert(variable.key(), variable.value());
    process.setProcessEnvironment(variables);
    process.start(QStringLiteral(TESSALORAN_EXECUTABLE), arguments);
    // A program that could not be started ends here too: exit code -1 and empty texts.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}
