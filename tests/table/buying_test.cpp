// The discard round and the buying round on a real table window: what each
// seat keeps, gives up and buys, the trump counts the computer players are
// told, and the buy records of the game log.
#include "tests/table/staged_table.h"

#include "table/main.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <string>

using namespace stagedtable;

namespace {

class Buying : public TableFixture {
protected:
    void discardAndBuy() {
        t.SlangRunda();
        t.KopRunda();
    }
    // The lines of the buy record that starts with tag, up to its "<END>"
    // and the empty line after it, joined by "|"; empty when there is no
    // such record.
    std::string record(const QString& tag) const { return recordLines(tag).join(QLatin1Char('|')).toStdString(); }
    QStringList recordLines(const QString& tag) const {
        const QStringList log = newLog();
        const qsizetype from = log.indexOf(tag);
        if (from < 0) return {};
        const qsizetype end = log.indexOf(QStringLiteral("<END>"), from);
        if (end < 0 || end + 1 >= log.size()) return log.mid(from);
        return log.mid(from, end - from + 2);
    }
};

// A buy record: the tag, the trump lines, "<END>" and an empty line.
std::string rec(const char* tag, std::initializer_list<const char*> lines = {}) {
    QStringList out{QString::fromLatin1(tag)};
    for (const char* l : lines) out << QString::fromLatin1(l);
    out << QStringLiteral("<END>") << QString();
    return out.join(QLatin1Char('|')).toStdString();
}

}  // namespace

