#include "players/playstate.h"
#include "tests/support/testenv.h"
#include "ui/pointsanimation.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Records what the animation does to the four table areas.
class FakeAreas : public AnimationTableAreas {
public:
    std::vector<std::string> calls;
    void StickOutAllCardsOfRang(int seat, std::int16_t rank) override {
        calls.push_back("out " + std::to_string(seat) + " " + std::to_string(rank));
    }
    void SattInKortIHanden(int seat) override { calls.push_back("in " + std::to_string(seat)); }
    void refresh(int seat) override { calls.push_back("refresh " + std::to_string(seat)); }
};

const std::vector<std::string> kReset{"in 0", "refresh 0", "in 1", "refresh 1",
                                      "in 2", "refresh 2", "in 3", "refresh 3"};

class PointsAnimationTest : public ::testing::Test {
protected:
    PlayState play;
    FakeAreas areas;
    QLabel label;
    ScoreAnimation anim{play, areas, label};

    void SetUp() override {
        label.hide();
        anim.start();
    }

    // A trick: the rank each seat played, the winning card word and the points.
    void trick(int r, std::array<std::int16_t, 4> ranks, const char* highest, std::int16_t vi, std::int16_t de) {
        for (int s = 0; s < 4; ++s) play.CardHistory[s][r] = ranks[s];
        play.RoundHighestCard[r] = QString::fromLatin1(highest);
        play.RoundPointsVi[r] = vi;
        play.RoundPointsDe[r] = de;
    }

    std::vector<std::string> step() {
        areas.calls.clear();
        anim.AnimationStep();
        return areas.calls;
    }
};

}  // namespace

