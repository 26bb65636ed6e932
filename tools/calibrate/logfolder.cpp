#include "tools/calibrate/logfolder.h"

#include "tests/support/driver/dealcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace calibrate {

QStringList dealLogFiles(const QString& folder) {
    const QDir dir(folder);
    QStringList paths;
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) paths << dir.filePath(name);
    return paths;
}

std::variant<Contract, QString> readDealLog(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("cannot be read: ") + f.errorString();
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return contractOf(driver::checkDeal(lines));
}

FolderReading readFolder(const QString& folder, const QStringList& files, int namedUnusable,
                         const std::function<void(int)>& onProgress) {
    FolderReading r;
    r.summary.folder = folder;
    r.summary.files = static_cast<int>(files.size());
    int done = 0;
    for (const QString& path : files) {
        const auto result = readDealLog(path);
        if (const Contract* c = std::get_if<Contract>(&result)) {
            r.tally.add(*c);
        } else {
            ++r.summary.unusable;
            if (static_cast<int>(r.summary.firstUnusable.size()) < namedUnusable)
                r.summary.firstUnusable.emplace_back(QFileInfo(path).fileName(), std::get<QString>(result));
        }
        if (onProgress) onProgress(++done);
    }
    return r;
}

}  // namespace calibrate
