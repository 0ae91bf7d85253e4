/*
 * Opens, appends to and closes the log on each call, so the lines of successive processes gather
 * in one file.
 */
#include "FigureLog.h"

#include <QFile>
#include <QTextStream>
#include <QtGlobal>

namespace FigureLog {

void note(const std::string& name, double value, const char* unit, double growthTarget, double limit) {
    const QString path = qEnvironmentVariable("TESSALORAN_BENCH_FIGURES");
    if (path.isEmpty())
        return;
    QFile file(path);
    // A path that is set but cannot be opened ends the process.
    if (!file.open(QIODevice::Append | QIODevice::Text))
        qFatal("cannot write %s", qPrintable(path));
    QTextStream(&file) << QString::fromStdString(name) << '\t' << QString::number(value, 'g', 6) << '\t' << unit
                       << '\t' << growthTarget << '\t' << limit << '\n';
}

} // namespace FigureLog
