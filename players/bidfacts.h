#pragma once
// The facts a bid decision is made from: the situation of the seat to bid
// (game totals, the bids so far, the dealer), the fact table the bid rules
// read, and the built-ins over the bid base tables.

#include "players/bidtables.h"

#include <QString>
#include <array>
#include <cstdint>

// What the table tells the bid rules about the seat whose turn it is.
struct BidSituation {
    std::int32_t seat = 0;          // the seat to bid
    std::int32_t dealer = 0;        // dealer of the deal (bids last)
    std::int16_t highestBid = 0;    // 0 none, 5 the dealer's forced-bid signal, 6..14
    std::int32_t gbVi = 0;          // game totals of seats 0/2 and 1/3
    std::int32_t gbDe = 0;
    std::array<std::int16_t, 4> bids{-1, -1, -1, -1};  // each seat's bid: -1 not yet, 0 pass, 6..14
};

// The fact table of one decision: rows of name and value, both as text.
// Rows 0..7 are the built-in facts; Set statements of the rules file add
// rows up to kRows - 1.
class BidFactTable {
public:
    static constexpr int kRows = 21;
    static constexpr int kBuiltIn = 8;

    // Empties every row and fills the built-in facts of the situation.
    void build(const BidSituation& s);
    // Adds a row; false (nothing stored) when the table is full.
    bool add(const QString& name, const QString& value);

    // Index of the last filled row.
    int count() const { return count_; }
    const QString& name(int row) const { return rows_[static_cast<std::size_t>(row)].name; }
    const QString& value(int row) const { return rows_[static_cast<std::size_t>(row)].value; }

    // Value of the first row with that name; nullptr when none.
    const QString* first(const QString& name) const;
    // Value of the last row with that name; nullptr when none.
    const QString* last(const QString& name) const;

    // The last row's value as a rounded whole number; 0 when no row has
    // the name (percentages).
    std::int16_t GetBidFactInt(const QString& name) const;
    // True when the first row's value equals value exactly (no row: the
    // empty text).
    bool TestBidFact(const QString& name, const QString& value) const;

private:
    struct Row {
        QString name;
        QString value;
    };
    std::array<Row, kRows> rows_{};
    int count_ = -1;
};

// "LEAD", "A_BLOCK", "RESPONSE" for the first, second and third bidder
// after the dealer; "B_BLOCK" for the dealer.
QString BidderRoleInRound(std::int32_t seat, std::int32_t dealer);

// The bid of the partner and of the seat bidding just before; 0 when not
// yet bid.
std::int16_t BidPartner(const BidSituation& s);
std::int16_t BidRight(const BidSituation& s);

// The built-ins of the bid rules over the bid base tables. A bid level L
// uses table level L - 5.
//
// Bid levels the built-ins can read: EABestColor 5..15 (below 6 reads 6),
// PLevel 5..15.
bool EABestColorLevelOk(int level);
bool PLevelLevelOk(int level);
// The largest EA value of the four suits at bid level L (below 6 raised to
// 6); -28 when no value is above -200 or the level is outside the table.
float EABestColor(const BidTables& t, std::int16_t& level);
// The largest positive P(x) value at bid level L, or 0 (also outside the
// table).
float PLevel(const BidTables& t, std::int16_t& level);
// The smallest EaUH value of the four suits for the position of the
// current highest bidder seen from the seat (2 when nobody holds a bid);
// -28 when no value is below 200.
float EAuHWorstColor(const BidTables& t, const BidSituation& s);
