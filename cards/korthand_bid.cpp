// The seat's bid decision: the bid base tables are filled for the seat's
// hand, the bid rules give a bid mode, and the mode becomes a bid and a
// suit. A computer seat records and shows its bid and lets the game go on;
// for the human seat the result is the suggested bid on the bid panel.
#include "cards/korthand.h"

#include "cards/packe.h"
#include "cards/tablehost.h"
#include "platform/textnum.h"
#include "players/bidbase.h"
#include "players/bidrules.h"

#include <QColor>
#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 4> kSeatWords = {"SYD ", "VAST ", "NORD ", "OST "};
constexpr std::array<const char*, 4> kSuitNames = {"KLOVER", "RUTER", "HJARTER", "SPADER"};
const QString kRevision = QStringLiteral("Jag ar sist och reviderar mitt ursprungliga bud: ");
const QString kCrLf = QStringLiteral("\r\n");

QString seatWord(int seat) { return QString::fromLatin1(kSeatWords[static_cast<std::size_t>(seat & 3)]); }

QString num(float v) { return QString::number(static_cast<double>(v), 'g', 7); }
QString num(int v) { return QString::number(v); }

// A bid label: " n" for a bid, "Pass" for a pass.
QString bidLabelText(std::int16_t bid) {
    return bid > 0 ? platform::signPositionText(bid) : QStringLiteral("Pass");
}

int suitIndex(std::int32_t farg) {
    switch (farg) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    default: return -1;
    }
}

QString suitLine(std::int32_t farg) {
    switch (farg) {
    case 1: return QStringLiteral("Farg: Klöver");
    case 2: return QStringLiteral("Farg: Ruter");
    case 4: return QStringLiteral("Farg: Hjärter");
    case 8: return QStringLiteral("Farg: Spader");
    default: return QString();
    }
}

// The suit with the largest EA value at a level (bid - 5), the first suit
// on a tie; -1 when no value is above -200 or the level is not in the table.
int bestSuitAt(const BidTables& t, int level, float* value = nullptr) {
    float best = -200.0f;
    int suit = -1;
    if (level < 0 || level >= static_cast<int>(t.EATable[0].size())) return suit;
    for (int s = 0; s < 4; ++s) {
        const float v = t.EATable[static_cast<std::size_t>(s)][static_cast<std::size_t>(level)];
        if (v > best) {
            best = v;
            suit = s;
        }
    }
    if (value && suit >= 0) *value = best;
    return suit;
}

}  // namespace

void KortHand::bjud(std::int16_t& max) {
    TableHost& h = *host_;
    TableState& st = h.state();
    const int s = st.attBjuda;

    MinFarg = -1;
    bud_ = 0;
    bidTrace_.clear();
    const QString stars(16, u'*');
    h.Log(stars);
    h.Log(seatWord(s) + QStringLiteral("BJUDER"));
    h.Log(stars);

    GetEAFromBidBase(bidTables_, s, colHand, st.gbInstallPath, myBjudAI, h.deck(),
                     [&h](const QString& line) { h.Log(line); });

    BidSituation situation;
    situation.seat = s;
    situation.dealer = st.harPacko;
    situation.highestBid = max;
    situation.gbVi = st.gbVi;
    situation.gbDe = st.gbDe;
    for (int i = 0; i < 4; ++i) {
        const KortHand* other = i == s ? this : h.hand(i);
        situation.bids[static_cast<std::size_t>(i)] = other ? other->GeBud() : std::int16_t(-1);
    }
    BidDecision d = BidByRules(st.gbInstallPath + myBjudAIFile, situation, bidTables_);

    float e = 0.0f;
    auto trace = [&](const QString& modeText) {
        h.Log(modeText);
        h.Log(QStringLiteral("Rule: ") + d.BidRuleFired);
        h.traceAdd(seatWord(s));
        h.traceAdd(d.BidRuleFired);
        h.traceAdd(modeText);
    };
    if (d.mode == QLatin1String("EA")) {
        trace(QStringLiteral("BidMode - EA: ") + num(d.BidEAValue));
        e = BjudEnligtEA(d.BidEAValue, max);
    } else if (d.mode == QLatin1String("BID")) {
        trace(QStringLiteral("BidMode - BID: ") + num(d.BidValue));
        // Only 6..14 can be bid: a lower value (the forced-bid signal 5
        // among them) is refused like a bid not above the highest.
        const bool valid = d.BidValue >= 6 && d.BidValue <= 14 && (d.BidValue > max || d.BidValue == 14);
        if (valid) {
            h.Log(QStringLiteral("Bid in valid range"));
            if (s == st.attSaka) {
                bud_ = static_cast<std::int16_t>(max + 1);
                h.Log(kRevision + num(bud_));
                // A bid is 6 to 14, whatever highest bid the dealer faces.
                bud_ = std::clamp<std::int16_t>(bud_, 6, 14);
            } else {
                bud_ = d.BidValue;
            }
            const int suit = bestSuitAt(bidTables_, bud_ - 5);
            if (suit >= 0) MinFarg = 1 << suit;
        }
    } else {
        bud_ = 0;
        trace(QStringLiteral("BidMode - PASS"));
    }

    if (max == 5 && bud_ == 0) {
        h.Log(QStringLiteral("Pakkobud"));
        bud_ = 6;
        const int suit = bestSuitAt(bidTables_, 1);
        if (suit >= 0) MinFarg = 1 << suit;
    }

    bidTrace_ = QStringLiteral("Budet: ") + num(bud_) + QStringLiteral(" med EA: ") + num(e) + kCrLf;
    if (suitIndex(MinFarg) >= 0) bidTrace_ += suitLine(MinFarg) + kCrLf;
    h.Log(bidTrace_);

    if (mySpelarTyp == 1) {
        // A suggestion without a suit (no EA value above -200) raises nothing.
        if (max != 5 && bud_ != 0 && st.bSuggest && suitIndex(MinFarg) >= 0) StickOutAllCardsOfFarg(MinFarg);
        h.LoadBjudform(bud_);
        return;
    }

    if (bud_ > max) {
        max = bud_;
        st.gbHogstaBudet = bud_;
    }
    h.setBidLabel(s, bidLabelText(bud_));
    h.setSeatLabelColor(s, qRgb(0, 0, 0));
    st.myGameStatus = StatusBidding;
    h.Run();
}

