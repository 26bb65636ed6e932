/*
 * Pins down how PlayState is reset and kept up to date over a deal, using plain field values with
 * no game running. The reset tests start from a state full of leftovers and check both what each
 * reset wipes and what it must leave, since results from buying are read again during play. The
 * upkeep tests show that the methods take the acting seat from SeatToMove and the trick from
 * RoundNo, so both must be set before a card is recorded. The last group runs table-driven
 * positions through NoteWithoutZavro, which decides from the table, the played ranks and the hand
 * whether a seat has shown that it holds no five.
 */
#include "players/playstate.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int16_t T = PlayState::True;
constexpr std::int16_t F = PlayState::False;

// A play state with every variable away from its reset value.
PlayState dirtyState() {
    // A field left at its reset value here would let a reset test pass even if the reset skipped
    // it, so a new field needs a distinct value too. The numbers need not form a position that can
    // occur in play.
    PlayState ps;
    ps.TrumpPlayed.fill(T);
    ps.PointsLeftAll = 3;
    ps.PointsLeft = 2;
    ps.HighestUnplayed = 7;
    ps.TableCard = {1, 2, 3, 6};
    ps.TablePoints = {1, 1, 5, 0};
    ps.PointsTakenVi = 9;
    ps.PointsTakenDe = -8;
    for (auto& h : ps.CardHistory) h.fill(9);
    ps.RoundPointsVi.fill(4);
    ps.RoundPointsDe.fill(5);
    ps.RoundHighestCard.fill(QStringLiteral("K"));
    ps.RoundHighestOut.fill(QStringLiteral("A"));
    ps.RoundNo = 5;
    ps.SeatFolded.fill(T);
    ps.PlayRulesVersion = QStringLiteral("v3");
    ps.CardsBeforeBuying = {3, 4, -1, 7};
    ps.TrumpsMine = {3, 4, 6, 7};
    ps.TrumpsKnown = {3, 4, 0, 7};
    ps.SeatWithoutZavro.fill(T);
    ps.TrumpsPlayedBySeat.fill(4);
    ps.SeatToMove = 3;
    ps.TrickLeader = 1;
    return ps;
}

// Slots are indexed directly by trick number, and slot 0 is checked as well although play starts
// at RoundNo 1.
void expectHistoryCleared(const PlayState& ps) {
    for (int t = 0; t < PlayState::kTricks; ++t) {
        EXPECT_TRUE(ps.RoundHighestCard[t].isEmpty()) << t;
        EXPECT_TRUE(ps.RoundHighestOut[t].isEmpty()) << t;
        EXPECT_EQ(ps.RoundPointsVi[t], 0) << t;
        EXPECT_EQ(ps.RoundPointsDe[t], 0) << t;
        for (int s = 0; s < PlayState::kSeats; ++s) EXPECT_EQ(ps.CardHistory[s][t], 0) << s << "," << t;
    }
}

}  // namespace

TEST(PlayStateReset, NewDealClearsTrumpCountsAndPlayedButKeepsBeforeBuying) {
    PlayState ps = dirtyState();
    ps.ResetForNewDeal();
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(ps.TrumpsMine[s], 0.0f);
        EXPECT_EQ(ps.TrumpsKnown[s], 0.0f);
    }
    for (int r = 0; r < PlayState::kRanks; ++r) EXPECT_EQ(ps.TrumpPlayed[r], F) << r;
    EXPECT_EQ(ps.CardsBeforeBuying, (std::array<std::int16_t, 4>{3, 4, -1, 7}));
    // The last deal's points stay for the animation until play starts again.
    EXPECT_EQ(ps.PointsTakenVi, 9);
    // The trick history outlives the new deal too; ResetForPlayStart is what empties it.
    EXPECT_EQ(ps.RoundHighestCard[3], "K");
}

