/*
 * Checks where a hand puts its cards, which look each one gets and which card a point hits. Most
 * of it runs without painting: paintPlan returns a list of draw operations with kind, position and
 * size, and the tests compare that list with worked numbers. paintCards is then run on an image to
 * show that the pixels follow the plan and that the completion signal fires. Sizes and hit tests
 * are in twips, 15 to the pixel, while the plan is in pixels; the number of places, the layout
 * style and HandKod decide the geometry.
 */
#include "cards/korthand.h"
#include "cards/packe.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using Op = KortHand::CardDrawOp;

class DrawTest : public ::testing::Test {
protected:
    // Fills the hand with the cards in the order given (no sorting).
    void fill(std::initializer_list<int> nrs) {
        for (int nr : nrs) {
            Kort* k = deck.card(nr);
            hand.AddACardOSort(k, false);
        }
    }
    // A card that draws nothing has no entry here, so entry i belongs to card i + 1 only as long
    // as every card before it is drawn.
    std::vector<QPoint> positions(bool* all = nullptr) const {
        std::vector<QPoint> out;
        for (const Op& op : hand.paintPlan(all)) out.emplace_back(op.x, op.y);
        return out;
    }

    Packe deck;
    KortHand hand;
};

}  // namespace

TEST_F(DrawTest, TakesTheCardSizeFromTheDrawingLayer) {
    EXPECT_EQ(hand.cardWidth(), 71);
    EXPECT_EQ(hand.cardHeight(), 96);
}

TEST_F(DrawTest, SizesItselfFromPlacesAndLayout) {
    struct Case {
        int layout;
        int places;
        QSize twips;
        QSize pixels;
    };
    // A card is 71 x 96 pixels, or 1065 x 1440 twips. A row advances half a card per place and
    // needs one full card at the end, so nine places take 11 halves: 11 * 532.5 = 5857.5. A column
    // advances a third: 11 * 480 = 5280. The other side gets a margin, a tenth of the height for a
    // row and a ninth of the width for a column.
    const Case cases[] = {
        {0, 9, {5858, 1584}, {391, 106}},  // 5857.5 rounds to even
        {0, 6, {4260, 1584}, {284, 106}},
        {0, 3, {2662, 1584}, {177, 106}},  // 2662.5 rounds to even
        {1, 9, {1183, 5280}, {79, 352}},
        {1, 6, {1183, 3840}, {79, 256}},
        {2, 9, {1065, 1440}, {71, 96}},   // neither layout: one card
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout << "/" << c.places);
        hand.setLayoutStyle(c.layout);
        hand.setCardsToShow(static_cast<std::int16_t>(c.places));
        EXPECT_EQ(hand.sizeTwips(), c.twips);
        EXPECT_EQ(hand.size(), c.pixels);
    }
}

TEST_F(DrawTest, DefaultControlIsTheNinePlaceRow) {
    EXPECT_EQ(hand.sizeTwips(), QSize(5858, 1584));
    hand.resize(10, 10);  // the toolkit cannot squeeze it
    EXPECT_EQ(hand.size(), QSize(391, 106));
}

TEST_F(DrawTest, HitTestOfAHorizontalRow) {
    // 9 places, 5858 twips: slot 5858 / 11 rounds to 533. Seven cards.
    fill({0, 1, 2, 3, 4, 5, 6});
    // Entry 0 is unused, as slots count from 1. Slots 8 and 9 lie past the seventh card but still
    // select it, because the last card is uncovered to its full width; from slot 10 on the answer
    // is 0, no card.
    const int expected[12] = {0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 0, 0};  // by slot 1..11
    for (int slot = 1; slot <= 11; ++slot) {
        const float mid = (static_cast<float>(slot) - 0.5f) * 533.0f;
        EXPECT_EQ(hand.CardIndexAt(mid, 700.0f), expected[slot]) << slot;
        // The left edge belongs to the slot it opens: slot 2 starts at 533 exactly. The different
        // y shows that a row ignores height.
        EXPECT_EQ(hand.CardIndexAt(static_cast<float>((slot - 1) * 533), 0.0f), expected[slot]) << slot;
    }
    // The press position is rounded (halves to even) before the division.
    EXPECT_EQ(hand.CardIndexAt(532.4f, 0), 1);
    // 532.5 rounds to the even 532, still below 533 and so in slot 1, while 532.6 rounds to 533
    // and opens slot 2.
    EXPECT_EQ(hand.CardIndexAt(532.5f, 0), 1);
    EXPECT_EQ(hand.CardIndexAt(532.6f, 0), 2);
    EXPECT_EQ(hand.CardIndexAt(533.5f, 0), 2);
}

