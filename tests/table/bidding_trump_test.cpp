// The human names trump with the suit buttons.
#include "tests/table/bidding_table.h"

namespace {

// One row drives the whole test: index picks the button and the matching slot in each image array,
// so the four suits must keep the same order everywhere.
struct SuitCase {
    const char* name;
    int index;  // clubs, diamonds, hearts, spades
    // One bit per suit, 1 shifted left by index: hearts has index 2, giving 4.
    std::int32_t farg;
    // Holds non-ASCII letters, so it is decoded with fromUtf8, while word is plain ASCII and goes
    // through QLatin1String.
    const char* trace;
    const char* word;
};

const SuitCase kSuits[] = {
    {"Clubs", 0, 1, "HUMAN Selects color Klöver", "KLOVER"},
    {"Diamonds", 1, 2, "HUMAN Selects color Ruter", "RUTER"},
    {"Hearts", 2, 4, "HUMAN Selects color Hjärter", "HJARTER"},
    {"Spades", 3, 8, "HUMAN Selects color Spader", "SPADER"},
};

// GoogleTest finds this by argument-dependent lookup and prints the suit's name instead of the
// struct's raw bytes.
void PrintTo(const SuitCase& c, std::ostream* os) { *os << c.name; }

class SuitButtons : public BiddingTable, public ::testing::WithParamInterface<SuitCase> {
protected:
    // Built on each call because table exists only once SetUp has run.
    std::array<TableImage*, 4> ups() const { return {table->ImgKlUp, table->ImgRuUp, table->ImgHjUp, table->ImgSpUp}; }
    std::array<TableImage*, 4> dns() const { return {table->ImgKlDn, table->ImgRuDn, table->ImgHjDn, table->ImgSpDn}; }
    std::array<TableImage*, 4> chosen() const {
        return {table->ImgKlChosen, table->ImgRuChosen, table->ImgHjChosen, table->ImgSpChosen};
    }
};

TEST_P(SuitButtons, ReleaseNamesTrumpLogsItAndMovesOnToDiscarding) {
    const SuitCase& c = GetParam();
    // The human holds the highest bid and is asked for trump.
    table->gbBjuditHogst = 0;
    table->myGameStatus = StatusTrumpChoice;
    // Starting from an empty tag proves that the FARGVALD checked at the end was set by this
    // button.
    table->Timer1.Tag.clear();
    table->StartFargVal();
    EXPECT_EQ(seatLabelColour(0), 0xFFFF00u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(ups()[i]->isHidden()) << i;
        EXPECT_TRUE(dns()[i]->isHidden()) << i;
        EXPECT_TRUE(chosen()[i]->isHidden()) << i;
    }

    // Press and release are separate steps so that the state between them can be checked.
    PictureButton* button = table->suitButton(c.index);
    button->press();
    EXPECT_TRUE(ups()[c.index]->isHidden());
    EXPECT_FALSE(dns()[c.index]->isHidden());
    EXPECT_EQ(table->myGameStatus, StatusTrumpChoice) << "the press alone names nothing";

    // Drops earlier lines so that the release's first line lands at position 0.
    log.clear();
    button->release();

    EXPECT_EQ(table->gbFarg, c.farg);
    EXPECT_EQ(table->Hand[0]->MinFarg, c.farg);
    ASSERT_GE(log.size(), 4);
    EXPECT_EQ(log.mid(0, 4), (QStringList{QString::fromUtf8(c.trace), QStringLiteral("<FARG>"),
                                          QLatin1String(c.word), QString(60, u'*')}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(ups()[i]->isHidden()) << i;
        EXPECT_TRUE(dns()[i]->isHidden()) << i;
        // For hearts only i == 2 may be shown; the other three must stay hidden.
        EXPECT_EQ(!chosen()[i]->isHidden(), i == c.index) << i;
    }
    EXPECT_EQ(seatLabelColour(0), 0x000000u);
    EXPECT_EQ(table->myGameStatus, StatusDiscard);
    EXPECT_EQ(table->Timer1.Tag, QStringLiteral("FARGVALD")) << "discarding is paced next";
}

// The names become part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Suits, SuitButtons, ::testing::ValuesIn(kSuits),
                         [](const ::testing::TestParamInfo<SuitCase>& info) { return std::string(info.param.name); });

class SuitButtonsIdle : public BiddingTable {};

TEST_F(SuitButtonsIdle, UnloadHidesBothImagesOfEveryButton) {
    table->LoadFargForm();
    // Left unreleased, so diamonds shows its down image while the others show their up image, and
    // unloading has both kinds to hide.
    table->suitButton(1)->press();
    table->UnloadFargForm();
    for (TableImage* img : {table->ImgKlUp, table->ImgKlDn, table->ImgRuUp, table->ImgRuDn, table->ImgHjUp,
                            table->ImgHjDn, table->ImgSpUp, table->ImgSpDn})
        EXPECT_TRUE(img->isHidden()) << img->pictureName().toStdString();
}

}  // namespace