TEST_F(Buying, ANonDealerWithSixTrumpsBuysNothingAndOneWithMoreGivesUpTheWeakestFirst) {
    struct Case {
        const char* what;
        std::vector<int> trumps;      // VAST's trumps (hearts), the rest of its nine are plain
        std::vector<int> givenUp;     // in the order they reach the killed pile
        std::string record;           // VAST's buy record
    };
    const Case cases[] = {
        {"six trumps",
         {hearts(A), hearts(F3), hearts(F4), hearts(K), hearts(Q), hearts(F9)},
         {},
         ""},
        {"seven trumps: the king goes",
         {hearts(A), hearts(F2), hearts(F10), hearts(J), hearts(F5), diamonds(F5), hearts(K)},
         {hearts(K)},
         rec("<VAST_KOPER>")},
        {"nine trumps: the 3, then the 4, then the 6",
         {hearts(A), hearts(F2), hearts(F3), hearts(F4), hearts(F6), hearts(F7), hearts(F8), hearts(F9), hearts(Q)},
         {hearts(F3), hearts(F4), hearts(F6)},
         rec("<VAST_KOPER>")},
        {"eight trumps: the queen goes before the king",
         {hearts(A), hearts(F2), hearts(F10), hearts(J), hearts(F5), diamonds(F5), hearts(K), hearts(Q)},
         {hearts(Q), hearts(K)},
         rec("<VAST_KOPER>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layout l;
        l.hands[1] = c.trumps;
        stage(0, kHearts, l);
        const int n = static_cast<int>(c.trumps.size());
        discardAndBuy();

        EXPECT_EQ(record(QStringLiteral("<VAST_KOPER>")), c.record);
        EXPECT_EQ(nrs(t.KortKilled), c.givenUp);
        EXPECT_EQ(t.Hand[1]->AntalKort(), 6);
        EXPECT_EQ(t.playState.CardsBeforeBuying[1], n);
        EXPECT_EQ(t.playState.TrumpsKnown[1], n);
        EXPECT_EQ(t.playState.TrumpsMine[1], n);
        for (int nr : c.givenUp) {
            EXPECT_FALSE(t.Hand[1]->colHand.contains(QString::number(nr)));
            EXPECT_TRUE(PlayState::isTrue(t.playState.TrumpPlayed[t.Packe.card(nr)->Rang]));
        }
        // The plain cards VAST laid away stay on its table area until play.
        EXPECT_EQ(t.Bord[1]->AntalKort(), 9 - n);
        if (c.givenUp.empty()) {
            EXPECT_TRUE(t.LblKilledCards->isHidden());
        } else {
            EXPECT_EQ(t.LblKilledCards->text(), QStringLiteral("Alice has more than 6 cards\n"));
            EXPECT_FALSE(t.LblKilledCards->isHidden());
            EXPECT_EQ(t.LblNotInPlay->text(), QStringLiteral("CARDS NOT IN PLAY"));
            EXPECT_FALSE(t.LblNotInPlay->isHidden());
        }
    }
}

TEST_F(Buying, ThreeNonDealersWithoutTrumpsEmptyTheDeckBeforeTheDealer) {
    // Nobody is dealt a trump; the deck's top holds the fives and the ace.
    Layout l;
    l.deckTop = {hearts(F5), clubs(K), diamonds(F5), hearts(A), clubs(Q), hearts(F2)};
    stage(0, kHearts, l);
    discardAndBuy();

    EXPECT_EQ(t.Hand[1]->AntalKort(), 6);
    EXPECT_EQ(t.Hand[2]->AntalKort(), 6);
    EXPECT_EQ(t.Hand[3]->AntalKort(), 4);  // 16 cards were left after the deal
    EXPECT_EQ(t.Packe.KortIPacken(), 0);
    // The buy record names the trumps bought, in the order drawn; the dealer,
    // finding the deck empty, writes none.
    EXPECT_EQ(record(QStringLiteral("<VAST_KOPER>")), rec("<VAST_KOPER>", {"V", "v", "A", "2"}));
    EXPECT_FALSE(record(QStringLiteral("<NORD_KOPER>")).empty());
    EXPECT_FALSE(record(QStringLiteral("<OST_KOPER>")).empty());
    EXPECT_TRUE(record(QStringLiteral("<SYD_KOPER>")).empty());
    // The records follow the buying order, left of the dealer first.
    const QStringList log = newLog();
    EXPECT_LT(log.indexOf(QStringLiteral("<VAST_KOPER>")), log.indexOf(QStringLiteral("<NORD_KOPER>")));
    EXPECT_LT(log.indexOf(QStringLiteral("<NORD_KOPER>")), log.indexOf(QStringLiteral("<OST_KOPER>")));
    // Every bought card of a computer non-dealer is marked, trump or not.
    for (int s = 1; s <= 3; ++s)
        for (const Kort* c : t.Hand[s]->colHand) EXPECT_TRUE(c->Kop) << s << " " << c->Nr;
}

TEST_F(Buying, TheFivesAreLoggedByTheirRoleInEachTrumpSuit) {
    struct Case {
        std::int32_t farg;
        int trumpFive;
        int otherFive;
    };
    const Case cases[] = {{kHearts, hearts(F5), diamonds(F5)}, {kDiamonds, diamonds(F5), hearts(F5)},
                          {kClubs, clubs(F5), spades(F5)}, {kSpades, spades(F5), clubs(F5)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.farg);
        Layout l;
        // OST (left of NORD, the dealer) buys first: six plain cards dealt,
        // the other five, a plain card and the five of trumps on top.
        l.deckTop = {c.otherFive, (c.farg == kClubs || c.farg == kSpades) ? hearts(K) : clubs(K), c.trumpFive};
        stage(2, c.farg, l);
        discardAndBuy();
        const QStringList r = recordLines(QStringLiteral("<OST_KOPER>"));
        ASSERT_GE(r.size(), 3);
        EXPECT_EQ(r[1], QStringLiteral("v"));
        EXPECT_EQ(r[2], QStringLiteral("V"));
    }
}

TEST_F(Buying, ADealerLeftWithThreeTrumpsKeepsThemAndTheLaidAwayCardsThatSortHighest) {
    // NORD deals. OST, SYD and VAST hold 4, 4 and 3 trumps and buy 2, 2 and
    // 3 plain cards; the dealer holds 2 trumps and finds one more in the 9
    // cards left.
    Layout l;
    l.hands[3] = {hearts(A), hearts(F2), hearts(F3), hearts(F4)};
    l.hands[0] = {hearts(F6), hearts(F7), hearts(F8), hearts(F9)};
    l.hands[1] = {hearts(F10), hearts(J), hearts(Q)};
    l.hands[2] = {hearts(K), hearts(F5)};
    l.deckTop = {clubs(F2), clubs(F3), clubs(F4), clubs(F6), clubs(F7), clubs(F8), clubs(F9), diamonds(F5)};
    stage(2, kHearts, l);
    std::vector<Kort*> dealtPlain;
    for (Kort* c : t.Hand[2]->colHand)
        if (!c->isTrump(kHearts)) dealtPlain.push_back(c);
    discardAndBuy();

    KortHand* dealer = t.Hand[2];
    // The dealer's record: its tag, the one trump it drew, the end.
    EXPECT_EQ(record(QStringLiteral("<NORD_KOPER>")), rec("<NORD_KOPER>", {"v"}));
    EXPECT_EQ(t.Packe.KortIPacken(), 0);
    ASSERT_EQ(dealer->AntalKort(), 6);
    EXPECT_EQ(dealer->AntalKortIFarg(kHearts), 3);
    // Back in the hand: the three laid-away cards with the highest display
    // keys; the rest lie on the dealer's table area.
    std::vector<const Kort*> laidAway;
    for (const Kort* c : t.Bord[2]->colHand) laidAway.push_back(c);
    std::vector<const Kort*> keptPlain;
    for (const Kort* c : dealer->colHand)
        if (!c->isTrump(kHearts)) keptPlain.push_back(c);
    ASSERT_EQ(keptPlain.size(), 3u);
    for (const Kort* kept : keptPlain)
        for (const Kort* away : laidAway) EXPECT_GT(kept->Sortering, away->Sortering);
    EXPECT_EQ(laidAway.size() + keptPlain.size(), 15u);
    // The hand is in display order.
    for (int i = 1; i < dealer->AntalKort(); ++i)
        EXPECT_GT(dealer->colHand.item(i)->Sortering, dealer->colHand.item(i + 1)->Sortering);

    EXPECT_EQ(t.playState.CardsBeforeBuying[2], -1);
    EXPECT_EQ(t.playState.TrumpsKnown[2], 0);
    EXPECT_EQ(t.playState.TrumpsMine[2], 0);
    // The non-dealers' counts are those shown before buying.
    EXPECT_EQ(t.playState.CardsBeforeBuying[3], 4);
    EXPECT_EQ(t.playState.CardsBeforeBuying[0], 4);
    EXPECT_EQ(t.playState.CardsBeforeBuying[1], 3);
    // A computer dealer's cards from the deck are not marked.
    for (const Kort* c : dealer->colHand) EXPECT_FALSE(c->Kop) << c->Nr;
    for (const Kort* c : t.Bord[2]->colHand) EXPECT_FALSE(c->Kop) << c->Nr;
    // The human non-dealer's bought cards are.
    int marked = 0;
    for (const Kort* c : t.Hand[0]->colHand) marked += c->Kop ? 1 : 0;
    EXPECT_EQ(marked, 2);
}

TEST_F(Buying, AHumanDealerWithEightTrumpsGivesUpTwoAndItsCardsFromTheDeckAreMarked) {
    // SYD deals with five trumps; each non-dealer holds two and buys four
    // plain cards; the last four cards of the deck bring three more trumps.
    Layout l;
    l.hands[0] = {hearts(A), hearts(F2), hearts(F3), hearts(F10), hearts(F5)};
    l.hands[1] = {hearts(J), hearts(K)};
    l.hands[2] = {hearts(Q), hearts(F9)};
    l.hands[3] = {hearts(F8), diamonds(F5)};
    l.deckTop = {clubs(F2), clubs(F3), clubs(F4), clubs(F6), clubs(F7), clubs(F8), clubs(F9), clubs(F10),
                 clubs(J), clubs(Q), clubs(K), clubs(A), hearts(F4), spades(F2), hearts(F6), hearts(F7)};
    stage(0, kHearts, l);
    discardAndBuy();

    KortHand* dealer = t.Hand[0];
    EXPECT_EQ(record(QStringLiteral("<SYD_KOPER>")), rec("<SYD_KOPER>", {"4", "6", "7"}));
    EXPECT_EQ(t.playState.CardsBeforeBuying[0], 8);
    EXPECT_EQ(t.playState.TrumpsMine[0], 8);
    EXPECT_EQ(t.playState.TrumpsKnown[0], 8);
    // The 3 and the 4 are the weakest of the eight.
    EXPECT_EQ(nrs(t.KortKilled), (std::vector<int>{hearts(F3), hearts(F4)}));
    EXPECT_EQ(dealer->AntalKort(), 6);
    EXPECT_EQ(dealer->AntalKortIFarg(kHearts), 6);
    EXPECT_EQ(t.LblKilledCards->text(), QStringLiteral("Victor has more than 6 cards\n"));
    // The human dealer's cards from the deck are marked, the dealt ones not.
    for (const Kort* c : dealer->colHand) {
        const bool fromDeck = c->Nr == hearts(F6) || c->Nr == hearts(F7);
        EXPECT_EQ(c->Kop, fromDeck) << c->Nr;
    }
    EXPECT_TRUE(t.Bord[0]->colHand.contains(QString::number(spades(F2))));
}

TEST_F(Buying, TheClickAfterTheDiscardRunsTheBuyingRound) {
    Layout l;
    l.hands[1] = {hearts(A), hearts(F2), hearts(F3), hearts(F4), hearts(F6), hearts(F7), hearts(F8)};
    stage(0, kHearts, l);
    t.Timer1.Tag = QStringLiteral("FARGVALD");
    ASSERT_TRUE(d.stepUntilTick(t.Timer1));
    // The discard round ran: the non-dealers hold only trumps.
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("WAIT_KOR"));
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(t.Hand[s]->AntalKort(), t.Hand[s]->AntalKortIFarg(kHearts)) << s;
    EXPECT_EQ(t.Hand[0]->AntalKort(), 9);
    EXPECT_EQ(t.Bord[1]->AntalKort(), 2);

    d.clickToContinue();
    EXPECT_EQ(t.myGameStatus, StatusPlayStart);
    EXPECT_EQ(t.Timer1.Tag, QStringLiteral("OK"));
    for (int s = 0; s < 4; ++s) EXPECT_LE(t.Hand[s]->AntalKort(), 6) << s;
    EXPECT_EQ(nrs(t.KortKilled), std::vector<int>{hearts(F3)});
}

TEST_F(Buying, AHumanNonDealersBoughtCardsGoIntoTheHandInDisplayOrder) {
    // VAST deals; NORD and OST hold six trumps each and buy nothing; the
    // human keeps its two trumps and draws four plain cards, lowest display
    // key first, so that appending them would leave the hand out of order.
    Layout l;
    l.hands[2] = {hearts(A), hearts(K), hearts(Q), hearts(J), hearts(F10), hearts(F5)};
    l.hands[3] = {hearts(F2), hearts(F3), hearts(F4), hearts(F7), hearts(F8), diamonds(F5)};
    l.hands[0] = {hearts(F6), hearts(F9)};
    l.deckTop = {diamonds(K), diamonds(F7), spades(F2), clubs(F3)};
    stage(1, kHearts, l);
    discardAndBuy();

    EXPECT_EQ(nrs(t.Hand[0]), (std::vector<int>{clubs(F3), spades(F2), hearts(F9), hearts(F6), diamonds(F7),
                                                diamonds(K)}));
    for (const Kort* c : t.Hand[0]->colHand) EXPECT_EQ(c->Kop, !c->isTrump(kHearts)) << c->Nr;
}
