/*
 * Handles the command line of a command with a single option. isRequested() scans the raw
 * arguments and needs no application object; value() then parses them in full with one.
 */
#include "app/SingleOptionCommand.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <cstring>

namespace SingleOptionCommand {

bool isRequested(int argc, char** argv, const char* option) {
    const size_t length = std::strlen(option);
    for (int i = 1; i < argc; ++i) {
        // A match of `length` characters proves that argv[i][length] is still inside the string,
        // at worst its terminator. For "--report", "--report=2025-03" matches and "--reports" does
        // not.
        if (std::strncmp(argv[i], option, length) == 0 && (argv[i][length] == '\0' || argv[i][length] == '='))
            return true;
    }
    return false;
}

std::optional<QString> value(QCoreApplication& app, const QCommandLineOption& option, const QString& valueName) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tessaloran - Medical Clinic Management"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(option);
    QTextStream errors(stderr);
    // parse() rather than process(): a missing value is bad usage, exit 2.
    if (!parser.parse(app.arguments())) {
        errors << parser.errorText() << Qt::endl;
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    // A second value, as in "--report 2025-03 2025-04", ends up here as a positional argument.
    if (!parser.positionalArguments().isEmpty()) {
        errors << QStringLiteral("--%1 takes one %2 and nothing else; see --help.").arg(option.names().constFirst(), valueName)
               << Qt::endl;
        return std::nullopt;
    }
    return parser.value(option);
}

} // namespace SingleOptionCommand
