#include "gamelog/logsink.h"

#include "platform/dialogs.h"

#include <QFileInfo>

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
    // A folder, pipe or device in the log's place is never opened: a pipe
    // would hold the game up until something reads it.
    const QFileInfo info(path_);
    const bool usable = !info.exists() || info.isFile();
    if (usable && file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) return true;
    failed_ = true;
    platform::MsgBox(QStringLiteral("The game log file ") + path_ +
                         QStringLiteral(" cannot be written: ") +
                         (usable ? file_.errorString() : QStringLiteral("it is not a regular file")),
                     platform::mb::OkOnly | platform::mb::Exclamation);
    return false;
}

void LogSink::log(const QString& text) {
    if (observer) observer(text);
    if (!open()) return;
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    line.append(QLatin1Char('\n'));
    file_.write(line.toUtf8());
    file_.flush();
}

void LogSink::close() {
    if (file_.isOpen()) file_.close();
}
