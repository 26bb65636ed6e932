#include "tools/pimc/randomdeal.h"
#include "tools/pimc/solver.h"

#include "players/dealrules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <utility>

using namespace pimc;

namespace {

constexpr std::int16_t kTwo = 1, kFive = 5, kSix = 6, kSeven = 7, kTen = 10, kJack = 11, kKing = 13,
                       kAce = 14;

Hand Cards(std::initializer_list<int> ranks) {
    Hand h = 0;
    for (int r : ranks) h = static_cast<Hand>(h | Bit(r));
    return h;
}

// Plain minimax over every card, scored trick by trick with the shared deal
// rules: the points (Vi, De) still to be won when both sides play their
// best. Nothing of the solver's own is used.
using Points = std::pair<int, int>;
Points Reference(Deal h, std::int32_t leader, std::int32_t seat, int acted, std::array<std::int16_t, 4> table) {
    if (acted == 4) {
        std::array<std::int16_t, 4> points{};
        for (std::size_t s = 0; s < 4; ++s) points[s] = dealrules::CardPoints(table[s]);
        const dealrules::TrickOutcome t = dealrules::ScoreTrick(table, points);
        if (t.empty) return {0, 0};
        const Points rest = Reference(h, t.winner, t.winner, 0, {});
        return {t.vi + rest.first, t.de + rest.second};
    }
    const auto s = static_cast<std::size_t>(seat);
    const std::int32_t next = (seat + 1) % 4;
    if (h[s] == 0) {
        table[s] = 0;
        return Reference(h, leader, next, acted + 1, table);
    }
    const bool vi = dealrules::IsVi(seat);
    Points best{-1, -1};
    for (int r = 1; r <= 14; ++r) {
        if ((h[s] & Bit(r)) == 0) continue;
        Deal after = h;
        after[s] = static_cast<Hand>(after[s] & ~Bit(r));
        table[s] = static_cast<std::int16_t>(r);
        const Points v = Reference(after, leader, next, acted + 1, table);
        if (best.first < 0 || (vi ? v.first > best.first : v.second > best.second)) best = v;
    }
    return best;
}

int ReferenceValue(const Position& pos) {
    const int acted = pos.toMove == pos.leader ? 0 : (pos.toMove - pos.leader + 4) % 4;
    const Points v = Reference(pos.hands, pos.leader, pos.toMove, acted, pos.table);
    return dealrules::IsVi(pos.toMove) ? v.first : v.second;
}

Position Lead(std::int32_t leader, Deal hands) {
    Position p;
    p.hands = hands;
    p.leader = p.toMove = leader;
    return p;
}

int ValueOf(const std::vector<CardValue>& values, std::int16_t card) {
    for (const CardValue& v : values)
        if (v.card == card) return v.value;
    ADD_FAILURE() << "card " << card << " not valued";
    return -1;
}

}  // namespace

// Hand-made endings whose right play is known.
TEST(PimcSolver, EndingsWithAKnownRightPlay) {
    Solver solver;
    {
        // The two's point stays with the side that plays it, whoever wins:
        // the two led under the jack keeps its point and the ten takes its
        // own afterwards (2); the ten led loses it to the jack (1). Were the
        // two's point the winner's, both would give 1.
        const Position p = Lead(0, {Cards({kTwo, kTen}), Cards({kJack}), 0, 0});
        const std::vector<CardValue> v = solver.ValueMoves(p);
        EXPECT_EQ(ValueOf(v, kTwo), 2);
        EXPECT_EQ(ValueOf(v, kTen), 1);
        EXPECT_EQ(solver.SolveBest(p).card, kTwo);
    }
    {
        // Mid-trick behind the partner's sure ace, the next seat folded:
        // the five goes on it (6); the six would leave the five to the king
        // once the empty leader passes the lead (1).
        Position p;
        p.hands = {0, 0, Cards({kFive, kSix}), Cards({kKing, kSeven})};
        p.leader = 0;
        p.toMove = 2;
        p.table = {kAce, 0, 0, 0};
        const std::vector<CardValue> v = solver.ValueMoves(p);
        EXPECT_EQ(ValueOf(v, kFive), 6);
        EXPECT_EQ(ValueOf(v, kSix), 1);
    }
    {
        // A two already on the table still counts for the side that played
        // it: De led it, Vi's jack wins the trick with De's ten; of the 3
        // points out Vi wins 2 and De keeps the two's 1.
        Position p;
        p.hands = {Cards({kJack}), Cards({kTen}), 0, 0};
        p.leader = 3;
        p.toMove = 0;
        p.table = {0, 0, 0, kTwo};
        EXPECT_EQ(solver.SolveBest(p).value, 2);
        EXPECT_EQ(PointsOutstanding(p), 3);
    }
    {
        // A seat with no trump gets its fold valued.
        Position p = Lead(0, {Cards({kAce}), 0, Cards({kFive}), 0});
        p.toMove = 1;
        p.table = {kAce, 0, 0, 0};
        const std::vector<CardValue> v = solver.ValueMoves(p);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].card, 0);
        EXPECT_EQ(v[0].value, 0);
    }
}

// Every card's value equals plain minimax on positions taken from seeded
// random deals at random points of their play (including mid-trick ones,
// folds and the two's rule). One solver is kept over all of them: its
// table is a cache of exact values and must never change a result.
TEST(PimcSolver, AgreesWithPlainMinimaxOnRandomPositions) {
    Solver solver;
    int checked = 0;
    for (std::uint32_t seed = 1; checked < 250; ++seed) {
        Rng rng(seed);
        RandomDeal d = DealRandom(rng);
        const int skip = 3 + static_cast<int>(rng.below(6));
        bool going = true;
        for (int t = 0; t < skip && going; ++t) {
            // The lowest or the highest card, at random, to vary the positions.
            const Hand h = d.hands[static_cast<std::size_t>(d.ps.SeatToMove)];
            const int low = std::countr_zero(h), high = std::bit_width(static_cast<unsigned>(h)) - 1;
            const std::int16_t card = h == 0 ? 0 : static_cast<std::int16_t>(rng.below(2) ? low : high);
            going = PlayTurn(d.ps, d.hands, card);
        }
        if (!going) continue;
        Position p;
        p.hands = d.hands;
        p.leader = d.ps.TrickLeader;
        p.toMove = d.ps.SeatToMove;
        for (std::size_t s = 0; s < 4; ++s) p.table[s] = d.ps.TableCard[s];
        const Hand mine = p.hands[static_cast<std::size_t>(p.toMove)];
        const std::vector<CardValue> values = solver.ValueMoves(p);
        if (mine == 0) {
            ASSERT_EQ(values.size(), 1u);
            EXPECT_EQ(values[0].value, ReferenceValue(p)) << "seed " << seed;
        } else {
            ASSERT_EQ(values.size(), static_cast<std::size_t>(std::popcount(static_cast<unsigned>(mine))));
            for (const CardValue& v : values) {
                Position after = p;
                after.hands[static_cast<std::size_t>(p.toMove)] = static_cast<Hand>(mine & ~Bit(v.card));
                after.table[static_cast<std::size_t>(p.toMove)] = v.card;
                after.toMove = (p.toMove + 1) % 4;
                // The reference from after the card, seen from the same side.
                const int acted = (after.toMove - after.leader + 4) % 4;
                const Points r = Reference(after.hands, after.leader, after.toMove, acted == 0 ? 4 : acted, after.table);
                const int expected = dealrules::IsVi(p.toMove) ? r.first : r.second;
                EXPECT_EQ(v.value, expected) << "seed " << seed << " card " << v.card;
            }
        }
        ++checked;
    }
}
