/*
 * Follows a card from the hand to the table. PlayIt checks the position, the suit and the turn,
 * moves the card to the seat's table area, records it in the play state, writes the log and trace
 * lines and then calls the host's PlayNext. Play asks the engine for a card first: a computer seat
 * plays it inside the call, while the human's hand just waits, and SuggestSYD can then raise the
 * suggested card. The seats are 0 SYD, 1 VAST, 2 NORD and 3 OST, and hand, host, engine adapter
 * and play state must agree on them, which is what SetUp arranges.
 */
#include "cards/korthand.h"
#include "cards/packe.h"
#include "tests/support/fakehost.h"
#include "tests/support/testenv.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Card numbers: face index * 4 + suit index (clubs, diamonds, hearts, spades).
constexpr int kAceHearts = 2;
constexpr int kTwoHearts = 6;
constexpr int kFiveDiamonds = 17;  // the other five of the red colour
constexpr int kFiveHearts = 18;
constexpr int kTenHearts = 38;
constexpr int kKingHearts = 50;
constexpr int kAceClubs = 0;
constexpr int kKingSpades = 51;
constexpr std::int32_t kHearts = 4;

// A table stand-in with the four seat hands and their table areas; seat 0 is
// the human's face-up hand, the others are computer seats.
class PlayItTest : public ::testing::Test {
protected:
    // The deck and the host state each keep the trump suit, so both are set. Each hand is also
    // registered twice, with the host and with the engine adapter, because the two look hands up
    // separately.
    void SetUp() override {
        host.state().gbFarg = kHearts;
        deck.ValjFarg(kHearts);
        for (int s = 0; s < 4; ++s) {
            KortHand& h = hands[static_cast<std::size_t>(s)];
            h.setHost(&host);
            h.seat = s;
            h.setHandSpelarTyp(s == 0 ? 1 : 0);
            h.setBordHand(&bords[static_cast<std::size_t>(s)]);
            h.mySuggestionAI = QStringLiteral("Suggestion.txt");
            host.hands[static_cast<std::size_t>(s)] = &h;
            host.engineAdapter().setHand(s, &h);
        }
        host.playStateRef().ResetForPlayStart(0);
    }

    KortHand& hand(int s) { return hands[static_cast<std::size_t>(s)]; }
    KortHand& bord(int s) { return bords[static_cast<std::size_t>(s)]; }
    PlayState& ps() { return host.playStateRef(); }

    // Appends without sorting, so the positions given to PlayIt, which count from 1, are simply
    // the order of the list.
    void deal(int s, std::initializer_list<int> nrs) {
        for (int nr : nrs) {
            Kort* k = deck.card(nr);
            hand(s).AddACardOSort(k, false);
        }
    }

    // PlayIt reads the seat to move from the play state, so a test that forgets this call may see
    // a play refused for its turn and not for the reason it means to check.
    void toMove(int s) { ps().SeatToMove = s; }

    Packe deck;
    FakeTableHost host;
    std::array<KortHand, 4> hands;
    std::array<KortHand, 4> bords;
};

}  // namespace

TEST_F(PlayItTest, RefusedPositionsAndNonTrumpsShowTheirMessageAndChangeNothing) {
    struct Case {
        int idx;
        const char* message;
    };
    // Hand: ace of clubs (not a trump), king of hearts, five of diamonds.
    const Case cases[] = {
        {0, "ERROR - Wrong index"},
        {4, "ERROR - Wrong index"},
        {-1, "ERROR - Wrong index"},
        {1, "ERROR - Card chosen not right color"},
    };
    deal(1, {kAceClubs, kKingHearts, kFiveDiamonds});
    // It is this seat's turn, so the refusals below come from the position or the suit and not
    // from the turn.
    toMove(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        // The dialog recorder is shared beyond this fixture, so boxes from earlier cases or tests
        // have to be dropped before counting.
        testenv::dialogs().clear();
        const QStringList before = hand(1).GetCardList();
        const auto playedBefore = ps().TrumpPlayed;

        hand(1).PlayIt(c.idx);

        ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
        const auto& box = testenv::dialogs().calls[0];
        EXPECT_EQ(box.text, QString::fromLatin1(c.message));
        EXPECT_EQ(box.style, platform::mb::OkOnly);
        EXPECT_TRUE(box.title.isEmpty());
        EXPECT_EQ(hand(1).GetCardList(), before);
        EXPECT_EQ(ps().TrumpPlayed, playedBefore);
        EXPECT_EQ(ps().TrumpsPlayedBySeat[1], 0);
        // gbTmpRang and gbTmpTyp carry a played card over to the table. They must stay untouched
        // here, or a refused card could be taken into the trick.
        EXPECT_EQ(host.state().gbTmpRang, 0);
        EXPECT_TRUE(host.state().gbTmpTyp.isEmpty());
        EXPECT_EQ(bord(1).AntalKort(), 0);
        EXPECT_TRUE(host.logLines.isEmpty());
        EXPECT_TRUE(host.traceItems.isEmpty());
        EXPECT_EQ(host.playNextCount, 0);
    }
}

