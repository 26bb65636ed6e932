/*
 * Reads the logs one after another and sorts the outcomes: a contract goes into the tally, a
 * problem text into the summary. An unreadable file and a deal without a contract both arrive as
 * the QString alternative of the result, so readFolder treats them alike.
 */
#include "tools/calibrate/logfolder.h"

#include "tools/driver/dealcheck.h"
#include "tools/driver/logfiles.h"

#include <QFileInfo>

namespace calibrate {

std::variant<Contract, QString> readDealLog(const QString& path) {
    QString error;
    const auto lines = driver::readLogLines(path, error);
    if (!lines) return QStringLiteral("cannot be read: ") + error;
    return contractOf(driver::checkDeal(*lines));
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
            // unusable counts on past this limit, so the report can still tell how many files go
            // unnamed.
            if (static_cast<int>(r.summary.firstUnusable.size()) < namedUnusable)
                r.summary.firstUnusable.emplace_back(QFileInfo(path).fileName(), std::get<QString>(result));
        }
        if (onProgress) onProgress(++done);
    }
    return r;
}

}  // namespace calibrate
