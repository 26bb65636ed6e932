/*
 * Checks the hand as a container of cards: adding, finding, taking, counting, raising and
 * clearing. Cards belong to the deck and the hand keeps pointers in colHand, where a card can be
 * reached by its position, counted from 1, or by its number written as text. Because the cards are
 * shared, marks such as Kop and DrawStyle set through the hand are read back from the deck's card.
 * Misuse is reported in three ways, which the tests keep apart: a false result, a ComponentError
 * or a standard exception.
 */
#include "cards/korthand.h"
#include "cards/packe.h"
#include "platform/componenterror.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Card numbers used below (face index * 4 + suit index).
constexpr int kTwoClubs = 4;     // Sortering 101
constexpr int kFiveClubs = 16;   // 95
constexpr int kTwoSpades = 7;    // 89
constexpr int kFiveDiamonds = 17;
constexpr int kAceHearts = 2;
constexpr int kAceClubs = 0;
constexpr int kKingDiamonds = 49;

class HandTest : public ::testing::Test {
protected:
    Kort* card(int nr) { return deck.card(nr); }
    // Uses a named pointer because both add methods take it by reference and may set it to null.
    void add(std::initializer_list<int> nrs, bool sorted = true) {
        for (int nr : nrs) {
            Kort* k = card(nr);
            if (sorted) hand.AddACard(k, false);
            else hand.AddACardOSort(k, false);
        }
    }
    std::vector<int> nrs() const {
        std::vector<int> out;
        for (const Kort* k : hand.colHand) out.push_back(k->Nr);
        return out;
    }

    Packe deck;
    KortHand hand;
};

// Runs f and compares number, source and text of the error it raises. An f that raises nothing is
// a failure too; any other exception type passes through and fails the test by itself.
template <typename F>
void expectComponentError(F&& f, std::int32_t number, const char* text) {
    try {
        f();
        ADD_FAILURE() << "no error raised";
    } catch (const platform::ComponentError& e) {
        EXPECT_EQ(e.number(), number);
        EXPECT_EQ(e.source(), QStringLiteral("KortHand"));
        EXPECT_EQ(e.description(), QString::fromLatin1(text));
    }
}

}  // namespace

TEST_F(HandTest, CreationDefaults) {
    EXPECT_EQ(hand.HandNamn, QStringLiteral("Joe"));
    EXPECT_TRUE(hand.HandKod.isEmpty());
    // The player type is 0 as well, yet the hand starts face up: VisaHanden follows the type only
    // when setHandSpelarTyp is called.
    EXPECT_EQ(hand.VisaHanden, 0);
    EXPECT_EQ(hand.CardsToShow(), 9);
    EXPECT_EQ(hand.LayoutStyle(), 0);
    EXPECT_EQ(hand.HandAktivitat(), 0);
    EXPECT_EQ(hand.HandSpelarTyp(), 0);
    EXPECT_EQ(hand.MinFarg, 0);
    EXPECT_FALSE(hand.Tom);
    EXPECT_EQ(hand.AntalKort(), 0);
    EXPECT_EQ(hand.bordHand(), nullptr);
}

TEST_F(HandTest, AddACardInsertsInDisplayOrder) {
    add({kTwoClubs, kTwoSpades, kFiveClubs});
    // Higher Sortering comes first. The five of clubs, 95, arrives last but goes between the two
    // of clubs, 101, and the two of spades, 89.
    EXPECT_EQ(nrs(), (std::vector<int>{kTwoClubs, kFiveClubs, kTwoSpades}));
    EXPECT_EQ(hand.colHand.item(QStringLiteral("16"))->Nr, kFiveClubs);
    // First and last places.
    add({kAceClubs, kKingDiamonds});
    EXPECT_EQ(nrs(), (std::vector<int>{kAceClubs, kTwoClubs, kFiveClubs, kTwoSpades, kKingDiamonds}));
}

TEST_F(HandTest, AddACardOSortAppendsAndSortHandMatchesInsertion) {
    const std::initializer_list<int> cards = {kKingDiamonds, kTwoClubs, 18, kTwoSpades, kAceHearts, kFiveClubs, 51};
    add(cards, false);
    EXPECT_EQ(nrs(), std::vector<int>(cards));
    hand.SortHand();
    const std::vector<int> sorted = nrs();

    // Holds the same card objects as the first hand. That raises no error, because a hand checks
    // for duplicates among its own cards alone.
    KortHand other;
    for (int nr : cards) {
        Kort* k = card(nr);
        other.AddACard(k, false);
    }
    std::vector<int> inserted;
    for (const Kort* k : other.colHand) inserted.push_back(k->Nr);
    EXPECT_EQ(sorted, inserted);
    // Strictly falling values mean that no two of these cards tie, so their order does not depend
    // on the order of arrival.
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_GT(card(sorted[i - 1])->Sortering, card(sorted[i])->Sortering);
}

