#include "players/suggestion.h"

#include "platform/dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString kNone = QStringLiteral("!?!");

// The file's lines without their line ends; a line end at the very end of
// the file starts no further line.
bool readLines(const QString& path, QStringList& lines, QString& problem) {
    if (!QFileInfo::exists(path)) {
        problem = QStringLiteral("the file does not exist");
        return false;
    }
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("the file cannot be read");
        return false;
    }
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    lines = text.split(QChar(u'\n'));
    if (text.endsWith(QChar(u'\n'))) lines.removeLast();
    if (text.isEmpty()) lines.clear();
    return true;
}

void reportUnreadable(const QString& path, const QString& problem) {
    platform::MsgBox(QStringLiteral("Cannot read the data file ") + path + QStringLiteral(": ") + problem +
                         QStringLiteral(". The game goes on without it."),
                     platform::mb::OkOnly | platform::mb::Exclamation);
}

}  // namespace

QString GetSuggestionText(const QString& file, const QString& section, const QString& code,
                          const QString& language) {
    QStringList lines;
    QString problem;
    if (!readLines(file, lines, problem)) {
        reportUnreadable(file, problem);
        return kNone;
    }
    qsizetype next = 0;  // index of the next line to read
    QString current;
    auto atEnd = [&] { return next >= lines.size(); };
    auto read = [&] { current = lines[next++]; };

    const QString codeLine = QStringLiteral("CODE,") + code;
    while (current != section && !atEnd()) read();
    while (current != codeLine && !atEnd()) read();
    while (current != language && !atEnd()) read();
    if (atEnd()) return kNone;
    read();
    return current;
}
