#pragma once

#include "app/CommandOption.h"

#include <QCommandLineParser>
#include <QCoreApplication>

// The arguments of the one executable read against the command table: the window
// when there are none, otherwise one command and the options that go with it.
// Every bad usage (an unknown option, a missing or unexpected value, an extra
// argument, two commands at once, a value in the wrong form) is said in one
// sentence ending "; see --help." on standard error and exits with 2.
class CommandLine {
public:
    // The application object the arguments need; call before it exists. Every run
    // but the window's is made to run without a display.
    static CommandOption::Application prepare(int argc, char** argv);

    // Runs what the application's arguments ask for; returns the process exit code.
    static int run(QCoreApplication& app);

private:
    explicit CommandLine(const QStringList& arguments);

    // The command asked for, the window when none; throws UsageError.
    const CommandOption& command() const;
    // Help, the version or a usage error ask for no command: null.
    const CommandOption* commandOrNull() const;
    bool asksForHelpOrVersion() const;
    // Why the parser refused the arguments, in the words of the table.
    QString parseError() const;
    CommandOption::Input inputOf(const CommandOption& command, QCoreApplication& app) const;

    QStringList m_arguments;
    QCommandLineParser m_parser;
    bool m_parsed = false;
};
