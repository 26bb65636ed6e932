/*
 * Runs PlayForSeat against fake hands and checks the steps around the rules: the picture of the
 * hand, the trump counts, the optional chooser and the default card. The fixture joins one
 * PlayState and one TableState to an adapter, through which the engine reaches both hands. Empty
 * rules files let no rule decide, so without a chooser the first trump in hand order is taken.
 * That card is played at once for the computer but only stored as a suggested position for the
 * human. The tests set SeatToMove before they call PlayForSeat, and state left by one call is
 * still there for the next.
 */
#include "players/playengine.h"
#include "tests/players/fakeseathand.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <gtest/gtest.h>

using testhand::FakeSeatHand;
using testhand::kClubs;
using testhand::kHearts;

namespace {

// Hearts trump; seat 0 the human, seat 1 a computer.
class PlayEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty rules file: no rule decides, so the default play applies.
        table.gbInstallPath = testenv::tempDir() + QStringLiteral("/");
        // Both seats need a file that exists: a missing one raises a message box, while an empty
        // one is simply a file without rules.
        for (const QString& name : {human.playAIFile(), computer.playAIFile()}) {
            QFile f(table.gbInstallPath + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // The trump suit must be set for hearts to count as trumps; clubs then take up positions
        // in the hand but never enter MyHand.
        table.gbFarg = kHearts;
        adapter.setHand(0, &human);
        adapter.setHand(1, &computer);
        ps.ResetForPlayStart(1);
    }

    // Members are built in this order, and each later one refers to an earlier one: the adapter to
    // ps and table, the engine to the adapter, the hands to table. The second argument of a hand
    // is not its seat; SetUp assigns the seats.
    TableState table;
    PlayState ps;
    EngineAdapter adapter{ps, table};
    PlayEngine engine{adapter};
    FakeSeatHand human{table, 1};
    FakeSeatHand computer{table, 0};
};

}  // namespace