float KortHand::BjudEnligtEA(float& threshold, std::int16_t& highest) {
    TableHost& h = *host_;
    const TableState& st = h.state();

    std::array<int, 4> reach{};
    std::array<float, 4> reachValue{};
    for (int s = 0; s < 4; ++s) {
        const auto& row = bidTables_.EATable[static_cast<std::size_t>(s)];
        for (int b = 14; b >= 6; --b) {
            if (row[static_cast<std::size_t>(b - 5)] >= threshold) {
                reach[static_cast<std::size_t>(s)] = b;
                reachValue[static_cast<std::size_t>(s)] = row[static_cast<std::size_t>(b - 5)];
                break;
            }
        }
    }
    h.Log(QStringLiteral("Looking for cEA >= ") + num(threshold));
    for (int s = 0; s < 4; ++s)
        h.Log(QStringLiteral("Color ") + num(s) + QStringLiteral(" Bid: ") + num(reach[static_cast<std::size_t>(s)]) +
              QStringLiteral(" with EA ") + num(reachValue[static_cast<std::size_t>(s)]));

    float result = 0.0f;
    const int lowest = highest == 14 ? 14 : highest + 1;
    for (int b = 14; b >= lowest && b >= 6; --b) {
        int found = -1;
        for (int s = 0; s < 4 && found < 0; ++s)
            if (reach[static_cast<std::size_t>(s)] == b) found = s;
        if (found >= 0) {
            bud_ = static_cast<std::int16_t>(b);
            MinFarg = 1 << found;
            result = reachValue[static_cast<std::size_t>(found)];
            break;
        }
    }

    if (highest == 5) {
        // The dealer whom nobody outbid bids only 6.
        bud_ = 6;
        float v = 0.0f;
        const int suit = bestSuitAt(bidTables_, 1, &v);
        if (suit >= 0) {
            MinFarg = 1 << suit;
            result = v;
        }
    }

    if (st.attBjuda == st.attSaka && bud_ > highest) {
        h.Log(kRevision + num(bud_));
        bud_ = static_cast<std::int16_t>(highest + 1);
    }
    return result;
}

void KortHand::ValdFarg() {
    TableHost& h = *host_;
    if (mySpelarTyp == 1) {
        h.LoadFargForm();
        return;
    }
    TableState& st = h.state();
    if (suitIndex(MinFarg) < 0) {
        // No suit could be chosen from the tables (every EA value at the
        // bid level was -200 or lower): name the suit the hand is longest
        // in, the first one on a tie, so the deal always has a trump.
        int best = -1;
        for (int s = 0; s < 4; ++s) {
            const int n = NumberOfCardsOfColor(1 << s);
            if (n > best) {
                best = n;
                MinFarg = 1 << s;
            }
        }
        h.Log(QStringLiteral("No suit from the bid tables, longest suit taken"));
    }
    h.Log(QStringLiteral("<FARG>"));
    h.Log(QString::fromLatin1(kSuitNames[static_cast<std::size_t>(suitIndex(MinFarg))]));
    h.Log(QString(60, u'*'));
    st.gbFarg = MinFarg;
    h.showChosenSuit(MinFarg);
    st.myGameStatus = StatusDiscard;
    h.Run();
}

void KortHand::PutBud(std::int16_t n) {
    bud_ = n;
    if (n < 0 || !host_) return;
    const int s = seat >= 0 ? seat : host_->state().attBjuda;
    host_->setBidLabel(s, bidLabelText(n));
    const QString who = mySpelarTyp == 1 ? QStringLiteral("HUMAN ") : seatWord(s);
    host_->Log(who + QStringLiteral("Bids: ") + (n > 0 ? num(n) : QStringLiteral("PASS")));
}