TEST_F(HandTest, AMissingCardIsRefusedAndTheReferenceCleared) {
    for (bool sorted : {true, false}) {
        // With no cards left, the deck answers with a card numbered -1 and not with null. The hand
        // has to refuse both, and clears the caller's pointer so that the placeholder is not used
        // further.
        Kort* missing = deck.GeKort();  // empty deck
        ASSERT_EQ(missing->Nr, -1);
        const bool ok = sorted ? hand.AddACard(missing, true) : hand.AddACardOSort(missing, true);
        EXPECT_FALSE(ok);
        EXPECT_EQ(missing, nullptr);
        EXPECT_EQ(hand.AntalKort(), 0);
    }
    Kort* none = nullptr;
    EXPECT_FALSE(hand.AddACard(none, false));
}

TEST_F(HandTest, AddingACardTwiceRaisesCardAlreadyAvailable) {
    add({kTwoClubs, kFiveClubs});
    for (bool sorted : {true, false}) {
        Kort* again = card(kTwoClubs);
        expectComponentError([&] { sorted ? hand.AddACard(again, true) : hand.AddACardOSort(again, true); },
                             -2147220503, "Card already available");
        // The check comes before the insertion, so the failed call leaves neither a second entry
        // nor a changed order.
        EXPECT_EQ(nrs(), (std::vector<int>{kTwoClubs, kFiveClubs}));
    }
}

TEST_F(HandTest, SetCardStateOnAMissingCardRaisesCardNotAvailable) {
    add({kTwoClubs, kFiveClubs});
    // A number is a position and a text is a key: 2 means the second card, the five of clubs,
    // while "4" means card number 4, the two of clubs.
    EXPECT_TRUE(hand.SetCardState(2, 2));
    EXPECT_EQ(card(kFiveClubs)->DrawStyle, 2);
    EXPECT_TRUE(hand.SetCardState(QStringLiteral("4"), 1));
    EXPECT_EQ(card(kTwoClubs)->DrawStyle, 1);
    // The blank at the end of the text is part of the message, and the comparison is exact.
    expectComponentError([&] { hand.SetCardState(0, 1); }, -2147220502, "Card not available ");
    expectComponentError([&] { hand.SetCardState(3, 1); }, -2147220502, "Card not available ");
    expectComponentError([&] { hand.SetCardState(QStringLiteral("7"), 1); }, -2147220502, "Card not available ");
    EXPECT_EQ(card(kTwoClubs)->DrawStyle, 1);
    EXPECT_EQ(card(kFiveClubs)->DrawStyle, 2);
}

TEST_F(HandTest, TakeACardByPositionOrKey) {
    add({kTwoClubs, kFiveClubs, kTwoSpades});
    EXPECT_EQ(hand.TakeACard(2), card(kFiveClubs));
    EXPECT_EQ(hand.TakeACard(QStringLiteral("7")), card(kTwoSpades));
    // Taking a card closes the gap. After two of three cards are gone, position 2 no longer
    // exists, and this raises std::out_of_range where SetCardState raises a ComponentError.
    EXPECT_THROW(hand.TakeACard(2), std::out_of_range);
    EXPECT_THROW(hand.TakeACard(QStringLiteral("16")), std::out_of_range);
    EXPECT_EQ(nrs(), (std::vector<int>{kTwoClubs}));
}

TEST_F(HandTest, CountsSuitsWithBothFivesOfAColour) {
    add({kFiveDiamonds, kAceHearts});
    // The suits are bits: 1 clubs, 2 diamonds, 4 hearts, 8 spades. The five of diamonds counts for
    // hearts as well, but the ace of hearts does not count for diamonds. With all suits asked for,
    // 1 + 2 + 4 + 8 = 15, a card that fits two of them is still counted once.
    EXPECT_EQ(hand.AntalKortIFarg(4), 2);
    EXPECT_EQ(hand.AntalKortIFarg(2), 1);
    EXPECT_EQ(hand.AntalKortIFarg(1), 0);
    EXPECT_EQ(hand.AntalKortIFarg(15), 2);
    EXPECT_EQ(hand.NumberOfCardsOfColor(4), 2);
    EXPECT_FALSE(hand.HandEmpty(4));
    EXPECT_TRUE(hand.HandEmpty(8));
}

TEST_F(HandTest, TomHandLaysDownAHandWithoutTrumps) {
    KortHand bord;
    hand.setBordHand(&bord);
    // Empty hand: true and Tom, nothing else.
    EXPECT_TRUE(hand.HandEmpty(4));
    // HandEmpty merely answers; TomHand also sets Tom and removes the cards when no trump is held.
    EXPECT_TRUE(hand.TomHand(4));
    EXPECT_TRUE(hand.Tom);

    // Cleared by hand, or the value left from the empty hand would hide whether the next call sets
    // it.
    hand.Tom = false;
    add({kAceClubs, kTwoSpades});
    EXPECT_FALSE(hand.TomHand(1));  // holds a club
    EXPECT_FALSE(hand.Tom);
    EXPECT_EQ(hand.AntalKort(), 2);

    EXPECT_TRUE(hand.TomHand(4));
    EXPECT_TRUE(hand.Tom);
    EXPECT_EQ(hand.AntalKort(), 0);
}

