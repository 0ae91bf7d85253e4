/*
 * Names the application, lets the command line pick the kind of application object the run needs,
 * and returns the result of CommandLine::run as the exit code.
 */
#include "ui/BuildInfo.h"
#include "app/CommandLine.h"
#include "app/QmlModules.h"

#include <QApplication>

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Tessaloran"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tessaloran"));
    QCoreApplication::setApplicationVersion(BuildInfo::versionText());
    switch (CommandLine::prepare(argc, argv)) {
    case CommandOption::Application::Core: {
        QCoreApplication app(argc, argv);
        return CommandLine::run(app);
    }
    case CommandOption::Application::Gui: {
        QGuiApplication app(argc, argv);
        return CommandLine::run(app);
    }
    // Leaves the switch, so that the QApplication below is the only application object made.
    case CommandOption::Application::Widgets:
        break;
    }
    QApplication app(argc, argv);
    return CommandLine::run(app);
}
