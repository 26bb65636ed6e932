// The condition forms of the play rules, each on a small rules text run for
// seat 1 (a computer seat, leading the first trick, hearts trump).
#include "platform/random.h"
#include "tests/players/playtestbed.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using playtest::Testbed;

namespace {

// Ranks: A 14, K 13, Q 12, J 11, 10, 9, 8, 7, 6, V 5, v 4, "4" 3, "3" 2, "2" 1.
constexpr int A = 14, K = 13, Q = 12, J = 11, V = 5, v = 4, Four = 3, Three = 2, Two = 1;

// The search operators walk a list in its own order, so Asc makes the first higher card the
// nearest one above, and Desc does the same for the first lower card.
const QByteArray kLists =
    "Interpretation,L,A,K,Q,!\n"
    "Interpretation,Asc,2,3,4,v,V,6,7,8,9,10,J,Q,K,A,!\n"
    "Interpretation,Desc,A,K,Q,J,10,9,8,7,6,V,v,4,3,2,!\n";

// The default action plays x1, so the deciding card shows what the conditions bound. Cases about
// something else play a fixed held card, which leaves an empty result to mean that a condition
// failed.
QByteArray rule(const QByteArray& conditions, const QByteArray& actions = "100,Play,x1") {
    return kLists + "RULE," + conditions + ",\nEXECUTES," + actions + ",END\n";
}

// An empty card means no rule decided. Both hooks may be left out; setup runs once the hand is
// dealt, so it can add played cards, table cards or folded seats to it.
struct Case {
    const char* name;
    std::vector<int> hand;
    QByteArray rules;
    const char* card;                                 // the deciding card ("" none)
    std::function<void(Testbed&)> setup = nullptr;    // before the decision
    std::function<void(Testbed&)> check = nullptr;    // after it
};

void run(const Case& c) {
    SCOPED_TRACE(c.name);
    // Some checks compare the whole list of message boxes, so boxes left by an earlier case have
    // to go first.
    testenv::dialogs().clear();
    Testbed t;
    for (int r : c.hand) t.give(1, {r});
    if (c.setup) c.setup(t);
    EXPECT_EQ(t.decide(1, c.rules), QString::fromLatin1(c.card));
    if (c.check) c.check(t);
}

}  // namespace

