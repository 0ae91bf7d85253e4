#pragma once

#include <QCommandLineOption>
#include <QCoreApplication>

#include <optional>

// The command line of a headless command that is one option and its value:
// --help and --version as everywhere, anything else is bad usage.
namespace SingleOptionCommand {

inline constexpr int usageError = 2;

// True when the arguments name `option` ("--report"), alone or as "--report=value".
bool isRequested(int argc, char** argv, const char* option);

// The option's value; none after saying on standard error why the arguments are
// not a use of `option` alone (the caller exits with usageError). `valueName`
// names the value in that message ("month", "day").
std::optional<QString> value(QCoreApplication& app, const QCommandLineOption& option, const QString& valueName);

} // namespace SingleOptionCommand
