/*
 * Turns the log lines of one deal into a DealLog, then plays the deal again from its deck record
 * and compares the outcome with what was logged. Reader runs first and fills in the record fields;
 * Simulation depends on them and goes through dealing, bidding, buying and play in that order,
 * because buying needs the dealt hands and play needs the hands left by buying. Disagreements are
 * collected as text in the deal's problems, so one pass can report several. compareWithTable then
 * holds the result against a live Main, and GameCheck carries the totals from one deal to the
 * next.
 */
#include "tests/support/driver/dealcheck.h"

#include "players/bidbaseformat.h"
#include "table/main.h"

#include <QRegularExpression>
#include <algorithm>

namespace driver {

namespace {

constexpr int kSeats = 4;
constexpr int kCards = 52;
constexpr int kDealt = 36;  // 3 rounds x 4 seats x 3 cards
// Trumps a hand is bought up to or cut down to before play.
constexpr int kKeep = 6;
// The fourteen trumps hold two fives at 5 points, the ace, ten and jack at 1 each, and the two at
// 1: 10 + 3 + 1 = 14.
constexpr int kDealPoints = 14;

// The index is the seat number used throughout. The turn passes to (seat + 1) % 4, and the tag
// arrays below must keep this same order.
const std::array<QString, kSeats> kSeatCodes = {QStringLiteral("SYD"), QStringLiteral("VAST"),
                                                 QStringLiteral("NORD"), QStringLiteral("OST")};

const QString kRevision = QStringLiteral("Jag ar sist och reviderar mitt ursprungliga bud: ");

// The buy-record tags of each seat, made once: the reader compares every
// line of a deal with them.
const std::array<QString, kSeats> kBeforeBuyingTags = {QStringLiteral("<SYD_FORE_KOP>"), QStringLiteral("<VAST_FORE_KOP>"),
                                                       QStringLiteral("<NORD_FORE_KOP>"), QStringLiteral("<OST_FORE_KOP>")};
const std::array<QString, kSeats> kBuyTags = {QStringLiteral("<SYD_KOPER>"), QStringLiteral("<VAST_KOPER>"),
                                              QStringLiteral("<NORD_KOPER>"), QStringLiteral("<OST_KOPER>")};
// A trick ends at a line of exactly sixty asterisks; the whole line is compared, so a longer or
// shorter row does not count.
const QString kTrickEnd(60, QLatin1Char('*'));

// Seats 0 and 2 are partners and score for Vi, seats 1 and 3 for De.
bool isVi(int seat) { return seat == 0 || seat == 2; }

// Gives -1 for a word that is no seat code, so a caller must test the result before using it as an
// index.
int seatOf(const QString& code) {
    for (int s = 0; s < kSeats; ++s)
        if (kSeatCodes[s] == code) return s;
    return -1;
}

// The codes are single bits, so that a five can carry two suits at once. 0 is no suit and doubles
// as the sign of a missing trump.
std::int32_t suitOf(const QString& word) {
    if (word == QLatin1String("KLOVER")) return 1;
    if (word == QLatin1String("RUTER")) return 2;
    if (word == QLatin1String("HJARTER")) return 4;
    if (word == QLatin1String("SPADER")) return 8;
    return 0;
}

// Turns a suit bit into an array index; a combined code such as 6 or 9 has no index and gives -1.
int suitIndex(std::int32_t suit) {
    switch (suit) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    default: return -1;
    }
}

std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// ---- the cards, by card number (face index * 4 + suit index) ----

struct Card {
    int nr = -1;
    int face = 0;           // A 0, 2 1 ... K 12
    std::int32_t own = 0;   // the card's own suit code
    std::int32_t farg = 0;  // suit code; a five carries both suits of its colour
};

// Card 17 has face 4 (a five) and own suit 1 << 1 = 2, so its farg is 6, the suits 2 and 4
// together. Card 19 has own suit 8 and farg 9, the suits 1 and 8. Other faces keep their own suit
// as farg.
Card cardOf(int nr) {
    Card c;
    c.nr = nr;
    c.face = nr / 4;
    c.own = 1 << (nr % 4);
    c.farg = c.face == 4 ? ((c.own == 1 || c.own == 8) ? 9 : 6) : c.own;
    return c;
}

QString faceText(int face) {
    switch (face) {
    case 0: return QStringLiteral("A");
    case 10: return QStringLiteral("J");
    case 11: return QStringLiteral("Q");
    case 12: return QStringLiteral("K");
    default: return QString::number(face + 1);
    }
}

// A bit test, not an equality: a five with farg 6 is a trump when either 2 or 4 is the trump suit.
bool isTrump(const Card& c, std::int32_t trump) { return (c.farg & trump) != 0; }

// The trump word of the records: the face text, a five "V" (of trumps) or "v".
QString trumpWord(const Card& c, std::int32_t trump) {
    if (c.face == 4) return c.own == trump ? QStringLiteral("V") : QStringLiteral("v");
    return faceText(c.face);
}

// Ranks the fourteen trumps 1 to 14 without ties. The five of the other suit slips in at 4, so the
// 2, 3 and 4 rank one below their face value, while the six and up keep theirs. A trick therefore
// has one highest card, and compareWithTable can turn a rank back into a card word.
int rankOf(const Card& c, std::int32_t trump) {
    switch (c.face) {
    case 0: return 14;
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return c.own == trump ? 5 : 4;
    default: return c.face + 1;  // 6..10 the spot cards, J 11, Q 12, K 13
    }
}

// Points a card takes for the trick's winner (the two's point is apart).
int pointsOf(const Card& c) {
    if (c.face == 4) return 5;
    return (c.face == 0 || c.face == 9 || c.face == 10) ? 1 : 0;
}

// Order in which surplus trumps are given up, highest first; 0 = never.
int slangOrder(const Card& c) {
    switch (c.face) {
    case 2: return 8;   // 3
    case 3: return 7;   // 4
    case 5: return 6;   // 6
    case 6: return 5;
    case 7: return 4;
    case 8: return 3;   // 9
    case 11: return 2;  // Q
    case 12: return 1;  // K
    // The ace, two, fives, ten and jack, the cards that carry points, are not given up.
    default: return 0;
    }
}

// Surplus trumps beyond six go, weakest first; fives (two suits) never.
void giveUpSurplus(std::vector<Card>& trumps, std::int32_t trump) {
    // The cast keeps the subtraction signed; a hand of six or fewer gives zero or less and the
    // loop does not run. At most six trumps carry points, so a larger hand has enough others to
    // get down to six. Holding 3, 6 and K with two to lose, it drops the 3 (order 8), then the 6
    // (order 6).
    const int rounds = static_cast<int>(trumps.size()) - kKeep;
    for (int r = 0; r < rounds; ++r) {
        auto best = trumps.end();
        for (auto it = trumps.begin(); it != trumps.end(); ++it) {
            // A five has two suit bits and so never equals the single trump bit.
            if (it->farg != trump || slangOrder(*it) <= 0) continue;
            if (best == trumps.end() || slangOrder(*it) > slangOrder(*best)) best = it;
        }
        if (best != trumps.end()) trumps.erase(best);
    }
}

// Works on its own copy, so hands can be compared without regard to order while the logged lists
// stay as they were.
QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

// ---- reading the records ----

class Reader {
public:
    Reader(const QStringList& lines, DealLog& d) : lines_(lines), d_(d) {}

