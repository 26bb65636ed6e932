#include "players/cardwords.h"

#include "players/datafilereport.h"

#include <array>

namespace {

// Indexed by trump rank.
constexpr std::array<const char*, 15> kCardWords = {
    "", "2", "3", "4", "v", "V", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

constexpr std::array<const char*, 15> kRankCodes = {
    "", "B", "C", "D", "E", "F", "G", "H", "I", "L", "N", "O", "P", "R", "S"};

// The order in which a word is matched against the table.
constexpr std::array<std::int16_t, 14> kMatchOrder = {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

// Inside the reading of a data file it is one of that file's problems.
void reportUnknown(const QString& what) { reportDataFileProblem(QStringLiteral("Unknown card ") + what); }

bool inTable(std::int16_t rank) { return rank >= 0 && rank <= 14; }

}  // namespace

std::int16_t CardTextToRang(const QString& word) {
    if (word.isEmpty()) return 0;
    for (std::int16_t rank : kMatchOrder)
        if (word == QLatin1String(kCardWords[static_cast<std::size_t>(rank)])) return rank;
    reportUnknown(word);
    return 0;
}

QString RangToCardText(std::int16_t rank) {
    if (!inTable(rank)) {
        reportUnknown(QString::number(rank));
        return QString();
    }
    return QLatin1String(kCardWords[static_cast<std::size_t>(rank)]);
}

QString RangToCode(std::int16_t rank) {
    if (!inTable(rank)) {
        reportUnknown(QString::number(rank));
        return QString();
    }
    return QLatin1String(kRankCodes[static_cast<std::size_t>(rank)]);
}
