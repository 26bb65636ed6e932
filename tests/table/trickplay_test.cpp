// Trick play on the real table window under virtual time: positions are set
// up directly (chosen cards in the hands, trump, leader) and play runs tick by
// tick. The computer seats play with a rules file that decides nothing, so
// each plays the first trump of its hand in the order the test dealt it.
#include "tools/driver/tabledriver.h"
#include "tests/support/testenv.h"

#include "platform/random.h"
#include "platform/vbtimer.h"
#include "players/suggestion.h"
#include "table/paintedbox.h"
#include "table/tableimage.h"

#include <QFile>
#include <QLabel>
#include <QPalette>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

constexpr std::int32_t kHearts = 4;
// Card numbers: face index * 4 + suit index (clubs 0, hearts 2).
constexpr int kAceHearts = 2;
constexpr int kTwoHearts = 6;
constexpr int kThreeHearts = 10;
constexpr int kFiveHearts = 18;
constexpr int kTenHearts = 38;
constexpr int kKingHearts = 50;
constexpr int kQueenClubs = 44;
constexpr int kKingClubs = 48;

constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kBlack = 0x000000;

class TrickPlay : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Random::instance().seedFixed(20240611u);
        QFile rules(d.workDir() + QStringLiteral("/norules.txt"));
        ASSERT_TRUE(rules.open(QIODevice::WriteOnly));
        rules.write("Version,test-1\nRULE,d0,=,1,EXECUTES,END\nSTOP\n");
        rules.close();
        for (KortHand* h : t.Hand) h->myPlayAI = QStringLiteral("norules.txt");
        // The deal the start-up began is set aside; the tests deal their own.
        t.Timer1.Tag.clear();
        t.Timer2.Tag.clear();
        t.TomAllaHander();
        t.TomAllaBord();
        t.playState.ResetTrumpPlayed();
    }

    void deal(int seat, std::initializer_list<int> nrs) {
        for (int nr : nrs) {
            Kort* k = t.Packe.card(nr);
            t.Hand[seat]->AddACardOSort(k, false);
        }
    }

    // Trick play begins with hearts trump and the leader as highest bidder.
    void start(int leader) {
        t.gbFarg = kHearts;
        t.gbBjuditHogst = leader;
        t.gbHogstaBudet = 8;
        t.myGameStatus = StatusPlayStart;
        t.PlayInit();
    }

    // The next tick of Timer1 (other timers tick on the way); its time.
    qint64 tick() {
        EXPECT_TRUE(d.stepUntilTick(t.Timer1));
        return d.now();
    }

    QRgb labelColour(int seat) const {
        return t.Label[seat]->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF;
    }

    int cardsLogged() const { return static_cast<int>(d.logLines().filter(QStringLiteral(" plays: ")).size()); }

    PlayState& ps() { return t.playState; }

    // VAST leads the ace and then the two; NORD and SYD hold no trump; OST
    // answers with the five and then the three.
    void dealA() {
        deal(1, {kAceHearts, kTwoHearts});
        deal(2, {kKingClubs});
        deal(3, {kFiveHearts, kThreeHearts});
        deal(0, {kQueenClubs});
    }

    // VAST leads the two, NORD adds the five, OST holds no trump, SYD (the
    // human) holds the ten and the three.
    void dealB() {
        deal(1, {kTwoHearts});
        deal(2, {kFiveHearts});
        deal(3, {kKingClubs});
        deal(0, {kTenHearts, kThreeHearts, kQueenClubs});
    }

    // Runs deal B up to the human's first wait (OST's fold tick).
    void runBToTheHumansTurn() {
        dealB();
        start(1);
        tick();  // VAST's two
        tick();  // NORD's five
        tick();  // OST folds; the turn reaches SYD inside the same tick
    }

    driver::TableDriver d{testenv::dataDir()};
    Main& t = d.table();
};

}  // namespace