    void read() {
        // readAt returns the last line it consumed and the loop's increment steps past it, so the
        // lines of a record are not read again as separate lines.
        for (int i = 0; i < lines_.size(); ++i) i = readAt(i);
    }

private:
    // Past the end this gives a null string, which lets the record readers look several lines
    // ahead in a log that was cut short.
    QString at(int i) const { return i < lines_.size() ? lines_[i] : QString(); }
    void problem(const QString& p) { d_.problems << p; }

    // Reads the record or trace line at i; returns the last line it used.
    int readAt(int i) {
        const QString& l = lines_[i];
        if (l == QLatin1String("<VI>")) return number(i, d_.totalVi);
        if (l == QLatin1String("<DE>")) return number(i, d_.totalDe);
        if (l == QLatin1String("<PACKE_KOMPLETT>")) return deck(i);
        if (l == QLatin1String("<BJUDIT_HOGST>")) return highestBid(i);
        if (l == QLatin1String("<FARG>")) {
            d_.trump = suitOf(at(i + 1));
            if (d_.trump == 0) problem(QStringLiteral("trump record without a suit word: \"%1\"").arg(at(i + 1)));
            return i + 1;
        }
        if (l.endsWith(QLatin1String(" BJUDER"))) {
            // The seven characters cut off are " BJUDER", which leaves the seat code. The banner
            // opens that seat's trace, and lines are credited to it until another banner or the
            // highest bid record. An unknown code sets -1, so the trace after it is ignored.
            bidSeat_ = seatOf(l.left(l.size() - 7));
            if (bidSeat_ < 0) problem(QStringLiteral("bid banner of no seat: \"%1\"").arg(l));
            else if (d_.bids[bidSeat_] >= 0 || !d_.bidModes[bidSeat_].isEmpty())
                problem(QStringLiteral("%1 bids twice").arg(kSeatCodes[bidSeat_]));
            return i;
        }
        // A trace line still falls through to the tag tests below, which it does not match.
        if (bidSeat_ >= 0 && !inPlay_) bidTrace(l);
        for (int s = 0; s < kSeats; ++s) {
            // The block of seat 3 is the one that switches the reader to trick play.
            if (l == kBeforeBuyingTags[s]) return block(i, d_.beforeBuying[s], s == 3);
            if (l == kBuyTags[s]) {
                if (d_.bought[s]) problem(QStringLiteral("two buy records for %1").arg(kSeatCodes[s]));
                QStringList cards;
                const int end = block(i, cards, false);
                // Stored even when the block is empty: an empty list means a record without
                // trumps, an empty optional means no record, and expectBuy treats them
                // differently.
                d_.bought[s] = cards;
                return end;
            }
        }
        if (inPlay_) playLine(i);
        return i;
    }

