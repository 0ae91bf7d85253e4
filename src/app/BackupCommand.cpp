/*
 * Runs a backup or a restore from the command line and turns the outcome into an exit code. Both
 * go through withServices(), which opens the settings first because the backup service is handed
 * them. Only the resulting path goes to stdout, so a script can read it; notices, warnings and
 * errors go to stderr.
 */
#include "app/BackupCommand.h"

#include "app/StartUp.h"
#include "core/BlockingWait.h"
#include "data/BackupService.h"
#include "data/DatabaseService.h"
#include "settings/AppServices.h"
#include "settings/IniPreferenceStore.h"

#include <QDir>
#include <QTextStream>

#include <functional>

namespace BackupCommand {

namespace {

// Opens the settings as the window does and runs `work`; a failure is printed and gives 1.
int withServices(const std::function<void(QTextStream& errors)>& work) {
    QTextStream errors(stderr);
    try {
        AppServices::instance().open(std::make_unique<IniPreferenceStore>());
        // The notice is only printed: the work still runs and the exit code stays 0.
        if (const QString notice = StartUp::setAsideSettingsNotice(); !notice.isEmpty())
            errors << notice << Qt::endl;
        work(errors);
    } catch (const std::exception& error) {
        errors << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace

int backUp() {
    return withServices([](QTextStream& errors) {
        const BackupService::CreatedBackup created = blockingWait(DatabaseService::instance().backup().createBackup(AppServices::instance()));
        QTextStream(stdout) << QDir::toNativeSeparators(created.path) << Qt::endl;
        if (created.warning)
            errors << *created.warning << Qt::endl;
    });
}

int restore(const QString& file) {
    return withServices([&file](QTextStream&) {
        // Waits for the whole restore, so an exception from it skips the print below.
        const QString restorePoint = blockingWait(DatabaseService::instance().backup().restoreBackup(file, AppServices::instance()));
        QTextStream(stdout) << QDir::toNativeSeparators(restorePoint) << Qt::endl;
    });
}

} // namespace BackupCommand
