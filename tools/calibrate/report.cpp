/*
 * Turns the sums of a tally into text lines: a headline, the unusable files, notes on the columns
 * and three tables. The tables share one path: a range or rule gives a Sums, meansOf divides it,
 * and figures formats the result as five cells. The level and holder tables also share their rows
 * through lines(). Nothing is printed here; report() returns the lines and the caller writes them
 * out.
 */
#include "tools/calibrate/report.h"

#include "tools/calibrate/texttable.h"

namespace calibrate {

namespace {

QString fixed(double v, int decimals = 2) { return QString::number(v, 'f', decimals); }
// The sign is read from the rounded text, and zero shows as +0.00.
QString signedFixed(double v) {
    const QString t = fixed(v);
    return t.startsWith(QLatin1Char('-')) ? t : QStringLiteral("+") + t;
}

// Averages per contract. any stays false for an empty set, which tells figures to print dashes
// instead of zeros that would look like results.
struct Means {
    bool any = false;
    double made = 0, ea = 0, net = 0, bias = 0;
    std::optional<double> eaAtBid;
};

// Four contracts with an EA sum of 20 and a net sum of 12 give ea 5, net 3 and bias -2: the
// holders took two points less than promised.
Means meansOf(const Sums& s) {
    Means m;
    if (s.contracts == 0) return m;
    const double n = s.contracts;
    m.any = true;
    m.made = s.made / n;
    m.ea = s.ea / n;
    m.net = s.net / n;
    m.bias = m.net - m.ea;
    // Divided by its own count, since a contract may lack a table value; dividing by all contracts
    // would pull the mean towards zero.
    if (s.eaAtBidCount > 0) m.eaAtBid = s.eaAtBid / s.eaAtBidCount;
    return m;
}

// The count and the four means of a set of contracts.
QStringList figures(const Sums& s) {
    const Means m = meansOf(s);
    // Five cells here too, so that a row without contracts keeps its later columns in place.
    if (!m.any) return {QStringLiteral("0"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    return {QString::number(s.contracts), fixed(m.made), signedFixed(m.ea), signedFixed(m.net), signedFixed(m.bias)};
}

// One table row: its label and the bid levels it covers, both ends included.
struct Line {
    QString label;
    int from, to;
};

// One row per level, then the pooled high bids, then all levels. The last two count contracts of
// the level rows again, so a column of counts must not be added up over the whole table.
std::vector<Line> lines() {
    std::vector<Line> l;
    for (int b = Tally::kLowest; b <= Tally::kHighest; ++b) l.push_back({QString::number(b), b, b});
    l.push_back({QStringLiteral("%1-%2").arg(Tally::kPooledFrom).arg(Tally::kHighest), Tally::kPooledFrom, Tally::kHighest});
    l.push_back({QStringLiteral("all"), Tally::kLowest, Tally::kHighest});
    return l;
}

TextTable levelTable(const Tally& t) {
    TextTable table({QStringLiteral("bid"), QStringLiteral("contracts"), QStringLiteral("share"), QStringLiteral("made"),
                     QStringLiteral("EA"), QStringLiteral("net"), QStringLiteral("bias"), QStringLiteral("EA@bid"),
                     QStringLiteral("rev")});
    // The base of the share column is the whole tally, so the pooled row shows its part of all
    // contracts. With 200 in total, 30 at a level give 0.15.
    const int all = t.total().contracts;
    for (const Line& l : lines()) {
        const Sums s = t.range(l.from, l.to);
        QStringList f = figures(s);
        const Means m = meansOf(s);
        // The share goes between the count and the four means, which is why the cells of figures
        // are split into f[0] and f.mid(1). The order must match the headings above.
        QStringList row{l.label, f[0], all > 0 ? fixed(double(s.contracts) / all) : QStringLiteral("-")};
        row << f.mid(1) << (m.eaAtBid ? signedFixed(*m.eaAtBid) : QStringLiteral("-")) << QString::number(s.revised);
        table.addRow(row);
    }
    return table;
}

TextTable holderTable(const Tally& t) {
    TextTable table({QStringLiteral("bid"), QStringLiteral("computer"), QStringLiteral("made"), QStringLiteral("EA"),
                     QStringLiteral("net"), QStringLiteral("bias"), QStringLiteral("human"), QStringLiteral("made"),
                     QStringLiteral("EA"), QStringLiteral("net"), QStringLiteral("bias")});
    // A label and twice five cells fill the eleven columns, the computer seats first as in the
    // headings.
    for (const Line& l : lines())
        table.addRow(QStringList{l.label} << figures(t.range(l.from, l.to, Holder::Computer))
                                          << figures(t.range(l.from, l.to, Holder::Human)));
    return table;
}

// Which bid rules make the contracts that go wrong: per rule of the
// holder's final bid, all its contracts and those of the pooled high bids.
TextTable ruleTable(const Tally& t) {
    const QString high = QStringLiteral("%1-%2").arg(Tally::kPooledFrom).arg(Tally::kHighest);
    TextTable table({QStringLiteral("rule"), QStringLiteral("contracts"), QStringLiteral("made"), QStringLiteral("EA"),
                     QStringLiteral("net"), QStringLiteral("bias"), high, QStringLiteral("made"), QStringLiteral("EA"),
                     QStringLiteral("net"), QStringLiteral("bias")});
    // The high figures are a subset of the first five, not an addition to them: a rule with 40
    // contracts, 12 of them high, shows 40 and 12.
    for (const auto& [rule, sums] : t.byRule()) table.addRow(QStringList{rule} << figures(sums.all) << figures(sums.high));
    return table;
}

// What the columns mean, one paragraph each.
QStringList notes(const Tally& t) {
    // The arg calls below fill the markers by number, not by place in the text: fromTable is %1,
    // contracts %2, forced %3 and the contracts at the lowest level %4. A new marker needs its
    // call at the matching position.
    const Sums all = t.total();
    return {
        QStringLiteral("EA: what the holder's bid base promised for the contract: the x of the holder's line "
                       "\"Budet: n med EA: x\" when n is the contract and the seat decided by EA. The dealer's forced 6 "
                       "(nobody bid; %3 of the %4 contracts at 6 here) counts like any bid: its line holds the table's "
                       "best EA for 6, in the suit it names. "
                       "A line after a PASS or BID mode says EA 0, which is none; then, for a human who bid other "
                       "than suggested, and for a dealer who cut its bid down (rev: its line keeps the EA of the "
                       "higher bid it found first), the holder's bid base value for its trump at the contract is taken "
                       "(%1 of %2 contracts here).")
            .arg(all.fromTable)
            .arg(all.contracts)
            .arg(all.forced)
            .arg(t.level(Tally::kLowest).contracts),
        QStringLiteral("net: the holder's side score minus the other side's for the deal, after the contract check "
                       "(minus the bid when it failed). bias = net - EA. share and made are fractions."),
        QStringLiteral("EA@bid: the holder's bid base value for its trump at the contract itself; it differs from EA "
                       "only where the line for the contract came from an EA decision."),
        QStringLiteral("human: the contracts of SYD, whose line is its suggested bid from the same bid base (taken "
                       "when SYD bid it); computer: those of VAST, NORD and OST."),
    };
}

// A paragraph broken into lines of at most width characters, the lines
// after the first indented.
QStringList wrapped(const QString& text, int width = 100, const QString& indent = QStringLiteral("    ")) {
    QStringList out;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word. At width 100 a line of 95 characters still takes a
        // word of 4, while a word of 5 starts a new line. A word longer than the width is not
        // split.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            out << line;
            line = indent;
        }
        // Right after a break the line holds just the indent, which already separates the word
        // from the margin.
        if (!line.isEmpty() && line != indent) line += QLatin1Char(' ');
        line += word;
    }
    if (!line.isEmpty()) out << line;
    return out;
}

}  // namespace

// The tally and the summary should come from the same reading, since the headline sets the
// contracts of one beside the file counts of the other.
QStringList report(const Tally& tally, const ReadSummary& read, Format format) {
    const bool md = format == Format::Markdown;
    QStringList out;
    out << QStringLiteral("%1Bid calibration: %2 deal logs in %3, %4 contracts, %5 unusable")
               .arg(md ? QStringLiteral("# ") : QString())
               .arg(read.files)
               .arg(read.folder)
               .arg(tally.total().contracts)
               .arg(read.unusable);
    for (const auto& [name, problem] : read.firstUnusable)
        out << QStringLiteral("%1unusable: %2: %3").arg(md ? QStringLiteral("- ") : QStringLiteral("  "), name, problem);
    // With 8 unusable files and 5 kept by name, this line says "... and 3 more".
    if (read.unusable > static_cast<int>(read.firstUnusable.size()))
        out << QStringLiteral("%1... and %2 more").arg(md ? QStringLiteral("- ") : QStringLiteral("  ")).arg(read.unusable - static_cast<int>(read.firstUnusable.size()));
    out << QString();
    // In Markdown a note stays one long list item, left to the viewer to wrap; plain text is
    // broken here.
    for (const QString& note : notes(tally)) out << (md ? QStringList{QStringLiteral("- ") + note} : wrapped(note));
    out << QString();
    out << (md ? levelTable(tally).markdown() : levelTable(tally).plain());
    // The blank lines around the heading keep it apart from the tables, which Markdown would
    // otherwise run together with it.
    out << QString() << QStringLiteral("%1By holder: computer seats and the human seat").arg(md ? QStringLiteral("## ") : QString()) << QString();
    out << (md ? holderTable(tally).markdown() : holderTable(tally).plain());
    out << QString() << QStringLiteral("%1By the bid rule of the holder's final bid").arg(md ? QStringLiteral("## ") : QString()) << QString();
    out << (md ? ruleTable(tally).markdown() : ruleTable(tally).plain());
    return out;
}

}  // namespace calibrate
