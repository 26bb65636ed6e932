/*
 * Gathers log lines in memory and writes them to one text file in batches. log() opens the file
 * when needed and appends to pending_; a zero-delay timer, the size limit or close() then leads to
 * flush(), the one place that writes. Changing the folder closes the current file first, so
 * gathered lines go to the old path.
 */
#include "gamelog/logsink.h"

#include "platform/dialogs.h"

namespace {

// Gathered lines beyond this are written at once, so a long run of lines
// without a pause (a long replay in a test) does not pile up.
constexpr qsizetype kMaxPending = 1 << 20;

}  // namespace

LogSink::LogSink() {
    pause_.setSingleShot(true);
    pause_.setInterval(0);
    QObject::connect(&pause_, &QTimer::timeout, [this] { flush(); });
}

LogSink::~LogSink() { close(); }

void LogSink::setFolder(const QString& folderWithSeparator) {
    close();
    path_ = folderWithSeparator + QString::fromLatin1(kFileName);
    failed_ = false;
}

bool LogSink::open() {
    if (file_.isOpen()) return true;
    if (failed_ || path_.isEmpty()) return false;
    file_.setFileName(path_);
    if (file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) return true;
    // Set before the message box, so a line logged while the box is up does not open a second one;
    // setFolder() clears it.
    failed_ = true;
    platform::MsgBox(QStringLiteral("The game log file ") + path_ +
                         QStringLiteral(" cannot be written: ") + file_.errorString(),
                     platform::mb::OkOnly | platform::mb::Exclamation);
    return false;
}

void LogSink::log(const QString& text) {
    if (observer) observer(text);
    if (!open()) return;
    if (text.contains(QLatin1Char('\r'))) {
        QString line = text;
        line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        pending_.append(line.toUtf8());
    } else {
        pending_.append(text.toUtf8());
    }
    pending_.append('\n');
    // Past 1048576 bytes the lines go out at once; otherwise one running timer serves all lines of
    // the same burst.
    if (pending_.size() > kMaxPending) flush();
    else if (!pause_.isActive()) pause_.start();
}

void LogSink::flush() {
    pause_.stop();
    if (pending_.isEmpty()) return;
    if (file_.isOpen()) {
        file_.write(pending_);
        file_.flush();
    }
    pending_.clear();
}

void LogSink::close() {
    flush();
    if (file_.isOpen()) file_.close();
}
