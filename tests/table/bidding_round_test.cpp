// The bidding round run by the table window: the pacing, the forced bid of a
// dealer nobody outbid, the highest bid with its tie rule and record, and the
// human's bid through the panel.
#include "tests/table/bidding_table.h"

#include "table/bidpanel.h"

namespace {

constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kBlack = 0x000000;

QStringList highestBidRecord(const QString& bidder, const QString& bid, const QString& dealer) {
    return {QString(60, u'*'), QStringLiteral("<BJUDIT_HOGST>"), bidder, QStringLiteral("<BUD>"), bid,
            QStringLiteral("<PACKE>"), dealer};
}

class HighestBid : public BiddingTable {};

TEST_F(HighestBid, EqualBidGoesToTheLaterSeatAndTheRecordIsWritten) {
    const struct {
        const char* name;
        int dealer;
        std::array<std::int16_t, 4> bids;  // by seat
        std::int16_t highestBefore;
        int bidder;
        std::int16_t highest;
    } cases[] = {
        {"14 by West, then 14 by East", 0, {0, 14, 0, 14}, 14, 3, 14},
        {"14 by South, then 14 by the dealer West", 1, {14, 14, 0, 9}, 14, 1, 14},
        {"14 by East first, then 14 by South", 2, {14, 0, 0, 14}, 14, 0, 14},
        {"a lone 10 of the first bidder", 2, {0, 0, 0, 10}, 10, 3, 10},
        {"everybody passed: the dealer plays 6", 3, {0, 0, 0, 0}, 0, 3, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Main& m = *table;
        m.attSaka = c.dealer;
        m.harPacko = c.dealer;
        m.attBjuda = c.dealer;  // the round is over: the dealer bid last
        for (int s = 0; s < 4; ++s) m.Hand[s]->PutBud(c.bids[s]);
        // Before trick play has ever begun each bid is still shown at its
        // own seat, whoever's turn it is.
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(m.LabelBud[s]->text().trimmed(),
                      c.bids[s] > 0 ? QString::number(c.bids[s]) : QStringLiteral("Pass"))
                << s;
        for (int s = 0; s < 4; ++s) m.LabelBud[s]->setText(QStringLiteral("x"));
        m.gbHogstaBudet = c.highestBefore;
        log.clear();

        m.HittaHogBud();

        EXPECT_EQ(m.gbBjuditHogst, c.bidder);
        EXPECT_EQ(m.gbHogstaBudet, c.highest);
        EXPECT_EQ(m.Hand[c.bidder]->GeBud(), c.highest);
        const int at = logIndex(QStringLiteral("<BJUDIT_HOGST>")) - 1;
        ASSERT_GE(at, 0);
        static const char* const codes[4] = {"SYD", "VAST", "NORD", "OST"};
        EXPECT_EQ(log.mid(at), highestBidRecord(QLatin1String(codes[c.bidder]), QString::number(c.highest),
                                                QLatin1String(codes[c.dealer])));
        for (int s = 0; s < 4; ++s) {
            if (s == c.bidder) {
                EXPECT_FALSE(m.LabelBud[s]->text().isEmpty()) << "the highest bidder's bid stays shown";
            } else {
                EXPECT_TRUE(m.LabelBud[s]->text().isEmpty()) << s;
            }
        }
    }
}

class Round : public BiddingTable {};

TEST_F(Round, HumanDealerPressesAndTheHighestBidFollowsTwoTicksLater) {
    seatBids(1, QStringLiteral("8"));
    ASSERT_TRUE(advanceUntil([&] { return panelOpen(); }));
    EXPECT_EQ(table->gbHogstaBudet, 8);
    EXPECT_TRUE(table->PBBid[5]->isHidden()) << "the dealer may go one above the highest bid only";
    table->bidButton(4)->click();
    const qint64 releasedAt = now();
    EXPECT_EQ(table->Hand[0]->GeBud(), 9);
    ASSERT_TRUE(advanceUntil([&] { return logIndex(QStringLiteral("<BJUDIT_HOGST>")) >= 0; }));
    EXPECT_EQ(now() - releasedAt, 600);
    EXPECT_EQ(log.mid(logIndex(QStringLiteral("<BJUDIT_HOGST>")) - 1, 7), highestBidRecord("SYD", "9", "SYD"));
}

TEST_F(Round, HumanDealerNobodyOutbidIsGivenSixWithoutAPress) {
    // First deal: South deals, West bids first; each seat is asked one paced
    // tick after the one before.
    ASSERT_TRUE(advanceUntil([&] { return table->Hand[0]->GeBud() >= 0; }));
    const auto asked = seatsAsked();
    ASSERT_EQ(asked.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(asked[i].first, (i + 1) % 4) << "West, North, East, then the dealer";
    for (size_t i = 1; i < asked.size(); ++i) {
        EXPECT_GE(asked[i].second - asked[i - 1].second, 1200);
        EXPECT_LE(asked[i].second - asked[i - 1].second, 1499);
    }

    // The dealer's turn came with the forced-bid signal: the bid is 6 at
    // once, no panel left open, and the round moves on.
    const qint64 humanBidAt = now();
    EXPECT_EQ(table->Hand[0]->GeBud(), 6);
    EXPECT_EQ(table->gbHogstaBudet, 6);
    EXPECT_FALSE(panelOpen());
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(table->PBBid[i]->isHidden()) << i;
        EXPECT_TRUE(table->PBBid[i]->Tag.isEmpty()) << i;
        EXPECT_TRUE(table->PBBidDN[i]->isHidden()) << i;
    }
    EXPECT_EQ(table->LabelBud[0]->text().trimmed(), QStringLiteral("6"));
    EXPECT_EQ(seatLabelColour(0), kBlack);
    EXPECT_EQ(table->myGameStatus, StatusHighestBid);

    ASSERT_TRUE(advanceUntil([&] { return logIndex(QStringLiteral("<BJUDIT_HOGST>")) >= 0; }));
    EXPECT_EQ(now() - humanBidAt, 300) << "the forced bid is made inside a tick, as a computer dealer's";
    const int at = logIndex(QStringLiteral("<BJUDIT_HOGST>")) - 1;
    EXPECT_EQ(log.mid(at, 7), highestBidRecord("SYD", "6", "SYD"));
    EXPECT_EQ(table->gbBjuditHogst, 0);

    // The trump choice is the human's: name label yellow, suit buttons up.
    EXPECT_TRUE(suitButtonsShown());
    EXPECT_EQ(seatLabelColour(0), kYellow);
    EXPECT_EQ(table->myGameStatus, StatusTrumpChoice);
    EXPECT_TRUE(table->Timer1.Tag.isEmpty()) << "the game waits for the suit button only";
}

TEST_F(Round, HumanBidsOnThePanelAndHoldsTheContract) {
    // East deals: South bids first, with nobody having bid.
    seatBids(3, QStringLiteral("9"));  // refused by the rules: not above the 9
    table->attSaka = 3;
    table->myGameStatus = StatusNewDeal;
    table->Run();
    ASSERT_TRUE(advanceUntil([&] { return panelOpen(); }));
    EXPECT_EQ(table->attBjuda, 0);
    EXPECT_EQ(seatLabelColour(0), kYellow);
    EXPECT_TRUE(table->Timer1.Tag.isEmpty());
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(table->PBBid[i]->isHidden()) << "all ten open, button " << i;
        EXPECT_TRUE(BidPanel::isOpen(i, table->gbHogstaBudet)) << i;
    }
    // Ticks change nothing while the panel waits.
    platform::VirtualClock::instance().advance(10000);
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(table->attBjuda, 0);

    PictureButton* nine = table->bidButton(4);
    nine->press();
    EXPECT_TRUE(table->PBBid[4]->isHidden());
    EXPECT_FALSE(table->PBBidDN[4]->isHidden());
    const qint64 releasedAt = now();
    nine->release();

    EXPECT_EQ(table->Hand[0]->GeBud(), 9);
    EXPECT_EQ(table->gbHogstaBudet, 9);
    EXPECT_GE(logIndex(QStringLiteral("HUMAN Bids: 9")), 0);
    EXPECT_EQ(table->LabelBud[0]->text().trimmed(), QStringLiteral("9"));
    EXPECT_EQ(seatLabelColour(0), kBlack);
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(table->Timer1.Tag, QStringLiteral("Bjudnext"));

    // West is asked a full interval after the release, then North and East;
    // East's 9 is no raise, so South holds the contract.
    ASSERT_TRUE(advanceUntil([&] { return table->attBjuda == 1; }));
    EXPECT_GE(now() - releasedAt, 1000);
    ASSERT_TRUE(advanceUntil([&] { return suitButtonsShown(); }));
    EXPECT_EQ(table->gbBjuditHogst, 0);
    EXPECT_EQ(table->gbHogstaBudet, 9);
    EXPECT_EQ(table->Hand[3]->GeBud(), 0);
    const int at = logIndex(QStringLiteral("<BJUDIT_HOGST>")) - 1;
    ASSERT_GE(at, 0);
    EXPECT_EQ(log.mid(at, 7), highestBidRecord("SYD", "9", "OST"));
    EXPECT_EQ(table->LabelBud[0]->text().trimmed(), QStringLiteral("9"));
    for (int s = 1; s < 4; ++s) EXPECT_TRUE(table->LabelBud[s]->text().isEmpty()) << s;
}

TEST_F(Round, ComputerDealerNobodyOutbidBidsSix) {
    // West deals; South passes on the panel, then North and East pass: the
    // dealer gets the forced-bid signal and bids 6.
    table->attSaka = 1;
    table->myGameStatus = StatusNewDeal;
    table->Run();
    ASSERT_TRUE(advanceUntil([&] { return panelOpen(); }));
    EXPECT_EQ(table->attBjuda, 0);
    table->bidButton(0)->click();
    EXPECT_EQ(table->Hand[0]->GeBud(), 0);
    EXPECT_EQ(table->gbHogstaBudet, 0) << "a pass leaves the highest bid alone";
    EXPECT_GE(logIndex(QStringLiteral("HUMAN Bids: PASS")), 0);

    ASSERT_TRUE(advanceUntil([&] { return table->myGameStatus >= StatusDiscard; }));
    EXPECT_GE(logIndex(QStringLiteral("Pakkobud")), 0);
    EXPECT_EQ(table->Hand[1]->GeBud(), 6);
    EXPECT_EQ(table->gbBjuditHogst, 1);
    const int at = logIndex(QStringLiteral("<BJUDIT_HOGST>")) - 1;
    ASSERT_GE(at, 0);
    EXPECT_EQ(log.mid(at, 7), highestBidRecord("VAST", "6", "VAST"));
    EXPECT_FALSE(suitButtonsShown()) << "a computer seat names trump without the buttons";
}

}  // namespace