    // Uses up the following line even when it is not a number; the value then stays empty and a
    // problem is noted.
    int number(int i, std::optional<int>& into) {
        into = wholeNumber(at(i + 1));
        if (!into) problem(QStringLiteral("\"%1\" without a number").arg(lines_[i]));
        return i + 1;
    }

    // Reads lines of the form "17 , 5 , 2": card number, face text, own suit code. Both
    // descriptions are checked against cardOf, so a deck numbered differently shows up here and
    // not as odd hands later.
    int deck(int i) {
        int j = i + 1;
        std::vector<bool> seen(kCards, false);
        for (; j < lines_.size() && lines_[j] != QLatin1String("<END>"); ++j) {
            const QStringList f = lines_[j].split(QStringLiteral(" , "));
            const std::optional<int> nr = f.size() == 3 ? wholeNumber(f[0]) : std::nullopt;
            if (!nr || *nr < 0 || *nr >= kCards) {
                problem(QStringLiteral("bad deck line \"%1\"").arg(lines_[j]));
                // A line that is skipped also leaves the deck short, so the count below reports it
                // a second time.
                continue;
            }
            const Card c = cardOf(*nr);
            // Comparing the optional with a number also catches a suit field that is no number,
            // since an empty optional equals no value.
            if (f[1] != faceText(c.face) || wholeNumber(f[2]) != c.own)
                problem(QStringLiteral("deck line \"%1\" does not describe card %2").arg(lines_[j]).arg(*nr));
            if (seen[*nr]) problem(QStringLiteral("card %1 twice in the deck").arg(*nr));
            seen[*nr] = true;
            d_.deck.push_back(*nr);
        }
        if (d_.deck.size() != kCards) problem(QStringLiteral("the deck record holds %1 cards").arg(d_.deck.size()));
        return j;
    }

    // The record takes six lines: the tag, the bidder, "<BUD>", the bid, "<PACKE>" and the dealer,
    // hence the offsets 1 to 5.
    int highestBid(int i) {
        d_.bidder = seatOf(at(i + 1));
        if (at(i + 2) != QLatin1String("<BUD>") || at(i + 4) != QLatin1String("<PACKE>")) {
            problem(QStringLiteral("highest bid record out of shape"));
            // Gives back the tag line alone, so the lines after it are still read on their own.
            return i;
        }
        d_.bid = wholeNumber(at(i + 3)).value_or(0);
        d_.dealer = seatOf(at(i + 5));
        if (d_.bidder < 0 || d_.dealer < 0 || d_.bid < 6 || d_.bid > 14)
            problem(QStringLiteral("highest bid record: bidder \"%1\", bid \"%2\", dealer \"%3\"")
                        .arg(at(i + 1), at(i + 3), at(i + 5)));
        // Closes the last seat's trace, so later lines are not taken for bidding.
        bidSeat_ = -1;
        return i + 5;
    }

