// The bid rules the game ships: they read without a complaint in every
// bidding situation and decide as their comments say.
#include "players/bidrules.h"

#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {

QString rulesPath() { return testenv::dataDir() + QStringLiteral("/ZavroBidRulesAI.txt"); }

// Builds tables where each row is flat, so it makes no difference which seat, suit or level a rule
// looks at: it meets the same ea or eauh. Column 10 is the exception and holds -28, the value the
// bid base test calls the floor in its own tables.
BidTables tablesWith(float ea, float eauh) {
    BidTables t;
    for (auto& row : t.EATable) {
        row.fill(ea);
        row[10] = -28.0f;
    }
    for (auto& row : t.PTable) row.fill(0.5f);
    for (auto& row : t.EAuHTable) row.fill(eauh);
    return t;
}

// Seat 1 bids; dealer 0 makes it the first bidder, dealer 3 the second, and
// so on. The partner is seat 3, the seat before it seat 0. Seat 1 is of the
// side De: `ours` is its side's game total, `theirs` the other's.
BidSituation situation(int dealer, std::int16_t highest, int holder, int ours = 0, int theirs = 0) {
    BidSituation s;
    s.seat = 1;
    s.dealer = dealer;
    s.highestBid = highest;
    s.gbDe = ours;
    s.gbVi = theirs;
    // Here -1 means that a seat has no bid. Only the holder gets one, so the other seats look as
    // if they had not bid even when the highest bid is high; holder -1 leaves all four without a
    // bid.
    s.bids = {-1, -1, -1, -1};
    if (holder >= 0) s.bids[static_cast<size_t>(holder)] = highest;
    return s;
}

TEST(ShippedBidRules, ReadWithoutComplaintInEverySituation) {
    // The loops make 4 * 6 * 4 * 4 * 4 = 1536 situations. Some are odd, such as a seat holding a
    // highest bid of 0, and even those must give one of the three modes and name the rule that
    // decided.
    for (int dealer = 0; dealer < 4; ++dealer)
        for (std::int16_t highest : {0, 5, 6, 9, 12, 14})
            for (int holder : {-1, 0, 2, 3})
                for (auto [vi, de] : {std::pair{0, 0}, {55, 10}, {10, 55}, {55, 55}})
                    for (float ea : {-28.0f, -3.0f, 1.2f, 9.0f}) {
                        const BidDecision d = BidByRules(rulesPath(), situation(dealer, highest, holder, vi, de),
                                                         tablesWith(ea, -2.0f));
                        EXPECT_TRUE(d.mode == QLatin1String("PASS") || d.mode == QLatin1String("EA") ||
                                    d.mode == QLatin1String("BID"));
                        EXPECT_FALSE(d.BidRuleFired.isEmpty());
                    }
    // A complaint about the rules text would show up as a dialog, so an empty list covers all the
    // readings above.
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST(ShippedBidRules, DecideByRoleScoreAndPartner) {
    struct Case {
        const char* name;
        BidSituation s;
        float ea;
        float eauh;
        const char* mode;
        const char* rule;
        float lo;  // EA threshold range (mode EA); the bid in lo (mode BID)
        float hi;
    };
    // Seat 1 decides in each case, so dealer 1 makes it the dealer itself, holder 3 is its partner
    // and holder 0 an opponent. In the case over the partner, the partner holds 8 and the expected
    // bid is 9. The two dealer cases differ only in eauh: -5 expects the threshold -1.5, and 0
    // expects 0.5.
    const Case cases[] = {
        {"forced dealer", situation(1, 5, -1), 3.0f, -2.0f, "EA", "[Forced6]", 0.0f, 0.0f},
        {"weak, partner holds", situation(2, 8, 3), -5.0f, -1.0f, "PASS", "[PartnerHolds]", 0, 0},
        {"strong, over partner: one higher", situation(2, 8, 3), 9.0f, -1.0f, "BID", "[OverPartner]", 9, 9},
        {"first bidder opens", situation(0, 0, -1), 2.0f, -2.0f, "EA", "[Open]", 0.5f, 1.5f},
        {"strong opener", situation(0, 0, -1), 6.0f, -2.0f, "EA", "[OpenStrong]", 3.0f, 3.0f},
        {"partner passed", situation(2, 0, -1), 2.0f, -2.0f, "EA", "[OpenAfterPass]", 1.5f, 1.5f},
        {"contest an opponent", situation(3, 7, 0), 2.0f, -2.0f, "EA", "[Contest]", 0.25f, 1.0f},
        {"contest a high bid", situation(3, 11, 0), 2.0f, -2.0f, "EA", "[ContestHigh]", 1.5f, 1.5f},
        {"contest a 9", situation(3, 9, 0), 2.0f, -2.0f, "EA", "[ContestHigh]", 1.5f, 1.5f},
        {"dealer, costly opponent", situation(1, 7, 0), 2.0f, -5.0f, "EA", "[DealerOver]", -1.5f, -1.5f},
        {"dealer, cheap opponent", situation(1, 7, 0), 2.0f, 0.0f, "EA", "[DealerOver]", 0.5f, 0.5f},
        {"they near 61: one over their bid", situation(0, 7, 0, 20, 55), 2.0f, -2.0f, "BID", "[Defend61]", 8, 8},
        {"they near 61, nobody bid", situation(0, 0, -1, 20, 55), 2.0f, -2.0f, "EA", "[Defend61]", -0.5f, -0.5f},
        {"we near 61", situation(0, 0, -1, 55, 20), 2.0f, -2.0f, "EA", "[Careful61]", 2.5f, 2.5f},
        {"both near, partner holds", situation(2, 9, 3, 55, 55), 9.0f, -2.0f, "PASS", "[DecidePartnerHolds]", 0, 0},
        {"both near, contest: one over", situation(3, 9, 0, 55, 55), 2.0f, -2.0f, "BID", "[DecideContest]", 10, 10},
        {"both near, weak over a bid", situation(3, 9, 0, 55, 55), -3.0f, -2.0f, "PASS", "[DecideContest]", 0, 0},
        {"both near, nobody bid", situation(3, 0, -1, 55, 55), 2.0f, -2.0f, "EA", "[DecideContest]", -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases accept a range, such as 0.5 to 1.5 for [Open], so a single reading could fall
        // inside it by chance. Twenty readings must all stay inside and fire the same rule.
        for (int round = 0; round < 20; ++round) {
            const BidDecision d = BidByRules(rulesPath(), c.s, tablesWith(c.ea, c.eauh));
            EXPECT_EQ(d.mode, QLatin1String(c.mode));
            EXPECT_EQ(d.BidRuleFired, QLatin1String(c.rule));
            // Where lo and hi are equal, the two checks together demand exactly that value. A PASS
            // has no value to check, so the zeros in those cases are never looked at.
            if (d.mode == QLatin1String("EA")) {
                EXPECT_GE(d.BidEAValue, c.lo);
                EXPECT_LE(d.BidEAValue, c.hi);
            }
            if (d.mode == QLatin1String("BID")) {
                // The table keeps the expected bid as a float because it shares the field with the
                // thresholds. Bids are whole numbers, so the cast loses nothing.
                EXPECT_EQ(d.BidValue, static_cast<std::int16_t>(c.lo));
            }
        }
    }
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

}  // namespace
