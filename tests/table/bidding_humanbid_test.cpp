// The human's bid panel on the table: which buttons open for a highest bid,
// which are struck, their looks, and what a press and a release do.
#include "tests/table/bidding_table.h"

#include "table/bidpanel.h"
#include "tests/table/bidding_codedstrips.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <set>

namespace {

// One opening of the panel and what it must show. Button 0 is the pass and button i from 1 to 9
// bids i + 5, so button 6 stands for 11.
struct PanelCase {
    const char* name;
    std::int16_t highest;
    bool humanDeals;
    std::int16_t suggest;
    bool suggestMode;
    int lastShown;          // buttons 0..lastShown shown
    std::set<int> struck;   // struck (and not open)
    int marked;             // button carrying the suggestion
};

// A bid is struck when it does not beat the highest one: at 9, buttons 1 to 4 (bids 6 to 9) are
// struck. Bid 14 is the exception and stays open even at 14. When the human deals, the panel ends
// one above the highest bid, so at 8 it stops at button 4, the bid of 9. The marked button is open
// in each case, which the press test relies on.
const PanelCase kCases[] = {
    {"nobody bid yet, not dealing", 0, false, 0, true, 9, {}, 0},
    {"highest 9, not dealing", 9, false, 11, true, 9, {1, 2, 3, 4}, 6},
    {"highest 9, suggestion mode off", 9, false, 11, false, 9, {1, 2, 3, 4}, 6},
    {"dealing at 8", 8, true, 9, true, 4, {1, 2, 3}, 4},
    {"dealing at 13", 13, true, 14, true, 9, {1, 2, 3, 4, 5, 6, 7, 8}, 9},
    {"dealing at 14", 14, true, 14, true, 9, {1, 2, 3, 4, 5, 6, 7, 8}, 9},
    {"highest 14, not dealing, pass suggested", 14, false, 0, true, 9, {1, 2, 3, 4, 5, 6, 7, 8}, 0},
};

// Googletest finds this by argument lookup, so it must stay in the namespace of PanelCase; a
// failure then prints the case's name instead of its raw bytes.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class BidPanelOnTable : public BiddingTable, public ::testing::WithParamInterface<PanelCase> {
protected:
    // The human's turn, as the round leaves it when the panel opens.
    void openPanel(const PanelCase& c) {
        // The coded strips go in before the panel opens, because opening paints the buttons and
        // the tests read the layers back from those pixels.
        table->bidPanel()->setStrips(codedstrips::make());
        // Seat 0 is the human, so attSaka = 0 makes the human the dealer; seat 2 stands for any
        // other dealer.
        table->attSaka = c.humanDeals ? 0 : 2;
        table->attBjuda = 0;
        table->gbHogstaBudet = c.highest;
        table->bSuggest = c.suggestMode;
        // Emptied so that the tests can tell whether opening the panel, or only the later release,
        // arms the next step.
        table->Timer1.Tag.clear();
        std::int16_t suggest = c.suggest;
        table->LoadBjudform(suggest);
    }
};

TEST_P(BidPanelOnTable, OpensWithTheRightButtonsAndLooks) {
    const PanelCase& c = GetParam();
    openPanel(c);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(::testing::Message() << "button " << i);
        const bool shown = i <= c.lastShown;
        const bool struck = c.struck.count(i) > 0;
        EXPECT_EQ(!table->PBBid[i]->isHidden(), shown);
        EXPECT_TRUE(table->PBBidDN[i]->isHidden());
        // The mark does not depend on the suggestion mode: with the mode off the tag is still set,
        // and only the look stays Normal.
        EXPECT_EQ(table->PBBid[i]->Tag, i == c.marked ? QStringLiteral("Suggest") : QString());
        if (!shown) continue;
        EXPECT_EQ(BidPanel::isOpen(i, c.highest), !struck);
        BidLook look = struck ? BidLook::Struck : BidLook::Normal;
        if (i == c.marked && c.suggestMode) look = BidLook::Suggested;
        EXPECT_EQ(codedstrips::lookOf(table->PBBid[i]), codedstrips::expected(look, i));
    }
    // An open panel waits for the human, so no next step may be armed yet.
    EXPECT_TRUE(table->Timer1.Tag.isEmpty());
}

// The case with nothing struck runs no iteration here and passes without checking a button.
TEST_P(BidPanelOnTable, StruckButtonsIgnorePressAndRelease) {
    const PanelCase& c = GetParam();
    openPanel(c);
    for (int i : c.struck) {
        SCOPED_TRACE(i);
        table->bidButton(i)->press();
        EXPECT_FALSE(table->PBBid[i]->isHidden());
        EXPECT_TRUE(table->PBBidDN[i]->isHidden());
        table->bidButton(i)->release();
        // -1 means that the hand has not bid, as distinct from 0, which is a pass.
        EXPECT_EQ(table->Hand[0]->GeBud(), -1) << "no bid taken";
        EXPECT_EQ(table->gbHogstaBudet, c.highest);
        EXPECT_TRUE(panelOpen());
    }
}