    void bidTrace(const QString& l) {
        // Made once and shared by all calls. This pattern has no end anchor, so text may follow
        // the number, while the human pattern must match the whole line.
        static const QRegularExpression budet(QStringLiteral("^Budet: (-?\\d+) med EA: (\\S*)"));
        static const QRegularExpression human(QStringLiteral("^HUMAN Bids: (PASS|\\d+)$"));
        if (l.startsWith(QLatin1String("BidMode - "))) d_.bidModes[bidSeat_] << l;
        else if (l.startsWith(QLatin1String("Rule: "))) d_.bidRules[bidSeat_] << l;
        else if (eaRow(l)) return;
        else if (l.startsWith(kRevision)) d_.revisedFrom[bidSeat_] = wholeNumber(l.mid(kRevision.size()));
        else if (const auto m = budet.match(l); m.hasMatch()) {
            // A human seat's summary is its suggestion; its press follows.
            const int bid = m.captured(1).toInt();
            // Seat 0 takes a summary's bid only while it has none, so a later summary cannot
            // replace its press. The other seats take the last summary. With "Budet: 8" and then
            // "HUMAN Bids: PASS", seat 0 ends with bid 0 and a summary of 8.
            if (d_.bids[bidSeat_] < 0 || bidSeat_ != 0) d_.bids[bidSeat_] = bid;
            bool ok = false;
            const double ea = m.captured(2).toDouble(&ok);
            d_.bidSummaries[bidSeat_] = DealLog::BidSummary{bid, ok ? std::optional<double>(ea) : std::nullopt};
        } else if (const auto h = human.match(l); h.hasMatch()) {
            // A pass is stored as 0, apart from the -1 of a seat with no bid.
            d_.bids[bidSeat_] = h.captured(1) == QLatin1String("PASS") ? 0 : h.captured(1).toInt();
        }
    }

    // A bid base trace line "<SUIT> EA\t<key>\t<values>"; false for any other.
    bool eaRow(const QString& l) {
        const qsizetype tab = l.indexOf(QLatin1Char('\t'));
        // Cheap tests first, as this sees many trace lines: a tab is required and the text before
        // it must end in " EA".
        if (tab < 0 || !QStringView(l).left(tab).trimmed().endsWith(QLatin1String(" EA"))) return false;
        const QStringList parts = l.split(QLatin1Char('\t'));
        const QStringList head = parts[0].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const std::int32_t suit = head.size() == 2 ? suitOf(head[0]) : 0;
        if (parts.size() != 3 || suit == 0) return false;
        std::vector<double> values;
        for (const QString& v : parts[2].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool ok = false;
            values.push_back(v.toDouble(&ok));
            if (!ok) {
                problem(QStringLiteral("bid base trace line with a bad value: \"%1\"").arg(l));
                // The line is claimed as a bid base line, but its row is not stored.
                return true;
            }
        }
        // A row without values is stored as an empty vector, which tableEA reads as a missing
        // pattern; that differs from having no row at all. A later line for the same seat and suit
        // replaces the row.
        d_.eaRows[bidSeat_][suitIndex(suit)] = std::move(values);
        return true;
    }

    // A block of card lines ending in "<END>".
    int block(int i, QStringList& cards, bool last) {
        int j = i + 1;
        // Without an "<END>" this runs to the end of the log, so nothing is left to read after the
        // problem is noted.
        for (; j < lines_.size() && lines_[j] != QLatin1String("<END>"); ++j) cards << lines_[j];
        if (j >= lines_.size()) problem(QStringLiteral("\"%1\" without \"<END>\"").arg(lines_[i]));
        if (last) inPlay_ = true;  // trick play follows the trumps before buying
        return j;
    }

