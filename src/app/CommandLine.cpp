/*
 * Turns the program's arguments into one entry of the command table and runs it. The arguments are
 * read twice: prepare() reads the raw ones to choose the application object and the platform, then
 * run() reads those the application object has left and reports any mistake. In both, the
 * constructor fills the parser from the table and command() picks the entry and checks the
 * combination. In run(), inputOf() then gathers what the entry's function receives, and relies on
 * the checks command() has made.
 */
#include "app/CommandLine.h"

#include "app/CommandTable.h"
#include "app/UsageError.h"

#include <QMap>
#include <QStringList>
#include <QTextStream>

namespace {

// Kept apart from 1, which a command returns when it was asked for correctly but failed.
constexpr int kUsageError = 2;

const QString kHelp = QStringLiteral("help");
const QString kHelpAll = QStringLiteral("help-all");
const QString kVersion = QStringLiteral("version");

// The pointer leads into the static table, so it stays valid after the return; null means the name
// is not in the table, as for "help".
const CommandOption* optionNamed(const QString& name) {
    for (const CommandOption& option : CommandTable::options()) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

// As the user writes it: -x or --name.
QString written(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments) : m_arguments(arguments) {
    m_parser.setApplicationDescription(QStringLiteral("Tessaloran - Medical Clinic Management"));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    // Each output file once, with the options that write it: "Output of --a or --b."
    QStringList outputs;
    QMap<QString, QStringList> writers;
    for (const CommandOption& option : CommandTable::options()) {
        m_parser.addOption(QCommandLineOption(option.name, option.help, option.valueName));
        if (option.outputName.isEmpty())
            continue;
        // The map sorts by key, so the separate list keeps the table's order. FILE.pdf is listed
        // once, as "Output of --export-prescription or --export-schedule or --export-report."
        if (!writers.contains(option.outputName))
            outputs.append(option.outputName);
        writers[option.outputName].append(QStringLiteral("--") + option.name);
    }
    for (const QString& output : outputs)
        m_parser.addPositionalArgument(
            output, QStringLiteral("Output of %1.").arg(writers.value(output).join(QStringLiteral(" or "))),
            u'[' + output + u']');
    // parse() only returns false on bad arguments, where process() would print and exit; prepare()
    // needs to carry on, and run() words the error itself.
    m_parsed = m_parser.parse(arguments);
}

CommandOption::Application CommandLine::prepare(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine(arguments);
    // Null for help, the version and bad usage. Null also differs from the window's address, so
    // these take the offscreen branch below too.
    const CommandOption* command = commandLine.commandOrNull();
    // Scripts run where there may be no display, and bad usage is answered without one.
    if (command != &CommandTable::window() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (command)
        return command->application;
    // An unknown option may be one of Qt's own (-platform, -style), which only the
    // QApplication knows: it takes them out before run() reads the arguments again.
    // --help-all lists them.
    const bool needsQtOptions = commandLine.m_parsed ? commandLine.m_parser.isSet(kHelpAll)
                                                     : !commandLine.m_parser.unknownOptionNames().isEmpty();
    // "--help-all" and "--nonsense" give Widgets; "--help", or "--report" without its value, gives
    // Core.
    return needsQtOptions ? CommandOption::Application::Widgets : CommandOption::Application::Core;
}

int CommandLine::run(QCoreApplication& app) {
    // Read from the application object, not from argv, so options Qt has already taken out are not
    // seen as unknown.
    CommandLine commandLine(app.arguments());
    try {
        if (!commandLine.m_parsed)
            throw UsageError(commandLine.parseError());
        if (commandLine.asksForHelpOrVersion()) {
            // Shows what was asked for and exits with 0, as the parser does.
            commandLine.m_parser.process(app);
        }
        const CommandOption& command = commandLine.command();
        // The command runs inside the try block, so a UsageError it throws for a malformed value
        // ends in the same message and exit code as one found here.
        return command.run(commandLine.inputOf(command, app));
    } catch (const UsageError& error) {
        QTextStream(stderr) << error.text() << "; see --help." << Qt::endl;
        return kUsageError;
    }
}

bool CommandLine::asksForHelpOrVersion() const {
    return m_parser.isSet(kHelp) || m_parser.isSet(kHelpAll) || m_parser.isSet(kVersion);
}

const CommandOption& CommandLine::command() const {
    const CommandOption* command = nullptr;
    for (const CommandOption& option : CommandTable::options()) {
        // Entries without a function, such as "locale", only accompany a command and cannot be
        // chosen as one.
        if (!option.run || !m_parser.isSet(option.name))
            continue;
        if (command)
            throw UsageError(
                QStringLiteral("--%1 and --%2 cannot be used together").arg(command->name, option.name));
        command = &option;
    }
    // A second pass, because a companion can be judged only once the command is known. "--locale
    // ar" alone leaves the command null and throws "--locale goes with --screenshot".
    for (const CommandOption& option : CommandTable::options()) {
        // The parser would keep the last and drop the others without a word.
        if (!option.valueName.isEmpty() && m_parser.values(option.name).size() > 1)
            throw UsageError(QStringLiteral("--%1 is given more than once").arg(option.name));
        if (!option.companionOf.isEmpty() && m_parser.isSet(option.name) &&
            (!command || command->name != option.companionOf))
            throw UsageError(QStringLiteral("--%1 goes with --%2").arg(option.name, option.companionOf));
    }
    const QStringList extra = m_parser.positionalArguments();
    // "--screenshot PAGE" without a file is refused with the example shot.png, while "--backup x"
    // falls to the other branch and is refused for the extra "x".
    if (command && !command->outputName.isEmpty()) {
        if (extra.size() != 1)
            throw UsageError(QStringLiteral("--%1 needs exactly one output file, for example %2")
                                 .arg(command->name, command->outputExample));
    } else if (!extra.isEmpty()) {
        throw UsageError(QStringLiteral("Unexpected argument \"%1\"").arg(extra.constFirst()));
    }
    return command ? *command : CommandTable::window();
}

const CommandOption* CommandLine::commandOrNull() const {
    if (!m_parsed || asksForHelpOrVersion())
        return nullptr;
    // The mistake is dropped here because run() parses again and reports it.
    try {
        return &command();
    } catch (const UsageError&) {
        return nullptr;
    }
}

QString CommandLine::parseError() const {
    const QStringList unknown = m_parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("Unknown option \"%1\"").arg(written(unknown.constFirst()));
    // The parser's other refusals: a value missing at the end, or one given to a switch.
    for (qsizetype i = 1; i < m_arguments.size(); ++i) {
        const QString& argument = m_arguments.at(i);
        if (argument == u"--")
            break;
        if (!argument.startsWith(u'-') || argument.size() == 1)
            continue;
        // For "--report=2025-03" this is "report=2025-03", so equals is 6 and the name is
        // "report". Without an equals sign, indexOf() gives -1 and left(-1) returns the whole
        // text.
        const QString nameAndValue = argument.mid(argument.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = nameAndValue.indexOf(u'=');
        const QString name = nameAndValue.left(equals);
        const CommandOption* option = optionNamed(name);
        const bool takesValue = option && !option->valueName.isEmpty();
        if (takesValue && equals < 0) {
            // "--report" as the last argument gives "Missing value after --report (yyyy-MM|yyyy)".
            if (i + 1 == m_arguments.size())
                return QStringLiteral("Missing value after --%1 (%2)").arg(name, option->valueName);
            // Stepping over the value keeps one that begins with a dash from being examined as an
            // option.
            ++i; // the value
        } else if (!takesValue && equals >= 0) {
            return QStringLiteral("Unexpected value \"%1\" after %2")
                .arg(nameAndValue.mid(equals + 1), written(name));
        }
    }
    // Fallback for a refusal the loop did not recognise. The final full stop goes because run()
    // continues the sentence with "; see --help."
    QString text = m_parser.errorText();
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

CommandOption::Input CommandLine::inputOf(const CommandOption& command, QCoreApplication& app) const {
    CommandOption::Input input{.app = app};
    if (!command.valueName.isEmpty())
        input.value = m_parser.value(command.name);
    // constFirst() needs a non-empty list; command() has already insisted on exactly one output
    // file.
    if (!command.outputName.isEmpty())
        input.output = m_parser.positionalArguments().constFirst();
    for (const CommandOption& option : CommandTable::options()) {
        // The parser would keep the last and drop the others without a word.
        if (!option.valueName.isEmpty() && m_parser.values(option.name).size() > 1)
            throw UsageError(QStringLiteral("--%1 is given more than once").arg(option.name));
        // Only companions that were given are inserted, so a command looking up a missing one gets
        // an empty string.
        if (!option.companionOf.isEmpty() && option.companionOf == command.name &&
            m_parser.isSet(option.name))
            input.companions.insert(option.name, m_parser.value(option.name));
    }
    return input;
}