TEST_P(BidPanelOnTable, PressShowsThePressedLookAndReleaseTakesTheBid) {
    const PanelCase& c = GetParam();
    openPanel(c);
    const int i = c.marked;
    table->bidButton(i)->press();
    EXPECT_TRUE(table->PBBid[i]->isHidden());
    ASSERT_FALSE(table->PBBidDN[i]->isHidden());
    const BidLook pressed = c.suggestMode ? BidLook::PressedSuggested : BidLook::Pressed;
    EXPECT_EQ(codedstrips::lookOf(table->PBBidDN[i]), codedstrips::expected(pressed, i));
    EXPECT_EQ(table->Hand[0]->GeBud(), -1) << "the press alone bids nothing";

    // Some time into Timer1's countdown, so that a restart shows.
    platform::VirtualClock::instance().advance(250);
    // The tag must still be empty here, or the 250 ms just passed could have set off a step of the
    // round.
    ASSERT_TRUE(table->Timer1.Tag.isEmpty());
    const int intervalBefore = table->Timer1.interval();
    // Part of the countdown is gone, so the time left differs from a full interval. Without this,
    // the check after the release could not tell a restarted timer from one left running.
    ASSERT_NE(table->Timer1.dueAt() - now(), intervalBefore);
    table->bidButton(i)->release();

    // For button 6 this is 11, which lifts the highest bid from 9 to 11; for button 0 it is 0,
    // logged as PASS.
    const std::int16_t bid = BidPanel::bidOf(i);
    EXPECT_EQ(table->Hand[0]->GeBud(), bid);
    EXPECT_EQ(table->gbHogstaBudet, bid > 0 ? bid : c.highest) << "a pass leaves the highest bid alone";
    EXPECT_GE(logIndex(bid > 0 ? QStringLiteral("HUMAN Bids: %1").arg(bid) : QStringLiteral("HUMAN Bids: PASS")), 0);
    // The release restarts the countdown; after the dealer's bid the highest
    // bid step restarts it once more, at 300 ms.
    EXPECT_EQ(table->Timer1.dueAt() - now(), c.humanDeals ? 300 : intervalBefore);
    // Checks all ten buttons, not just those that were shown, since a leftover tag would carry the
    // old suggestion into the next opening.
    for (int b = 0; b < 10; ++b) {
        EXPECT_TRUE(table->PBBid[b]->isHidden()) << b;
        EXPECT_TRUE(table->PBBidDN[b]->isHidden()) << b;
        EXPECT_TRUE(table->PBBid[b]->Tag.isEmpty()) << b;
    }
    EXPECT_TRUE(table->LblSuggest->isHidden());
    EXPECT_EQ(seatLabelColour(0), 0x000000u);
    // The round goes on: the next seat's turn is armed, or after the
    // dealer's bid the highest bid is.
    EXPECT_EQ(table->Timer1.Tag, c.humanDeals ? QStringLiteral("HITTAHOGBUD") : QStringLiteral("Bjudnext"));
    EXPECT_EQ(table->myGameStatus, c.humanDeals ? StatusHighestBid : StatusBidding);
}

INSTANTIATE_TEST_SUITE_P(Cases, BidPanelOnTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PanelCase>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "dealing at 8" becomes "dealingat8". Case names must still differ
                             // once their spaces and commas are dropped.
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                             return n;
                         });

class BidPanelMouse : public BiddingTable {
protected:
    // Sends the event to the native window rather than to a button, so that Qt picks the receiving
    // widget and keeps the release with the widget that was pressed.
    void mouse(QEvent::Type type, QPoint pos) {
        // Qt's held-buttons state includes the button going down but no longer the one just let
        // go, hence none for a release.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, QPointF(pos), QPointF(pos), QPointF(table->mapToGlobal(pos)), Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(table->windowHandle(), &e);
    }
};

TEST_F(BidPanelMouse, PointerPressOnAButtonAndReleaseOverTheTableBids) {
    table->attSaka = 2;
    table->attBjuda = 0;
    table->gbHogstaBudet = 9;
    std::int16_t suggest = 0;
    table->LoadBjudform(suggest);
    // Bids 11 and 7 sit on buttons 6 and 2. With the highest bid at 9, the first is open and the
    // second struck.
    const QPoint eleven = table->PBBid[6]->geometry().center();
    const QPoint struckSeven = table->PBBid[2]->geometry().center();

    mouse(QEvent::MouseButtonPress, struckSeven);
    mouse(QEvent::MouseButtonRelease, struckSeven);
    EXPECT_EQ(table->Hand[0]->GeBud(), -1);
    EXPECT_TRUE(panelOpen());

    mouse(QEvent::MouseButtonPress, eleven);
    EXPECT_FALSE(table->PBBidDN[6]->isHidden());
    // Let go far from the button, the press still counts as a bid.
    mouse(QEvent::MouseButtonRelease, QPoint(20, 20));
    EXPECT_EQ(table->Hand[0]->GeBud(), 11);
    EXPECT_EQ(table->gbHogstaBudet, 11);
    EXPECT_FALSE(panelOpen());
}

class BidSuggestionToggle : public BiddingTable {};

// Toggles the mode while the panel is open. The suggestion of 8 marks button 3, whose look must
// change at once in both directions without the panel being opened again.
TEST_F(BidSuggestionToggle, SwitchingSuggestionModeRepaintsTheMarkedButton) {
    table->bidPanel()->setStrips(codedstrips::make());
    table->attSaka = 2;
    table->attBjuda = 0;
    table->gbHogstaBudet = 0;
    table->bSuggest = false;
    table->myGameStatus = StatusBidding;
    std::int16_t suggest = 8;
    table->LoadBjudform(suggest);
    EXPECT_EQ(codedstrips::lookOf(table->PBBid[3]), codedstrips::expected(BidLook::Normal, 3));

    table->ImgSuggestUp_MouseDown();
    EXPECT_EQ(codedstrips::lookOf(table->PBBid[3]), codedstrips::expected(BidLook::Suggested, 3));
    table->ImgSuggestDn_MouseDown();
    EXPECT_EQ(codedstrips::lookOf(table->PBBid[3]), codedstrips::expected(BidLook::Normal, 3));
    EXPECT_EQ(table->PBBid[3]->Tag, QStringLiteral("Suggest")) << "the mark stays";
    EXPECT_FALSE(table->PBBid[3]->isHidden());
}

}  // namespace
