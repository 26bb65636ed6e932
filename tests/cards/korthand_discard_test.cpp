/*
 * Checks how a hand of more than six cards is cut back when hearts are trumps. A test deals into
 * the hand, calls TaBortMeraKortAn6, then reads the outcome from four places: the cards still
 * held, the killed pile, the marks in TrumpPlayed and the hand names the host collected. The
 * fixture links these by handing the host a pointer to the pile, and the hand a pointer to the
 * host.
 */
#include "cards/korthand.h"
#include "cards/packe.h"
#include "tests/support/fakehost.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Card numbers: face index * 4 + suit index (clubs, diamonds, hearts, spades).
// Hearts are trumps throughout; hearts cards are 4 * face + 2.
constexpr int hearts(int face) { return face * 4 + 2; }
constexpr int kAce = 0, kTwo = 1, kThree = 2, kFour = 3, kSix = 5, kSeven = 6, kEight = 7, kNine = 8, kTen = 9,
              kJack = 10, kQueen = 11, kKing = 12;
// The fives stand apart from the list above because two of them are trumps here: with hearts
// chosen, the five of diamonds counts as well. Face index 4 gives 4 * 4 + 2 = 18 for hearts and 4
// * 4 + 1 = 17 for diamonds.
constexpr int kFiveHearts = 18;
constexpr int kFiveDiamonds = 17;
constexpr int kThreeClubs = 8;
constexpr std::int32_t kHeartsCode = 4;

class DiscardTest : public ::testing::Test {
protected:
    void SetUp() override {
        deck.ValjFarg(kHeartsCode);
        hand.setHost(&host);
        hand.HandNamn = QStringLiteral("North");
        hand.setBordHand(&bord);
        host.killed = &killed;
        host.state().gbFarg = kHeartsCode;
    }

    void deal(const std::vector<int>& nrs) {
        for (int nr : nrs) {
            Kort* k = deck.card(nr);
            hand.AddACard(k, false);
        }
    }
    static std::vector<int> nrsOf(const KortHand& h) {
        std::vector<int> out;
        for (const Kort* c : h.colHand) out.push_back(c->Nr);
        return out;
    }
    // Scans upwards, so expected lists must be ascending whatever order the cards left in. Low
    // ranks are not face values: a three marks 2 and a four marks 3, while a six marks 6.
    std::vector<int> playedRanks() {
        std::vector<int> out;
        for (int r = 0; r < PlayState::kRanks; ++r)
            if (host.playStateRef().TrumpPlayed[static_cast<std::size_t>(r)] != PlayState::False) out.push_back(r);
        return out;
    }

    // Declared first so that it is destroyed last: the hands below hold pointers to its cards.
    Packe deck;
    FakeTableHost host;
    KortHand hand;
    KortHand bord;
    KortHand killed;
};

}  // namespace

TEST_F(DiscardTest, SurplusTrumpsGoWeakestFirstToTheKilledPileAndCountAsPlayed) {
    struct Case {
        const char* what;
        std::vector<int> dealt;
        std::vector<int> killedInOrder;  // the pile, in the order the cards arrived
        std::vector<int> playedRanks;
    };
    const int five = kFiveHearts, other = kFiveDiamonds;
    const Case cases[] = {
        {"nine trumps give up the 3, the 4 and the 6",
         {hearts(kAce), hearts(kTwo), hearts(kThree), hearts(kFour), hearts(kSix), hearts(kSeven), hearts(kEight),
          hearts(kNine), hearts(kTen)},
         {hearts(kThree), hearts(kFour), hearts(kSix)},
         {2, 3, 6}},
        {"the queen goes before the king; the fives never go",
         {hearts(kAce), hearts(kTwo), hearts(kTen), hearts(kJack), five, other, hearts(kKing), hearts(kQueen)},
         {hearts(kQueen), hearts(kKing)},
         {12, 13}},
        {"7, 8, 9 in order of weakness",
         {hearts(kAce), hearts(kSeven), hearts(kNine), hearts(kEight), hearts(kTen), hearts(kJack), five, other,
          hearts(kKing)},
         {hearts(kSeven), hearts(kEight), hearts(kNine)},
         {7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one hand, pile and host, so marks, names and cards of the previous case
        // must go first or they would show up in this one.
        hand.ClearHand();
        killed.ClearHand();
        host.playStateRef().ResetTrumpPlayed();
        host.surplusHands.clear();
        deal(c.dealt);

        std::int32_t farg = kHeartsCode;
        hand.TaBortMeraKortAn6(farg);

        EXPECT_EQ(hand.AntalKort(), 6);
        EXPECT_EQ(nrsOf(killed), c.killedInOrder);
        EXPECT_EQ(playedRanks(), c.playedRanks);
        for (int nr : c.killedInOrder) EXPECT_FALSE(hand.colHand.contains(QString::number(nr)));
        EXPECT_EQ(host.surplusHands, QStringList{QStringLiteral("North")});
    }
}

TEST_F(DiscardTest, ARoundThatFindsNothingToGiveUpRemovesNothing) {
    // The six trumps that never go, the king, and a three of another suit:
    // the king goes in the first round; the second round finds nothing of
    // exactly the trump suit with a discard order, so seven cards stay.
    deal({hearts(kAce), hearts(kTwo), hearts(kTen), hearts(kJack), kFiveHearts, kFiveDiamonds, hearts(kKing),
          kThreeClubs});
    std::int32_t farg = kHeartsCode;
    hand.TaBortMeraKortAn6(farg);

    EXPECT_EQ(nrsOf(killed), std::vector<int>{hearts(kKing)});
    EXPECT_EQ(hand.AntalKort(), 7);
    EXPECT_TRUE(hand.colHand.contains(QString::number(kThreeClubs)));
    EXPECT_EQ(playedRanks(), std::vector<int>{13});
    // The seat is still named: it had more than six cards.
    EXPECT_EQ(host.surplusHands, QStringList{QStringLiteral("North")});
}

TEST_F(DiscardTest, SixCardsOrFewerChangeNothing) {
    // Six is the limit itself. All of these trumps are ones that larger hands give up, so nothing
    // but the count keeps them here.
    deal({hearts(kThree), hearts(kFour), hearts(kSix), hearts(kSeven), hearts(kEight), hearts(kNine)});
    std::int32_t farg = kHeartsCode;
    hand.TaBortMeraKortAn6(farg);

    EXPECT_EQ(hand.AntalKort(), 6);
    EXPECT_EQ(killed.AntalKort(), 0);
    EXPECT_TRUE(playedRanks().empty());
    EXPECT_TRUE(host.surplusHands.isEmpty());
}
