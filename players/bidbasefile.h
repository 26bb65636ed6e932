#pragma once
// The bid base file held in memory for one lookup, read field by field
// without copying. The bid base is far larger than the rule files and is
// searched four times per bid decision, so its reader works on the file's
// bytes; the field rules are exactly those of RuleFile (tests hold the two
// to the same fields):
//   fields end at a comma or a line end (CR LF, CR or LF); blanks and tabs
//   before a field and after an unquoted field are dropped; a field that
//   starts with a double quote runs to the next quote or the line end and
//   whatever follows the closing quote up to the delimiter is dropped; a
//   leading byte-order mark is skipped; the file is at its end once only
//   blanks and line ends remain, and a read there gives the empty field.
// One difference: a number field stays as written here (RuleFile gives its
// decimal text). The bid base compares no number with a word: its keys,
// section words and marker hold letters, and its numbers are read as values.
// Searching for a field jumps ahead to the next place the word's bytes occur
// and reads fields from the start of that line: every line end ends a
// field (a quoted field too), so the lines passed over are read exactly as
// field-by-field reading would, and none of them can hold the word.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class BidBaseFile {
public:
    // Reads the whole file; false when it is missing or cannot be read.
    bool load(const QString& path);
    // Back to the first field.
    void rewind() { pos_ = start_; }

    bool atEnd() const { return pos_ >= contentEnd_; }
    // The next field (a view into the file's bytes, valid while the file is
    // loaded); the empty field at the end.
    QByteArrayView readField();
    // Reads at least one field, then on until a field equal to word has been
    // read or the file ends; true when the word was read.
    bool skipToToken(QByteArrayView word);
    // Reads fields while the file is not at its end until one equal to word
    // has been read; true when it was. Reads nothing at the end.
    bool findField(QByteArrayView word);

private:
    QByteArrayView readQuoted();
    QByteArrayView readPlain();
    void skipBlanks();
    void consumeDelimiter();

    QByteArray bytes_;
    qsizetype start_ = 0;
    qsizetype pos_ = 0;
    qsizetype contentEnd_ = 0;
};
