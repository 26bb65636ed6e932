#include "players/rulefile.h"

#include "platform/dialogs.h"
#include "platform/regularfile.h"
#include "platform/textnum.h"
#include "players/datafilereport.h"

#include <QHash>
#include <algorithm>
#include <utility>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
bool isSpace(QChar c) { return isBlank(c) || isLineEnd(c); }

// The split files of this thread, kept while a CacheScope is alive on it.
struct ThreadCache {
    int scopes = 0;
    QHash<QString, std::shared_ptr<const RuleFile::Split>> files;
};
thread_local ThreadCache t_cache;

}  // namespace

RuleFile::CacheScope::CacheScope() { ++t_cache.scopes; }

RuleFile::CacheScope::~CacheScope() {
    if (--t_cache.scopes == 0) t_cache.files.clear();
}

bool RuleFile::open(const QString& path) {
    close();
    path_ = path;
    openError_.clear();
    const bool caching = t_cache.scopes > 0;
    if (caching) {
        const auto hit = t_cache.files.constFind(path);
        if (hit != t_cache.files.constEnd()) {
            split_ = *hit;
            rewind();
            return true;
        }
    }
    if (!load(path)) return false;
    if (caching) {
        split_ = splitText();
        t_cache.files.insert(path, split_);
        text_.clear();
        rewind();
    }
    return true;
}

bool RuleFile::load(const QString& path) {
    // Only a regular file of at most 4 MB, opened without waiting.
    const platform::FileRead read = platform::readRegularFile(path);
    stamp_ = read.stamp;
    if (read.status != platform::FileStatus::Ok) {
        openError_ = platform::fileStatusText(read.status);
        return false;
    }
    text_ = QString::fromUtf8(read.bytes);
    if (text_.startsWith(QChar(0xFEFF))) text_.remove(0, 1);
    contentEnd_ = text_.size();
    while (contentEnd_ > 0 && isSpace(text_[contentEnd_ - 1])) --contentEnd_;
    rewind();
    return true;
}

void RuleFile::rewind() {
    open_ = true;
    pos_ = 0;
    next_ = 0;
    readPastEnd_ = false;
    atLineStart_ = true;
}

// Reads the loaded text through once, exactly as readField does, noting
// where each field starts and where skipRestOfLine after it would go on.
// A line end always ends a field and is consumed with it, so skipping the
// rest of a line always lands on the start of a field (or past the content).
std::shared_ptr<const RuleFile::Split> RuleFile::splitText() {
    auto fields = std::make_shared<Split>();
    std::vector<qsizetype> starts;
    std::vector<qsizetype> after;
    while (!atEnd()) {
        starts.push_back(pos_);
        QString text = readField();
        fields->push_back({std::move(text), atLineStart_, 0});
        after.push_back(pos_);
    }
    const int n = static_cast<int>(fields->size());
    for (int i = 0; i < n; ++i) {
        SplitField& f = (*fields)[static_cast<std::size_t>(i)];
        if (f.endsLine) continue;
        const qsizetype resume = afterLineEnd(after[static_cast<std::size_t>(i)]);
        int j = i + 1;
        while (j < n && starts[static_cast<std::size_t>(j)] < resume) ++j;
        f.nextLine = j;
    }
    return fields;
}

void RuleFile::close() {
    // The token outlives the fields it may point at.
    if (current_ != nullptr) token_ = *current_;
    current_ = nullptr;
    open_ = false;
    split_.reset();
    next_ = 0;
    text_.clear();
    pos_ = 0;
    contentEnd_ = 0;
    readPastEnd_ = false;
}

QString RuleFile::readField() {
    if (split_) {
        if (atEnd()) {
            readPastEnd_ = true;
            return QString();
        }
        const SplitField& f = (*split_)[static_cast<std::size_t>(next_++)];
        atLineStart_ = f.endsLine;
        return f.text;
    }
    if (atEnd()) {
        readPastEnd_ = true;
        pos_ = contentEnd_;
        return QString();
    }
    skipBlanks();
    QString field = (pos_ < text_.size() && text_[pos_] == u'"') ? readQuoted() : readPlain();
    consumeDelimiter();
    return field;
}

// The field readers work on the text's characters directly (a read through
// the text's non-const index would check for a shared copy at every step).
void RuleFile::skipBlanks() {
    const QChar* d = text_.constData();
    const qsizetype n = text_.size();
    while (pos_ < n && isBlank(d[pos_])) ++pos_;
}