TEST_F(PlayItTest, AComputerCardIsRecordedLoggedLaidOnTheTableAndPassedOn) {
    deal(2, {kKingHearts, kFiveHearts, kTwoHearts});
    toMove(2);
    // The round number picks the column of CardHistory: seat 2 in round 3 is expected to land in
    // [2][3].
    ps().RoundNo = 3;
    ps().PlayRulesVersion = QStringLiteral("2.07");
    host.playEngine().PlayProbabilityText = QStringLiteral("40");
    host.playEngine().PlayTrace = QStringLiteral("[LeadHigh] play 5");
    // A card may still be raised as a suggestion when it is played; it has to lie flat once it is
    // on the table.
    deck.card(kFiveHearts)->Kop = true;
    // What the table sees when it takes the card into the trick.
    std::int32_t rangSeen = -1, poangSeen = -1;
    QString typSeen;
    // The values are caught inside the callback to prove the order: the card's data must be ready
    // before PlayNext runs, because that is where the table reads it. Starting at -1 tells a
    // callback that never ran from one that saw 0.
    host.onPlayNext = [&] {
        rangSeen = host.state().gbTmpRang;
        poangSeen = host.state().gbTmpPoang;
        typSeen = host.state().gbTmpTyp;
    };

    hand(2).PlayIt(2);

    EXPECT_EQ(hand(2).GetCardList(), (QStringList{"2", QString::number(kKingHearts), QString::number(kTwoHearts)}));
    EXPECT_EQ(bord(2).GetCardList(), (QStringList{"1", QString::number(kFiveHearts)}));
    EXPECT_FALSE(deck.card(kFiveHearts)->Kop);
    EXPECT_EQ(host.playNextCount, 1);
    EXPECT_EQ(rangSeen, 5);
    EXPECT_EQ(poangSeen, 5);
    EXPECT_EQ(typSeen, QStringLiteral("5"));
    // Indexed by rank, which for the trump five is 5; the count on the next line is by seat.
    EXPECT_EQ(ps().TrumpPlayed[5], PlayState::True);
    EXPECT_EQ(ps().TrumpsPlayedBySeat[2], 1);
    EXPECT_EQ(ps().CardHistory[2][3], 5);
    EXPECT_EQ(host.playCardIdxRanks, std::vector<std::int16_t>{5});
    // The card reaches TableCard only through the table's PlayNext.
    EXPECT_EQ(ps().TableCard[2], 0);
    EXPECT_EQ(host.seatLabelColors.at(2), qRgb(0, 0, 0));
    EXPECT_EQ(host.traceItems, QStringList{QStringLiteral("NORD \t40   [LeadHigh] play 5")});
    // One log entry is the play, the rules version, then probability and trace joined by three
    // blanks, closed by five empty lines.
    EXPECT_EQ(host.logLines, (QStringList{"NORD plays: 5", "2.07", "40   [LeadHigh] play 5", "", "", "", "", ""}));
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST_F(PlayItTest, TheHumansCardLogsTheSuggestionAndEndsTheWait) {
    struct Case {
        const char* probability;
        const char* traceItem;
    };
    // "100" is padded with two blanks in the trace list, anything else with three.
    const Case cases[] = {
        {"100", "SYD \t100  [DEFAULT]"},
        {"7", "SYD \t7   [DEFAULT]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probability);
        hand(0).ClearHand();
        // Both cases play the same ten, and a hand raises an error when given a card it already
        // holds, so the table area is emptied as well.
        bord(0).ClearHand();
        deal(0, {kTenHearts, kAceClubs});
        host.logLines.clear();
        host.traceItems.clear();
        toMove(0);
        // A human seat plays only while its activity is 1, and playing sets it back to 0. Each
        // case has to start the wait again.
        hand(0).setHandAktivitat(1);
        ps().PlayRulesVersion = QStringLiteral("v9");
        host.playEngine().PlayProbabilityText = QString::fromLatin1(c.probability);
        host.playEngine().PlayTrace = QStringLiteral("[DEFAULT]");

        hand(0).PlayIt(1);

        EXPECT_EQ(host.traceItems, QStringList{QString::fromLatin1(c.traceItem)});
        // The human's entry has an extra "Suggestion:" line, since the engine's text tells what it
        // advised and not what was chosen. The log uses three blanks even for "100"; the shorter
        // padding belongs to the trace list.
        EXPECT_EQ(host.logLines, (QStringList{"SYD plays: 10", "Suggestion:", "v9",
                                              QString::fromLatin1(c.probability) + "   [DEFAULT]", "", "", "", "",
                                              ""}));
        EXPECT_EQ(hand(0).HandAktivitat(), 0);
    }
}

TEST_F(PlayItTest, OnlyTheSeatToMovePlaysAndTheHumanOnlyWhileWaiting) {
    struct Case {
        const char* what;
        int handSeat;
        int seatToMove;
        int aktivitat;
        bool plays;
    };
    // Two conditions meet here. The turn binds every seat, while the activity matters for the
    // human alone: the computer seat plays with activity 0.
    const Case cases[] = {
        {"human waiting, its turn", 0, 0, 1, true},
        {"human not waiting", 0, 0, 0, false},
        {"human waiting, another seat to move", 0, 2, 1, false},
        {"computer, its turn", 3, 3, 0, true},
        {"computer, another seat to move", 3, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KortHand& h = hand(c.handSeat);
        h.ClearHand();
        bord(c.handSeat).ClearHand();
        deal(c.handSeat, {kKingHearts});
        host.playNextCount = 0;
        testenv::dialogs().clear();
        ps().TrumpsPlayedBySeat.fill(0);
        ps().TrumpPlayed.fill(PlayState::False);
        toMove(c.seatToMove);
        h.setHandAktivitat(c.aktivitat);

        h.PlayIt(1);

        EXPECT_EQ(h.AntalKort(), c.plays ? 0 : 1);
        EXPECT_EQ(host.playNextCount, c.plays ? 1 : 0);
        EXPECT_EQ(ps().TrumpPlayed[13], c.plays ? PlayState::True : PlayState::False);
        // Looked up by the seat to move, not the seat of the hand. In the refused cases with
        // another seat to move, this shows that the play was not credited to that seat.
        EXPECT_EQ(ps().TrumpsPlayedBySeat[static_cast<std::size_t>(c.seatToMove)], c.plays ? 1 : 0);
        // A play out of turn is dropped silently, unlike a bad position or suit, which shows a
        // message.
        EXPECT_TRUE(testenv::dialogs().calls.empty());
    }
}

TEST_F(PlayItTest, AClickOnTheHumansHandWhileAnotherSeatIsToMovePlaysNothing) {
    // A wait left over from before the table started play anew: the hand still
    // says it waits, but VAST is to move.
    deal(0, {kKingHearts, kAceHearts});
    hand(0).resize(400, 120);
    hand(0).setHandAktivitat(1);
    toMove(1);
    // Pixel 10 is 150 twips, inside the first slot of 533, so the press selects the king, a trump.
    // The turn is then the one thing that stops it.
    const QPointF at(10, 50);
    QMouseEvent press(QEvent::MouseButtonPress, at, hand(0).mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&hand(0), &press);

    EXPECT_EQ(hand(0).AntalKort(), 2);
    EXPECT_EQ(host.playNextCount, 0);
    EXPECT_EQ(ps().TrumpsPlayedBySeat[1], 0);
    EXPECT_EQ(ps().TrumpPlayed[13], PlayState::False);
}

TEST_F(PlayItTest, TheSeatsOwnRemainingTrumpsDecideWhetherItShowsItHasNoFive) {
    // NORD plays the two behind its partner SYD's ace, the highest trump out.
    // With the other five still out elsewhere NORD is known to hold no five;
    // holding that five itself, it shows nothing.
    struct Case {
        std::initializer_list<int> nordHand;
        std::int16_t expected;
    };
    const Case cases[] = {
        {{kTwoHearts, kKingHearts}, PlayState::True},
        {{kTwoHearts, kFiveDiamonds}, PlayState::False},
    };
    for (const Case& c : cases) {
        hand(2).ClearHand();
        bord(2).ClearHand();
        deal(2, c.nordHand);
        // The reset comes before the table is built up by hand, and toMove comes last so that
        // whatever the reset leaves cannot decide whose turn it is.
        ps().ResetForPlayStart(0);
        ps().TrumpPlayed.fill(PlayState::False);
        ps().TrumpPlayed[5] = PlayState::True;  // the trump five is gone
        // TableCard holds ranks by seat: SYD has led the ace, rank 14, and VAST has followed with
        // rank 3, the four of trumps.
        ps().TableCard[0] = 14;
        ps().TableCard[1] = 3;
        toMove(2);

        hand(2).PlayIt(1);

        EXPECT_EQ(ps().SeatWithoutZavro[2], c.expected);
    }
}

TEST_F(PlayItTest, FindCardIDXofRangCountsEveryCardAndOnlyTrumpsMatch) {
    // Clubs ace (rank 14, not a trump), king of spades, five of diamonds (rank
    // 4, the other five of the trump colour), ace of hearts; sorted display order
    // is not used here, the hand keeps the order the cards came in.
    deal(1, {kAceClubs, kKingSpades, kFiveDiamonds, kAceHearts});
    // The ace of clubs has the same rank and comes first, but is passed over as no trump. It still
    // counts as a place, so the ace of hearts is found at 4.
    EXPECT_EQ(hand(1).FindCardIDXofRang(14), 4);
    EXPECT_EQ(hand(1).FindCardIDXofRang(4), 3);
    // The king held is a spade and the five held has rank 4, so neither 13 nor 5 finds a trump. A
    // rank that is not found gives -1, not 0.
    EXPECT_EQ(hand(1).FindCardIDXofRang(13), -1);
    EXPECT_EQ(hand(1).FindCardIDXofRang(5), -1);
    EXPECT_EQ(hand(1).FindCardIDXofRang(0), -1);
}

TEST_F(PlayItTest, PlayForAComputerSeatPlaysItsCardInsideTheCall) {
    deal(3, {kAceClubs, kTenHearts, kKingHearts});
    toMove(3);

    hand(3).Play();

    // The stand-in engine plays the first trump in hand order.
    EXPECT_EQ(bord(3).GetCardList(), (QStringList{"1", QString::number(kTenHearts)}));
    EXPECT_EQ(host.playNextCount, 1);
    EXPECT_EQ(hand(3).HandAktivitat(), 0);
    // No timer is armed, as nothing is left to do once Play returns.
    EXPECT_TRUE(host.timer1().Tag.isEmpty());
    EXPECT_EQ(host.logLines.value(0), QStringLiteral("OST plays: 10"));
}

TEST_F(PlayItTest, PlayForTheHumanOnlyOffersTheCardAndWaits) {
    deal(0, {kAceClubs, kTenHearts, kKingHearts});
    toMove(0);

    hand(0).Play();

    // Position 2 is the ten, the first trump; the ace of clubs before it counts as a place. The
    // card stays in the hand until a later PlayIt.
    EXPECT_EQ(host.engineAdapter().SuggestedCardIdx, 2);
    EXPECT_EQ(hand(0).AntalKort(), 3);
    EXPECT_EQ(host.playNextCount, 0);
    EXPECT_EQ(hand(0).HandAktivitat(), 1);
    EXPECT_EQ(host.timer1().Tag, QStringLiteral("Suggest"));
}

TEST_F(PlayItTest, SuggestSYDRaisesTheCardAndShowsTheTextOnlyInSuggestionMode) {
    deal(0, {kAceClubs, kTenHearts, kKingHearts});
    toMove(0);
    host.state().gbInstallPath = QStringLiteral("/games/zavro/");
    host.state().bLogging = true;
    // Set by hand instead of through Play, so that the king at position 3 and not the engine's
    // usual first trump is the card to raise.
    host.engineAdapter().SuggestedCardIdx = 3;
    host.playEngine().PlaySuggestText = QStringLiteral("LEAD7");
    host.suggestionAnswer = QStringLiteral("Lead your king.");

    host.state().bSuggest = false;
    hand(0).SuggestSYD();
    EXPECT_FALSE(deck.card(kKingHearts)->Kop);
    EXPECT_TRUE(host.suggestionLookup.isEmpty());
    EXPECT_EQ(host.showSuggestionCount, 0);

    host.state().bSuggest = true;
    hand(0).SuggestSYD();
    EXPECT_TRUE(deck.card(kKingHearts)->Kop);
    EXPECT_FALSE(deck.card(kTenHearts)->Kop);
    // The file path is the install path and mySuggestionAI joined as they are, so the install path
    // has to end with its slash.
    EXPECT_EQ(host.suggestionLookup,
              (QStringList{"/games/zavro/Suggestion.txt", "<INPLAY>", "LEAD7", "<ENGLISH>"}));
    EXPECT_EQ(host.suggestionCaption, QStringLiteral("Lead your king."));
    EXPECT_EQ(host.showSuggestionCount, 1);
}

TEST_F(PlayItTest, SuggestSYDWithoutASuggestedCardOnlySetsTheText) {
    deal(0, {kTenHearts, kKingHearts});
    toMove(0);
    host.state().bSuggest = true;
    host.state().bLogging = false;
    // -1 stands for no suggested card. It must not be used as a position, so no card is raised and
    // the suggestion window is not shown.
    host.engineAdapter().SuggestedCardIdx = -1;

    hand(0).SuggestSYD();

    EXPECT_FALSE(deck.card(kTenHearts)->Kop);
    EXPECT_FALSE(deck.card(kKingHearts)->Kop);
    EXPECT_EQ(host.suggestionCaption, QStringLiteral("!?!"));
    EXPECT_EQ(host.showSuggestionCount, 0);
}
