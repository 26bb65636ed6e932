/*
 * Lists the deal logs of a folder and reads one into lines, accepting both "\n" and "\r\n" line
 * ends.
 */
#include "tools/driver/logfiles.h"

#include <QDir>
#include <QFile>

namespace driver {

QStringList dealLogFiles(const QString& folder) {
    const QDir dir(folder);
    QStringList paths;
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) paths << dir.filePath(name);
    return paths;
}

std::optional<QStringList> readLogLines(const QString& path, QString& error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return std::nullopt;
    }
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // Splitting "a\nb\n" gives "a", "b" and an empty piece after the last line end. Dropping that
    // piece also turns an empty file into an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace driver