TEST_F(TrickPlay, TheHighestBidderLeadsTheFirstTrick) {
    t.attSaka = 0;  // the seat left of the dealer would be VAST
    deal(1, {kKingHearts});
    deal(2, {kAceHearts});
    deal(3, {kThreeHearts});
    deal(0, {kQueenClubs});
    const qint64 t0 = d.now();
    start(2);

    EXPECT_EQ(ps().SeatToMove, 2);
    EXPECT_EQ(ps().TrickLeader, 2);
    EXPECT_EQ(ps().RoundNo, 1);
    EXPECT_EQ(ps().PointsLeftAll, 14);
    EXPECT_EQ(ps().PointsLeft, 12);
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("Play"));
    EXPECT_EQ(labelColour(2), kYellow);
    // All 14 points out in the first trick: 1300 to 1699 ms.
    EXPECT_GE(t.Timer1.interval(), 1300);
    EXPECT_LE(t.Timer1.interval(), 1699);
    EXPECT_EQ(cardsLogged(), 0);

    const int pause = t.Timer1.interval();
    EXPECT_EQ(tick() - t0, pause);
    EXPECT_EQ(d.timeOfLog(QStringLiteral("NORD plays: A")), t0 + pause);
    const QStringList plays = d.logLines().filter(QStringLiteral(" plays: "));
    ASSERT_FALSE(plays.isEmpty());
    EXPECT_EQ(plays.first(), QStringLiteral("NORD plays: A"));
    EXPECT_EQ(labelColour(2), kBlack);
}

TEST_F(TrickPlay, AComputerCardWaitsThePauseOfItsTrickAndThePointsOut) {
    struct Case {
        std::int16_t round;
        std::int16_t pointsLeftAll;
        int base;   // 1400 - 100 x round - 30 x (14 - points out)
        int width;  // 450 - 50 x round values of the random part
    };
    const Case cases[] = {
        {1, 14, 1300, 400},
        {2, 8, 1020, 350},
        {4, 5, 730, 250},
        {6, 0, 380, 150},
    };
    deal(1, {kKingHearts});
    start(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        ps().RoundNo = c.round;
        ps().PointsLeftAll = c.pointsLeftAll;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            platform::Random::instance().seedFixed(seed);
            const int r = platform::Random::instance().uniformInt(0, c.width - 1);
            platform::Random::instance().seedFixed(seed);
            t.Timer1.Tag.clear();
            t.Play();
            ASSERT_EQ(t.Timer1.interval(), c.base + r);
            // The countdown starts afresh: the whole pause lies ahead.
            ASSERT_EQ(t.Timer1.dueAt(), d.now() + t.Timer1.interval());
            ASSERT_EQ(t.Timer1.Tag, QStringLiteral("Play"));
        }
    }
    EXPECT_EQ(cardsLogged(), 0);
}

TEST_F(TrickPlay, ASeatWithoutTrumpsFoldsAfterOnePauseAndLaterPassesAtOnce) {
    dealA();
    start(1);
    tick();  // VAST's ace
    // NORD has no trump: one pause of 1450 - 200 x 1 ms.
    EXPECT_EQ(ps().SeatToMove, 2);
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("Play"));
    EXPECT_EQ(t.Timer1.interval(), 1250);
    EXPECT_FALSE(t.Hand[2]->Tom);
    const qint64 before = d.now();
    EXPECT_EQ(tick() - before, 1250);
    EXPECT_TRUE(t.Hand[2]->Tom);
    EXPECT_EQ(t.Hand[2]->AntalKort(), 0);
    EXPECT_EQ(ps().SeatFolded[2], PlayState::True);
    EXPECT_EQ(ps().TableCard[2], 0);
    EXPECT_EQ(ps().SeatToMove, 3);

    tick();  // OST's five
    tick();  // SYD folds: the trick is complete, VAST leads again
    ASSERT_EQ(ps().RoundNo, 2);
    ASSERT_EQ(ps().SeatToMove, 1);

    tick();  // VAST's two; NORD's turn passes inside the same tick
    EXPECT_EQ(ps().TableCard[1], 1);
    EXPECT_EQ(ps().TableCard[2], 0);
    EXPECT_EQ(ps().SeatToMove, 3);
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("Play"));
    EXPECT_EQ(d.logLines().filter(QStringLiteral(" plays: ")).last(), QStringLiteral("VAST plays: 2"));
}

