#include "app/BackupCommand.h"
#include "app/BuildInfo.h"
#include "app/CommandLine.h"
#include "app/ReminderLinksCommand.h"
#include "app/ReportCommand.h"

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TessaloranPlugin)

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Tessaloran"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tessaloran"));
    QCoreApplication::setApplicationVersion(BuildInfo::versionText());
    CommandLine::prepareEnvironment(argc, argv);
    if (BackupCommand::isRequested(argc, argv)) {
        // Backups start without the window system.
        QCoreApplication app(argc, argv);
        return BackupCommand::run(app);
    }
    if (ReportCommand::isRequested(argc, argv)) {
        QCoreApplication app(argc, argv);
        return ReportCommand::run(app);
    }
    if (ReminderLinksCommand::isRequested(argc, argv)) {
        QCoreApplication app(argc, argv);
        return ReminderLinksCommand::run(app);
    }
    QApplication app(argc, argv);
    return CommandLine::run(app);
}
