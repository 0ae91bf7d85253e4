#include "app/BuildInfo.h"
#include "app/CommandLine.h"

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TessaloranPlugin)

int main(int argc, char** argv) {
    CommandLine::prepareEnvironment(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaloran"));
    QApplication::setOrganizationName(QStringLiteral("Tessaloran"));
    QApplication::setApplicationVersion(BuildInfo::versionText());
    return CommandLine::run(app);
}