TEST_F(HandTest, PlayerTypeSetsFaceDown) {
    const struct {
        std::int32_t type;
        // Type 0 alone turns the hand face down. Other values, even -1, are stored as given and
        // leave it face up.
        int visa;
    } cases[] = {{0, 1}, {1, 0}, {2, 0}, {-1, 0}};
    for (const auto& c : cases) {
        hand.setHandSpelarTyp(c.type);
        EXPECT_EQ(hand.HandSpelarTyp(), c.type);
        EXPECT_EQ(hand.mySpelarTyp, c.type);
        EXPECT_EQ(hand.VisaHanden, c.visa) << c.type;
    }
}

TEST_F(HandTest, ByteSizedPropertiesRefuseOverflowAndKeepTheirValue) {
    std::vector<QString> changed;
    QObject::connect(&hand, &KortHand::propertyChanged, [&](const QString& n) { changed.push_back(n); });
    hand.setCardsToShow(6);
    hand.setLayoutStyle(1);
    EXPECT_EQ(changed, (std::vector<QString>{"CardsToShow", "LayoutStyle"}));
    const QSize size = hand.sizeTwips();
    // The setters take wider integers, but the value must fit 0 to 255. The check has to come
    // before anything is stored: the old value and size remain and no change is signalled.
    for (std::int16_t bad : {std::int16_t(300), std::int16_t(256), std::int16_t(-1)})
        EXPECT_THROW(hand.setCardsToShow(bad), std::overflow_error);
    for (std::int32_t bad : {300, 256, -1, 70000})
        EXPECT_THROW(hand.setLayoutStyle(bad), std::overflow_error);
    EXPECT_EQ(hand.CardsToShow(), 6);
    EXPECT_EQ(hand.LayoutStyle(), 1);
    EXPECT_EQ(hand.sizeTwips(), size);
    EXPECT_EQ(changed.size(), 2u);
    // Both ends of the range are accepted, including 0 places.
    hand.setCardsToShow(255);
    hand.setCardsToShow(0);
    EXPECT_EQ(hand.CardsToShow(), 0);
}

TEST_F(HandTest, RaisingAndLoweringCards) {
    add({kAceClubs, kTwoClubs, kFiveClubs, kFiveDiamonds, kAceHearts});
    hand.StickOut(2);
    // Position 2 is the two of clubs, since the sorted hand starts with the ace and two of clubs.
    EXPECT_TRUE(card(kTwoClubs)->Kop);
    hand.StickOut(0);
    hand.StickOut(6);  // outside the hand: nothing raised
    int raised = 0;
    for (const Kort* k : hand.colHand) raised += k->Kop ? 1 : 0;
    EXPECT_EQ(raised, 1);

    hand.StickOutAllCardsOfFarg(4);  // hearts and the five of diamonds
    EXPECT_TRUE(card(kAceHearts)->Kop);
    EXPECT_TRUE(card(kFiveDiamonds)->Kop);
    EXPECT_FALSE(card(kFiveClubs)->Kop);

    hand.TomKoptaKort();
    for (const Kort* k : hand.colHand) EXPECT_FALSE(k->Kop);

    // Rank marks always answer false, also when they matched.
    EXPECT_FALSE(hand.StickOutAllCardsOfRang(14));
    EXPECT_TRUE(card(kAceClubs)->Kop);
    EXPECT_TRUE(card(kAceHearts)->Kop);
    EXPECT_FALSE(hand.StickOutAllCardsOfRang(9));
    EXPECT_FALSE(hand.StickInAllCardsOfRang(14));
    EXPECT_FALSE(card(kAceClubs)->Kop);

    hand.StickOut(3);
    hand.SattInKortIHanden();
    for (const Kort* k : hand.colHand) EXPECT_FALSE(k->Kop);
}

TEST_F(HandTest, ClearHandAndCardList) {
    // An empty hand gives the text twice. Otherwise the first entry is the number of cards and the
    // rest are card numbers in hand order, so a caller has to skip one entry.
    EXPECT_EQ(hand.GetCardList(), (QStringList{"No Cards", "No Cards"}));
    add({kTwoClubs, kFiveClubs});
    EXPECT_EQ(hand.GetCardList(), (QStringList{"2", "4", "16"}));
    hand.ClearHand();
    EXPECT_EQ(hand.AntalKort(), 0);
    // Clearing drops the hand's pointers and does not give cards back: the deck still lists all 52
    // as taken.
    EXPECT_EQ(deck.taken().count(), 52);
}