    void playLine(int i) {
        static const QRegularExpression plays(QStringLiteral("^(SYD|VAST|NORD|OST) plays: (\\S+)$"));
        const QString& l = lines_[i];
        if (l == kTrickEnd) {
            if (trick_.empty()) problem(QStringLiteral("a trick ended with no card played"));
            // The seats are kept in the order they played, which Simulation compares with the
            // order it expects.
            d_.trickSeats.push_back(trick_);
            trick_.clear();
            return;
        }
        if (!l.contains(QLatin1String(" plays: "))) return;  // most lines of play are dumps
        const auto m = plays.match(l);
        if (!m.hasMatch()) return;
        const int seat = seatOf(m.captured(1));
        d_.played[seat] << m.captured(2);
        trick_.push_back(seat);
        // Tested both ways: a card of seat 0 must have this line right after it, and a card of
        // another seat must not.
        const bool suggestion = at(i + 1) == QLatin1String("Suggestion:");
        if (suggestion != (seat == 0))
            problem(QStringLiteral("%1's card \"%2\" %3 followed by \"Suggestion:\"")
                        .arg(kSeatCodes[seat], m.captured(2), suggestion ? QStringLiteral("is") : QStringLiteral("is not")));
    }

public:
    // Call after read(): an unfinished trick or a missing record can be told only once all lines
    // are used.
    void finish() {
        if (!trick_.empty()) problem(QStringLiteral("%1 card(s) played after the last trick").arg(trick_.size()));
        if (!inPlay_) problem(QStringLiteral("no trumps-before-buying record"));
    }

private:
    // Both are references, so the lines and the DealLog must outlive the reader.
    const QStringList& lines_;
    DealLog& d_;
    // Seat whose bid trace is being read, -1 when none is open.
    int bidSeat_ = -1;
    // Set by the last trumps-before-buying block and not cleared again.
    bool inPlay_ = false;
    std::vector<int> trick_;
};

// ---- the deal worked out from the deck ----

class Simulation {
public:
    explicit Simulation(DealLog& d) : d_(d) {}

    void run() {
        // The steps below index the deck up to card 51 and use dealer and bidder as array indexes,
        // so they cannot start without these values.
        if (d_.deck.size() != kCards || d_.dealer < 0 || d_.bidder < 0 || d_.trump == 0) {
            d_.problems << QStringLiteral("the deal cannot be worked out (deck, contract or trump missing)");
            return;
        }
        deal();
        checkBids();
        buy();
        play();
    }

private:
    void problem(const QString& p) { d_.problems << p; }
    QString seat(int s) const { return kSeatCodes[s]; }

    QStringList words(const std::vector<Card>& cards) const {
        QStringList w;
        for (const Card& c : cards) w << trumpWord(c, d_.trump);
        return w;
    }
    std::vector<Card> trumpsOf(const std::vector<Card>& cards) const {
        std::vector<Card> t;
        for (const Card& c : cards)
            if (isTrump(c, d_.trump)) t.push_back(c);
        return t;
    }

    void deal() {
        // With dealer 3, cards 0 to 2 go to seat 0, 3 to 5 to seat 1, 9 to 11 to the dealer, and
        // 12 to 14 to seat 0 again. After three rounds 36 cards are out and the rest are for
        // buying.
        int top = 0;
        for (int round = 0; round < 3; ++round)
            for (int k = 1; k <= kSeats; ++k)
                for (int n = 0; n < 3; ++n) dealt_[(d_.dealer + k) % kSeats].push_back(cardOf(d_.deck[top++]));
        for (int s = 0; s < kSeats; ++s) {
            const QStringList expected = words(trumpsOf(dealt_[s]));
            // Sorted on both sides, so the order within the record does not matter.
            if (sorted(expected) != sorted(d_.beforeBuying[s]))
                problem(QStringLiteral("%1 trumps before buying: logged [%2], dealt [%3]")
                            .arg(seat(s), d_.beforeBuying[s].join(QLatin1Char(' ')), expected.join(QLatin1Char(' '))));
        }
    }

