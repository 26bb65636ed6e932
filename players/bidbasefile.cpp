/*
 * Splits a comma-separated file held in memory into fields and searches it for a given one. One
 * cursor, pos_, does all the work: readField drops leading blanks, takes a quoted or plain field
 * and swallows one delimiter, so the next call starts on a new field. findField jumps ahead with a
 * byte search, then lets readField confirm the hit. The views handed out point into bytes_ and do
 * not survive another load.
 */
#include "players/bidbasefile.h"

#include <string_view>
#include <utility>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isSpace(char c) { return isBlank(c) || isLineEnd(c); }

}  // namespace

bool BidBaseFile::load(const QString& path) {
    bytes_.clear();
    // Reset before the read, so after a failed load the reader is simply at its end.
    start_ = pos_ = contentEnd_ = 0;
    // Only a regular file of at most 4 MB, opened without waiting.
    platform::FileRead read = platform::readRegularFile(path);
    status_ = read.status;
    stamp_ = read.stamp;
    if (status_ != platform::FileStatus::Ok) return false;
    bytes_ = std::move(read.bytes);
    if (bytes_.startsWith("\xEF\xBB\xBF")) start_ = 3;
    contentEnd_ = bytes_.size();
    while (contentEnd_ > start_ && isSpace(bytes_.constData()[contentEnd_ - 1])) --contentEnd_;
    pos_ = start_;
    return true;
}

QByteArrayView BidBaseFile::readField() {
    if (atEnd()) {
        // Swallowing the last delimiter can carry pos_ past contentEnd_: "a,b" with CR LF has
        // contentEnd_ 3 but leaves pos_ at 5.
        pos_ = contentEnd_;
        return {};
    }
    skipBlanks();
    const QByteArrayView field = (pos_ < bytes_.size() && bytes_.constData()[pos_] == '"') ? readQuoted() : readPlain();
    consumeDelimiter();
    return field;
}

bool BidBaseFile::skipToToken(QByteArrayView word) {
    if (readField() == word) return true;
    return findField(word);
}

bool BidBaseFile::findField(QByteArrayView word) {
    // An empty needle would match at every byte, so empty fields are looked for one by one.
    if (word.isEmpty()) {
        while (!atEnd())
            if (readField().isEmpty()) return true;
        return false;
    }
    const char* data = bytes_.constData();
    const std::string_view text(data, static_cast<std::size_t>(contentEnd_));
    const std::string_view needle(word.data(), static_cast<std::size_t>(word.size()));
    while (!atEnd()) {
        const std::size_t hit = text.find(needle, static_cast<std::size_t>(pos_));
        if (hit == std::string_view::npos) {
            pos_ = contentEnd_;
            return false;
        }
        const auto at = static_cast<qsizetype>(hit);
        // Starting at the hit could cut a quoted field in two, so reading begins at the line
        // start, or at pos_ if that is later, to read no field twice.
        qsizetype lineStart = at;
        while (lineStart > pos_ && !isLineEnd(data[lineStart - 1])) --lineStart;
        pos_ = lineStart;
        // Reads past the hit, so each round makes progress. Searching "6" in "16,6" first hits
        // inside "16", rejects that field and finds the second one in the next round.
        while (!atEnd() && pos_ <= at)
            if (readField() == word) return true;
    }
    return false;
}

void BidBaseFile::skipBlanks() {
    const char* data = bytes_.constData();
    const qsizetype n = bytes_.size();
    while (pos_ < n && isBlank(data[pos_])) ++pos_;
}

QByteArrayView BidBaseFile::readQuoted() {
    const char* data = bytes_.constData();
    const qsizetype n = bytes_.size();
    ++pos_;  // the opening quote
    const qsizetype start = pos_;
    while (pos_ < n && data[pos_] != '"' && !isLineEnd(data[pos_])) ++pos_;
    const QByteArrayView field(data + start, pos_ - start);
    // A doubled quote is no escape: the field ends at the first one and the rest is dropped up to
    // the delimiter.
    if (pos_ < n && data[pos_] == '"') ++pos_;
    while (pos_ < n && data[pos_] != ',' && !isLineEnd(data[pos_])) ++pos_;
    return field;
}

QByteArrayView BidBaseFile::readPlain() {
    const char* data = bytes_.constData();
    const qsizetype n = bytes_.size();
    const qsizetype start = pos_;
    while (pos_ < n && data[pos_] != ',' && !isLineEnd(data[pos_])) ++pos_;
    qsizetype end = pos_;
    while (end > start && isBlank(data[end - 1])) --end;
    return QByteArrayView(data + start, end - start);
}

void BidBaseFile::consumeDelimiter() {
    const char* data = bytes_.constData();
    const qsizetype n = bytes_.size();
    if (pos_ >= n) return;
    const char c = data[pos_];
    if (c == ',' || c == '\n') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        // CR LF counts as one delimiter; otherwise an empty field would appear between lines.
        if (pos_ < n && data[pos_] == '\n') ++pos_;
    }
}