TEST_F(TrickPlay, TheAceAndTheFiveInOneTrick) {
    dealA();
    start(1);
    for (int i = 0; i < 4; ++i) tick();  // ace, NORD folds, five, SYD folds

    // VAST's ace wins; the ace's point was never among the takeable points.
    EXPECT_EQ(ps().PointsLeft, 12 - 5);
    EXPECT_EQ(ps().PointsLeftAll, 14 - 6);
    EXPECT_EQ(ps().PointsTakenDe, 6);
    EXPECT_EQ(ps().PointsTakenVi, 0);
    EXPECT_EQ(ps().RoundPointsDe[1], 6);
    EXPECT_EQ(ps().RoundPointsVi[1], 0);
    EXPECT_EQ(ps().SeatToMove, 1);
    EXPECT_EQ(ps().TrickLeader, 1);
    EXPECT_EQ(ps().RoundNo, 2);
    EXPECT_EQ(ps().TableCard, (std::array<std::int16_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(ps().RoundHighestCard[1], QStringLiteral("A"));
    EXPECT_EQ(t.LblScore->text(), QStringLiteral("0 : 6"));
    EXPECT_FALSE(t.LblScore->isHidden());
    EXPECT_TRUE(d.logLines().contains(QString(60, QLatin1Char('*'))));
}

TEST_F(TrickPlay, TheTwoScoresForTheSideThatPlayedIt) {
    runBToTheHumansTurn();
    ASSERT_EQ(t.Hand[0]->HandAktivitat(), 1);
    d.clickCard(1);  // SYD's ten wins over NORD's five and VAST's two

    EXPECT_EQ(d.logLines().filter(QStringLiteral(" plays: ")),
              (QStringList{"VAST plays: 2", "NORD plays: 5", "SYD plays: 10"}));
    // Vi takes the five and the ten; De gets the point of its own two.
    EXPECT_EQ(ps().PointsTakenVi, 6);
    EXPECT_EQ(ps().PointsTakenDe, 1);
    EXPECT_EQ(ps().RoundPointsVi[1], 6);
    EXPECT_EQ(ps().RoundPointsDe[1], 1);
    EXPECT_EQ(ps().PointsLeftAll, 14 - 6 - 1);
    EXPECT_EQ(ps().PointsLeft, 12 - 6);
    EXPECT_EQ(t.LblScore->text(), QStringLiteral("6 : 1"));
    EXPECT_EQ(ps().TrickLeader, 0);
    EXPECT_EQ(ps().SeatToMove, 0);
    EXPECT_EQ(t.Hand[0]->HandAktivitat(), 1);  // SYD leads again and waits
}

TEST_F(TrickPlay, HighestUnplayedFollowsTheTricksDownToZero) {
    // Every other trump rank lies in the killed pile.
    for (std::int16_t r : {3, 4, 6, 7, 8, 9, 10, 11, 12, 13}) ps().TrumpPlayed[r] = PlayState::True;
    dealA();
    start(1);
    EXPECT_EQ(ps().HighestUnplayed, 14);
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_EQ(ps().HighestUnplayed, 2);  // only the two and the three are out
    tick();  // VAST's two
    tick();  // OST's three, SYD passes: the trick is complete
    ASSERT_EQ(ps().RoundNo, 3);
    EXPECT_EQ(ps().HighestUnplayed, 0);
    // OST's three beat the two; De also gets the two's point.
    EXPECT_EQ(ps().TrickLeader, 3);
    EXPECT_EQ(ps().PointsTakenDe, 7);
    EXPECT_EQ(ps().RoundPointsDe[2], 1);
}

TEST_F(TrickPlay, TheClosingTrickOfFourFoldsEndsCardPlayUnscored) {
    dealA();
    start(1);
    for (int i = 0; i < 6; ++i) tick();  // two tricks of cards
    ASSERT_EQ(ps().RoundNo, 3);
    ASSERT_EQ(ps().TrickLeader, 3);
    ps().RoundPointsVi[3] = 77;  // a mark: the closing trick must not write here
    ps().RoundPointsDe[3] = 77;

    // OST and VAST have played out: each folds after one pause of
    // 1450 - 200 x 3 ms; NORD and SYD pass at once.
    EXPECT_EQ(t.Timer1.interval(), 850);
    const qint64 t0 = d.now();
    EXPECT_EQ(tick() - t0, 850);
    EXPECT_EQ(ps().SeatFolded[3], PlayState::True);
    EXPECT_EQ(ps().SeatToMove, 1);
    EXPECT_EQ(t.Timer1.interval(), 850);
    tick();

    EXPECT_EQ(ps().SeatFolded[1], PlayState::True);
    EXPECT_EQ(ps().RoundNo, 3);
    EXPECT_EQ(ps().SeatToMove, 3);
    EXPECT_EQ(ps().RoundPointsVi[3], 77);
    EXPECT_EQ(ps().RoundPointsDe[3], 77);
    EXPECT_EQ(ps().PointsTakenDe, 7);
    EXPECT_EQ(ps().RoundHighestCard[3], QString());
    // Scoring is under way (Aftermath armed inside this tick), not another turn.
    EXPECT_NE(t.Timer1.Tag, QStringLiteral("Play"));
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("A_OK1"));
    EXPECT_EQ(cardsLogged(), 4);
}

TEST_F(TrickPlay, TheSuggestionFollowsTwoTicksAfterTheTurnReachesTheHuman) {
    runBToTheHumansTurn();
    // Inside OST's fold tick the human's hand armed "Suggest" and the same
    // tick moved it on.
    EXPECT_EQ(ps().SeatToMove, 0);
    EXPECT_EQ(t.Hand[0]->HandAktivitat(), 1);
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("Suggest1"));
    EXPECT_EQ(labelColour(0), kYellow);
    const int pause = t.Timer1.interval();
    EXPECT_GE(pause, 1300 - 30 * 5);  // the five is out of play
    EXPECT_FALSE(t.Hand[0]->colHand.item(1)->Kop);

    const qint64 t0 = d.now();
    EXPECT_EQ(tick() - t0, pause);
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("SuggestOK"));
    EXPECT_FALSE(t.Hand[0]->colHand.item(1)->Kop);
    EXPECT_EQ(tick() - t0, 2 * pause);
    EXPECT_TRUE(t.Timer1.Tag.isEmpty());
    // The engine's card (the first trump) is raised, with its explanation.
    EXPECT_EQ(t.adapter.SuggestedCardIdx, 1);
    EXPECT_TRUE(t.Hand[0]->colHand.item(1)->Kop);
    EXPECT_FALSE(t.Hand[0]->colHand.item(2)->Kop);
    EXPECT_EQ(t.LblSuggest->text(), GetSuggestionText(t.gbInstallPath + QStringLiteral("Suggestion.txt"),
                                                      QStringLiteral("<INPLAY>"), t.engine.PlaySuggestText,
                                                      QStringLiteral("<ENGLISH>")));
    EXPECT_FALSE(t.LblSuggest->isHidden());
    // Nothing more happens until the user clicks.
    tick();
    EXPECT_EQ(t.Hand[0]->AntalKort(), 3);
    EXPECT_EQ(cardsLogged(), 2);
}