// Binding a variable with in or of also claims the card for the rest of the rule. With A and Q
// held, x1,in,L takes A, x2,in,L passes over the missing K and takes Q, and a third in fails.
// Binding x1 a second time does not give A back: x1 becomes Q and a warning appears. The := form
// claims nothing and does not ask whether the card is held.
TEST(PlayConditions, CardVariableForms) {
    // Computed ranks are rounded with halves going to the even number: 9 + 0.5 and 11 - 0.5 both
    // give 10. A rank of 15 gives no card but does not fail the condition; comparing x1 with the
    // unbound x9 then holds, since both are empty. The unplayed forms look for cards neither
    // played nor in the own hand: with A played and K held, the list A, K, Q yields Q. An unknown
    // operator takes no operand, so in x1,~,K the K is then read as a claim.
    const Case cases[] = {
        {"in takes the first free card of the list", {A, Q}, rule("x1,in,L,x2,in,L", "100,Play,x2"), "Q",
         nullptr, [](Testbed& t) { EXPECT_EQ(t.var(1), "A"); }},
        {"a third in finds nothing left", {A, Q}, rule("x1,in,L,x2,in,L,x3,in,L"), ""},
        {"in on a missing list fails", {A}, rule("x1,in,Nope"), ""},
        {"in again on a bound variable warns and goes on", {A, Q}, rule("x1,in,L,x1,in,L"), "Q", nullptr,
         [](Testbed& t) { EXPECT_EQ(t.boxes(), std::vector<QString>{Testbed::boxOf("Assigning again to x1")}); }},
        {"= compares ranks", {K}, rule("x1,:=,K,x1,=,K"), "K"},
        {"= with another variable", {K}, rule("x1,:=,K,x2,:=,A,x1,=,x2"), ""},
        {"not", {K}, rule("x1,:=,K,x1,not,A"), "K"},
        {"NOT as operator", {K}, rule("x1,:=,K,x1,NOT,K"), ""},
        {"> and <", {K}, rule("x1,:=,K,x1,>,Q,x1,<,A"), "K"},
        {":>> gives the first higher card held", {Three, 9, K}, rule("x1,:>>,8,Asc"), "9"},
        {":>> from a variable", {Three, 9, K}, rule("x2,:=,9,x1,:>>,x2,Asc"), "K"},
        {":<< gives the first lower card held", {Three, 9, K}, rule("x1,:<<,9,Desc"), "3"},
        {":>> finds nothing", {Three}, rule("x1,:>>,A,Asc"), ""},
        {":= from a variable", {K}, rule("x2,:=,K,x1,:=,x2"), "K"},
        {":= from a fact", {A, 7}, rule("x1,:=,CardHighestAbsolute"), "A"},
        {":= from a list: first card held", {7, Q}, rule("x1,:=,L"), "Q"},
        {":= of an unknown name fails", {7}, rule("x1,:=,Nothing9"), ""},
        {"<- from a register", {K}, rule("d1,:=,13,x1,<-,d1"), "K"},
        {"<- of 15 leaves the variable empty", {K}, rule("d1,:=,15,x1,<-,d1,x1,=,x9", "100,Play,K"), "K",
         nullptr, [](Testbed& t) { EXPECT_TRUE(t.var(1).isEmpty()); }},
        {"<- from a number rounds", {Q}, rule("x1,<-,12.4"), "Q"},
        {":- adds to a rank", {J}, rule("x2,:=,9,x1,:-,x2,+,2"), "J"},
        {":- subtracts", {7}, rule("x2,:=,9,x1,:-,x2,-,2"), "7"},
        {":- rounds the sum, halves to even", {10}, rule("x2,:=,9,x1,:-,x2,+,0.5"), "10"},
        {":- rounds the sum down from a half to the even rank", {10}, rule("x2,:=,J,x1,:-,x2,-,0.5"), "10"},
        {":- beyond the ace gives no card", {A}, rule("x2,:=,A,x1,:-,x2,+,1,x1,=,x9", "100,Play,A"), "A"},
        {":- with another operator warns and keeps the rank", {9}, rule("x2,:=,9,x1,:-,x2,*,2"), "9", nullptr,
         [](Testbed& t) {
             // The unsupported operator changes nothing but the message: x1 still gets the 9 of
             // x2, and the rule goes on to play it.
             EXPECT_EQ(t.boxes(), std::vector<QString>{Testbed::boxOf("This operator: * is not supported by :-")});
         }},
        {"of claims the first card held", {K, 7}, rule("x1,of,A,K,7,!,x2,of,K,7,!", "100,Play,x2"), "7",
         nullptr, [](Testbed& t) { EXPECT_EQ(t.var(1), "K"); }},
        {"OF spelled in capitals", {K}, rule("x1,OF,A,K,!"), "K"},
        {"of with none held fails", {7}, rule("x1,of,A,K,!"), ""},
        {"ofunplayed takes a card out elsewhere", {K}, rule("x1,ofunplayed,A,K,Q,!", "100,Play,K"), "K",
         [](Testbed& t) { t.played({A}); }, [](Testbed& t) { EXPECT_EQ(t.var(1), "Q"); }},
        {"ofunplayed claims: the same card is not taken twice", {K},
         rule("x1,ofunplayed,Q,!,x2,ofunplayed,Q,!", "100,Play,K"), ""},
        {"inunplayed", {A}, rule("x1,inunplayed,L", "100,Play,A"), "A", nullptr,
         [](Testbed& t) { EXPECT_EQ(t.var(1), "K"); }},
        {"or matches a listed word", {K}, rule("x1,:=,K,x1,or,A,K,!"), "K"},
        {"OR finds none", {K}, rule("x1,:=,K,x1,OR,A,Q,!"), ""},
        {"an unknown operator consumes only itself", {K}, rule("x1,~,K", "100,Play,K"), "K", nullptr,
         [](Testbed& t) { EXPECT_TRUE(t.var(1).isEmpty()); }},
        {"x13 names x3, x alone x0", {K, Q}, rule("x13,:=,K,x,:=,Q,x3,=,K,x0,=,Q", "100,Play,x0"), "Q"},
    };
    for (const Case& c : cases) run(c);
}

