#pragma once
// One message box per bad data file. The rule files, the bid base and the
// suggestion file are read again for every decision; a file that is
// missing, unreadable, empty or holds content the reader cannot use would
// otherwise show the same box at every decision.
//
// A DataFileReading stands for one reading of one file (one play decision,
// one bid decision, one bid base lookup, one suggestion). The problems met
// while it lasts are collected: each goes to the game log as it is met, and
// when the reading ends one box names the file and the first problem and
// counts the rest ("... and 17 more problems in this file"). A file is
// reported once per run; it is reported again only after it has changed
// (its size or modification time), so a fixed file that breaks again is
// heard of. The reading goes on as it would without the box.
//
// While a reading is open on a thread, problems reported from deeper code
// on that thread (an unknown card word met by a condition) belong to it;
// without one they show their box at once, as before.

#include "platform/regularfile.h"

#include <QString>
#include <functional>

class DataFileReading {
public:
    using LogFn = std::function<void(const QString&)>;

    // log receives one line per problem (an empty function: none).
    DataFileReading(const QString& path, LogFn log);
    ~DataFileReading();
    DataFileReading(const DataFileReading&) = delete;
    DataFileReading& operator=(const DataFileReading&) = delete;

    // The file as it was opened (a missing file keeps the default stamp).
    void setStamp(const platform::FileStamp& stamp) { stamp_ = stamp; }
    // The file could not be read at all: message is the whole box.
    void unreadable(const QString& message);
    // A problem met in the file's content.
    void problem(const QString& text);
    int problemCount() const { return count_; }

    // Shows the box when it is due; called by the destructor. Only the first
    // call does anything.
    void finish();

    // The innermost reading open on this thread, or nullptr.
    static DataFileReading* current();

private:
    void note(const QString& text, bool wholeBox);
    QString boxText() const;

    QString path_;
    LogFn log_;
    platform::FileStamp stamp_;
    QString first_;
    bool firstIsWholeBox_ = false;
    int count_ = 0;
    bool finished_ = false;
    DataFileReading* outer_ = nullptr;
};

// A problem of the data file being read on this thread; without a reading,
// a message box with the text (OK button only).
void reportDataFileProblem(const QString& text);

// Forgets which files were reported, as at the start of a run (tests, and
// the fuzz targets before every input).
void forgetReportedDataFiles();

// The prefix of the log line of a problem: "Problem in the data file ".
QString dataFileProblemLogPrefix();