TEST_F(PointsAnimationTest, WalksThePointTricksThenShowsTheDealAndStartsOver) {
    // Point cards in tricks 2 and 5 only; Vi (seats 0, 2) bid 8 and fell short.
    trick(1, {13, 12, 9, 8}, "K", 0, 0);
    trick(2, {1, 14, 7, 6}, "A", 1, 1);   // the two played by seat 0, the ace wins for seat 1
    trick(3, {3, 2, 0, 0}, "4", 0, 0);
    trick(4, {0, 0, 0, 0}, "", 0, 0);
    trick(5, {10, 4, 11, 5}, "J", 3, 5);  // ten, other five, jack, five of trumps
    trick(6, {0, 0, 0, 0}, "", 0, 0);
    play.PointsTakenVi = -8;
    play.PointsTakenDe = 7;

    // Trick 1 first, whatever it holds: its winning card, no points.
    EXPECT_EQ(step(), (std::vector<std::string>{"out 0 13"}));
    EXPECT_EQ(label.text(), "0 : 0");
    EXPECT_FALSE(label.isHidden());
    EXPECT_EQ(anim.AnimState, 5);

    EXPECT_EQ(step(), kReset);
    EXPECT_EQ(anim.AnimRound, 2);
    EXPECT_EQ(anim.AnimState, 0);

    // The winner and then the point cards from the two up; the ace twice.
    EXPECT_EQ(step(), (std::vector<std::string>{"out 1 14", "out 0 1", "out 1 14"}));
    EXPECT_EQ(label.text(), "1 : 1");

    EXPECT_EQ(step(), kReset);
    EXPECT_EQ(anim.AnimRound, 5);

    EXPECT_EQ(step(), (std::vector<std::string>{"out 2 11", "out 1 4", "out 3 5", "out 0 10", "out 2 11"}));
    EXPECT_EQ(label.text(), "4 : 6");

    // Past trick 6: the deal's points are next, the next cycle at trick 2.
    EXPECT_EQ(step(), kReset);
    EXPECT_EQ(anim.AnimState, 6);
    EXPECT_EQ(anim.AnimRound, 2);

    EXPECT_TRUE(step().empty());
    EXPECT_EQ(label.text(), "-8 : 7");
    EXPECT_FALSE(label.isHidden());
    EXPECT_EQ(anim.AnimState, 7);

    EXPECT_EQ(step(), kReset);
    EXPECT_TRUE(label.isHidden());
    EXPECT_EQ(anim.AnimPointsVi, 0);
    EXPECT_EQ(anim.AnimPointsDe, 0);
    EXPECT_EQ(anim.AnimState, 0);

    EXPECT_EQ(step(), (std::vector<std::string>{"out 1 14", "out 0 1", "out 1 14"}));
    EXPECT_EQ(label.text(), "1 : 1");
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST_F(PointsAnimationTest, CycleShowsEachPointTrickOnceAndTakesTwoTicksPerTrickPlusTwo) {
    // Which tricks hold a point card -> what one tick after another shows:
    // T<r> a trick, S the search, D the deal's points, C the cleared table.
    const struct {
        std::set<int> pointTricks;
        const char* ticks;  // the first two cycles
    } cases[] = {
        {{2, 5}, "T1 S T2 S T5 S D C T2 S T5 S D C"},
        {{1, 2, 3, 4, 5, 6}, "T1 S T2 S T3 S T4 S T5 S T6 S D C T1 S T2 S T3 S T4 S T5 S T6 S D C"},
        {{6}, "T1 S T6 S D C T6 S D C"},
        {{1}, "T1 S D C T1 S D C"},
        {{}, "T1 S D C T1 S D C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        play = PlayState();
        for (int r = 1; r <= 6; ++r)
            trick(r, {static_cast<std::int16_t>(c.pointTricks.count(r) ? 11 : 12), 0, 0, 0},
                  c.pointTricks.count(r) ? "J" : "Q", 0, 0);
        anim.start();
        std::string seen;
        const int ticks = static_cast<int>(QString::fromLatin1(c.ticks).split(u' ').size());
        for (int t = 0; t < ticks; ++t) {
            std::string word;
            switch (anim.AnimState) {
            case 0: word = "T" + std::to_string(anim.AnimRound); break;
            case 5: word = "S"; break;
            case 6: word = "D"; break;
            case 7: word = "C"; break;
            default: word = "?"; break;
            }
            seen += (seen.empty() ? "" : " ") + word;
            anim.AnimationStep();
        }
        EXPECT_EQ(seen, c.ticks);
    }
}

TEST_F(PointsAnimationTest, SearchWithoutPointCardsEndsAfterSixTricksBackWhereItStarted) {
    for (std::int16_t from : {1, 3, 6}) {
        SCOPED_TRACE(from);
        anim.AnimRound = from;
        anim.AnimState = 5;
        step();
        EXPECT_EQ(anim.AnimState, 6);
        EXPECT_EQ(anim.AnimRound, from);
    }
}

TEST_F(PointsAnimationTest, RunningSumsCountTrickPointsWhileTheEndShowsTheDealsPoints) {
    // De bid 10 and took 6: the tricks count what was taken, the end shows -10.
    trick(1, {14, 0, 0, 0}, "A", 1, 0);
    trick(2, {0, 11, 0, 0}, "J", 0, 1);
    trick(3, {0, 0, 10, 5}, "10", 3, 0);
    trick(4, {0, 4, 0, 0}, "v", 0, 5);
    trick(5, {1, 0, 0, 0}, "2", 1, 0);
    play.PointsTakenVi = 5;
    play.PointsTakenDe = -10;
    std::vector<QString> captions;
    for (int t = 0; t < 11; ++t) {
        anim.AnimationStep();
        if (anim.AnimState == 5 || anim.AnimState == 7) captions.push_back(label.text());
    }
    EXPECT_EQ(captions, (std::vector<QString>{"1 : 0", "1 : 1", "4 : 1", "4 : 6", "5 : 6", "5 : -10"}));
}

TEST_F(PointsAnimationTest, UnknownStateShowsTheMessageOnEveryTickAndChangesNothing) {
    anim.AnimState = 3;
    anim.AnimRound = 4;
    anim.AnimPointsVi = 2;
    label.setText("2 : 0");
    for (int t = 0; t < 3; ++t) EXPECT_TRUE(step().empty());
    ASSERT_EQ(testenv::dialogs().calls.size(), 3u);
    EXPECT_EQ(testenv::dialogs().calls[0].text, "ERROR - in Animation - No status defined");
    EXPECT_EQ(testenv::dialogs().calls[0].style, 0);
    EXPECT_EQ(anim.AnimState, 3);
    EXPECT_EQ(anim.AnimRound, 4);
    EXPECT_EQ(anim.AnimPointsVi, 2);
    EXPECT_EQ(label.text(), "2 : 0");
}

TEST_F(PointsAnimationTest, ResetTableHighlightPutsEveryAreaBackInOrder) {
    anim.ResetTableHighlight();
    EXPECT_EQ(areas.calls, kReset);
}