QString RuleFile::readQuoted() {
    const QChar* d = text_.constData();
    const qsizetype n = text_.size();
    ++pos_;  // the opening quote
    const qsizetype start = pos_;
    while (pos_ < n && d[pos_] != u'"' && !isLineEnd(d[pos_])) ++pos_;
    QString field(d + start, pos_ - start);
    if (pos_ < n && d[pos_] == u'"') ++pos_;
    // Anything after the closing quote up to the delimiter is dropped.
    while (pos_ < n && d[pos_] != u',' && !isLineEnd(d[pos_])) ++pos_;
    return field;
}

QString RuleFile::readPlain() {
    const QChar* d = text_.constData();
    const qsizetype n = text_.size();
    const qsizetype start = pos_;
    while (pos_ < n && d[pos_] != u',' && !isLineEnd(d[pos_])) ++pos_;
    qsizetype end = pos_;
    while (end > start && isBlank(d[end - 1])) --end;
    // A field that is a number meets words as its decimal text, so "07"
    // is the card word "7" and the same list entry as "7".
    return platform::numberAsDecimalText(QString(d + start, end - start));
}

void RuleFile::consumeDelimiter() {
    const QChar* d = text_.constData();
    const qsizetype n = text_.size();
    atLineStart_ = true;
    if (pos_ >= n) return;
    if (d[pos_] == u',') {
        ++pos_;
        atLineStart_ = false;
    } else if (d[pos_] == u'\r') {
        ++pos_;
        if (pos_ < n && d[pos_] == u'\n') ++pos_;
    } else if (d[pos_] == u'\n') {
        ++pos_;
    }
}

qsizetype RuleFile::afterLineEnd(qsizetype from) const {
    qsizetype p = from;
    while (p < text_.size() && !isLineEnd(text_[p])) ++p;
    if (p < text_.size() && text_[p] == u'\r') ++p;
    if (p < text_.size() && text_[p] == u'\n') ++p;
    return p;
}

void RuleFile::skipRestOfLine() {
    if (!open_ || atLineStart_) return;
    atLineStart_ = true;
    if (split_) {
        // The last field read did not end its line, so one was read.
        next_ = std::max(next_, (*split_)[static_cast<std::size_t>(next_ - 1)].nextLine);
        return;
    }
    pos_ = afterLineEnd(pos_);
}

void RuleFile::SkipToToken(const QString& word) {
    if (split_) {
        // The same reads as below, without a copy of every field passed.
        const Split& fields = *split_;
        const int n = static_cast<int>(fields.size());
        if (next_ >= n) {
            readPastEnd_ = true;
            setToken(QString());
            return;
        }
        int i = next_;
        while (i + 1 < n && fields[static_cast<std::size_t>(i)].text != word) ++i;
        next_ = i + 1;
        atLineStart_ = fields[static_cast<std::size_t>(i)].endsLine;
        current_ = &fields[static_cast<std::size_t>(i)].text;
        return;
    }
    setToken(readField());
    while (!atEnd() && token_ != word) token_ = readField();
}

const QString& RuleFile::readToken() {
    if (split_ && next_ < static_cast<int>(split_->size())) {
        const SplitField& f = (*split_)[static_cast<std::size_t>(next_++)];
        atLineStart_ = f.endsLine;
        current_ = &f.text;
        return f.text;
    }
    setToken(readField());
    return token_;
}

void RuleFile::setToken(QString text) {
    current_ = nullptr;
    token_ = std::move(text);
}

QString unreadableFileText(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot read the data file ") + path + QStringLiteral(": ") + reason +
           QStringLiteral(". The game goes on without it.");
}

void reportUnreadableFile(const RuleFile& file) {
    const QString text = unreadableFileText(file.path(), file.openError());
    if (DataFileReading* reading = DataFileReading::current()) {
        reading->unreadable(text);
        return;
    }
    platform::MsgBox(text, platform::mb::OkOnly | platform::mb::Exclamation);
}

void reportBadContent(const QString& path, const QString& problem) {
    reportDataFileProblem(QStringLiteral("Bad content in the data file ") + path + QStringLiteral(": ") + problem +
                          QStringLiteral(". It is passed over."));
}