TEST_F(DrawTest, HitTestOfAColumnUsesThreeSpareSlots) {
    hand.setLayoutStyle(1);  // 9 places, 5280 twips: slot 5280 / 12 = 440
    fill({0, 1, 2, 3});
    // With four cards, slots 5 to 7 still select the fourth and slot 8 selects none. The x of 9999
    // used below is far off the control, since a column looks at y alone.
    const int expected[13] = {0, 1, 2, 3, 4, 4, 4, 4, 0, 0, 0, 0, 0};
    for (int slot = 1; slot <= 12; ++slot)
        EXPECT_EQ(hand.CardIndexAt(9999.0f, (static_cast<float>(slot) - 0.5f) * 440.0f), expected[slot]) << slot;
}

TEST_F(DrawTest, HitTestOfAnEmptyHandIsNone) {
    for (float x : {0.0f, 600.0f, 1200.0f, 5000.0f}) EXPECT_EQ(hand.CardIndexAt(x, 0), 0);
}

TEST_F(DrawTest, RowAndColumnPositions) {
    fill({0, 1, 2, 3, 4});
    hand.HandKod = QStringLiteral("KILLED");  // no displacement
    // The step is 35.5 pixels and halves go to the even number: 35.5 becomes 36, 106.5 becomes
    // 106. Each place is rounded from its exact value, so the gaps alternate between 36 and 35
    // without drifting.
    EXPECT_EQ(positions(), (std::vector<QPoint>{{0, 0}, {36, 0}, {71, 0}, {106, 0}, {142, 0}}));
    hand.setLayoutStyle(1);
    EXPECT_EQ(positions(), (std::vector<QPoint>{{0, 0}, {0, 32}, {0, 64}, {0, 96}, {0, 128}}));
    // cardPos counts from 0, unlike CardIndexAt, where 0 means no card.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hand.cardPos(i), positions()[static_cast<size_t>(i)]);
}

TEST_F(DrawTest, RaisedCardsMoveTowardTheTableCentre) {
    struct Case {
        const char* kod;
        int layout;
        // first card raised, second not
        QPoint raised;
        QPoint lowered;
    };
    // The displacement uses up the margin in the control's size: 106 - 96 = 10 pixels in a row and
    // 79 - 71 = 8 in a column. It applies when the seat code and the layout belong together.
    const Case cases[] = {
        {"SYD", 0, {0, 0}, {36, 10}},   // the others stand 10 lower
        {"NORD", 0, {0, 10}, {36, 0}},  // raised ones 10 lower
        {"VAST", 1, {8, 0}, {0, 32}},   // raised ones round(71 / 9) to the right
        {"OST", 1, {0, 0}, {8, 32}},    // the others 8 to the right
        {"SYD", 1, {0, 0}, {0, 32}},    // layout not the seat's: no displacement
        {"VAST", 0, {0, 0}, {36, 0}},
        {"Bord", 0, {0, 0}, {36, 0}},   // unknown code
    };
    fill({0, 1});
    deck.card(0)->Kop = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        hand.HandKod = QString::fromLatin1(c.kod);
        hand.setLayoutStyle(c.layout);
        EXPECT_EQ(positions(), (std::vector<QPoint>{c.raised, c.lowered}));
        EXPECT_EQ(hand.drawPos(0, *deck.card(0)), c.raised);
    }
}

TEST_F(DrawTest, FaceDownHandDrawsRaisedBacksDisplaced) {
    hand.HandKod = QStringLiteral("VAST");
    hand.setLayoutStyle(1);
    hand.setHandSpelarTyp(0);  // computer seat: face down
    fill({0, 1, 2});
    deck.card(1)->Kop = true;
    // On a face-up hand this style gives an inverted card; face down it must still come out as a
    // back.
    deck.card(2)->DrawStyle = 2;
    const std::vector<Op> ops = hand.paintPlan();
    ASSERT_EQ(ops.size(), 3u);
    for (const Op& op : ops) {
        EXPECT_EQ(op.kind, Op::Back);
        EXPECT_EQ(op.w, 71);
        EXPECT_EQ(op.h, 96);
    }
    EXPECT_EQ(positions(), (std::vector<QPoint>{{0, 0}, {8, 32}, {0, 64}}));
}

TEST_F(DrawTest, DrawStylesChooseTheLook) {
    hand.HandKod = QStringLiteral("SYD");
    fill({0, 1, 2, 3});
    deck.card(1)->DrawStyle = 1;
    deck.card(2)->DrawStyle = 2;
    deck.card(3)->DrawStyle = 7;  // draws nothing, keeps its place
    Kort* extra = deck.card(4);
    hand.AddACardOSort(extra, false);
    const std::vector<Op> ops = hand.paintPlan();
    // Five cards give four operations. The card with style 7 is skipped, yet the one after it
    // stays at 4 * 35.5 = 142 instead of moving up.
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, Op::Face);
    EXPECT_EQ(ops[1].kind, Op::Back);
    EXPECT_EQ(ops[2].kind, Op::Inverted);
    EXPECT_EQ(ops[3].kind, Op::Face);
    EXPECT_EQ(ops[3].nr, 4);
    EXPECT_EQ(ops[3].x, 142);  // fifth place
}

