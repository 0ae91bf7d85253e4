#include "app/BackupCommand.h"

#include "app/StartUp.h"
#include "core/BlockingWait.h"
#include "data/BackupService.h"
#include "data/DatabaseService.h"
#include "settings/AppServices.h"
#include "settings/IniPreferenceStore.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

#include <cstring>

namespace BackupCommand {

namespace {

constexpr int kUsageError = 2;

const QString kBackup = QStringLiteral("backup");
const QString kRestore = QStringLiteral("restore");

} // namespace

QList<QCommandLineOption> options() {
    return {
        QCommandLineOption(kBackup, QStringLiteral("Write a backup of all records and settings to "
                                                   "Documents/Tessaloran/backups, print its path and exit.")),
        QCommandLineOption(kRestore, QStringLiteral("Replace all records and settings with the backup FILE and exit."),
                           QStringLiteral("FILE")),
    };
}

bool isRequested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--backup") == 0 || std::strcmp(argv[i], "--restore") == 0
            || std::strncmp(argv[i], "--restore=", 10) == 0)
            return true;
    }
    return false;
}

int run(QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tessaloran - Medical Clinic Management"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(options());
    parser.process(app);

    QTextStream errors(stderr);
    if (parser.isSet(kBackup) == parser.isSet(kRestore) || !parser.positionalArguments().isEmpty()) {
        errors << "Give either --backup or --restore FILE; see --help." << Qt::endl;
        return kUsageError;
    }
    try {
        AppServices::instance().open(std::make_unique<IniPreferenceStore>());
        if (const QString notice = StartUp::setAsideSettingsNotice(); !notice.isEmpty())
            errors << notice << Qt::endl;
        BackupService& backup = DatabaseService::instance().backup();
        if (parser.isSet(kBackup)) {
            const BackupService::CreatedBackup created = blockingWait(backup.createBackup());
            QTextStream(stdout) << QDir::toNativeSeparators(created.path) << Qt::endl;
            if (created.warning)
                errors << *created.warning << Qt::endl;
        } else {
            blockingWait(backup.restoreBackup(parser.value(kRestore)));
        }
    } catch (const std::exception& error) {
        errors << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace BackupCommand
