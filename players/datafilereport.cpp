/*
 * Open readings form a stack for each thread, linked through outer_ with t_current at the top, and
 * reportDataFileProblem hands its text to that top. Every text passes through note, which logs it,
 * counts it and keeps only the first; finish then turns the count into at most one box. Readings
 * on a thread must be destroyed in the reverse order of their creation, because the destructor
 * puts back whichever was current before. The table of reported stamps is shared by all threads
 * under g_mutex, which is not held while a box is shown.
 */
#include "players/datafilereport.h"

#include "platform/dialogs.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <utility>

namespace {

thread_local DataFileReading* t_current = nullptr;

// The stamp each file had when it was last reported, for the whole run.
QMutex g_mutex;
QHash<QString, platform::FileStamp>& reportedFiles() {
    static QHash<QString, platform::FileStamp> files;
    return files;
}

// True (and remembered) when the file has not been reported in this state.
bool dueForReport(const QString& path, const platform::FileStamp& stamp) {
    // Lookup and insertion share one lock, so two threads finishing the same file in the same
    // state cannot both get true.
    QMutexLocker lock(&g_mutex);
    auto& files = reportedFiles();
    const auto it = files.constFind(path);
    if (it != files.constEnd() && *it == stamp) return false;
    files.insert(path, stamp);
    return true;
}

QString oneLine(QString text) {
    // The pair goes first, so that it becomes one space and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QChar(u'\n'), QChar(u' '));
    text.replace(QChar(u'\r'), QChar(u' '));
    return text;
}

}  // namespace

DataFileReading::DataFileReading(const QString& path, LogFn log)
    : path_(path), log_(std::move(log)), outer_(t_current) {
    t_current = this;
}

DataFileReading::~DataFileReading() {
    finish();
    t_current = outer_;
}

DataFileReading* DataFileReading::current() { return t_current; }

void DataFileReading::unreadable(const QString& message) { note(message, true); }

void DataFileReading::problem(const QString& text) { note(text, false); }

void DataFileReading::note(const QString& text, bool wholeBox) {
    if (log_) log_(dataFileProblemLogPrefix() + path_ + QStringLiteral(": ") + oneLine(text));
    if (count_++ == 0) {
        first_ = text;
        firstIsWholeBox_ = wholeBox;
    }
}

QString DataFileReading::boxText() const {
    QString text = first_;
    if (!firstIsWholeBox_ && !text.contains(path_)) text += QStringLiteral("\nin the data file ") + path_;
    const int more = count_ - 1;
    if (more > 0)
        text += QStringLiteral("\n... and %1 more %2 in this file")
                    .arg(more)
                    .arg(more == 1 ? QStringLiteral("problem") : QStringLiteral("problems"));
    return text;
}

void DataFileReading::finish() {
    if (finished_) return;
    // Set before the box opens, so a further call made meanwhile returns at once.
    finished_ = true;
    // A reading without problems stops at the first test and so never enters a stamp.
    if (count_ == 0 || !dueForReport(path_, stamp_)) return;
    platform::MsgBox(boxText(), platform::mb::OkOnly | (firstIsWholeBox_ ? platform::mb::Exclamation : 0));
}

void reportDataFileProblem(const QString& text) {
    if (DataFileReading* r = DataFileReading::current()) {
        r->problem(text);
        return;
    }
    platform::MsgBox(text, platform::mb::OkOnly);
}

void forgetReportedDataFiles() {
    QMutexLocker lock(&g_mutex);
    reportedFiles().clear();
}

QString dataFileProblemLogPrefix() { return QStringLiteral("Problem in the data file "); }
