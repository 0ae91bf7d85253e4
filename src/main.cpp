#include "app/BackupCommand.h"
#include "app/BuildInfo.h"
#include "app/CommandLine.h"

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
    QApplication app(argc, argv);
    return CommandLine::run(app);
}