TEST_F(DrawTest, SurplusPileDrawsSmallFacesAtFullSizeSteps) {
    hand.HandKod = QStringLiteral("KILLED");
    hand.setCardsToShow(3);
    // The pile overrides the usual rules: faces show although the hand is marked face down, the
    // back style of card 12 is ignored and the raised card 20 is not displaced. Cards shrink to
    // three quarters, 53 x 72, while the steps stay those of a full card.
    hand.VisaHanden = 1;
    fill({8, 12, 20});
    deck.card(12)->DrawStyle = 1;
    deck.card(20)->Kop = true;
    const std::vector<Op> ops = hand.paintPlan();
    ASSERT_EQ(ops.size(), 3u);
    const int xs[3] = {0, 36, 71};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ops[i].kind, Op::Scaled);
        EXPECT_EQ(QPoint(ops[i].x, ops[i].y), QPoint(xs[i], 0));
        EXPECT_EQ(QSize(ops[i].w, ops[i].h), QSize(53, 72));
    }
    EXPECT_EQ(ops[1].nr, 12);
}

TEST_F(DrawTest, OnlyTheShownPlacesAreDrawnAndCompletionIsSignalled) {
    int completions = 0;
    QObject::connect(&hand, &KortHand::allCardsDrawn, [&] { ++completions; });
    // Made at the default nine-place size, the widest this test uses, so it also holds the
    // six-place row painted later.
    QImage img(hand.size(), QImage::Format_ARGB32_Premultiplied);
    auto paint = [&] {
        img.fill(Qt::transparent);
        QPainter p(&img);
        hand.paintCards(p);
    };

    paint();  // an empty hand has drawn all its cards
    EXPECT_EQ(completions, 1);

    hand.setCardsToShow(6);
    fill({0, 1, 2, 3, 4, 5, 6, 7, 8});
    // Starts as true so that the false expected below must have been written by paintPlan.
    bool all = true;
    EXPECT_EQ(hand.paintPlan(&all).size(), 6u);
    EXPECT_FALSE(all);
    completions = 0;
    paint();
    EXPECT_EQ(completions, 0);

    hand.setCardsToShow(9);
    // Asking for the plan does not signal: the count after the next paint is 1, not 2.
    EXPECT_EQ(hand.paintPlan(&all).size(), 9u);
    EXPECT_TRUE(all);
    paint();
    EXPECT_EQ(completions, 1);
}

TEST_F(DrawTest, CardBackPictureIsTheHandsOwn) {
    const QImage& back = hand.cardBack();
    ASSERT_EQ(back.size(), QSize(71, 96));
    const QColor border = back.pixelColor(2, 48);
    EXPECT_GT(border.lightness(), 230);  // white frame
    const QColor panel = back.pixelColor(8, 20);
    EXPECT_EQ(panel.alpha(), 255);
    EXPECT_LT(panel.lightness(), 140);  // dark patterned panel
    EXPECT_GT(panel.blue(), panel.red());
    EXPECT_LT(back.pixelColor(0, 0).alpha(), 128);  // rounded corner
}

TEST_F(DrawTest, PaintPutsBacksAndFacesWhereThePlanSays) {
    hand.HandKod = QStringLiteral("SYD");
    fill({0, 1, 2});
    // The raised card stands at (36, 0) and its neighbours at (0, 10) and (71, 10). Above y = 10
    // only the span from x = 36 to 106 is therefore painted, which the probes at y = 3 rely on.
    deck.card(1)->Kop = true;
    deck.card(2)->DrawStyle = 1;
    QImage img(hand.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&img);
        hand.paintCards(p);
    }
    // The back of the third card, at (71, 10), shows the picture unscaled.
    const QImage& back = hand.cardBack();
    for (QPoint at : {QPoint(40, 30), QPoint(35, 48), QPoint(60, 80)})
        EXPECT_EQ(img.pixel(QPoint(71, 10) + at), back.pixel(at)) << at.x() << "," << at.y();
    // The raised second card covers the top strip that the others leave free.
    EXPECT_EQ(qAlpha(img.pixel(50, 3)), 255);
    EXPECT_EQ(qAlpha(img.pixel(20, 3)), 0);
    // Right of the last card nothing is drawn.
    EXPECT_EQ(qAlpha(img.pixel(200, 50)), 0);
}
