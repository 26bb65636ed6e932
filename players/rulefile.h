#pragma once
// The comma-field reader of the rule files (the play rules, the bid rules
// and the bid base file). One RuleFile is one open file; the readers open
// their own, read it from the start and close it when done.
//
// Fields: separated by commas; a line end also ends a field. Blanks and
// tabs around an unquoted field are dropped. A field that starts with a
// double quote runs to the next double quote and may hold commas; whatever
// follows the closing quote up to the next comma or line end is dropped. A
// quote left open ends at the line end (or the end of the file).
//
// End of file: atEnd() is true once nothing but blanks and line ends is
// left. A read at the end gives the empty text and sets readPastEnd(), so a
// loop that reads until a word never hangs and never reads past the end.
//
// An unquoted field that is a number as a whole (platform::
// numberAsDecimalText) is given as its decimal text: "07", "+7" and "7.0"
// all read as "7", so every comparison of a field with a card word, a list
// entry, a fact or list name or any other word sees the number, whatever
// way the file wrote it. A quoted field is text and stays as written.
//
// Numbers in fields are read with platform::leadingNumber (the leading
// number of the text, "." as the decimal point, 0 when the text does not
// start with a number) and rounded with platform::roundHalfEven.
//
// The game reads its rule files afresh for every decision. A tool that makes
// millions of decisions on files that do not change installs a CacheScope on
// each of its threads: while one is alive, a file opened on that thread is
// read and split into its fields once, and every later open of the same path
// on the thread walks those fields instead (every reading rule above holds
// unchanged: the split keeps where each line ends). The game never installs
// one.

#include "platform/regularfile.h"

#include <QString>
#include <memory>
#include <vector>

class RuleFile {
public:
    RuleFile() = default;
    RuleFile(const RuleFile&) = delete;
    RuleFile& operator=(const RuleFile&) = delete;

    // Opens the file and reads it whole; false when it is missing, is no
    // regular file (a folder, a pipe: never waited on), cannot be read or is
    // larger than 4 MB (the reason is in openError()). A file that opened is
    // at its start.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return open_; }
    const QString& path() const { return path_; }
    // Why the last open failed ("" after a successful open).
    const QString& openError() const { return openError_; }
    // Size and modification time of the file the last open found.
    const platform::FileStamp& stamp() const { return stamp_; }

    // True when no field is left (only blanks and line ends remain), and
    // when no file is open.
    bool atEnd() const {
        if (!open_) return true;
        return split_ ? next_ >= static_cast<int>(split_->size()) : pos_ >= contentEnd_;
    }
    // True once a read was made with no field left.
    bool readPastEnd() const { return readPastEnd_; }

    // The next field; the empty text at the end of the file.
    QString readField();

    // Reads one field into PlayToken; then, while the file is not at its
    // end and PlayToken differs from word (exact, case-sensitive), reads the
    // next. The field equal to the word is consumed; without one the file
    // is read to its end.
    void SkipToToken(const QString& word);
    // Reads the next field into PlayToken and returns it.
    const QString& readToken();

    // Drops the rest of the line the last field was read from, so the next
    // field is the first of the following line. Nothing is dropped when the
    // last field already ended its line (or nothing has been read yet).
    void skipRestOfLine();

    // The field read last by SkipToToken or readToken (kept when the file
    // closes; the empty text before any). The reference is good until the
    // next read.
    const QString& PlayToken() const { return current_ != nullptr ? *current_ : token_; }

    // While alive, files opened on the calling thread are read and split
    // once per path; the thread's cache is dropped when its last scope ends.
    class CacheScope {
    public:
        CacheScope();
        ~CacheScope();
        CacheScope(const CacheScope&) = delete;
        CacheScope& operator=(const CacheScope&) = delete;
    };

    // A file split into its fields: each field with whether it ended its
    // line and, for one that did not, the index of the first field of the
    // next line (where skipRestOfLine goes on).
    struct SplitField {
        QString text;
        bool endsLine = true;
        int nextLine = 0;
    };
    using Split = std::vector<SplitField>;

private:
    QString readQuoted();
    QString readPlain();
    void skipBlanks();
    void consumeDelimiter();
    qsizetype afterLineEnd(qsizetype from) const;
    bool load(const QString& path);
    std::shared_ptr<const Split> splitText();
    void rewind();
    void setToken(QString text);

    std::shared_ptr<const Split> split_;  // set: the fields come from here, text_ is empty
    int next_ = 0;                        // index of the next field of split_
    QString token_;                       // PlayToken, unless it is a field of split_
    const QString* current_ = nullptr;    // PlayToken as a field of split_ (no copy made)

    QString path_;
    QString openError_;
    platform::FileStamp stamp_;
    QString text_;
    qsizetype pos_ = 0;
    qsizetype contentEnd_ = 0;
    bool open_ = false;
    bool readPastEnd_ = false;
    bool atLineStart_ = true;   // the last delimiter consumed was a line end
};

// "Cannot read the data file <path>: <reason>. The game goes on without it."
QString unreadableFileText(const QString& path, const QString& reason);

// The message for a data file that cannot be read: names the file and the
// problem, OK button only. Inside a DataFileReading it is that reading's
// report (players/datafilereport.h).
void reportUnreadableFile(const RuleFile& file);

// The message for bad content noticed in a data file: names the file and
// what is wrong, OK button only; inside a reading, one of its problems.
// Reading goes on after it.
void reportBadContent(const QString& path, const QString& problem);
