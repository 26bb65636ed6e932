// What a player sees go wrong at the next deal if a deal leaves something
// behind: after a replay and Continue, after a scored deal and a click.
#include "tests/table/staged_table.h"

#include "table/main.h"
#include "table/tableimage.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <vector>

using namespace stagedtable;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class NextDeal : public TableFixture {
protected:
    // Where the table areas lie while a deal is dealt, as the table starts.
    std::vector<QRect> dealingLayout() const {
        std::vector<QRect> out;
        for (const KortHand* b : t.Bord) out.push_back(b->geometry());
        return out;
    }
    std::vector<QRect> atStart = dealingLayout();

    // The last "CardsRemaining" the play engine logged for its decision.
    QString lastCardsRemaining() const {
        const QStringList& log = d.logLines();
        for (qsizetype i = log.size() - 1; i >= 0; --i)
            if (log[i].startsWith(QLatin1String("CardsRemaining , "))) return log[i].mid(17);
        return {};
    }
    static bool shown(const QWidget* w) { return !w->isHidden(); }
};

}  // namespace

TEST_F(NextDeal, AfterAReplayOfADealWithSurplusTrumpsAndContinueTheTableIsSetForDealing) {
    // VAST deals; OST is dealt eight trumps and gives up the 3 and the 4;
    // the human holds the contract and leads.
    Layout l;
    l.hands[0] = {hearts(A), hearts(K)};
    l.hands[1] = {hearts(Q)};
    l.hands[2] = {hearts(J)};
    l.hands[3] = {hearts(F2), hearts(F3), hearts(F4), hearts(F6), hearts(F7), hearts(F8), hearts(F9), hearts(F10)};
    stage(1, kHearts, l);
    t.gbBjuditHogst = 0;
    t.gbHogstaBudet = 7;
    t.Timer1.Tag = QStringLiteral("FARGVALD");
    ASSERT_TRUE(d.runUntil([&] { return t.Timer1.Tag == QLatin1String("STOP_RUNDA"); }, 300000));
    ASSERT_EQ(nrs(t.KortKilled), (std::vector<int>{hearts(F3), hearts(F4)}));
    const std::int16_t three = t.Packe.card(hearts(F3))->Rang;
    const std::int16_t four = t.Packe.card(hearts(F4))->Rang;

    t.ImgReplayUp_MouseDown();
    t.ImgReplayUp_Mouseup();
    // The surplus trumps count as played again, the others not: the engine,
    // deciding the human's lead, sees 12 of the 14 trumps still out.
    ASSERT_EQ(d.currentWait(), driver::Wait::HumanCard);
    for (std::int16_t r = 1; r < PlayState::kRanks; ++r)
        EXPECT_EQ(PlayState::isTrue(t.playState.TrumpPlayed[r]), r == three || r == four) << r;
    EXPECT_EQ(lastCardsRemaining(), QStringLiteral("12"));
    ASSERT_TRUE(d.runUntil([&] { return t.Timer1.Tag == QLatin1String("STOP_RUNDA"); }, 300000));
    for (int s = 1; s < 4; ++s) ASSERT_EQ(int{t.Hand[s]->VisaHanden}, 0) << s;

    t.ImgcontUp_MouseDown();
    t.ImgContUp_Mouseup();
    ASSERT_EQ(t.myGameStatus, StatusBidding);
    for (int s = 1; s < 4; ++s) EXPECT_EQ(int{t.Hand[s]->VisaHanden}, 1) << s;  // face down again
    EXPECT_EQ(int{t.Hand[0]->VisaHanden}, 0);
    EXPECT_EQ(t.KortKilled->AntalKort(), 0);
    EXPECT_FALSE(shown(t.LblKilledCards) || shown(t.LblNotInPlay));
    EXPECT_TRUE(t.LblKilledCards->text().isEmpty());
    for (int s = 0; s < 4; ++s) EXPECT_EQ(t.Bord[s]->CardsToShow(), 9) << s;
    EXPECT_EQ(dealingLayout(), atStart);
    // And they stay so while the new deal is dealt.
    ASSERT_TRUE(d.runUntil([&] { return t.Timer2.Tag.isEmpty(); }, 60000));
    for (int s = 1; s < 4; ++s) EXPECT_EQ(int{t.Hand[s]->VisaHanden}, 1) << s;
}

TEST_F(NextDeal, ThePreviousDealsChosenTrumpPictureIsHiddenWhenTheNextDealStarts) {
    const std::array<TableImage*, 4> chosen{t.ImgKlChosen, t.ImgRuChosen, t.ImgHjChosen, t.ImgSpChosen};
    ASSERT_TRUE(d.runUntil([&] { return t.Timer1.Tag == QLatin1String("STOP_RUNDA"); }, 600000));
    int shownNow = 0;
    for (const TableImage* img : chosen) shownNow += shown(img) ? 1 : 0;
    ASSERT_EQ(shownNow, 1);

    d.clickToContinue();
    ASSERT_EQ(t.myGameStatus, StatusBidding);
    for (const TableImage* img : chosen) EXPECT_FALSE(shown(img)) << img->objectName().toStdString();
}
