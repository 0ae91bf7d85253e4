#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The real executable, run as a script runs it: without a display, with the
// variables of `environment` added to the test's own.
struct ProgramRun {
    int exitCode = -1; // -1 when it crashed or did not end within a minute
    QByteArray output;
    QString errors;

    static ProgramRun of(const QStringList& arguments, const QMap<QString, QString>& environment);
};