TEST(PlayConditions, RegisterForms) {
    // A negative number after := means the negated register of that number, so d3,:=,-1 gives -7
    // when d1 is 7. A 0 is looked up as a fact name and fails unless a Set line defines it. With
    // Set,Round,5 the register still gets 1, because := takes the first row of that name, the
    // built-in one; a numeric test such as Round,=,4 prefers the Set row instead.
    const Case cases[] = {
        {"comparisons", {K}, rule("d1,:=,5,d1,=,5,d1,>,4,d1,<,6,d1,not,4", "100,Play,K"), "K"},
        {"a comparison that fails", {K}, rule("d1,:=,5,d1,NOT,5", "100,Play,K"), ""},
        {"compared with another register", {K}, rule("d1,:=,5,d2,:=,6,d1,<,d2", "100,Play,K"), "K"},
        {":= copies a register; -N takes minus dN", {K}, rule("d1,:=,7,d2,:=,d1,d3,:=,-1,d3,=,-7", "100,Play,K"),
         "K", nullptr, [](Testbed& t) {
             EXPECT_EQ(t.reg(2), 7.0f);
             EXPECT_EQ(t.reg(3), -7.0f);
         }},
        {":= 0 is looked up as a fact name and fails", {K}, rule("d1,:=,0", "100,Play,K"), ""},
        {":= 0 with a fact named 0", {K}, "Set,0,3\n" + rule("d1,:=,0,d1,=,3", "100,Play,K"), "K"},
        {":= a fact takes its first row", {K}, "Set,Round,5\n" + rule("d1,:=,Round,d1,=,1", "100,Play,K"), "K"},
        {":= an unknown fact fails", {K}, rule("d1,:=,NoSuchFact", "100,Play,K"), ""},
        {"<- a card's rank", {K}, rule("d1,<-,K,x1,:=,Q,d2,<-,x1,d1,=,13,d2,=,12", "100,Play,K"), "K"},
        {"<..> counts the unknown cards between", {K},
         rule("x1,:=,9,x2,:=,K,d1,<..>,x1,x2,d1,=,3", "100,Play,K"), "K",
         [](Testbed& t) { t.played({11}); }},  // 9, 10, Q out; J played; K mine
        {":- adds a number or a register", {K}, rule("d2,:=,4,d3,:=,2,d1,:-,d2,+,3,d4,:-,d2,-,D3", "100,Play,K"),
         "K", nullptr, [](Testbed& t) {
             // d1 is 4 + 3. In d4 the operand D3 is register d3 with a capital letter, so the
             // result is 4 - 2.
             EXPECT_EQ(t.reg(1), 7.0f);
             EXPECT_EQ(t.reg(4), 2.0f);
         }},
        {"registers start at 0 in every rule", {K},
         "RULE,d1,:=,5,EXECUTES,100,Play,A,END\n" + rule("d1,=,0", "100,Play,K"), "K"},
    };
    for (const Case& c : cases) run(c);
}

TEST(PlayConditions, ClaimsAndHandTests) {
    // Claims are made on a working copy of the hand that starts afresh with each rule: the first
    // rule of the last case claims K and then fails to play A, and the second rule can still claim
    // K. Inside a rule a claimed card counts as gone, so K,K fails while K,NOT,K,! holds. NOT with
    // nothing listed is false, not trivially true.
    const Case cases[] = {
        {"a card word claims the card", {K}, rule("K", "100,Play,K"), "K"},
        {"the same card twice fails", {K}, rule("K,K", "100,Play,K"), ""},
        {"a card not held fails", {K}, rule("A", "100,Play,K"), ""},
        {"X claims the variable's card", {K}, rule("x1,:=,K,X1", "100,Play,K"), "K"},
        {"X twice fails", {K}, rule("x1,:=,K,X1,X1", "100,Play,K"), ""},
        {"NOT: none of the cards held", {K}, rule("NOT,A,Q,!", "100,Play,K"), "K"},
        {"NOT: one held", {K}, rule("NOT,A,K,Q,!,Q", "100,Play,K"), ""},
        {"NOT with an empty list is false", {K}, rule("NOT,!", "100,Play,K"), ""},
        {"NOT sees the claims", {K}, rule("K,NOT,K,!", "100,Play,K"), "K"},
        {"claims never touch the real hand", {K}, "RULE,K,EXECUTES,100,Play,A,END\n" + rule("K", "100,Play,K"),
         "K"},
    };
    for (const Case& c : cases) run(c);
}

