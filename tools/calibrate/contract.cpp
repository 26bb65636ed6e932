#include "tools/calibrate/contract.h"

#include "gamelog/records.h"
#include "players/dealrules.h"
#include "tools/driver/dealcheck.h"

namespace calibrate {

namespace {

constexpr int kHumanSeat = 0;

// "Open" of the last "Rule: [Open]" line.
QString ruleName(const QStringList& rules) {
    if (rules.isEmpty()) return QString();
    QString r = rules.last().mid(6).trimmed();
    if (r.startsWith(QLatin1Char('[')) && r.endsWith(QLatin1Char(']'))) r = r.mid(1, r.size() - 2);
    return r;
}

bool decidedByEa(const QStringList& modes) {
    return !modes.isEmpty() && modes.last().startsWith(QLatin1String("BidMode - EA: "));
}

}  // namespace

std::variant<Contract, QString> contractOf(const driver::DealLog& d) {
    if (!d.ok()) return d.problems.first();
    Contract c;
    c.bid = d.bid;
    c.human = d.bidder == kHumanSeat;
    const auto outcome = dealrules::CheckContract(static_cast<std::int16_t>(d.bid), d.bidder,
                                                  static_cast<std::int16_t>(d.pointsVi),
                                                  static_cast<std::int16_t>(d.pointsDe));
    c.made = outcome.made;
    c.net = dealrules::IsVi(d.bidder) ? outcome.vi - outcome.de : outcome.de - outcome.vi;
    c.eaAtBid = d.tableEA(d.bidder, d.trump, d.bid);
    c.rule = ruleName(d.bidRules[d.bidder]);

    // The line counts when it is for the contract and came from an EA
    // decision; after a pass or a fixed bid (the forced 6 among them) it
    // says "med EA: 0", which is no EA at all. A human who bid other than
    // the suggestion has no line for the contract either.
    //
    // A dealer that cut its bid down to one above the highest keeps on its
    // line the EA of the higher bid it found first: what the base promised
    // for the contract is then the table's value at the contract.
    const auto& from = d.revisedFrom[d.bidder];
    c.revised = from && *from != d.bid;
    const auto& line = d.bidSummaries[d.bidder];
    if (line && line->bid == d.bid && line->ea && decidedByEa(d.bidModes[d.bidder]) && !(c.revised && c.eaAtBid)) {
        c.ea = *line->ea;
        c.source = EaSource::BidLine;
    } else if (c.eaAtBid) {
        c.ea = *c.eaAtBid;
        c.source = EaSource::Table;
    } else {
        return QStringLiteral("no EA for the contract %1 of %2 in the log").arg(d.bid).arg(gamelog::seatCode(d.bidder));
    }
    c.forced = d.bidder == d.dealer && d.bid == 6;
    for (int s = 0; s < 4; ++s)
        if (s != d.dealer && d.bids[s] != 0) c.forced = false;
    return c;
}

}  // namespace calibrate
