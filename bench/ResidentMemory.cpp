/*
 * Takes the figure from the kernel's status text.
 */
#include "ResidentMemory.h"

#include <QByteArray>
#include <QFile>

qint64 residentKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // "VmRSS:   1234 kB" gives 1234; untrimmed, the first piece would be blank.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
    }
    return -1;
}
