/*
 * Opens the settings, builds a document through the caller's function and writes it to a file,
 * turning each outcome into an exit code. The settings come first, so they are open by the time
 * the document is built.
 */
#include "app/PdfExport.h"

#include "app/StartUp.h"
#include "core/BlockingWait.h"
#include "features/document/PdfFile.h"
#include "settings/AppServices.h"
#include "settings/IniPreferenceStore.h"

#include <QTextStream>

namespace PdfExport {

int run(const QString& file, const std::function<QCoro::Task<Paper>()>& make) {
    QTextStream errors(stderr);
    try {
        AppServices::instance().open(std::make_unique<IniPreferenceStore>());
        if (const QString notice = StartUp::setAsideSettingsNotice(); !notice.isEmpty())
            errors << notice << Qt::endl;
        PdfFile::checkTarget(file); // before the work of building the document
        const Paper paper = blockingWait(make());
        PdfFile::write(file, paper.pdf);
        // Checked after the write, so the partial document is kept although the exit code is 1.
        if (!paper.incomplete.isEmpty()) {
            errors << paper.incomplete << Qt::endl;
            return 1;
        }
    } catch (const std::exception& error) {
        errors << QString::fromUtf8(error.what()) << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace PdfExport
