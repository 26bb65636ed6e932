/*
 * Looks up an explanation by three searches in a row over the lines of a file held in memory.
 * readLines brings the line ends to one form, and GetSuggestionText moves one shared index forward
 * through the lines, never back. Problems go to the DataFileReading object, while the caller just
 * gets the marker text.
 */
#include "players/suggestion.h"

#include "platform/regularfile.h"
#include "players/datafilereport.h"
#include "players/rulefile.h"

#include <QStringList>

namespace {

const QString kNone = QStringLiteral("!?!");

// The file's lines without their line ends; a line end at the very end of
// the file starts no further line.
bool readLines(const QString& path, QStringList& lines, QString& problem, platform::FileStamp& stamp) {
    // Only a regular file of at most 4 MB, opened without waiting.
    const platform::FileRead read = platform::readRegularFile(path);
    stamp = read.stamp;
    if (read.status != platform::FileStatus::Ok) {
        problem = platform::fileStatusText(read.status);
        return false;
    }
    QString text = QString::fromUtf8(read.bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // Pairs go before single returns; the other way round each "\r\n" would become two line ends,
    // and the line after a language line would be empty.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    lines = text.split(QChar(u'\n'));
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped here. Empty text splits
    // into one empty piece, hence the clear below.
    if (text.endsWith(QChar(u'\n'))) lines.removeLast();
    if (text.isEmpty()) lines.clear();
    return true;
}

bool holdsACode(const QStringList& lines) {
    for (const QString& line : lines)
        if (line.startsWith(QLatin1String("CODE,"))) return true;
    return false;
}

}  // namespace

QString GetSuggestionText(const QString& file, const QString& section, const QString& code,
                          const QString& language, const SuggestionLogFn& log) {
    DataFileReading reading(file, log);
    QStringList lines;
    QString problem;
    platform::FileStamp stamp;
    const bool opened = readLines(file, lines, problem, stamp);
    reading.setStamp(stamp);
    if (!opened) {
        reading.unreadable(unreadableFileText(file, problem));
        return kNone;
    }
    if (!holdsACode(lines)) reading.problem(QStringLiteral("the file holds no suggestion texts (no line CODE,...)"));
    qsizetype next = 0;  // index of the next line to read
    QString current;
    auto atEnd = [&] { return next >= lines.size(); };
    auto read = [&] { current = lines[next++]; };

    const QString codeLine = QStringLiteral("CODE,") + code;
    while (current != section && !atEnd()) read();
    while (current != codeLine && !atEnd()) read();
    while (current != language && !atEnd()) read();
    // Reached with no lines left when a search failed, and also when the language line is the last
    // line and has no text after it.
    if (atEnd()) return kNone;
    read();
    return current;
}
