/*
 * Pins the wording and line structure of the user-visible texts. Fixed texts are compared whole,
 * while texts with an address are checked after a save to the settings, which shows that they
 * follow the stored value. The last test passes labels to InitTexts and reads the captions back.
 */
#include "ui/settings.h"
#include "ui/texts.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The line separator the multi-line texts are expected to use: a lone carriage return, with no
// line feed.
const QChar kCR(13);

class TextsTest : public ::testing::Test {};

}  // namespace

TEST_F(TextsTest, FixedTextsAreExact) {
    // Holds the functions themselves, so each text is built inside the loop when it is compared.
    const struct {
        QString (*text)();
        const char* expected;
    } cases[] = {
        {Texts::QuitQuestionText, "Do you really want to quit?"},
        {Texts::MoreThanSixCardsText, "has more than 6 cards"},
        {Texts::CardsNotInPlayText, "CARDS NOT IN PLAY"},
        {Texts::ResetQuestionText, "Are you sure?"},
        {Texts::LblClickVidareCaption, "Click to proceed..."},
        {Texts::LblReplayCaption, "Replay ..."},
        {Texts::LlbDisabledCaption, "Disabled"},
        {Texts::AboutCaptionText, "About Velmora"},
        {Texts::ResetStatisticsText, "Reset Statistics"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text(), QString::fromLatin1(c.expected));
}

TEST_F(TextsTest, TickerMessageIsBuiltAroundTheWebAddress) {
    // The order matters: the default address is expected before the save below replaces it. The
    // second expectation then fails if the message was kept from the first call instead of being
    // built again.
    EXPECT_EQ(Texts::TickerMessageText(),
              "Like this game? Check www.velmora.example.org/ for updates and news.");
    RegSaveSetting(Settings::kLocal, Settings::kLinks, Settings::kWebAddress, "cards.example.net/");
    EXPECT_EQ(Texts::TickerMessageText(), "Like this game? Check cards.example.net/ for updates and news.");
}

TEST_F(TextsTest, MoreInfoIsThreeLinesAroundTheMailAddress) {
    RegSaveSetting(Settings::kLocal, Settings::kLinks, Settings::kMailAddress, "help@example.net");
    const QString text = Texts::MoreInfoText();
    EXPECT_EQ(text, QStringLiteral("Contact:") + kCR + "help@example.net" + kCR + "for support");
    // Three parts mean exactly two separators, so an address that brought its own carriage return
    // would fail here.
    EXPECT_EQ(text.split(kCR).size(), 3);
    EXPECT_FALSE(text.contains(u'\n'));
}

TEST_F(TextsTest, NoticeIsTwoLinesJoinedByACarriageReturn) {
    const QString notice = Texts::AboutNoticeText();
    EXPECT_EQ(notice.count(kCR), 1);
    EXPECT_FALSE(notice.contains(u'\n'));
    // With one separator there are two parts; a separator at either end would leave one of them
    // empty, which the count alone would not notice.
    for (const QString& line : notice.split(kCR)) EXPECT_FALSE(line.trimmed().isEmpty());
}

TEST_F(TextsTest, InitTextsSetsTheCaptionsEvenOnHiddenLabels) {
    QLabel click, replay, disabled;
    click.hide();
    for (int round = 0; round < 2; ++round) {  // calling it again sets the same
        Texts::InitTexts(&click, &replay, &disabled);
        EXPECT_EQ(click.text(), "Click to proceed...");
        EXPECT_EQ(replay.text(), "Replay ...");
        EXPECT_EQ(disabled.text(), "Disabled");
    }
    // Passes by returning without a crash, as there is no label left to inspect.
    Texts::InitTexts(nullptr, nullptr, nullptr);  // no labels: nothing to do
}
