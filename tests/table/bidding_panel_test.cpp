// The bid panel on its own: the five looks are the right layers, and the
// shipped strips are fit for AND painting.
#include "table/bidpanel.h"

#include "tests/support/testenv.h"
#include "tests/table/bidding_codedstrips.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Declared outside the unnamed namespace on purpose: inside it, this would name a different
// function local to this file, and the link would fail.
void velmoraInitAssets();

namespace {

class BidPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 10; ++i) {
            boxes.push_back(std::make_unique<PaintedBox>());
            boxesDn.push_back(std::make_unique<PaintedBox>());
            boxes.back()->resize(37, 37);
            boxesDn.back()->resize(37, 37);
            bid[i] = boxes.back().get();
            bidDn[i] = boxesDn.back().get();
        }
    }
    // These own the boxes, while bid and bidDn hold plain pointers to them. Holding each box by
    // unique_ptr keeps its address fixed when the vectors grow.
    std::vector<std::unique_ptr<PaintedBox>> boxes, boxesDn;
    BidPanel::Boxes bid{}, bidDn{};
};

TEST_F(BidPanelTest, EachLookIsItsLayersInItsBox) {
    BidPanel panel(bid, bidDn, codedstrips::make());
    const struct {
        BidLook look;
        bool pressedBox;
    } looks[] = {{BidLook::Normal, false},
                 {BidLook::Struck, false},
                 {BidLook::Suggested, false},
                 {BidLook::Pressed, true},
                 {BidLook::PressedSuggested, true}};
    for (const auto& l : looks) {
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(::testing::Message() << "look " << int(l.look) << " button " << i);
            // No look produces this colour, so a box that still shows it was not painted. Both
            // boxes are reset each round, or the previous look could pass for the new one.
            bid[i]->Cls(qRgb(1, 2, 3));
            bidDn[i]->Cls(qRgb(1, 2, 3));
            panel.paint(i, l.look);
            const PaintedBox* painted = l.pressedBox ? bidDn[i] : bid[i];
            const PaintedBox* untouched = l.pressedBox ? bid[i] : bidDn[i];
            EXPECT_EQ(codedstrips::lookOf(painted), codedstrips::expected(l.look, i));
            EXPECT_EQ(codedstrips::lookOf(untouched), qRgb(1, 2, 3));
        }
    }
}

TEST_F(BidPanelTest, SuggestionWithoutAButtonMarksTheNearestOne) {
    // Bids 6 to 14 map to buttons 1 to 9, so 11 gives 11 - 5 = 6. Below 6 the mark falls on the
    // pass, button 0; above 14 it stays on button 9.
    const struct {
        std::int16_t suggest;
        int button;
    } cases[] = {{0, 0}, {-1, 0}, {3, 0}, {5, 0}, {6, 1}, {11, 6}, {14, 9}, {15, 9}, {99, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suggest);
        BidPanel panel(bid, bidDn, codedstrips::make());
        // The same boxes serve every case, so each new panel is closed before it opens on them.
        panel.close();
        panel.open(0, false, c.suggest);
        EXPECT_EQ(panel.markedButton(), c.button);
    }
}

TEST(BidStrips, ShippedStripsPaintDistinctLooks) {
    // Must come before fromAssets(), which reads the pictures that this makes available.
    velmoraInitAssets();
    const BidStrips s = BidStrips::fromAssets();
    EXPECT_TRUE(testenv::dialogs().calls.empty()) << "every strip picture is there and readable";
    // Cells are 37 pixels wide: 6 * 37 = 222 for the backgrounds and 10 * 37 = 370 for the
    // symbols.
    EXPECT_EQ(s.PBButtonsBackground.size(), QSize(222, 37));
    EXPECT_EQ(s.PBNumbersBlue.size(), QSize(370, 37));
    EXPECT_EQ(s.PBStrike.size(), QSize(37, 37));

    PaintedBox a, b;
    a.resize(37, 37);
    b.resize(37, 37);
    BidPanel::Boxes one{}, two{};
    // Every button, in both its looks, paints into the same box. Whatever index differ() is given,
    // the results land in a and b and can be compared whole.
    one.fill(&a);
    two.fill(&b);
    BidPanel pa(one, one, s), pb(two, two, s);
    auto differ = [&](int i, BidLook la, int j, BidLook lb) {
        pa.paint(i, la);
        pb.paint(j, lb);
        return a.image() != b.image();
    };
    EXPECT_TRUE(differ(0, BidLook::Normal, 0, BidLook::Struck)) << "the strike marks the button";
    EXPECT_TRUE(differ(3, BidLook::Normal, 3, BidLook::Suggested));
    EXPECT_TRUE(differ(3, BidLook::Pressed, 3, BidLook::PressedSuggested));
    EXPECT_TRUE(differ(3, BidLook::Normal, 3, BidLook::Pressed));
    // Compares neighbours only, 0 with 1 up to 8 with 9, which catches a strip whose cells are
    // shifted or repeated side by side.
    for (int i = 1; i < 10; ++i) EXPECT_TRUE(differ(i - 1, BidLook::Normal, i, BidLook::Normal)) << i;
}

}  // namespace