    // The bidding: each bid above the highest so far (14 may match 14), the
    // highest bid record naming the last seat with the highest bid.
    void checkBids() {
        int highest = 0;
        int bidder = -1;
        for (int k = 1; k <= kSeats; ++k) {
            const int s = (d_.dealer + k) % kSeats;
            const int b = d_.bids[s];
            if (b < 0) {
                problem(QStringLiteral("%1 has no bid in the log").arg(seat(s)));
                continue;
            }
            // Comes before the pass is skipped, so a seat that passed must also have one line of
            // each kind.
            if (d_.bidModes[s].size() != 1 || d_.bidRules[s].size() != 1)
                problem(QStringLiteral("%1's bid trace has %2 \"BidMode\" and %3 \"Rule\" lines")
                            .arg(seat(s)).arg(d_.bidModes[s].size()).arg(d_.bidRules[s].size()));
            if (b == 0) continue;
            if (b < 6 || b > 14 || (b <= highest && b != 14))
                problem(QStringLiteral("%1 bid %2 over %3").arg(seat(s)).arg(b).arg(highest));
            // Equality counts here, so a 14 that matches a 14 moves the contract to the later
            // seat: bids of 7, pass, 14, 14 make the last seat the bidder.
            if (b >= highest) {
                highest = b;
                bidder = s;
            }
        }
        if (highest == 0) {
            highest = 6;  // every seat passed: the dealer plays 6
            bidder = d_.dealer;
        }
        if (bidder != d_.bidder || highest != d_.bid)
            problem(QStringLiteral("highest bid record says %1 %2; the bids give %3 %4")
                        .arg(seat(d_.bidder)).arg(d_.bid).arg(bidder >= 0 ? seat(bidder) : QStringLiteral("nobody")).arg(highest));
    }

    // wrote says whether a record is due at all. When it is, it must exist even with no trumps in
    // it, and its words must come in the order the cards were drawn.
    void expectBuy(int s, const QStringList& expected, bool wrote) {
        if (!wrote) {
            if (d_.bought[s]) problem(QStringLiteral("%1 bought nothing but has a buy record").arg(seat(s)));
            return;
        }
        if (!d_.bought[s]) problem(QStringLiteral("%1 has no buy record").arg(seat(s)));
        else if (*d_.bought[s] != expected)
            problem(QStringLiteral("%1 bought [%2], the deck gives [%3]")
                        .arg(seat(s), d_.bought[s]->join(QLatin1Char(' ')), expected.join(QLatin1Char(' '))));
    }

    void buy() {
        int top = kDealt;
        // The dealer is left out of this loop and served last, from whatever remains.
        for (int k = 1; k < kSeats; ++k) {
            const int s = (d_.dealer + k) % kSeats;
            std::vector<Card> hand = trumpsOf(dealt_[s]);
            const int n = static_cast<int>(hand.size());
            QStringList boughtTrumps;
            if (n > kKeep) giveUpSurplus(hand, d_.trump);
            // One card is drawn for each missing trump, trump or not: a seat with four draws two
            // and may still end with fewer than six. The stock can run out, as three seats without
            // trumps would want 18 cards and 16 are left.
            for (int i = n; i < kKeep && top < kCards; ++i) {
                const Card c = cardOf(d_.deck[top++]);
                if (!isTrump(c, d_.trump)) continue;
                hand.push_back(c);
                boughtTrumps << trumpWord(c, d_.trump);
            }
            // A hand of exactly six leaves no record. A hand above six does, with nothing bought
            // in it.
            expectBuy(s, boughtTrumps, n != kKeep);
            held_[s] = hand;
        }
        const int d = d_.dealer;
        std::vector<Card> hand = trumpsOf(dealt_[d]);
        QStringList rest;
        // Taken before the loop uses up the stock: the dealer has a record when at least one card
        // was left, even if no trump was among them.
        const bool left = top < kCards;
        for (; top < kCards; ++top) {
            const Card c = cardOf(d_.deck[top]);
            if (!isTrump(c, d_.trump)) continue;
            hand.push_back(c);
            rest << trumpWord(c, d_.trump);
        }
        expectBuy(d, rest, left);
        // The dealer gives up trumps after taking the rest, so the record above lists cards that
        // may go again. With five trumps and four more in the rest, four are logged and three of
        // the nine then go.
        if (static_cast<int>(hand.size()) > kKeep) giveUpSurplus(hand, d_.trump);
        held_[d] = hand;
    }

    // Takes the card a word names from the seat's trumps; nullopt when the
    // seat does not hold it. A five is logged "5", either five.
    std::optional<Card> take(int s, const QString& word) {
        auto& h = held_[s];
        for (auto it = h.begin(); it != h.end(); ++it) {
            const QString w = trumpWord(*it, d_.trump);
            // Taking the first five found does not change a trick: when a seat holds both, no
            // other card ranks between 4 and 5, and both are worth five points.
            if (w == word || (word == QLatin1String("5") && it->face == 4)) {
                const Card c = *it;
                // Removing the card means that playing it a second time is reported as not held.
                h.erase(it);
                return c;
            }
        }
        return std::nullopt;
    }

