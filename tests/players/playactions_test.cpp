// The action forms and hand orders of the play rules, on small rules texts.
#include "players/playactions.h"

#include "tests/players/playtestbed.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using playtest::Testbed;

namespace {

// Ranks as the engine stores them: the cards 2 and 3 have ranks 1 and 2, so a plain number in a
// hand below stands for the card of that number only from 6 up.
constexpr int A = 14, K = 13, Q = 12, J = 11, V = 5, v = 4, Three = 2, Two = 1;

// L leaves out the ace, Ord names just two cards and Twice repeats K, so a hand can hold trumps
// that its list misses. The ! ends a list.
const QByteArray kLists =
    "Interpretation,L,Q,K,2,!\n"
    "Interpretation,Ord,3,7,!\n"
    "Interpretation,Twice,K,K,Q,!\n";

// The default condition binds x1 to K whether or not K is held, so the rule reaches its actions
// with x1 set and x2 still empty. Set lines are put in front of the returned text, outside the
// rule.
QByteArray rule(const QByteArray& actions, const QByteArray& conditions = "x1,:=,K") {
    return kLists + "RULE," + conditions + ",EXECUTES," + actions + ",END\n";
}

// Slot 0 of MyHand is not a card, so reading starts at 1. The index is unchecked: n must stay
// below the size of MyHand.
std::vector<int> slotsOf(const Testbed& t, int n) {
    std::vector<int> out;
    for (int i = 1; i <= n; ++i) out.push_back(t.engine.MyHand[static_cast<std::size_t>(i)]);
    return out;
}

struct Case {
    const char* name;
    int seat;
    std::vector<int> hand;
    QByteArray rules;
    const char* card;
    const char* trace;                       // nullptr: not checked
    std::vector<int> order;                  // MyHand after the decision (empty: not checked)
    std::function<void(Testbed&)> check = nullptr;
};

void run(const Case& c) {
    SCOPED_TRACE(c.name);
    // The dialog record lives outside the Testbed; without this, a message from an earlier case
    // would still be there when a check compares the boxes.
    testenv::dialogs().clear();
    Testbed t;
    for (int r : c.hand) t.give(c.seat, {r});
    EXPECT_EQ(t.decide(c.seat, c.rules), QString::fromLatin1(c.card));
    if (c.trace) {
        EXPECT_EQ(t.engine.PlayTrace, QString::fromLatin1(c.trace));
    }
    if (!c.order.empty()) {
        EXPECT_EQ(slotsOf(t, static_cast<int>(c.order.size())), c.order);
        // A computer seat's hand shows the new order; the human's is left alone.
        if (c.seat != 0) {
            EXPECT_EQ(t.hand(c.seat).ranksInOrder(), c.order);
        }
    }
    if (c.check) c.check(t);
}

}  // namespace

TEST(PlayActions, PlayForms) {
    // Actions are read as probability, word, operand, and the first one that yields a card
    // decides. A failed draw, an empty variable or a list with no card held moves on to the next
    // alternative. A named card that is not held is different: with K in hand,
    // 100,Play,A,100,Play,K gives no card at all, because the reading stops at A.
    const Case cases[] = {
        {"a card word", 1, {K}, rule("100,Play,K"), "K", "*Play K", {}},
        {"a failed draw passes over its operand", 1, {K}, rule("0,Play,A,100,Play,K"), "K", "*Play K", {}},
        {"a fact names the probability", 1, {K}, "Set,Chance,100\n" + rule("Chance,Play,K"), "K", "*Play K", {}},
        {"a fact of 0 fails the draw", 1, {K}, "Set,Never,0\n" + rule("Never,Play,A,100,Play,K"), "K", nullptr, {}},
        {"a variable", 1, {K}, rule("100,Play,x1"), "K", "*Play x1 K", {}},
        {"an empty variable reads the next alternative", 1, {K}, rule("100,Play,x2,100,Play,K"), "K", "*Play K", {}},
        {"Default plays the first trump", 1, {Q, K}, rule("100,Play,Default"), "Q", "*PlayDefault", {}},
        {"Random with one trump", 1, {J}, rule("100,Play,Random"), "J", "*PlayRandom", {}},
        {"Random with no trump", 1, {}, rule("100,Play,Random", "Round,=,1"), "", nullptr, {}},
        {"a list: its first card held", 1, {Two, K}, rule("100,Play,L"), "K", "*PlayList:L Card K", {}},
        {"a list without a card held reads on", 1, {J}, rule("100,Play,L,100,Play,J"), "J", "*Play J", {}},
        {"a card not held ends the list; the rule does not fire", 1, {K}, rule("100,Play,A,100,Play,K"), "",
         nullptr, {}},
        {"an unknown action word does nothing", 1, {K}, rule("100,Jump,100,Play,K"), "K", "*Play K", {}},
    };
    for (const Case& c : cases) run(c);
}

