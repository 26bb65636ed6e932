/*
 * Marks a moment of a game in two steps that meet through the stored tag and the clipboard. The
 * request logs the comment and leaves the window's picture on the clipboard; a later save copies
 * the log and stores whatever picture the clipboard holds by then. The tag stays until the next
 * request, so a second save reuses it under a new number. Problems are gathered as text and shown
 * together at the end, so one failed file does not stop the others.
 */
#include "gamelog/debugsnapshot.h"

#include "platform/capture.h"
#include "platform/dialogs.h"
#include "platform/regularfile.h"
#include "platform/textnum.h"
#include "ui/settings.h"

#include <QFile>
#include <QWidget>
#include <limits>

namespace gamelog {

namespace {

const QString kStars60 = QString(60, QLatin1Char('*'));
const QString kTitle = QStringLiteral("DEBUG");

// Copies from to to, replacing a file of that name. The problem, or empty.
// The game log is read only when it is a regular file (a pipe in its place
// would hold the game up).
QString copyReplacing(const QString& from, const QString& to) {
    // The log is read whole before the target is touched, so a missing or unreadable log leaves an
    // older copy in place.
    const platform::FileRead log = platform::readRegularFile(from, -1);
    if (log.status == platform::FileStatus::Missing)
        return QStringLiteral("the game log ") + from + QStringLiteral(" does not exist");
    if (log.status != platform::FileStatus::Ok)
        return QStringLiteral("the game log ") + from + QStringLiteral(" cannot be read");
    if (QFile::exists(to) && !QFile::remove(to)) return to + QStringLiteral(" cannot be replaced");
    QFile out(to);
    // A short write counts as a failure, and the flush brings out errors that buffering would hide
    // until the file closes.
    if (!out.open(QIODevice::WriteOnly) || out.write(log.bytes) != log.bytes.size() || !out.flush())
        return to + QStringLiteral(" cannot be written");
    return QString();
}

}  // namespace

QString fileNameSafe(const QString& attribute) {
    static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
    QString safe = attribute;
    // Replaces one character by one, so "a/b:c" becomes "a_b_c"; an empty tag stays empty and
    // gives "ZavroLOG_7_.txt".
    for (QChar& c : safe)
        if (kForbidden.contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    return safe;
}

QString debugLogCopyName(int n, const QString& attribute) {
    return QStringLiteral("ZavroLOG_") + QString::number(n) + QLatin1Char('_') + fileNameSafe(attribute) +
           QStringLiteral(".txt");
}

QString debugPictureName(int n, const QString& attribute) {
    return QStringLiteral("ZavroDEBUG_") + QString::number(n) + QLatin1Char('_') + fileNameSafe(attribute) +
           QStringLiteral(".bmp");
}

QStringList debugBannerLines(const QString& comment) {
    return {kStars60, QStringLiteral("***************** DEBUG ************************************"), kStars60, comment,
            kStars60, kStars60, kStars60};
}

void DebugSnapshot::request(const LogFn& log, QWidget* window) {
    DebugNameAttribute = platform::InputBox(QStringLiteral("GE EXTRA ATTRIBUT FÖR FILNAMN:"), kTitle);
    const QString comment = platform::InputBox(
        QStringLiteral("Ge kommentar för log-filen. Denna text skrivs in som kommentar i filen:"), kTitle);
    if (log)
        for (const QString& line : debugBannerLines(comment)) log(line);
    // repaint draws at once instead of queueing, so the window is up to date before its picture is
    // taken.
    if (window) window->repaint();
    // Cleared first, so that a capture that puts nothing there cannot leave an older picture for
    // save to take.
    platform::clearClipboard();
    platform::captureWindowToClipboard(window);
}

DebugSnapshot::Saved DebugSnapshot::save(const QString& installPath, const QString& logFileName) {
    Saved saved;
    // Read once: the same number names both files and the message, and the counter is raised only
    // after the files are done.
    const int n = platform::leadingInt(
        RegGetSetting(Settings::kLocal, Settings::kStatistic, Settings::kDebug, Settings::kZero));
    saved.number = n;
    QStringList problems;

    const QString logCopy = installPath + debugLogCopyName(n, DebugNameAttribute);
    const QString copyProblem = copyReplacing(installPath + logFileName, logCopy);
    if (copyProblem.isEmpty())
        saved.logCopy = logCopy;
    else
        problems << copyProblem;

    if (platform::clipboardHasImage()) {
        // The picture is handed back in the result even when its file cannot be written.
        saved.image = platform::clipboardImage();
        const QString picture = installPath + debugPictureName(n, DebugNameAttribute);
        if (platform::saveImageAsBitmap(saved.image, picture))
            saved.picture = picture;
        else
            problems << picture + QStringLiteral(" cannot be written");
    }

    // At the largest int the counter stays where it is; below that, 7 gives 8.
    const long long next = n == std::numeric_limits<int>::max() ? n : static_cast<long long>(n) + 1;
    // If this fails, the next save reads the same number again and, with the same tag, replaces
    // these files.
    if (!RegSaveSetting(Settings::kLocal, Settings::kStatistic, Settings::kDebug, platform::signPositionText(next)))
        problems << QStringLiteral("the snapshot counter cannot be stored");

    if (!problems.isEmpty())
        platform::MsgBox(QStringLiteral("Debug snapshot ") + QString::number(n) + QStringLiteral(": ") +
                             problems.join(QStringLiteral("; ")) + QLatin1Char('.'),
                         platform::mb::OkOnly | platform::mb::Exclamation, kTitle);
    return saved;
}

}  // namespace gamelog
