/*
 * Splits a rule text held in memory into comma fields. open loads the whole text and sets
 * contentEnd_ just behind the last character that is no blank or line end; readField then moves
 * pos_ through it, passing each field to the quoted or the plain reader and taking one delimiter
 * after it. atLineStart_ carries over from one read to the next, so that skipRestOfLine knows
 * whether the line is already used up. SkipToToken builds on readField and leaves its result in
 * PlayToken.
 */
#include "players/rulefile.h"

#include "platform/dialogs.h"
#include "platform/textnum.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
bool isSpace(QChar c) { return isBlank(c) || isLineEnd(c); }

}  // namespace

bool RuleFile::open(const QString& path) {
    // Closing first means a failed open leaves no old text behind: atEnd() is then true and reads
    // give the empty text. path_ is set before the checks, so a failure report can name the file.
    close();
    path_ = path;
    openError_.clear();
    QFile f(path);
    if (!QFileInfo::exists(path)) {
        openError_ = QStringLiteral("the file does not exist");
        return false;
    }
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        openError_ = QStringLiteral("the file cannot be read");
        return false;
    }
    text_ = QString::fromUtf8(f.readAll());
    // A byte order mark left in front would become part of the first field and spoil its
    // comparison.
    if (text_.startsWith(QChar(0xFEFF))) text_.remove(0, 1);
    // With "5,\n" contentEnd_ is 2, so after the "5" and its comma the file is at its end and no
    // empty last field is given.
    contentEnd_ = text_.size();
    while (contentEnd_ > 0 && isSpace(text_[contentEnd_ - 1])) --contentEnd_;
    pos_ = 0;
    readPastEnd_ = false;
    atLineStart_ = true;
    open_ = true;
    return true;
}

void RuleFile::close() {
    open_ = false;
    text_.clear();
    pos_ = 0;
    contentEnd_ = 0;
    readPastEnd_ = false;
}

QString RuleFile::readField() {
    if (atEnd()) {
        readPastEnd_ = true;
        pos_ = contentEnd_;
        return QString();
    }
    // Only blanks are skipped, not line ends, so an empty line inside the content reads as one
    // empty field.
    skipBlanks();
    QString field = (pos_ < text_.size() && text_[pos_] == u'"') ? readQuoted() : readPlain();
    consumeDelimiter();
    return field;
}

void RuleFile::skipBlanks() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
}

// Leaves pos_ on the delimiter for consumeDelimiter. A doubled quote is no escape: the second
// quote already closes the field.
QString RuleFile::readQuoted() {
    ++pos_;  // the opening quote
    const qsizetype start = pos_;
    while (pos_ < text_.size() && text_[pos_] != u'"' && !isLineEnd(text_[pos_])) ++pos_;
    QString field = text_.mid(start, pos_ - start);
    if (pos_ < text_.size() && text_[pos_] == u'"') ++pos_;
    // Anything after the closing quote up to the delimiter is dropped.
    while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_])) ++pos_;
    return field;
}

QString RuleFile::readPlain() {
    const qsizetype start = pos_;
    while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_])) ++pos_;
    qsizetype end = pos_;
    while (end > start && isBlank(text_[end - 1])) --end;
    // A field that is a number meets words as its decimal text, so "07"
    // is the card word "7" and the same list entry as "7".
    return platform::numberAsDecimalText(text_.mid(start, end - start));
}

void RuleFile::consumeDelimiter() {
    // Set before the early return, so a field ended by the end of the text also counts as ending
    // its line.
    atLineStart_ = true;
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == u',') {
        ++pos_;
        atLineStart_ = false;
    } else if (text_[pos_] == u'\r') {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == u'\n') ++pos_;
    } else if (text_[pos_] == u'\n') {
        ++pos_;
    }
}

void RuleFile::skipRestOfLine() {
    if (!open_ || atLineStart_) return;
    while (pos_ < text_.size() && !isLineEnd(text_[pos_])) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == u'\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == u'\n') ++pos_;
    atLineStart_ = true;
}

// The first read is unconditional, so a token already in PlayToken is never matched again. The
// word may be the very last field, so compare PlayToken, not atEnd(), to learn whether it was
// found.
void RuleFile::SkipToToken(const QString& word) {
    PlayToken = readField();
    while (!atEnd() && PlayToken != word) PlayToken = readField();
}

void reportUnreadableFile(const RuleFile& file) {
    platform::MsgBox(QStringLiteral("Cannot read the data file ") + file.path() + QStringLiteral(": ") +
                         file.openError() + QStringLiteral(". The game goes on without it."),
                     platform::mb::OkOnly | platform::mb::Exclamation);
}

void reportBadContent(const QString& path, const QString& problem) {
    platform::MsgBox(QStringLiteral("Bad content in the data file ") + path + QStringLiteral(": ") + problem +
                         QStringLiteral(". It is passed over."),
                     platform::mb::OkOnly | platform::mb::Exclamation);
}
