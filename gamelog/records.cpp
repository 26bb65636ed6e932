/*
 * Turns the table's state into the tagged text records of the game log. Small functions in the
 * namespace fix how a seat, suit or card is spelled, and the Log functions join these into records
 * and send them line by line through the table. The spellings and the order of lines are a
 * contract with the log reader, so a change here needs the same change there.
 */
#include "gamelog/records.h"

#include "cards/korthand.h"
#include "cards/packe.h"
#include "cards/tablehost.h"

namespace gamelog {

QString seatCode(std::int32_t seat) {
    switch (seat) {
    case 0: return QStringLiteral("SYD");
    case 1: return QStringLiteral("VAST");
    case 2: return QStringLiteral("NORD");
    case 3: return QStringLiteral("OST");
    default: return QString();
    }
}

QString suitWord(std::int32_t farg) {
    switch (farg) {
    case 1: return QStringLiteral("KLOVER");
    case 2: return QStringLiteral("RUTER");
    case 4: return QStringLiteral("HJARTER");
    case 8: return QStringLiteral("SPADER");
    default: return QString();
    }
}

// Card number 18 as a five gives 18 % 4 = 2 and 1 << 2 = 4, so it is "V" when the trump is 4 and
// "v" under any other trump.
QString trumpWord(const Kort& card, std::int32_t gbFarg) {
    if (card.Typ != QLatin1String("5")) return card.Typ;
    // In C++ the remainder of a negative number is negative; adding 4 and reducing again keeps the
    // shift within 0..3.
    const std::int32_t ownSuit = 1 << (((card.Nr % 4) + 4) % 4);
    return ownSuit == gbFarg ? QStringLiteral("V") : QStringLiteral("v");
}

// A five is told by its card number, not by farg: number 17 gives the line "17 , 5 , 2". A five
// with a number outside 16..19 falls back on farg.
std::int32_t deckLineSuit(const Kort& card) {
    if (card.Typ != QLatin1String("5")) return card.farg;
    switch (card.Nr) {
    case 16: return 1;
    case 17: return 2;
    case 18: return 4;
    case 19: return 8;
    default: return card.farg;
    }
}

QString deckLine(const Kort& card) {
    return QString::number(card.Nr) + QStringLiteral(" , ") + card.Typ + QStringLiteral(" , ") +
           QString::number(deckLineSuit(card));
}

QString asterisks60() { return QString(60, QLatin1Char('*')); }
QString equals35() { return QString(35, QLatin1Char('=')); }

}  // namespace gamelog

void LogPackeKomplett(TableHost& table) {
    const TableState& s = table.state();
    // The totals come before the deck tag because a reload takes only those logged ahead of the
    // first deck record.
    table.Log(QStringLiteral("<VI>"));
    table.Log(QString::number(s.gbVi));
    table.Log(QStringLiteral("<DE>"));
    table.Log(QString::number(s.gbDe));
    table.Log(QStringLiteral("1-klover,2-ruter,4-hjarter,8-spader"));
    table.Log(QStringLiteral("<PACKE_KOMPLETT>"));
    // The order of the lines is the data: line i becomes deck position i when the deck is
    // restored.
    for (const Kort* c : table.deck().colPacke) table.Log(gamelog::deckLine(*c));
    table.Log(QStringLiteral("<END>"));
    table.Log(QString());
}

void LogForeKop(TableHost& table, const std::array<KortHand*, 4>& hands) {
    // These tags repeat the codes of seatCode() in seat order, so both must change together.
    static const char* const kTags[4] = {"<SYD_FORE_KOP>", "<VAST_FORE_KOP>", "<NORD_FORE_KOP>",
                                         "<OST_FORE_KOP>"};
    // The trump must already be set in the table state, since it decides both which cards are
    // listed and how a five is written.
    const std::int32_t farg = table.state().gbFarg;
    table.Log(gamelog::equals35());
    for (int s = 0; s < 4; ++s) {
        table.Log(QString::fromLatin1(kTags[s]));
        // A seat without a hand still gets its tag and end line, so the record keeps four blocks.
        if (hands[s]) {
            for (const Kort* c : hands[s]->colHand)
                if (c->isTrump(farg)) table.Log(gamelog::trumpWord(*c, farg));
        }
        table.Log(QStringLiteral("<END>"));
        table.Log(QString());
    }
    table.Log(gamelog::equals35());
}

// A bidder or dealer outside 0..3 leaves an empty line after its tag, which keeps the line count
// fixed.
void LogHogstaBud(TableHost& table, std::int32_t bidder, std::int16_t bid, std::int32_t dealer) {
    table.Log(gamelog::asterisks60());
    table.Log(QStringLiteral("<BJUDIT_HOGST>"));
    table.Log(gamelog::seatCode(bidder));
    table.Log(QStringLiteral("<BUD>"));
    table.Log(QString::number(bid));
    table.Log(QStringLiteral("<PACKE>"));
    table.Log(gamelog::seatCode(dealer));
}

void LogFarg(TableHost& table, std::int32_t farg) {
    table.Log(QStringLiteral("<FARG>"));
    // A bidder without a suit writes the tag alone.
    const QString word = gamelog::suitWord(farg);
    if (!word.isEmpty()) table.Log(word);
}

QString koperTag(std::int32_t seat) {
    const QString code = gamelog::seatCode(seat);
    // The check keeps an unknown seat from giving "<_KOPER>"; the caller gets an empty text
    // instead.
    return code.isEmpty() ? QString() : QStringLiteral("<") + code + QStringLiteral("_KOPER>");
}