TEST(PlayStateReset, PlayStartSetsTrickStateAndKeepsWhatBuyingShowed) {
    PlayState ps = dirtyState();
    ps.TrumpPlayed.fill(F);
    // Only this rank is set, as it would be after a new deal followed by one discard.
    ps.TrumpPlayed[8] = T;  // a surplus trump set aside
    // The argument is the leading seat. The leftovers were 3 for SeatToMove and 1 for TrickLeader,
    // so neither can read 2 unless the reset wrote it.
    ps.ResetForPlayStart(2);

    EXPECT_EQ(ps.HighestUnplayed, 14);
    EXPECT_EQ(ps.SeatToMove, 2);
    EXPECT_EQ(ps.TrickLeader, 2);
    EXPECT_EQ(ps.PointsTakenVi, 0);
    EXPECT_EQ(ps.PointsTakenDe, 0);
    EXPECT_EQ(ps.RoundNo, 1);
    EXPECT_EQ(ps.PointsLeftAll, 14);
    EXPECT_EQ(ps.PointsLeft, 12);
    expectHistoryCleared(ps);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(ps.SeatFolded[s], F);
        EXPECT_EQ(ps.TableCard[s], 0);
        EXPECT_EQ(ps.TablePoints[s], 0);
        EXPECT_EQ(ps.TrumpsPlayedBySeat[s], 0);
        EXPECT_EQ(ps.SeatWithoutZavro[s], F);
    }
    // Written in discard and buying, read in play: must survive.
    EXPECT_EQ(ps.TrumpPlayed[8], T);
    EXPECT_EQ(ps.CardsBeforeBuying, (std::array<std::int16_t, 4>{3, 4, -1, 7}));
    // ResetForNewDeal zeroes these counts, so it has to run before buying and never between buying
    // and play.
    EXPECT_EQ(ps.TrumpsMine, (std::array<float, 4>{3, 4, 6, 7}));
    EXPECT_EQ(ps.TrumpsKnown, (std::array<float, 4>{3, 4, 0, 7}));
    EXPECT_EQ(ps.PlayRulesVersion, "v3");
}

TEST(PlayStateReset, PlayFactsInitClearsOnlyTheTrickHistory) {
    PlayState ps = dirtyState();
    ps.PlayFactsInit();
    expectHistoryCleared(ps);
    // Narrower than ResetForPlayStart: the table, the trick number and the played ranks stay, so
    // this call alone doesn't prepare a new round of play.
    EXPECT_EQ(ps.TableCard, (std::array<std::int16_t, 4>{1, 2, 3, 6}));
    EXPECT_EQ(ps.RoundNo, 5);
    EXPECT_EQ(ps.TrumpPlayed[3], T);
}

TEST(PlayStateReset, ReplayResetsTrumpPlayedOnly) {
    PlayState ps = dirtyState();
    ps.ResetTrumpPlayed();
    for (int r = 0; r < PlayState::kRanks; ++r) EXPECT_EQ(ps.TrumpPlayed[r], F) << r;
    EXPECT_EQ(ps.TrumpsKnown[3], 7.0f);
}

TEST(PlayStateUpkeep, RecordCardPlayedMarksRankSeatAndTrick) {
    PlayState ps;
    ps.ResetForPlayStart(1);
    // Set after the reset, which puts RoundNo back to 1.
    ps.RoundNo = 3;
    ps.RecordCardPlayed(11);
    EXPECT_EQ(ps.TrumpPlayed[11], T);
    EXPECT_EQ(ps.TrumpsPlayedBySeat[1], 1);
    EXPECT_EQ(ps.CardHistory[1][3], 11);
    // Slot 2 staying empty proves that trick 3 is stored at index 3, with no shift by one.
    EXPECT_EQ(ps.CardHistory[1][2], 0);
    // A seven-trick number has no history slot; nothing is written out of bounds.
    ps.RoundNo = 7;
    // Only the history write is skipped in trick 7. The rank is still flagged and the seat's count
    // still goes from 1 to 2.
    ps.RecordCardPlayed(2);
    EXPECT_EQ(ps.TrumpPlayed[2], T);
    EXPECT_EQ(ps.TrumpsPlayedBySeat[1], 2);
}

TEST(PlayStateUpkeep, HighestUnplayedCountsDownPastPlayedRanks) {
    PlayState ps;
    ps.TrumpPlayed[14] = T;
    ps.TrumpPlayed[13] = T;
    // The ranks were written directly, so the value must be recomputed: 14 and 13 are gone, which
    // leaves 12.
    ps.RecomputeHighestUnplayed();
    EXPECT_EQ(ps.HighestUnplayed, 12);
    // With ranks 1 to 14 all played, the result falls to 0, meaning that no trump is left.
    for (int r = 1; r <= 14; ++r) ps.TrumpPlayed[r] = T;
    ps.RecomputeHighestUnplayed();
    EXPECT_EQ(ps.HighestUnplayed, 0);  // rank 0 is never set by play
}

TEST(PlayStateUpkeep, ClearTableEmptiesBothArrays) {
    PlayState ps = dirtyState();
    ps.ClearTable();
    EXPECT_EQ(ps.TableCard, (std::array<std::int16_t, 4>{}));
    EXPECT_EQ(ps.TablePoints, (std::array<std::int16_t, 4>{}));
}

