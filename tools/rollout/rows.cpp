/*
 * Formats study results as text: comma-separated rows for single decisions and for pairs, and a
 * table of averages over groups of decisions. Both kinds of row use the same small helpers for
 * cards, hands and gains, so a card reads alike in either. Summary adds up one decision at a time
 * and divides only when the table is asked for. Fields are not quoted, so lists inside a field are
 * joined by spaces and the comma is left to part the columns.
 */
#include "tools/rollout/rows.h"

#include "players/cardwords.h"

#include <algorithm>
#include <vector>

namespace rollout {

namespace {

// The dash keeps empty places visible: with only PARTNER's card in the trick, the table field
// reads dash, card, dash.
QString word(std::int16_t rank) { return rank > 0 ? RangToCardText(rank) : QStringLiteral("-"); }

QString handText(const RankSet& hand) {
    QStringList cards;
    for (std::int16_t r = PlayState::kRanks - 1; r >= 1; --r)
        if (hand.test(static_cast<std::size_t>(r))) cards << word(r);
    return cards.join(QLatin1Char(' '));
}

// Also 0 for a card that is not among the alternatives, as with the rules' own card, whose gain
// over itself is 0.
int gainOf(const Decision& d, std::int16_t card) {
    for (const Decision::Alternative& a : d.alternatives)
        if (a.card == card) return a.gain;
    return 0;
}

std::int16_t lowestOf(const RankSet& hand) {
    for (std::int16_t r = 1; r < PlayState::kRanks; ++r)
        if (hand.test(static_cast<std::size_t>(r))) return r;
    return 0;
}

std::int16_t highestOf(const RankSet& hand) {
    for (std::int16_t r = PlayState::kRanks - 1; r >= 1; --r)
        if (hand.test(static_cast<std::size_t>(r))) return r;
    return 0;
}

QString tableText(const Decision& d) {
    return QStringList{word(d.table[0]), word(d.table[1]), word(d.table[2])}.join(QLatin1Char(' '));
}

QString othersText(const Decision& d) {
    QStringList others;
    // Negative numbers bring their own sign, so only gains above 0 get one added: 2, 0 and -1 come
    // out as +2, 0 and -1.
    for (const Decision::Alternative& a : d.alternatives)
        others << word(a.card) + QLatin1Char(':') + (a.gain > 0 ? QStringLiteral("+") : QString()) + QString::number(a.gain);
    return others.join(QLatin1Char(' '));
}

// Where the decision stands: trick, place in it, hand, table, the highest
// trump out, the deciding rule's code and the rules' card.
QStringList placeOf(const Decision& d) {
    return {QString::number(d.trick), QString::number(d.position), handText(d.hand), tableText(d),
            word(d.highestOut), d.code, word(d.card)};
}

}  // namespace

// 24 columns in the order pairRows fills them: 5 for deal and seat, 7 from placeOf, 2 for the
// first card, 8 for the second decision, 2 of facts.
QString pairHeader() {
    return QStringLiteral("deal,seat,role,bid,score,trick1,position1,hand1,table1,highest_out1,code1,card1,first,gain,"
                          "trick2,position2,hand2,table2,highest_out2,code2,card2,others2,facts1,facts2");
}

QStringList pairRows(int deal, const PairStudy& p) {
    QStringList rows;
    const Decision& d = p.first;
    for (const PairBranch& b : p.branches) {
        QStringList f{QString::number(deal), QString::number(d.seat), QString(QLatin1Char(d.role)),
                      QString::number(d.bid), QString::number(d.score)};
        f << placeOf(d) << word(b.first) << QString::number(b.gain);
        // Without a second decision, eight empty fields (seven of placeOf, one of othersText) keep
        // facts1 and facts2 under their headings; a new field in placeOf must raise the 8 too.
        if (b.second) f << placeOf(*b.second) << othersText(*b.second);
        else f << QStringList(8, QString());
        f << d.facts.join(QLatin1Char(' ')) << (b.second ? b.second->facts.join(QLatin1Char(' ')) : QString());
        rows << f.join(QLatin1Char(','));
    }
    return rows;
}

// rowText must fill these 21 columns in the same order; left, partner and right are one field
// each, holding four numbers.
QString rowHeader() {
    return QStringLiteral("deal,seat,role,position,trick,bid,taken_us,taken_them,hand,table_left_partner_right,"
                          "highest_out,code,card,pimc_card,left,partner,right,fives_out,score,others,facts");
}

QString rowText(int deal, const Decision& d) {
    QStringList f;
    f << QString::number(deal) << QString::number(d.seat) << QString(QLatin1Char(d.role)) << QString::number(d.position)
      << QString::number(d.trick) << QString::number(d.bid) << QString::number(d.takenUs)
      << QString::number(d.takenThem) << handText(d.hand)
      << tableText(d) << word(d.highestOut) << d.code << word(d.card) << word(d.pimcCard);
    // Each other seat: trumps before buying, trumps played, folded, shown
    // without a five.
    for (const SeatFacts& s : d.others)
        f << QStringLiteral("%1 %2 %3 %4").arg(s.beforeBuying).arg(s.played).arg(s.folded ? 1 : 0).arg(s.withoutFive ? 1 : 0);
    f << QString::number(d.fivesOut) << QString::number(d.score);
    f << othersText(d);
    f << d.facts.join(QLatin1Char(' '));
    return f.join(QLatin1Char(','));
}

void Summary::add(const Decision& d) {
    Sums& s = sums_[{d.code, d.role, d.position}];
    ++s.decisions;
    // Starting at 0 counts keeping the rules' card as a choice: gains -2, 3 and 1 give 3, while -2
    // and -1 give 0 and leave betterByOne alone.
    int best = 0;
    for (const Decision::Alternative& a : d.alternatives) best = std::max(best, a.gain);
    s.best += best;
    if (best >= 1) ++s.betterByOne;
    s.lowest += gainOf(d, lowestOf(d.hand));
    s.highest += gainOf(d, highestOf(d.hand));
    // A decision where the reference player was not asked, or chose the same card, adds nothing
    // here but still counts in the number the averages divide by.
    if (d.pimcCard != 0 && d.pimcCard != d.card) {
        s.pimc += gainOf(d, d.pimcCard);
        ++s.pimcOther;
    }
}

QStringList Summary::table(int minDecisions) const {
    struct Line {
        double total;
        QString text;
    };
    std::vector<Line> lines;
    for (const auto& [key, s] : sums_) {
        if (s.decisions < minDecisions) continue;
        const auto& [code, role, position] = key;
        const double n = s.decisions;
        // Each arg call fills the lowest-numbered marker left, so the calls must stay in column
        // order.
        lines.push_back({s.pimc, QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
                                     .arg(code.isEmpty() ? QStringLiteral("(none)") : code, -20)
                                     .arg(QString(QLatin1Char(role)), 4)
                                     .arg(position, 8)
                                     .arg(s.decisions, 9)
                                     .arg(s.best / n, 9, 'f', 2)
                                     .arg(100.0 * s.betterByOne / n, 8, 'f', 1)
                                     .arg(s.lowest / n, 8, 'f', 2)
                                     .arg(s.highest / n, 8, 'f', 2)
                                     .arg(s.pimc / n, 8, 'f', 2)
                                     .arg(100.0 * s.pimcOther / n, 8, 'f', 1)});
    }
    // Sorted by the summed gain of the reference player's cards, not the average: 400 decisions at
    // 0.50 (200) come before 40 at 2.00 (80).
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.total > b.total; });
    // The widths repeat those of the lines above; change both together or the headings drift from
    // their columns.
    QStringList out{QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
                        .arg(QStringLiteral("code"), -20)
                        .arg(QStringLiteral("role"), 4)
                        .arg(QStringLiteral("position"), 8)
                        .arg(QStringLiteral("decisions"), 9)
                        .arg(QStringLiteral("best"), 9)
                        .arg(QStringLiteral("better%"), 8)
                        .arg(QStringLiteral("lowest"), 8)
                        .arg(QStringLiteral("highest"), 8)
                        .arg(QStringLiteral("pimc"), 8)
                        .arg(QStringLiteral("differs%"), 8)};
    for (const Line& l : lines) out << l.text;
    return out;
}

}  // namespace rollout
