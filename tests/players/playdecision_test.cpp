// One whole play decision through PlayForSeat: the rules decide, or the
// default card is played; the computer plays, the human gets a suggestion.
#include "tests/players/playtestbed.h"

#include <gtest/gtest.h>

using playtest::Testbed;
using playtest::writeFile;

namespace {

constexpr int A = 14, K = 13, Q = 12, J = 11, V = 5;

// Points the seats' rules file names at a file of this text.
void rulesFile(Testbed&, const QByteArray& text) {
    // The file is read anew for each decision, so writing it again between two calls of
    // PlayForSeat changes the rules for the second call.
    writeFile(QStringLiteral("ZavroPlayRulesAI.TXT"), text);
}

}  // namespace

TEST(PlayDecision, AFiringRulePlaysItsCardForTheComputer) {
    Testbed t;
    // The third argument puts a club in front of the trumps, which shifts the positions by one.
    t.give(1, {K, Q, J}, true);
    rulesFile(t, "RULE,Name,Queen,Suggest,QCODE,Probability,100,EXECUTES,100,Play,Q,END\n");
    t.ps.SeatToMove = 1;
    t.engine.PlayForSeat(1);
    EXPECT_EQ(t.hand(1).played, std::vector<int>{3});  // the club counts as position 1
    EXPECT_EQ(t.engine.PlayTrace, "[Queen]\n*Play Q");
    EXPECT_EQ(t.engine.PlaySuggestText, "QCODE");
    EXPECT_EQ(t.engine.PlayProbabilityText, "100");
    EXPECT_TRUE(t.boxes().empty());
}

TEST(PlayDecision, WithoutADecidingRuleTheFirstTrumpIsPlayed) {
    Testbed t;
    t.give(1, {J, K});
    // A is not held, so the rule fails after its Suggest word was read. The empty suggestion text
    // below shows that a failed rule leaves nothing of it behind.
    rulesFile(t, "RULE,Suggest,NEVER,A,EXECUTES,100,Play,A,END\n");
    t.ps.SeatToMove = 1;
    t.engine.PlayForSeat(1);
    EXPECT_EQ(t.hand(1).played, std::vector<int>{1});
    EXPECT_EQ(t.engine.PlayTrace, "[DEFAULT]");
    EXPECT_TRUE(t.engine.PlaySuggestText.isEmpty());
}

TEST(PlayDecision, AMissingRulesFileIsReportedAndTheDefaultPlayed) {
    Testbed t;
    t.give(1, {J, K});
    t.hand(1).playAI = QStringLiteral("Missing.TXT");
    t.ps.SeatToMove = 1;
    t.engine.PlayForSeat(1);
    EXPECT_EQ(t.hand(1).played, std::vector<int>{1});
    EXPECT_EQ(t.engine.PlayTrace, "[DEFAULT]");
    // Stop here if the count is wrong, because the next line indexes the first box.
    ASSERT_EQ(t.boxes().size(), 1u);
    EXPECT_TRUE(t.boxes()[0].contains(QStringLiteral("Missing.TXT")));
}

TEST(PlayDecision, TheHumanSeatGetsTheRulesCardAsSuggestion) {
    Testbed t;
    t.give(0, {K, V}, true);
    rulesFile(t, "RULE,Suggest,FIVE,EXECUTES,100,Play,V,END\n");
    t.ps.SeatToMove = 0;
    t.engine.PlayForSeat(0);
    EXPECT_TRUE(t.hand(0).played.empty());
    // Club, K, V: the five stands at position 3. For the human seat the decision ends in this
    // index, and no card leaves the hand.
    EXPECT_EQ(t.adapter.SuggestedCardIdx, 3);
    EXPECT_EQ(t.engine.PlaySuggestText, "FIVE");
}

TEST(PlayDecision, TheDumpsGoToTheLogSinkOncePerBuildOfTheFacts) {
    Testbed t;
    t.give(1, {K});
    QStringList lines;
    t.engine.LogSink = [&lines](const QString& l) { lines << l; };
    rulesFile(t, "RULE,EXECUTES,100,Play,K,END\n");
    t.ps.SeatToMove = 1;
    t.engine.PlayForSeat(1);
    // Each heading must appear exactly once, although the facts are consulted for the rules of the
    // whole file.
    EXPECT_EQ(lines.count(QStringLiteral("======= SPEL PARAMETER DUMP =======")), 1);
    EXPECT_EQ(lines.count(QStringLiteral(" %%%%%%%%%%% Special DynExp DUMP %%%%%%%")), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("Detta ar av spelare: 1 's synvinkel")));
}

TEST(PlayDecision, NothingOfARulesFileOutlivesItsDecision) {
    Testbed t;
    t.give(1, {K, Q});
    // L holds just Q, so x1 becomes Q, the second card, although K stands first in the hand.
    rulesFile(t, "Set,Flag,1\nInterpretation,L,Q,!\nRULE,x1,in,L,EXECUTES,100,Play,x1,END\n");
    t.ps.SeatToMove = 1;
    t.engine.PlayForSeat(1);
    EXPECT_EQ(t.hand(1).played, std::vector<int>{2});
    // The next decision reads a file without the list and the fact.
    rulesFile(t, "RULE,x1,in,L,EXECUTES,100,Play,x1,END\nRULE,Probability,Flag,EXECUTES,100,Play,Q,END\n");
    // Neither rule may fire now: L no longer exists, and Flag is no longer a known probability.
    // The default then takes K at position 1, the first trump in hand order, after the 2 recorded
    // by the first decision.
    t.engine.PlayForSeat(1);
    EXPECT_EQ(t.hand(1).played, (std::vector<int>{2, 1}));
    EXPECT_EQ(t.engine.PlayTrace, "[DEFAULT]");
}