TEST(PlayActions, HandOrders) {
    // The sorts rewrite MyHand before Default takes its first slot, so the card played shows the
    // order too. Sort puts the listed cards first and appends the rest: L on 2, A, K, Q gives Q,
    // K, 2, then A, and the unlisted A is what adds "Sort FAILED!" to the trace. A rejected
    // SortSpecificOrder has to skip its entries, the ! and the list name, or L would be read as
    // the next probability.
    const Case cases[] = {
        {"Sort then Default plays the first card of the list held", 1, {Two, A, K, Q},
         rule("100,Sort,L,100,Play,Default"), "Q", "*Sort:L\nSort FAILED!*PlayDefault", {Q, K, Two, A}},
        {"Sort with every trump named", 1, {Two, K, Q}, rule("100,Sort,L,100,Play,Default"), "Q",
         "*Sort:L*PlayDefault", {Q, K, Two}},
        {"Sort naming a trump twice keeps it once", 1, {Q, A, K}, rule("100,Sort,Twice,100,Play,Default"), "K",
         "*Sort:Twice\nSort FAILED!*PlayDefault", {K, Q, A}},
        {"Sort with a missing list keeps the hand", 1, {K, Q}, rule("100,Sort,None,100,Play,Default"), "K",
         "*Sort:None\nSort FAILED!\nSort FAILED!*PlayDefault", {K, Q}},
        {"SortZavroLast", 1, {V, A, v, Three}, rule("100,SortZavroLast,100,Play,Default"), "A",
         "*SortZavroLast*PlayDefault", {A, Three, V, v}},
        {"SortByOrder fills the gaps from the list", 1, {A, Q, 7, Three},
         rule("100,SortByOrder,Ord,100,Play,Default"), "A", "*SortByOrder:Ord*PlayDefault", {A, Three, Q, 7}},
        {"SortByOrder with a missing list", 1, {Q, A}, rule("100,SortByOrder,None,100,Play,Default"), "Q",
         "*SortByOrder:None\nSort FAILED!\nSort FAILED!*PlayDefault", {Q, A}},
        {"SortSpecificOrder: entries, then the list", 1, {K, V, Two},
         rule("100,SortSpecificOrder,V,x1,!,L,100,Play,Default"), "V", "*SortSpecificOrder:*PlayDefault",
         {V, K, Two}},
        {"a rejected SortSpecificOrder skips its entries, ! and list", 1, {K, V, Two},
         rule("0,SortSpecificOrder,V,x1,!,L,100,Play,Default"), "K", "*PlayDefault", {K, V, Two}},
        {"the human's hand keeps its order", 0, {V, A, v, Three}, rule("100,SortZavroLast,100,Play,Default"), "A",
         nullptr, {A, Three, V, v}, [](Testbed& t) {
             // The engine's own picture was sorted and decided the card, but the human's cards
             // stay where the player sees them.
             EXPECT_EQ(t.hand(0).ranksInOrder(), (std::vector<int>{V, A, v, Three}));
         }},
        {"too many SortSpecificOrder entries: a message, the first six used", 1, {Two, Q, K},
         rule("100,SortSpecificOrder,2,3,4,6,7,8,Q,!,L,100,Play,Default"), "2", nullptr, {Two, Q, K},
         [](Testbed& t) {
             // Seven entries stand before the !, so Q is dropped. The 2 is placed by its entry,
             // then L supplies Q and K, which gives 2, Q, K.
             EXPECT_EQ(t.boxes(), std::vector<QString>{
                                      Testbed::boxOf("ERROR: SortSpecificOrder - too many cards before ,!,")});
         }},
    };
    for (const Case& c : cases) run(c);
}

TEST(PlayActions, TheComputerSeatsOrderCarriesOverToItsNextDecision) {
    Testbed t;
    t.give(1, {Two, K, Q}, true);  // a club in front: positions count every card
    // Nothing names no card, so the decision is empty, yet the Sort before it has already
    // reordered the seat's hand. The 9 in front is the club, which keeps its place.
    EXPECT_EQ(t.decide(1, rule("100,Sort,L,100,Play,Nothing")), "");
    EXPECT_EQ(t.hand(1).ranksInOrder(), (std::vector<int>{9, Q, K, Two}));
    // This text has no Sort and no lists, so Q can come first only through the order left by the
    // decision before. In the order dealt it would be the 2.
    EXPECT_EQ(t.decide(1, "RULE,EXECUTES,100,Play,Default,END"), "Q");
}

// Zero slots are gaps, not the end of the hand: the search must go on past them to find an ace in
// slot 6. With no card at all the answer is the empty text.
TEST(PlayActions, CardHighestMyLooksAtAllSixSlots) {
    EXPECT_EQ(PlayActions::CardHighestMy({0, 3, 11, 0, 5, 0, 0}), "J");
    EXPECT_EQ(PlayActions::CardHighestMy({0, 0, 0, 0, 0, 0, 14}), "A");
    EXPECT_EQ(PlayActions::CardHighestMy({}), "");
}
