#include "cards/korthand.h"
#include "cards/packe.h"
#include "tests/support/fakehost.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// A hand that notes the plays the mouse asks for instead of playing.
class WatchedHand : public KortHand {
public:
    void PlayIt(int idx) override { played.push_back(idx); }
    std::vector<int> played;
};

class MouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        hand.setHost(&host);
        hand.HandKod = QStringLiteral("SYD");
        hand.setHandSpelarTyp(1);  // the human's face-up hand
        host.state().gbFarg = 4;   // hearts
        // Ace of clubs, ace of hearts, five of diamonds (a trump), king of spades.
        for (int nr : {0, 2, 17, 51}) {
            Kort* k = deck.card(nr);
            hand.AddACardOSort(k, false);
        }
    }

    // Pixel x of the middle of the visible part of card k (1-based).
    static int xOfCard(int k) { return 35 * (k - 1) + 17; }

    void send(QEvent::Type type, int x, int y = 50) {
        const QPointF at(x, y);
        QMouseEvent e(type, at, hand.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&hand, &e);
    }
    void click(int x, int y = 50) {
        send(QEvent::MouseButtonPress, x, y);
        send(QEvent::MouseButtonRelease, x, y);
    }

    Packe deck;
    FakeTableHost host;
    WatchedHand hand;
};

}  // namespace

TEST_F(MouseTest, ClickOnAnIdleFaceUpHandContinuesTheGame) {
    click(xOfCard(2));
    // The press and the click each continue; the table's second call finds nothing to do.
    EXPECT_EQ(host.advanceCount, 2);
    EXPECT_TRUE(hand.played.empty());
    EXPECT_EQ(host.clearSuggestionCount, 0);
}

TEST_F(MouseTest, ClickOnAFaceDownHandContinuesEvenWhenWaiting) {
    hand.setHandSpelarTyp(0);
    hand.setHandAktivitat(1);
    click(xOfCard(2));
    EXPECT_EQ(host.advanceCount, 2);
    EXPECT_TRUE(hand.played.empty());
}

TEST_F(MouseTest, PressingATrumpWhileWaitingPlaysIt) {
    hand.setHandAktivitat(1);
    deck.card(17)->Kop = true;  // a raised suggestion
    click(xOfCard(3));
    EXPECT_EQ(hand.played, std::vector<int>{3});
    EXPECT_FALSE(deck.card(17)->Kop);
    EXPECT_EQ(host.clearSuggestionCount, 1);
    // Still waiting (the stand-in does not play): the click itself does nothing.
    EXPECT_EQ(host.advanceCount, 0);
}

TEST_F(MouseTest, PressingANonTrumpLowersCardsAndKeepsWaiting) {
    hand.setHandAktivitat(1);
    deck.card(2)->Kop = true;
    deck.card(51)->Kop = true;
    click(xOfCard(1));  // ace of clubs
    EXPECT_TRUE(hand.played.empty());
    EXPECT_FALSE(deck.card(2)->Kop);
    EXPECT_FALSE(deck.card(51)->Kop);
    EXPECT_EQ(host.clearSuggestionCount, 1);
    EXPECT_EQ(host.advanceCount, 0);
    EXPECT_EQ(hand.HandAktivitat(), 1);
}

TEST_F(MouseTest, PressesRightOfTheCardsSelectTheLastOrNothing) {
    hand.setHandAktivitat(1);
    host.state().gbFarg = 8;  // spades: the last card is the trump
    // Slots of 533 twips = 35.5 pixels: slot 5 and 6 (up to two past the end)
    // select the last card, slot 7 and beyond nothing.
    send(QEvent::MouseButtonPress, 160);  // slot 5
    send(QEvent::MouseButtonPress, 200);  // slot 6
    EXPECT_EQ(hand.played, (std::vector<int>{4, 4}));
    EXPECT_EQ(host.advanceCount, 0);
    send(QEvent::MouseButtonPress, 230);  // slot 7
    EXPECT_EQ(host.advanceCount, 1);
    EXPECT_EQ(hand.played.size(), 2u);
}

TEST_F(MouseTest, AnUnknownActivityContinuesTheGame) {
    hand.setHandAktivitat(2);
    send(QEvent::MouseButtonPress, xOfCard(3));
    EXPECT_EQ(host.advanceCount, 1);
    EXPECT_TRUE(hand.played.empty());
    EXPECT_EQ(host.clearSuggestionCount, 0);
}

TEST_F(MouseTest, DoubleClickActsOnceAsAClick) {
    // press, release, double click, release: VB's MouseDown, Click, DblClick.
    send(QEvent::MouseButtonPress, xOfCard(1));
    send(QEvent::MouseButtonRelease, xOfCard(1));
    send(QEvent::MouseButtonDblClick, xOfCard(1));
    send(QEvent::MouseButtonRelease, xOfCard(1));
    EXPECT_EQ(host.advanceCount, 3);

    host.advanceCount = 0;
    hand.setHandAktivitat(1);
    send(QEvent::MouseButtonDblClick, xOfCard(3));
    EXPECT_EQ(host.advanceCount, 0);  // a waiting face-up hand ignores clicks
    EXPECT_TRUE(hand.played.empty());
}

TEST_F(MouseTest, AReleaseOutsideTheControlIsNoClick) {
    send(QEvent::MouseButtonPress, xOfCard(1));
    send(QEvent::MouseButtonRelease, 1000, 50);
    EXPECT_EQ(host.advanceCount, 1);  // only the press
    send(QEvent::MouseButtonRelease, xOfCard(1));  // no press before it
    EXPECT_EQ(host.advanceCount, 1);
}

TEST_F(MouseTest, AFailingPlayIsPassedOver) {
    class ThrowingHand : public KortHand {
    public:
        void PlayIt(int) override { throw std::runtime_error("boom"); }
    } throwing;
    throwing.setHost(&host);
    throwing.setHandSpelarTyp(1);
    throwing.setHandAktivitat(1);
    Kort* k = deck.card(18);
    throwing.AddACardOSort(k, false);
    const QPointF at(10, 50);
    QMouseEvent e(QEvent::MouseButtonPress, at, throwing.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    EXPECT_NO_THROW(QApplication::sendEvent(&throwing, &e));
    EXPECT_EQ(host.clearSuggestionCount, 1);
}
