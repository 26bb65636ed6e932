/*
 * Turns the trumps held in one suit into the text key and the section name used to look them up in
 * the bid base. MakeBidBaseKey works on its own copy of the ranks, thins and levels it, then
 * writes the cards from the highest rank down. The helpers must run in that order, because the
 * later ones choose by the count left after the drop. EncodeBidBaseKey converts a finished plain
 * key card by card.
 */
#include "players/bidbasekey.h"

#include "players/cardwords.h"

#include <array>

namespace {

constexpr int kMaxKept = 6;
// Ranks given up first when a suit holds more than six trumps.
constexpr std::array<std::int16_t, 9> kDropOrder = {2, 3, 6, 7, 8, 9, 12, 13, 14};

void dropSurplus(std::vector<std::int16_t>& list, int& count) {
    if (count <= kMaxKept) return;
    int excess = count - kMaxKept;
    count = kMaxKept;
    // Dropped cards are set to 0 instead of being erased. The key loop stops at rank 1, so it
    // never writes them.
    for (std::int16_t rank : kDropOrder) {
        if (excess <= 0) break;
        for (std::int16_t& entry : list) {
            if (excess > 0 && entry == rank) {
                entry = 0;
                --excess;
            }
        }
    }
}

void lowCardsAsSevens(std::vector<std::int16_t>& list, int count) {
    if (count <= 4) return;
    for (std::int16_t& entry : list)
        if (entry == 2 || entry == 3) entry = 7;
}

bool isMiddle(std::int16_t rank, int count) {
    const bool sixToNine = rank >= 6 && rank <= 9;
    if (count == 4) return sixToNine;
    if (count == 5 || count == 6) return sixToNine || rank == 2 || rank == 3;
    return false;
}

}  // namespace

BidBaseKey MakeBidBaseKey(const std::vector<std::int16_t>& ranks) {
    std::vector<std::int16_t> list;
    for (std::int16_t r : ranks)
        if (r != 0) list.push_back(r);
    BidBaseKey key;
    key.count = static_cast<int>(list.size());
    dropSurplus(list, key.count);
    lowCardsAsSevens(list, key.count);

    key.fullKey = QStringLiteral("[_");
    for (std::int16_t r = 14; r >= 1; --r) {
        for (std::int16_t entry : list) {
            if (entry != r) continue;
            if (isMiddle(r, key.count)) {
                key.fullKey += QStringLiteral("M_");
                ++key.middle;
            } else {
                key.fullKey += RangToCardText(r) + u'_';
            }
        }
    }
    key.fullKey += u']';

    key.searchKey = key.fullKey;
    // Ranks 14, 11, 9, 7 give count 4 and middle 2: full key "[_A_J_M_M_]", section "<4_2>" and
    // search key "[_A_J_]".
    if (key.middle > 1) {
        key.section = QStringLiteral("<%1_%2>").arg(key.count).arg(key.middle);
        key.searchKey.remove(QStringLiteral("M_"));
    } else {
        key.section = QStringLiteral("<%1>").arg(key.count);
    }
    return key;
}

QString EncodeBidBaseKey(const QString& plainKey) {
    QString coded;
    for (qsizetype i = 0; i < plainKey.size(); ++i) {
        const QChar c = plainKey[i];
        if (c == u'[' || c == u'_' || c == u'M' || c == u']') {
            coded += c;
            continue;
        }
        QString word(c);
        // The "10" is the one card word of two characters, so its second one is consumed here:
        // "[_10_J_]" becomes "[_N_O_]".
        if (c == u'1' && i + 1 < plainKey.size()) word += plainKey[++i];
        coded += RangToCode(CardTextToRang(word));
    }
    return coded;
}