    void play() {
        std::array<int, kSeats> next{};  // next card of each seat's played list
        int leader = d_.bidder;
        int vi = 0;
        int de = 0;
        const int tricks = static_cast<int>(d_.trickSeats.size());
        for (int t = 0; t < tricks; ++t) {
            std::vector<int> expected;
            // A seat without trumps drops out. If the leader has none, the next seat in turn that
            // has some opens the trick.
            for (int k = 0; k < kSeats; ++k)
                if (!held_[(leader + k) % kSeats].empty()) expected.push_back((leader + k) % kSeats);
            if (d_.trickSeats[t] != expected) {
                problem(QStringLiteral("trick %1 (led by %2): the seats holding trumps did not play in turn").arg(t + 1).arg(seat(leader)));
                // Later tricks depend on this one's winner and on the cards left, so the replay
                // stops here and the points and scores are not filled in.
                return;
            }
            int winner = -1;
            int best = 0;
            int trickPoints = 0;
            for (int s : expected) {
                // A list that has run out yields an empty word, which take() does not find.
                const QString word = d_.played[s].value(next[s]++);
                const std::optional<Card> c = take(s, word);
                if (!c) {
                    problem(QStringLiteral("trick %1: %2 played \"%3\", not a trump it held").arg(t + 1).arg(seat(s), word));
                    return;
                }
                const int r = rankOf(*c, d_.trump);
                if (r > best) {
                    best = r;
                    winner = s;
                }
                trickPoints += pointsOf(*c);
                // Kept out of trickPoints: if seat 1 plays the two under seat 0's ace, De gets 1
                // for the two and Vi gets 1 for the ace.
                if (c->face == 1) ++(isVi(s) ? vi : de);  // the two's point to the side that played it
            }
            (isVi(winner) ? vi : de) += trickPoints;
            d_.trickWinners.push_back(winner);
            leader = winner;
        }
        for (int s = 0; s < kSeats; ++s)
            if (!held_[s].empty())
                problem(QStringLiteral("%1 still held [%2] when play ended").arg(seat(s), words(held_[s]).join(QLatin1Char(' '))));
        d_.pointsVi = vi;
        d_.pointsDe = de;
        // No point card is given up and all trumps end in some hand, so a deal played to the end
        // comes to 14.
        if (vi + de != kDealPoints) problem(QStringLiteral("the deal's points add up to %1 (Vi %2, De %3)").arg(vi + de).arg(vi).arg(de));
        d_.scoreVi = vi;
        d_.scoreDe = de;
        // A side that bid and fell short loses its bid instead of scoring: at a bid of 9 with 8
        // points taken by Vi, Vi scores -9 and De keeps its 6.
        int& bidderSide = isVi(d_.bidder) ? d_.scoreVi : d_.scoreDe;
        if (bidderSide < d_.bid) bidderSide = -d_.bid;
    }

    DealLog& d_;
    // All nine cards of each seat, trumps or not.
    std::array<std::vector<Card>, kSeats> dealt_;
    // Trumps after buying; play() empties these hands card by card.
    std::array<std::vector<Card>, kSeats> held_;
};

}  // namespace

std::optional<double> DealLog::tableEA(int seat, std::int32_t suit, int bid) const {
    const int index = suitIndex(suit);
    if (seat < 0 || seat >= kSeats || index < 0 || bid < 6 || bid > 14) return std::nullopt;
    const std::optional<std::vector<double>>& row = eaRows[seat][index];
    if (!row) return std::nullopt;
    const std::size_t n = row->size();
    if (n == 0) return bidbase::kEaFloor;               // the pattern was not in the bid base
    // The two layouts start one bid apart: a bid of 8 is at index 3 here and at index 2 in a coded
    // row. A row of another length gives no value.
    if (n == bidbase::kEaFields) return (*row)[bid - 5];  // plain: the bids 5..14
    if (n == bidbase::kEaFields - 1) return (*row)[bid - 6];  // coded: 6..14
    return std::nullopt;
}

DealLog checkDeal(const QStringList& lines) {
    DealLog d;
    // The reader writes straight into d, so Simulation sees the finished records below.
    Reader r(lines, d);
    r.read();
    r.finish();
    if (!d.totalVi || !d.totalDe) d.problems << QStringLiteral("no game totals at the start of the deal");
    Simulation(d).run();
    return d;
}