TEST_F(TrickPlay, ASuggestionArmedByTheHumansOwnCardFollowsThreeTicksLater) {
    runBToTheHumansTurn();
    d.clickCard(1);  // SYD wins the trick and leads again
    ASSERT_EQ(ps().SeatToMove, 0);
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("Suggest"));
    EXPECT_FALSE(t.Hand[0]->colHand.item(1)->Kop);
    tick();
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("Suggest1"));
    tick();
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("SuggestOK"));
    tick();
    EXPECT_TRUE(t.Timer1.Tag.isEmpty());
    // The three of hearts, now first in the hand.
    EXPECT_EQ(t.Hand[0]->colHand.item(1)->Nr, kThreeHearts);
    EXPECT_TRUE(t.Hand[0]->colHand.item(1)->Kop);
}

TEST_F(TrickPlay, ACardClickedBeforeTheSuggestionClearsItsPendingStages) {
    runBToTheHumansTurn();
    ASSERT_EQ(t.Timer1.Tag, QStringLiteral("Suggest1"));
    d.clickCard(2);  // the three, before the suggestion came
    EXPECT_EQ(d.logLines().filter(QStringLiteral(" plays: ")).last(), QStringLiteral("SYD plays: 3"));
    // NORD's five wins: SYD's card ended the trick, NORD leads and is paced.
    EXPECT_EQ(ps().SeatToMove, 2);
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("Play"));
    EXPECT_EQ(t.Hand[0]->HandAktivitat(), 0);
    EXPECT_TRUE(t.LblSuggest->isHidden());
}

