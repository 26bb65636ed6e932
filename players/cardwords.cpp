#include "players/cardwords.h"

#include "players/datafilereport.h"
#include "players/fixedtexts.h"

#include <array>

namespace {

// Indexed by trump rank.
constexpr std::array<const char*, 15> kCardWords = {
    "", "2", "3", "4", "v", "V", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

constexpr std::array<const char*, 15> kRankCodes = {
    "", "B", "C", "D", "E", "F", "G", "H", "I", "L", "N", "O", "P", "R", "S"};

// Inside the reading of a data file it is one of that file's problems.
void reportUnknown(const QString& what) { reportDataFileProblem(QStringLiteral("Unknown card ") + what); }

bool inTable(std::int16_t rank) { return rank >= 0 && rank <= 14; }

// The tables as texts, made once (the engine converts ranks to words for
// every fact of every decision).
const FixedTexts<15>& cardWordTexts() {
    static const FixedTexts<15> words(kCardWords);
    return words;
}

const FixedTexts<15>& rankCodeTexts() {
    static const FixedTexts<15> codes(kRankCodes);
    return codes;
}

// The rank of a card word, 0 when it is none: the words are "2".."9",
// "10", "J", "Q", "K", "A", "V" and "v" (no other word matches, so the
// match order of the table does not matter).
std::int16_t rankOfWord(const QString& word) {
    if (word.size() == 2) return word == QLatin1String("10") ? 10 : 0;
    if (word.size() != 1) return 0;
    switch (word.front().unicode()) {
    case u'2': return 1;
    case u'3': return 2;
    case u'4': return 3;
    case u'v': return 4;
    case u'V': return 5;
    case u'6': return 6;
    case u'7': return 7;
    case u'8': return 8;
    case u'9': return 9;
    case u'J': return 11;
    case u'Q': return 12;
    case u'K': return 13;
    case u'A': return 14;
    default: return 0;
    }
}

}  // namespace

std::int16_t CardTextToRang(const QString& word) {
    if (word.isEmpty()) return 0;
    if (const std::int16_t rank = rankOfWord(word)) return rank;
    reportUnknown(word);
    return 0;
}

QString RangToCardText(std::int16_t rank) {
    if (!inTable(rank)) {
        reportUnknown(QString::number(rank));
        return QString();
    }
    return cardWordTexts()[static_cast<std::size_t>(rank)];
}

QString RangToCode(std::int16_t rank) {
    if (!inTable(rank)) {
        reportUnknown(QString::number(rank));
        return QString();
    }
    return rankCodeTexts()[static_cast<std::size_t>(rank)];
}