TEST(PlayConditions, Statements) {
    // If Track, TRACK or DebugColor left its operand unread, that K would be taken as a claim and
    // the final K would fail as a second one.
    const Case cases[] = {
        {"Name and Suggest", {K}, rule("Name,Top,Suggest,S1,K", "100,Play,K"), "K", nullptr,
         [](Testbed& t) {
             // The name opens the trace in brackets, ahead of the action that decided.
             EXPECT_EQ(t.engine.PlayTrace, "[Top]\n*Play K");
             EXPECT_EQ(t.engine.PlaySuggestText, "S1");
         }},
        {"Track, TRACK and DebugColor consume their operand", {K},
         rule("Track,K,TRACK,K,DebugColor,K,K", "100,Play,K"), "K"},
        {"Probability 100 holds", {K}, rule("Probability,100", "100,Play,K"), "K", nullptr,
         [](Testbed& t) { EXPECT_EQ(t.engine.PlayProbabilityText, "100"); }},
        {"Probability 0 fails", {K}, rule("Probability,0", "100,Play,K"), ""},
        {"Probability names a Set fact", {K}, "Set,Chance,250\n" + rule("Probability,Chance", "100,Play,K"), "K",
         nullptr, [](Testbed& t) { EXPECT_EQ(t.engine.PlayProbabilityText, "250"); }},
        {"a word that is no condition is passed over", {K}, rule("Whatever,K", "100,Play,K"), "K"},
    };
    for (const Case& c : cases) run(c);
}

TEST(PlayConditions, ProbabilityDrawsFromTheSeededSource) {
    // 30 % holds in about 30 of 100 decisions; 100 % never draws.
    int held = 0;
    // 200 decisions at 30 % should hold about 60 times. The limits 35 and 85 lie nearly four
    // standard deviations (about 6.5) away, wide enough for any ordinary run of draws.
    for (int i = 0; i < 200; ++i) {
        Testbed t;
        t.give(1, {K});
        if (!t.decide(1, rule("Probability,30", "100,Play,K")).isEmpty()) ++held;
        // The text is expected in every round, so it has to be set even when the draw fails and no
        // card is decided.
        EXPECT_EQ(t.engine.PlayProbabilityText, "30");
    }
    EXPECT_GT(held, 35);
    EXPECT_LT(held, 85);

    // Take the first draw after seeding, then seed again so that the engine gets the same number.
    // This relies on nothing else drawing in between; Probability,100 must not draw either, or
    // 12.5x would be measured against the second number.
    platform::Random::instance().seedFixed(7);
    const int expected = platform::Random::instance().uniformInt(1, 100);
    platform::Random::instance().seedFixed(7);
    Testbed t;
    t.give(1, {K});
    // The trailing x is dropped and 12.5 is used. Draws are whole numbers, so 12 still holds and
    // 13 does not, which is why the comparison here is with 12.
    EXPECT_EQ(t.decide(1, rule("Probability,100,Probability,12.5x", "100,Play,K")), expected <= 12 ? "K" : "");
    EXPECT_EQ(t.engine.PlayProbabilityText, "12.5");
}