TEST_F(TrickPlay, SwitchingSuggestionModeDuringTheHumansTurn) {
    runBToTheHumansTurn();
    tick();
    tick();  // the suggestion is shown
    ASSERT_TRUE(t.Hand[0]->colHand.item(1)->Kop);
    ASSERT_TRUE(t.bSuggest);

    t.ImgSuggestDn_MouseDown();
    EXPECT_FALSE(t.bSuggest);
    EXPECT_FALSE(t.ImgSuggestUp->isHidden());
    EXPECT_TRUE(t.ImgSuggestDn->isHidden());
    for (int i = 1; i <= t.Hand[0]->AntalKort(); ++i) EXPECT_FALSE(t.Hand[0]->colHand.item(i)->Kop);
    EXPECT_TRUE(t.LblSuggest->isHidden());

    t.LblSuggest->setText(QString());
    t.ImgSuggestUp_MouseDown();
    EXPECT_TRUE(t.bSuggest);
    EXPECT_TRUE(t.ImgSuggestUp->isHidden());
    EXPECT_FALSE(t.ImgSuggestDn->isHidden());
    EXPECT_TRUE(t.Hand[0]->colHand.item(1)->Kop);
    EXPECT_FALSE(t.LblSuggest->text().isEmpty());
    EXPECT_FALSE(t.LblSuggest->isHidden());
    // The human still plays by clicking.
    EXPECT_EQ(t.Hand[0]->HandAktivitat(), 1);
    EXPECT_EQ(t.Hand[0]->AntalKort(), 3);
}

TEST_F(TrickPlay, SuggestionModeOffMakesTheSuggestedCardWaitUnraised) {
    t.ImgSuggestDn_MouseDown();
    runBToTheHumansTurn();
    tick();
    tick();  // "SuggestOK": suggestion mode is off, nothing is shown
    EXPECT_TRUE(t.Timer1.Tag.isEmpty());
    for (int i = 1; i <= t.Hand[0]->AntalKort(); ++i) EXPECT_FALSE(t.Hand[0]->colHand.item(i)->Kop);
    EXPECT_TRUE(t.LblSuggest->text().isEmpty());
    EXPECT_EQ(t.Hand[0]->HandAktivitat(), 1);
}

