/*
 * Turns a bidding situation into named text facts and answers questions about the bid base tables.
 * The fact table is built first with its fixed rows, and later rows are appended behind them, so
 * one name may occur twice. Lookups differ in which of the two they take. The table functions scan
 * the four suits for one column, chosen by bid level or by the position of the highest bidder.
 */
#include "players/bidfacts.h"

#include "platform/textnum.h"

#include <algorithm>
#include <limits>

namespace {

std::int16_t toInt16(int v) {
    return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

// The offset counts seats onward from the bidder and wraps with & 3: seat 3 with offset 2 reads
// seat 1. A bid not yet made (-1) reads as 0, just like a pass.
std::int16_t bidOf(const BidSituation& s, int offset) {
    const std::int16_t b = s.bids[static_cast<std::size_t>((s.seat + offset) & 3)];
    return b < 0 ? std::int16_t(0) : b;
}

QString num(long long v) { return QString::number(v); }

}  // namespace

void BidFactTable::build(const BidSituation& s) {
    for (Row& r : rows_) r = Row{};
    count_ = -1;
    const bool viSide = (s.seat & 1) == 0;
    // The totals are swapped for seats 1 and 3, so the fact "VI" is the total of the bidder's own
    // side and a positive "Ledning" means that side is ahead.
    const std::int16_t own = toInt16(viSide ? s.gbVi : s.gbDe);
    const std::int16_t other = toInt16(viSide ? s.gbDe : s.gbVi);
    // One step above the highest bid, held to 6..14: 0 and 5 both give 6, 9 gives 10, and 14 stays
    // 14.
    const int next = std::clamp<int>(s.highestBid + 1, 6, 14);
    add(QStringLiteral("VI"), num(own));
    add(QStringLiteral("DE"), num(other));
    add(QStringLiteral("Ledning"), num(own - other));
    add(QStringLiteral("RoleInRound"), BidderRoleInRound(s.seat, s.dealer));
    add(QStringLiteral("BidHighestRound"), num(s.highestBid));
    add(QStringLiteral("BidNext"), num(next));
    add(QStringLiteral("BidPartner"), num(BidPartner(s)));
    add(QStringLiteral("BidRight"), num(BidRight(s)));
}

bool BidFactTable::add(const QString& name, const QString& value) {
    if (count_ + 1 >= kRows) return false;
    ++count_;
    rows_[static_cast<std::size_t>(count_)] = Row{name, value};
    return true;
}

const QString* BidFactTable::first(const QString& name) const {
    for (int i = 0; i <= count_; ++i)
        if (rows_[static_cast<std::size_t>(i)].name == name) return &rows_[static_cast<std::size_t>(i)].value;
    return nullptr;
}

// When a later row repeats a built-in name, this search finds the later value while first() still
// finds the built-in one. GetBidFactInt therefore sees the override and TestBidFact does not.
const QString* BidFactTable::last(const QString& name) const {
    for (int i = count_; i >= 0; --i)
        if (rows_[static_cast<std::size_t>(i)].name == name) return &rows_[static_cast<std::size_t>(i)].value;
    return nullptr;
}

std::int16_t BidFactTable::GetBidFactInt(const QString& name) const {
    const QString* v = last(name);
    return v ? toInt16(platform::leadingInt(*v)) : std::int16_t(0);
}

bool BidFactTable::TestBidFact(const QString& name, const QString& value) const {
    const QString* v = first(name);
    return (v ? *v : QString()) == value;
}

QString BidderRoleInRound(std::int32_t seat, std::int32_t dealer) {
    // The remainder can be negative in C++, hence the added 4: seat 0 with dealer 3 gives -3, then
    // 1, the first bidder.
    switch (((seat - dealer) % 4 + 4) % 4) {
    case 1: return QStringLiteral("LEAD");
    case 2: return QStringLiteral("A_BLOCK");
    case 3: return QStringLiteral("RESPONSE");
    default: return QStringLiteral("B_BLOCK");
    }
}

std::int16_t BidPartner(const BidSituation& s) { return bidOf(s, 2); }
std::int16_t BidRight(const BidSituation& s) { return bidOf(s, 3); }

bool EABestColorLevelOk(int level) { return level <= 15; }
bool PLevelLevelOk(int level) { return level >= 5 && level <= 15; }

float EABestColor(const BidTables& t, std::int16_t& level) {
    // The raised level is also written back to the caller's variable. It keeps the index below
    // from going negative; level 8 reads column 3.
    if (level < 6) level = 6;
    float result = -28.0f;
    if (!EABestColorLevelOk(level)) return result;
    float best = -200.0f;
    for (const auto& row : t.EATable) {
        const float v = row[static_cast<std::size_t>(level - 5)];
        if (v > best) best = result = v;
    }
    return result;
}

float PLevel(const BidTables& t, std::int16_t& level) {
    float result = 0.0f;
    if (!PLevelLevelOk(level)) return result;
    float best = 0.0f;
    for (const auto& row : t.PTable) {
        const float v = row[static_cast<std::size_t>(level - 5)];
        if (v > best) best = result = v;
    }
    return result;
}

float EAuHWorstColor(const BidTables& t, const BidSituation& s) {
    int position = 2;
    if (s.highestBid > 5) {
        // If two seats hold the same highest bid, the higher seat number is taken. Seen from seat
        // 1, a highest bidder in seat 0 has position 3.
        for (int seat = 3; seat >= 0; --seat) {
            if (s.bids[static_cast<std::size_t>(seat)] == s.highestBid) {
                position = ((seat - s.seat) % 4 + 4) % 4;
                break;
            }
        }
    }
    float best = 200.0f;
    float result = -28.0f;
    for (const auto& row : t.EAuHTable) {
        const float v = row[static_cast<std::size_t>(position)];
        if (v < best) best = result = v;
    }
    return result;
}
