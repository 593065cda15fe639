/*
 * Scans the kernel's status text for the first line that starts with the given field and converts
 * its kB figure to MB.
 */
#include "ProcessStatus.h"

#include <QByteArray>
#include <QFile>

namespace pneumora::bench {

double statusMegabytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0.0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            // "VmRSS:   204800 kB" is cut to "204800 kB", whose first part gives 200.0.
            return line.mid(static_cast<qsizetype>(qstrlen(field))).trimmed().split(' ').value(0).toDouble() /
                   1024.0;
        }
    }
    return 0.0;
}

} // namespace pneumora::bench
