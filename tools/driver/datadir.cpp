/*
 * Climbs from the binary's folder towards the root until a "data" folder that holds the given file
 * turns up.
 */
#include "tools/driver/datadir.h"

#include <QDir>
#include <QFileInfo>

namespace driver {

QString findDataDir(const QString& binaryDir, const QString& fileItHolds) {
    QDir dir(binaryDir);
    do {
        const QDir data(dir.filePath(QStringLiteral("data")));
        if (QFileInfo::exists(data.filePath(fileItHolds))) return data.absolutePath();
    } while (dir.cdUp());
    return QString();
}

}  // namespace driver
