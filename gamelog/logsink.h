#pragma once
// The game log sink: every line the game logs goes to the text file
// "Zavrolog.txt" in the working folder, one text line per Log call, in
// order. Lines are gathered and written with one write and one flush when
// the game next pauses (the event loop gets control back, a zero-delay
// timer), or when flush() or close() is called, so the file is whole at
// every pause a person, a debug snapshot or a crash in a later step could
// meet, without a write and a flush for each of the many lines of a play
// decision. Close ends the file; the next line starts it afresh, so the
// file always holds the latest deal whole (the table closes the log at the
// start of every deal).
//
// Lines are written as UTF-8 with a line feed after each; a carriage return
// and line feed inside a logged text (the bid summary is one such text)
// become a line feed, so the file has one kind of line end.
//
// A file that cannot be written is reported once in a message box naming it;
// the game goes on and the lines still reach the observer.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTimer>
#include <functional>

class LogSink {
public:
    static constexpr const char* kFileName = "Zavrolog.txt";

    LogSink();
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    // The file the sink writes: folder (with its trailing separator) and name.
    void setFolder(const QString& folderWithSeparator);
    QString filePath() const { return path_; }

    // Nothing to prepare: the file is opened by the first line.
    void init() {}
    // One line; opens (and empties) the file when it is not open. The line
    // reaches the file at the next pause or flush().
    void log(const QString& text);
    // Writes the lines gathered since the last flush, with one write.
    void flush();
    // Ends the file (after writing what is gathered); the next line starts a
    // fresh one.
    void close();
    bool isOpen() const { return file_.isOpen(); }

    // Sees every line as logged (a test, the headless driver).
    std::function<void(const QString&)> observer;

private:
    bool open();

    QString path_;
    QFile file_;
    QByteArray pending_;
    QTimer pause_;         // fires when the event loop next gets control
    bool failed_ = false;  // the file could not be written; reported once
};