TEST(PlayConditions, FactTests) {
    // With seat 2 leading, the order of play is 2, 3, 0, 1. The cards 9, Q and 10 put a ten but no
    // jack on the table, which the TenOut and JOut answers depend on.
    auto fourth = [](Testbed& t) {  // seat 1 plays last, seat 2 led the trick
        t.ps.TrickLeader = 2;
        t.onTable(2, 9);
        t.onTable(3, Q);
        t.onTable(0, 10);
    };
    // List facts hold when one listed word fits, so an empty list fails. Yes/no facts want the
    // exact words YES or NO: Last,yes fails although seat 1 is last. Numeric facts accept not but
    // no NOT, unlike the variable and register tests. EqualInRank asks whether an unseen card lies
    // between: A and Q differ while K is out and become equal once K is played. CardsUnknown is 18
    // because each of the three other seats has room for six trumps.
    const Case cases[] = {
        {"PositionInRound in a list", {K}, rule("PositionInRound,SECOND,FIRST,!", "100,Play,K"), "K"},
        {"PositionInRound not in the list", {K}, rule("PositionInRound,SECOND,!", "100,Play,K"), ""},
        {"PositionInRound with an empty list", {K}, rule("PositionInRound,!", "100,Play,K"), ""},
        {"RoleBid", {K}, rule("RoleBid,BIDDER,!", "100,Play,K"), "K"},
        {"RoleInRound", {K}, rule("RoleInRound,B_BLOCK,!", "100,Play,K"), "K", fourth},
        {"Cold: a folded seat", {K}, rule("Cold,RIGHT,LEFT,!", "100,Play,K"), "K",
         [](Testbed& t) { t.ps.SeatFolded[2] = PlayState::True; }},
        {"Cold: nobody", {K}, rule("Cold,RIGHT,LEFT,PARTNER,!", "100,Play,K"), ""},
        {"NotCold", {K}, rule("NotCold,PARTNER,!", "100,Play,K"), "K"},
        {"EqualInRank YES on a card and itself", {K}, rule("x1,:=,K,x2,:=,K,EqualInRank,x1,x2,YES", "100,Play,K"),
         "K"},
        {"EqualInRank NO with a card out between", {A, Q},
         rule("x1,:=,A,x2,:=,Q,EqualInRank,x1,x2,NO", "100,Play,Q"), "Q"},
        {"EqualInRank YES once the card between is played", {A, Q},
         rule("x1,:=,A,x2,:=,Q,EqualInRank,x1,x2,YES", "100,Play,Q"), "Q", [](Testbed& t) { t.played({K}); }},
        {"WithoutZavro", {K}, rule("WithoutZavro,LEFT,YES,WithoutZavro,RIGHT,NO", "100,Play,K"), "K",
         [](Testbed& t) { t.ps.SeatWithoutZavro[2] = PlayState::True; }},
        {"a yes/no fact", {K}, rule("Last,YES,TenOut,YES,JOut,NO", "100,Play,K"), "K", fourth},
        {"a yes/no fact with a wrong answer word", {K}, rule("Last,yes", "100,Play,K"), "", fourth},
        {"a fixed yes/no fact", {K}, rule("EvenDistribution,YES,SafeSixthTurn,NO,NotSafeFifthTurn,YES", "100,Play,K"), "K"},
        {"CompareValues", {K}, "Set,Two,2\n" + rule("CompareValues,Round,<,Two", "100,Play,K"), "K"},
        {"CompareValues with an unknown operator", {K}, rule("CompareValues,Round,~,Round", "100,Play,K"), ""},
        {"numeric facts", {K, 7, Three}, rule("Round,=,1,CardsLeftInMyHand,>,2,Bid,=,8,PointsLeft,not,0", "100,Play,K"),
         "K"},
        {"a numeric fact test that fails", {K}, rule("Round,>,1", "100,Play,K"), ""},
        {"numeric tests know not but not NOT", {K}, rule("Round,NOT,2", "100,Play,K"), ""},
        {"a Set row of a built-in name wins", {K}, "Set,Round,4\n" + rule("Round,=,4", "100,Play,K"), "K"},
        {"a float fact", {K}, rule("CardsExpectedThem,>,1.5,CardsUnknown,=,18", "100,Play,K"), "K"},
    };
    for (const Case& c : cases) run(c);
}

TEST(PlayConditions, OrPrefixLetsTheRestOfTheLineNotCount) {
    // Line breaks in the rules text carry meaning here. In or,K,Q a held K skips Q and ends the
    // skip at the line break, so an A on the next line is still required. If the first condition
    // fails, the others on the line must all hold: OR,A,Q,J fails with K and Q held because J is
    // missing. With or,K alone on its line there is nothing to skip, and the next line still
    // counts.
    const Case cases[] = {
        {"first holds: the rest of its line is not read", {K}, kLists + "RULE,\nor,K,A\nEXECUTES,100,Play,K,END\n",
         "K"},
        {"first fails: the next condition decides", {K}, kLists + "RULE,\nor,A,K\nEXECUTES,100,Play,K,END\n", "K"},
        {"both fail", {K}, kLists + "RULE,\nor,A,Q\nEXECUTES,100,Play,K,END\n", ""},
        {"C1 or (C2 and C3): C3 fails", {K, Q}, kLists + "RULE,\nOR,A,Q,J\nEXECUTES,100,Play,K,END\n", ""},
        {"C1 or (C2 and C3): both hold", {K, Q}, kLists + "RULE,\nOR,A,Q,K\nEXECUTES,100,Play,K,END\n", "K"},
        {"C1 holding skips only its own line", {K}, kLists + "RULE,\nor,K,Q\nA\nEXECUTES,100,Play,K,END\n", ""},
        {"a condition last on its line skips nothing", {K}, kLists + "RULE,\nor,K\nA\nEXECUTES,100,Play,K,END\n",
         ""},
    };
    for (const Case& c : cases) run(c);
}