TEST_F(TrickPlay, AWaitLeftOverFromBeforePlayRestartedPlaysNothingForAnotherSeat) {
    runBToTheHumansTurn();
    ASSERT_EQ(t.Hand[0]->HandAktivitat(), 1);
    // Play starts anew (as a replay does) with VAST leading; the human's
    // hand still holds its cards and its old wait.
    t.TomAllaHander();
    t.TomAllaBord();
    t.Timer1.Tag.clear();
    t.playState.ResetTrumpPlayed();
    dealB();
    start(1);
    ASSERT_EQ(ps().SeatToMove, 1);
    ASSERT_EQ(t.Hand[0]->HandAktivitat(), 1);
    const int logged = cardsLogged();

    d.clickCard(1);

    EXPECT_EQ(cardsLogged(), logged);
    EXPECT_EQ(t.Hand[0]->AntalKort(), 3);
    EXPECT_EQ(ps().TrumpsPlayedBySeat, (std::array<std::int16_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(ps().TrumpPlayed[10], PlayState::False);
    EXPECT_EQ(ps().SeatToMove, 1);
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("Play"));
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

// ---------------------------------------------------------------- bidding

class SuggestionInBidding : public ::testing::Test {
protected:
    driver::TableDriver d{testenv::dataDir()};
    Main& t = d.table();
};

TEST_F(SuggestionInBidding, SwitchingOffRepaintsTheSuggestedButtonPlainAndOnAgainRestoresIt) {
    // Deal and let the computer seats bid until the human's bid panel opens.
    ASSERT_EQ(d.runUntilWait(120000), driver::Wait::BidPanel);
    ASSERT_EQ(t.attBjuda, 0);
    const int marked = t.bidPanel()->markedButton();
    ASSERT_GE(marked, 0);
    PaintedBox* box = t.PBBid[marked];
    const QImage suggestedLook = box->image();

    t.ImgSuggestDn_MouseDown();
    EXPECT_FALSE(t.bSuggest);
    EXPECT_TRUE(t.LblSuggest->isHidden());
    for (int i = 1; i <= t.Hand[0]->AntalKort(); ++i) EXPECT_FALSE(t.Hand[0]->colHand.item(i)->Kop);
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(box->Tag, QStringLiteral("Suggest"));
    const QImage plainLook = box->image();
    EXPECT_NE(plainLook, suggestedLook);
    // The plain look is exactly the button's normal painting.
    t.bidPanel()->paint(marked, BidLook::Normal);
    EXPECT_EQ(box->image(), plainLook);

    t.ImgSuggestUp_MouseDown();
    EXPECT_TRUE(t.bSuggest);
    EXPECT_FALSE(t.LblSuggest->isHidden());
    EXPECT_EQ(box->image(), suggestedLook);
    // With a bid to suggest, the cards of its suit are raised.
    const bool bids = t.Hand[0]->GeBud() > 0;
    for (int i = 1; i <= t.Hand[0]->AntalKort(); ++i) {
        const Kort* c = t.Hand[0]->colHand.item(i);
        EXPECT_EQ(c->Kop, bids && (c->farg & t.Hand[0]->MinFarg) != 0);
    }
    EXPECT_EQ(t.myGameStatus, StatusBidding);
}

// ---------------------------------------------------------------- a whole deal

TEST(TrickPlayWholeDeal, EveryTrumpIsPlayedAndEveryPointAccountedFor) {
    for (std::uint32_t seed : {3u, 11u, 29u}) {
        SCOPED_TRACE(seed);
        platform::Random::instance().seedFixed(seed);
        driver::TableDriver d{testenv::dataDir()};
        Main& t = d.table();
        // The driver answers as a user: bids, names trump, clicks the first trump.
        ASSERT_TRUE(d.runUntil([&] { return d.currentWait() == driver::Wait::StopRunda; }, 600000));

        const PlayState& ps = t.playState;
        int played = 0;
        for (int s = 0; s < 4; ++s) {
            EXPECT_TRUE(t.Hand[s]->HandEmpty(t.gbFarg)) << s;
            EXPECT_EQ(t.Bord[s]->AntalKort(), ps.TrumpsPlayedBySeat[s]) << s;
            played += t.Bord[s]->AntalKort();
        }
        EXPECT_EQ(d.logLines().filter(QStringLiteral(" plays: ")).size(), played);
        int scored = 0;
        for (int r = 0; r < PlayState::kTricks; ++r) scored += ps.RoundPointsVi[r] + ps.RoundPointsDe[r];
        EXPECT_EQ(scored, 14 - ps.PointsLeftAll);
        EXPECT_GE(ps.PointsLeftAll, 0);
        EXPECT_LE(ps.RoundNo, 7);
        EXPECT_EQ(t.Hand[0]->HandAktivitat(), 0);
        EXPECT_TRUE(testenv::dialogs().calls.empty());
    }
}
