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

#include <QString>

class RuleFile {
public:
    RuleFile() = default;
    RuleFile(const RuleFile&) = delete;
    RuleFile& operator=(const RuleFile&) = delete;

    // Opens the file and reads it whole; false when it is missing or cannot
    // be read (the reason is in openError()). A file that opened is at its
    // start.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return open_; }
    const QString& path() const { return path_; }
    // Why the last open failed ("" after a successful open).
    const QString& openError() const { return openError_; }

    // True when no field is left (only blanks and line ends remain), and
    // when no file is open.
    bool atEnd() const { return !open_ || pos_ >= contentEnd_; }
    // True once a read was made with no field left.
    bool readPastEnd() const { return readPastEnd_; }

    // The next field; the empty text at the end of the file.
    QString readField();

    // Reads one field into PlayToken; then, while the file is not at its
    // end and PlayToken differs from word (exact, case-sensitive), reads the
    // next. The field equal to the word is consumed; without one the file
    // is read to its end.
    void SkipToToken(const QString& word);

    // Drops the rest of the line the last field was read from, so the next
    // field is the first of the following line. Nothing is dropped when the
    // last field already ended its line (or nothing has been read yet).
    void skipRestOfLine();

    // The field read last by SkipToToken (and by readers that keep their
    // current token here).
    QString PlayToken;

private:
    QString readQuoted();
    QString readPlain();
    void skipBlanks();
    void consumeDelimiter();

    QString path_;
    QString openError_;
    QString text_;
    qsizetype pos_ = 0;
    qsizetype contentEnd_ = 0;
    bool open_ = false;
    bool readPastEnd_ = false;
    bool atLineStart_ = true;   // the last delimiter consumed was a line end
};

// The message box for a data file that cannot be read: names the file and
// the problem, OK button only.
void reportUnreadableFile(const RuleFile& file);

// The message box for bad content noticed in a data file: names the file
// and what is wrong, OK button only. Reading goes on after it.
void reportBadContent(const QString& path, const QString& problem);