QStringList compareWithTable(const DealLog& d, const Main& t) {
    QStringList p;
    auto expect = [&p](const char* what, long long table, long long log) {
        if (table != log) p << QStringLiteral("%1: the table has %2, the log gives %3").arg(QLatin1String(what)).arg(table).arg(log);
    };
    expect("dealer", t.harPacko, d.dealer);
    expect("highest bidder", t.gbBjuditHogst, d.bidder);
    expect("highest bid", t.gbHogstaBudet, d.bid);
    expect("trump", t.gbFarg, d.trump);
    expect("Vi's points", t.playState.PointsTakenVi, d.scoreVi);
    expect("De's points", t.playState.PointsTakenDe, d.scoreDe);
    // The game totals are left out of the comparison for a replay.
    if (!t.bReplay) {
        expect("Vi's total", t.gbVi, d.totalVi.value_or(0) + d.scoreVi);
        expect("De's total", t.gbDe, d.totalDe.value_or(0) + d.scoreDe);
    }
    // Each seat's cards by trick: the card words logged against the ranks.
    for (int s = 0; s < kSeats; ++s) {
        // Counts the seat's cards in the log separately from the trick number, as a seat may have
        // no card in a trick.
        int n = 0;
        for (int trick = 1; trick < PlayState::kTricks; ++trick) {
            const int rank = t.playState.CardHistory[s][trick];
            // Rank 0 stands for no card, which no trump has as its rank.
            if (rank == 0) continue;
            const QString word = d.played[s].value(n++);
            QString expected;
            // Searches for the trump with this rank and takes its word. Both fives become "5",
            // since the log does not tell them apart.
            for (int nr = 0; nr < kCards && expected.isEmpty(); ++nr) {
                const Card c = cardOf(nr);
                if (isTrump(c, t.gbFarg) && rankOf(c, t.gbFarg) == rank) expected = c.face == 4 ? QStringLiteral("5") : faceText(c.face);
            }
            if (word != expected)
                p << QStringLiteral("%1 trick %2: the table has rank %3, the log \"%4\"").arg(kSeatCodes[s]).arg(trick).arg(rank).arg(word);
        }
        // Catches cards in the log beyond those in the table's history, which the loop above does
        // not reach.
        if (n != d.played[s].size()) p << QStringLiteral("%1: %2 cards in the table's history, %3 in the log").arg(kSeatCodes[s]).arg(n).arg(d.played[s].size());
    }
    return p;
}

// ---------------------------------------------------------------- GameCheck

const DealLog& GameCheck::addDeal(const QStringList& lines) {
    deals_.push_back(checkDeal(lines));
    // Refers into deals_, as does the returned reference; a later addDeal may move the elements,
    // so neither should be kept across calls.
    const DealLog& d = deals_.back();
    const QString where = QStringLiteral("deal %1: ").arg(deals_.size());
    if (winner_ != 0) {
        // A won game: the next deal starts a new one.
        vi_ = 0;
        de_ = 0;
        winner_ = 0;
    }
    if (d.totalVi && d.totalDe && (*d.totalVi != vi_ || *d.totalDe != de_))
        between_ << where + QStringLiteral("logged totals %1 : %2, expected %3 : %4").arg(*d.totalVi).arg(*d.totalDe).arg(vi_).arg(de_);
    // Goes on from the logged totals where there are any, so one wrong total is reported once and
    // not again for each deal after it.
    vi_ = d.totalVi.value_or(vi_) + d.scoreVi;
    de_ = d.totalDe.value_or(de_) + d.scoreDe;
    // The limit itself does not win: 61 plays on, 62 ends the game.
    const bool viOver = vi_ > kGameLimit;
    const bool deOver = de_ > kGameLimit;
    // When both sides pass the limit in the same deal, the bidder's side wins.
    if (viOver && deOver) winner_ = isVi(d.bidder) ? 1 : 2;
    else if (viOver) winner_ = 1;
    else if (deOver) winner_ = 2;
    return d;
}

QStringList GameCheck::problems() const {
    // These texts already carry their deal's number, counted from 1; the deals' own problems get
    // the same prefix below.
    QStringList all = between_;
    for (std::size_t i = 0; i < deals_.size(); ++i)
        for (const QString& p : deals_[i].problems) all << QStringLiteral("deal %1: %2").arg(i + 1).arg(p);
    return all;
}

}  // namespace driver