TEST(SaveRoundHighest, StoresHighestOnTableAndHighestOutPerTrick) {
    struct Case {
        std::int16_t round;
        std::array<std::int16_t, 4> table;
        std::int16_t highestOut;
        QString card;
        QString out;
    };
    // The stored card is the highest of the four table entries whatever the seat: {10, 11, 6, 0}
    // gives 11, stored as "J". The two fives differ only by letter case, 5 as "V" and 4 as "v",
    // and 0 becomes an empty string.
    const Case cases[] = {
        {1, {9, 14, 5, 1}, 14, "A", "A"},
        {2, {4, 0, 0, 3}, 13, "v", "K"},   // the other five beats the 4
        {3, {0, 5, 0, 0}, 5, "V", "V"},
        {6, {10, 11, 6, 0}, 11, "J", "J"},
        {4, {0, 0, 0, 0}, 0, "", ""},      // every seat folded
    };
    for (const Case& c : cases) {
        PlayState ps;
        // The "x" marker tells an untouched slot from one overwritten with an empty string, which
        // the all-folded row requires.
        ps.RoundHighestCard.fill(QStringLiteral("x"));
        ps.RoundHighestOut.fill(QStringLiteral("x"));
        ps.RoundNo = c.round;
        ps.TableCard = c.table;
        ps.HighestUnplayed = c.highestOut;
        ps.SaveRoundHighest();
        EXPECT_EQ(ps.RoundHighestCard[c.round], c.card) << c.round;
        EXPECT_EQ(ps.RoundHighestOut[c.round], c.out) << c.round;
        for (int t = 0; t < PlayState::kTricks; ++t) {
            if (t != c.round) {
                EXPECT_EQ(ps.RoundHighestCard[t], "x") << t;
            }
        }
    }
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST(SaveRoundHighest, ClosingTrickSevenStoresNothing) {
    PlayState ps;
    ps.RoundHighestCard.fill(QStringLiteral("x"));
    ps.RoundHighestOut.fill(QStringLiteral("x"));
    ps.RoundNo = 7;
    // A real card lies on the table, so there is something to store and only the trick number
    // prevents it.
    ps.TableCard = {14, 0, 0, 0};
    ps.HighestUnplayed = 14;
    ps.SaveRoundHighest();
    for (int t = 0; t < PlayState::kTricks; ++t) {
        EXPECT_EQ(ps.RoundHighestCard[t], "x");
        EXPECT_EQ(ps.RoundHighestOut[t], "x");
    }
}

// NoteWithoutZavro: me is seat 0 throughout; LEFT 1, PARTNER 2, RIGHT 3.
TEST(NoteWithoutZavro, ConcludesNoFiveOnlyFromTheRightTricks) {
    struct Case {
        const char* name;
        // Fixes me's place in the trick, as seats play in rising order: leader 1 makes me fourth,
        // 2 third, 3 second and 0 first.
        std::int32_t leader;
        std::array<std::int16_t, 4> table;  // seat 0 (me) has not played yet
        std::int16_t highestOut;
        std::int16_t rank;                  // the card me plays
        std::array<bool, 2> fivePlayed;     // ranks 4, 5
        std::array<bool, 2> fiveMine;       // ranks 4, 5 in me's hand
        std::array<std::int16_t, 4> folded;
        bool expected;
    };
    // Two routes lead to true. Either partner's card equals highestOut, or me is last to act and
    // the opponents are beaten or low. In {0, 8, 12, 6} with leader 1, the 14 is still out, but me
    // is fourth and 12 beats 8 and 6, so the flag is set. In {0, 9, 1, 2} the 9 beats partner's 1
    // and isn't below 4, so it is not.
    const Case cases[] = {
        // Partner's card is the highest out and a five is out elsewhere,
        // whatever me's place in the trick.
        {"partner holds highest, me third", 2, {0, 0, 14, 9}, 14, 2, {false, false}, {false, false}, {F, F, F, F}, true},
        {"partner's 13 highest out, me third", 2, {0, 0, 13, 0}, 13, 6, {false, true}, {false, false}, {F, F, F, F}, true},
        {"partner holds highest, me fourth", 1, {0, 9, 14, 12}, 14, 3, {false, false}, {true, false}, {F, F, F, F}, true},
        {"me second, nothing known", 3, {0, 0, 0, 9}, 14, 2, {false, false}, {false, false}, {F, F, F, F}, false},
        // A five played by me, or no five out elsewhere: nothing concluded.
        {"me plays the five", 2, {0, 0, 14, 9}, 14, 5, {false, false}, {false, false}, {F, F, F, F}, false},
        {"me plays the other five", 2, {0, 0, 14, 9}, 14, 4, {false, false}, {false, false}, {F, F, F, F}, false},
        {"both fives played", 2, {0, 0, 14, 9}, 14, 2, {true, true}, {false, false}, {F, F, F, F}, false},
        {"both fives mine", 2, {0, 0, 14, 9}, 14, 2, {false, false}, {true, true}, {F, F, F, F}, false},
        {"one played one mine", 2, {0, 0, 14, 9}, 14, 2, {true, false}, {false, true}, {F, F, F, F}, false},
        // Me last (fourth): partner's card beats both opponents.
        {"fourth behind partner's best", 1, {0, 8, 12, 6}, 14, 2, {false, false}, {false, false}, {F, F, F, F}, true},
        // Me fourth, only low cards of the opponents on the table.
        {"fourth over low cards", 1, {0, 3, 1, 2}, 14, 6, {false, false}, {false, false}, {F, F, F, F}, true},
        {"fourth, an opponent card of 4 or more", 1, {0, 9, 1, 2}, 14, 6, {false, false}, {false, false}, {F, F, F, F}, false},
        {"fourth, right plays 4 or more", 1, {0, 2, 1, 6}, 14, 6, {false, false}, {false, false}, {F, F, F, F}, false},
        // Third is last only when LEFT is cold.
        {"third, left can still play", 2, {0, 0, 9, 3}, 14, 2, {false, false}, {false, false}, {F, F, F, F}, false},
        {"third, left folded", 2, {0, 0, 9, 3}, 14, 2, {false, false}, {false, false}, {F, T, F, F}, true},
        {"second, partner and left folded", 3, {0, 0, 0, 3}, 14, 2, {false, false}, {false, false}, {F, T, T, F}, true},
        {"second, only partner folded", 3, {0, 0, 0, 3}, 14, 2, {false, false}, {false, false}, {F, F, T, F}, false},
        {"me leads", 0, {0, 0, 0, 0}, 14, 2, {false, false}, {false, false}, {F, F, F, F}, false},
    };
    for (const Case& c : cases) {
        PlayState ps;
        ps.ResetForPlayStart(c.leader);
        // Must follow the reset, which made the leader the seat to move; the flag would otherwise
        // be judged for the wrong seat.
        ps.SeatToMove = 0;
        ps.TableCard = c.table;
        ps.HighestUnplayed = c.highestOut;
        ps.SeatFolded = c.folded;
        ps.TrumpPlayed[4] = c.fivePlayed[0] ? T : F;
        ps.TrumpPlayed[5] = c.fivePlayed[1] ? T : F;
        // Recorded first, so the played rank already counts as gone when the conclusion is drawn.
        // When me plays the 5, the 4 is still out elsewhere, so it is the rank passed in that
        // blocks the flag.
        ps.RecordCardPlayed(c.rank);
        RankSet mine;
        mine.set(4, c.fiveMine[0]);
        mine.set(5, c.fiveMine[1]);
        const std::int16_t rank = c.rank;
        ps.NoteWithoutZavro(rank, mine);
        EXPECT_EQ(ps.SeatWithoutZavro[0], c.expected ? T : F) << c.name;
        for (int s = 1; s < 4; ++s) EXPECT_EQ(ps.SeatWithoutZavro[s], F) << c.name;
        EXPECT_EQ(ps.TableCard, c.table) << c.name;  // the card reaches the table later
    }
}

TEST(NoteWithoutZavro, NeverClearsAFlagDuringTheDeal) {
    PlayState ps;
    ps.ResetForPlayStart(1);
    ps.SeatToMove = 0;
    // Set by hand to stand for a conclusion from an earlier trick. A later trick that proves
    // nothing must not undo it; the play-start reset returns it to F.
    ps.SeatWithoutZavro[0] = T;
    ps.TableCard = {0, 9, 1, 2};  // nothing here would set it
    ps.NoteWithoutZavro(6, RankSet{});
    EXPECT_EQ(ps.SeatWithoutZavro[0], T);
    ps.ResetForPlayStart(1);
    EXPECT_EQ(ps.SeatWithoutZavro[0], F);
}

TEST(NoteWithoutZavro, LeftColdByCountMakesThirdSeatLast) {
    // Every trump accounted for (14 = 6 mine + 6 partner + 2 right, left 0):
    // left has none and is cold without having folded.
    PlayState ps;
    ps.ResetForPlayStart(2);
    ps.SeatToMove = 0;
    ps.TrumpsMine[0] = 6;
    ps.TrumpsKnown = {0, 0, 6, 2};
    // Partner's 9 is below the 14 still out, so the highest-card route can't apply and the result
    // rests on me being last.
    ps.TableCard = {0, 0, 9, 3};
    ps.NoteWithoutZavro(2, RankSet{});
    EXPECT_EQ(ps.SeatWithoutZavro[0], T);

    // One trump unaccounted for: left might still play, me is not last.
    ps.SeatWithoutZavro[0] = F;
    // The sum drops to 6 + 6 + 1 = 13. The flag had to be cleared by hand above because the method
    // itself leaves a set flag alone.
    ps.TrumpsKnown[3] = 1;
    ps.NoteWithoutZavro(2, RankSet{});
    EXPECT_EQ(ps.SeatWithoutZavro[0], F);
}
