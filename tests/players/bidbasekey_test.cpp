// The bid base key of one suit: surplus drop, the 3 and 4 as 7s above four
// trumps, the middle cards and the section words, and the coded key.
#include "players/bidbasekey.h"

#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <random>

namespace {

// A hand of ranks with the key parts expected from it. The section word is the trump count,
// followed by the number of middle cards once there are two or more; the search key then leaves
// them out. Ranks 14, 3, 2, 6, 5 give five trumps with the 4, 3 and 6 as middle cards, so section
// <5_3> and search key [_A_V_].
struct KeyCase {
    const char* what;
    std::vector<std::int16_t> ranks;  // trump ranks in hand order
    const char* fullKey;
    const char* section;
    const char* searchKey;
    // Trumps left after the surplus drop, not the length of ranks: the hands of seven, eight and
    // nine trumps all expect 6.
    int count;
};

// Ranks: 1 "2", 2 "3", 3 "4", 4 "v", 5 "V", 6..10, 11 J, 12 Q, 13 K, 14 A.
const KeyCase kCases[] = {
    {"no trumps", {}, "[_]", "<0>", "[_]", 0},
    {"one ten", {10}, "[_10_]", "<1>", "[_10_]", 1},
    {"three low cards keep their words", {9, 8, 7}, "[_9_8_7_]", "<3>", "[_9_8_7_]", 3},
    {"three and four stay below five trumps", {2, 3, 9, 14}, "[_A_M_4_3_]", "<4>", "[_A_M_4_3_]", 4},
    {"four trumps, one middle card", {13, 8, 4, 1}, "[_K_M_v_2_]", "<4>", "[_K_M_v_2_]", 4},
    {"four trumps, two middle cards", {6, 14, 7, 13}, "[_A_K_M_M_]", "<4_2>", "[_A_K_]", 4},
    {"four middle cards", {9, 8, 7, 6}, "[_M_M_M_M_]", "<4_4>", "[_]", 4},
    {"five trumps, one middle card", {14, 13, 12, 11, 6}, "[_A_K_Q_J_M_]", "<5>", "[_A_K_Q_J_M_]", 5},
    {"five trumps: 3 and 4 are 7s", {14, 3, 2, 6, 5}, "[_A_M_M_M_V_]", "<5_3>", "[_A_V_]", 5},
    {"six trumps (hearts example)", {14, 11, 9, 7, 5, 2}, "[_A_J_M_M_M_V_]", "<6_3>", "[_A_J_V_]", 6},
    {"six middle cards", {2, 3, 6, 7, 8, 9}, "[_M_M_M_M_M_M_]", "<6_6>", "[_]", 6},
    {"six trumps, no middle card", {14, 11, 10, 5, 4, 1}, "[_A_J_10_V_v_2_]", "<6>", "[_A_J_10_V_v_2_]", 6},
    {"seven trumps drop the 9 before the A", {11, 10, 5, 4, 1, 9, 14}, "[_A_J_10_V_v_2_]", "<6>",
     "[_A_J_10_V_v_2_]", 6},
    {"seven trumps without a 3 drop the 4", {3, 6, 14, 13, 12, 11, 10}, "[_A_K_Q_J_10_M_]", "<6>",
     "[_A_K_Q_J_10_M_]", 6},
    {"eight trumps drop the 3 and the Q", {14, 13, 12, 11, 10, 5, 2, 1}, "[_A_K_J_10_V_2_]", "<6>",
     "[_A_K_J_10_V_2_]", 6},
    {"nine trumps drop 3, 4 and Q", {14, 13, 12, 11, 10, 5, 4, 3, 2}, "[_A_K_J_10_V_v_]", "<6>",
     "[_A_K_J_10_V_v_]", 6},
    {"nine trumps keep the middle cards above the drop", {9, 8, 7, 6, 3, 2, 14, 13, 12}, "[_A_K_Q_M_M_M_]",
     "<6_3>", "[_A_K_Q_]", 6},
};

// Checks each hand as listed and then in shuffled orders.
TEST(BidBaseKey, TableOfHands) {
    for (const KeyCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const BidBaseKey k = MakeBidBaseKey(c.ranks);
        EXPECT_EQ(k.fullKey, QLatin1String(c.fullKey));
        EXPECT_EQ(k.section, QLatin1String(c.section));
        EXPECT_EQ(k.searchKey, QLatin1String(c.searchKey));
        EXPECT_EQ(k.count, c.count);
        // Ties the middle count to the key text, so the table needs no column for it. "M_" is
        // matched with its underscore, as each card word in the key is followed by one.
        EXPECT_EQ(k.fullKey.count(QStringLiteral("M_")), k.middle);
        // The key walks the ranks, so the hand order does not matter.
        std::vector<std::int16_t> shuffled = c.ranks;
        // The fixed seed gives the same orders on each run, so a failure can be repeated.
        std::mt19937 g(7);
        for (int i = 0; i < 5; ++i) {
            std::shuffle(shuffled.begin(), shuffled.end(), g);
            EXPECT_EQ(MakeBidBaseKey(shuffled).fullKey, k.fullKey);
        }
    }
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

// Encoding replaces the card words one by one and keeps the brackets and underscores. The letters
// rise with the rank but leave gaps: 8 is I, 9 is L and 10 is N. The middle card word M stays M,
// and the two-character word 10 becomes a single letter.
TEST(BidBaseKey, CodedKeyUsesTheRankCodes) {
    const struct {
        const char* plain;
        const char* coded;
    } cases[] = {
        {"[_]", "[_]"},
        {"[_A_J_V_]", "[_S_O_F_]"},
        {"[_A_K_Q_J_10_M_]", "[_S_R_P_O_N_M_]"},
        {"[_10_9_8_7_6_v_4_3_2_]", "[_N_L_I_H_G_E_D_C_B_]"},
    };
    for (const auto& c : cases) EXPECT_EQ(EncodeBidBaseKey(QLatin1String(c.plain)), QLatin1String(c.coded)) << c.plain;
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

}  // namespace