TEST_F(PlayEngineTest, ComputerPlaysItsFirstTrumpInHandOrder) {
    computer.add(kClubs, 14);
    computer.add(kHearts, 6);
    computer.add(kHearts, 14);
    // Old texts are planted to show what a decision resets. The trace and the suggestion are
    // replaced, while the probability stays until a rule sets a new one.
    engine.PlayTrace = QStringLiteral("left over");
    engine.PlaySuggestText = QStringLiteral("old");
    engine.PlayProbabilityText = QStringLiteral("40");

    ps.SeatToMove = 1;
    engine.PlayForSeat(1);
    EXPECT_EQ(computer.played, (std::vector<int>{2}));
    EXPECT_EQ(engine.PlayTrace, "[DEFAULT]");
    EXPECT_TRUE(engine.PlaySuggestText.isEmpty());
    EXPECT_EQ(engine.PlayProbabilityText, "40");  // kept between decisions
    EXPECT_EQ(engine.MyHandCount, 2);
    // Slot 0 is unused, the trumps follow in hand order, and the remaining slots are 0. The club
    // is left out here, though it makes the 6 the second card of the hand.
    EXPECT_EQ(engine.MyHand, (std::array<std::int16_t, 7>{0, 6, 14, 0, 0, 0, 0}));
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST_F(PlayEngineTest, OrderLeftInTheComputersHandDecidesTheNextDefault) {
    computer.add(kHearts, 6);
    computer.add(kHearts, 14);
    ps.SeatToMove = 1;
    // The ace moves in front of the 6 before the engine looks, so the default follows the hand's
    // current order and not the order dealt.
    adapter.MoveTrumpInHand(1, 14);
    engine.PlayForSeat(1);
    EXPECT_EQ(computer.played, (std::vector<int>{1}));
    EXPECT_EQ(engine.MyHand[1], 14);
}

TEST_F(PlayEngineTest, HumanGetsTheFirstTrumpAsSuggestion) {
    human.add(kClubs, 9);
    human.add(kHearts, 11);
    human.add(kHearts, 5);
    ps.SeatToMove = 0;
    engine.PlayForSeat(0);
    EXPECT_TRUE(human.played.empty());
    EXPECT_EQ(adapter.SuggestedCardIdx, 2);
    EXPECT_EQ(engine.PlayTrace, "[DEFAULT]");
}

TEST_F(PlayEngineTest, NoTrumpPlaysNothingAndSuggestsNothing) {
    computer.add(kClubs, 9);
    ps.SeatToMove = 1;
    engine.PlayForSeat(1);
    EXPECT_TRUE(computer.played.empty());

    human.add(kClubs, 3);
    // A leftover suggestion has to be cleared to -1, or the human would still be shown position 2.
    adapter.SuggestedCardIdx = 2;
    ps.SeatToMove = 0;
    engine.PlayForSeat(0);
    EXPECT_EQ(adapter.SuggestedCardIdx, -1);
    EXPECT_TRUE(human.played.empty());
}

TEST_F(PlayEngineTest, DecisionRaisesTheTrumpCountsSeatsAreKnownFor) {
    for (std::uint8_t r : {3, 7, 9}) computer.add(kHearts, r);
    ps.SeatToMove = 1;
    // A dealer that kept six trumps or fewer shows 0 until its first decision.
    ps.TrumpsMine = {4, 0, 5, 2};
    // Each seat ends with the larger of its rounded known count and the trumps it has played: 3
    // and 4 give 4, 0 and 1 give 1, 2.5 and 2 give 2, 6 and 1 stay 6.
    ps.TrumpsKnown = {3, 0, 2.5f, 6};
    ps.TrumpsPlayedBySeat = {4, 1, 2, 1};
    engine.PlayForSeat(1);
    EXPECT_EQ(ps.TrumpsMine, (std::array<float, 4>{4, 3, 5, 2}));  // only me's own entry
    // Known at least what each seat has played; 2.5 rounds to the even 2.
    EXPECT_EQ(ps.TrumpsKnown, (std::array<float, 4>{4, 1, 2, 6}));
}

TEST_F(PlayEngineTest, MyHandRanksHoldsTheFirstMyHandCountSlots) {
    engine.MyHand = {0, 11, 4, 0, 0, 0, 0};
    engine.MyHandCount = 2;
    EXPECT_TRUE(engine.RangInMyHand(4));
    EXPECT_FALSE(engine.RangInMyHand(0));
    EXPECT_EQ(engine.MyHandRanks().count(), 2u);
    // The 4 is still stored in slot 2, but slots beyond the count are not part of the hand.
    // Likewise the zeros in the array never count as a rank.
    engine.MyHandCount = 1;
    EXPECT_FALSE(engine.RangInMyHand(4));
}

TEST_F(PlayEngineTest, ChooserReplacesTheRulesChoiceAndZeroLeavesItToThem) {
    // Hand order 6, A: the rules (none here) fall back to the 6.
    computer.add(kClubs, 13);
    computer.add(kHearts, 6);
    computer.add(kHearts, 14);
    human.add(kHearts, 9);
    human.add(kHearts, 12);
    struct Case {
        std::int32_t seat;
        std::int16_t chosen;
        const char* trace;
        std::vector<int> played;     // positions the computer played
        std::int16_t suggestedIdx;   // the human's suggestion
    };
    // A chosen rank is turned into a position in the whole hand: the ace is the computer's card 3,
    // behind the club and the 6, and the human's Q is card 2. Choosing 0 means no choice.
    const Case cases[] = {
        {1, 14, "[CHOOSER]", {3}, 0},
        {1, 0, "[DEFAULT]", {2}, 0},
        {0, 12, "[CHOOSER]", {}, 2},
        {0, 0, "[DEFAULT]", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seat " + std::to_string(c.seat) + " chooses " + std::to_string(c.chosen));
        // The hands and the engine are shared by the cases, so earlier plays are removed first.
        // The suggestion starts at 0, which shows that a computer decision leaves it alone.
        computer.played.clear();
        adapter.SuggestedCardIdx = 0;
        // Values no real call would report, so a chooser that is never called fails the checks
        // below.
        std::int16_t seenCount = -1;
        float seenMine = -1;
        engine.CardChooser = [&](const PlayEngine& e, std::int32_t seat) {
            EXPECT_EQ(seat, c.seat);
            seenCount = e.MyHandCount;
            seenMine = e.adapter().playState().TrumpsMine[static_cast<std::size_t>(seat)];
            return c.chosen;
        };
        // Back to 0, because the previous case raised this count to 2 and the chooser has to see
        // it raised again.
        ps.TrumpsMine = {0, 0, 0, 0};
        ps.SeatToMove = c.seat;
        engine.PlayForSeat(c.seat);
        // The chooser sees the hand picture and the raised trump count.
        EXPECT_EQ(seenCount, 2);
        EXPECT_EQ(seenMine, 2.0f);
        EXPECT_EQ(engine.PlayTrace, c.trace);
        EXPECT_EQ(computer.played, c.played);
        EXPECT_EQ(adapter.SuggestedCardIdx, c.suggestedIdx);
    }
}
