// The game log records the log reader reads back, written line by line.
#include "gamelog/records.h"

#include "cards/korthand.h"
#include "tests/support/fakehost.h"

#include <gtest/gtest.h>

// Checks the records that the game writes to its log, line for line, with a FakeTableHost
// collecting them in logLines. Each test sets up the state, deck or hands a record is drawn from,
// calls the writer and compares the text. The tags and words expected here are the ones the log
// reader looks for, so a change of wording has to be made on both sides.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// Card numbers: face index * 4 + suit index (clubs, diamonds, hearts, spades).
int nr(int face, int suit) { return face * 4 + suit; }

TEST(GameLogRecords, DeckLinesWriteEachFiveWithItsOwnSuitOnly) {
    Packe deck;
    struct Case {
        int nr;
        const char* line;
    };
    // A line holds the card number, the face and the suit value, which is 1, 2, 4 or 8 for suit
    // index 0 to 3. The ten of spades is 9 * 4 + 3 = 39 with suit value 8.
    const Case cases[] = {
        {12, "12 , 4 , 1"},  // four of clubs
        {16, "16 , 5 , 1"},  // the fives carry two suits but write their own
        {17, "17 , 5 , 2"},
        {18, "18 , 5 , 4"},
        {19, "19 , 5 , 8"},
        {nr(9, 3), "39 , 10 , 8"},
        {nr(0, 1), "1 , A , 2"},
        {nr(12, 2), "50 , K , 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nr);
        EXPECT_EQ(gamelog::deckLine(*deck.card(c.nr)), QString::fromLatin1(c.line));
    }
}

TEST(GameLogRecords, TheDeckRecordListsTheDeckFromTheTop) {
    FakeTableHost host;
    // Two different totals, one of them negative, show a mix-up of the two and a lost sign.
    host.state().gbVi = -12;
    host.state().gbDe = 47;
    host.deck().Saka();
    LogPackeKomplett(host);
    const QStringList& log = host.logLines;
    // Six lines of heading, 52 cards, then the end tag and an empty line. Fatal, since the checks
    // below index up to 59.
    ASSERT_EQ(log.size(), 6 + 52 + 2);
    EXPECT_EQ(log.mid(0, 6), (QStringList{QStringLiteral("<VI>"), QStringLiteral("-12"), QStringLiteral("<DE>"),
                                          QStringLiteral("47"), QStringLiteral("1-klover,2-ruter,4-hjarter,8-spader"),
                                          QStringLiteral("<PACKE_KOMPLETT>")}));
    int i = 6;
    // Fills the places 6 to 57, following the deck's own order.
    for (const Kort* c : host.deck().colPacke) EXPECT_EQ(log[i++], gamelog::deckLine(*c));
    EXPECT_EQ(log[58], QStringLiteral("<END>"));
    EXPECT_TRUE(log[59].isEmpty());
    // The deck is logged, not dealt.
    EXPECT_EQ(host.deck().KortIPacken(), 52);
}

TEST(GameLogRecords, TrumpsBeforeBuyingListEverySeatsTrumpsInHandOrder) {
    FakeTableHost host;
    host.state().gbFarg = 4;  // hearts: both red fives are trumps
    std::array<KortHand, 4> seats;
    std::array<KortHand*, 4> hands{&seats[0], &seats[1], &seats[2], &seats[3]};
    // Appends the cards as given, without sorting, so the record can be checked for hand order.
    auto give = [&](int seat, std::initializer_list<int> cards) {
        for (int n : cards) {
            Kort* c = host.deck().card(n);
            hands[seat]->AddACardOSort(c, false);
        }
    };
    // The king of clubs is no trump and must be missing from the record. The other three keep
    // their order: "v" for the five of diamonds, "A", then "V" for the five of hearts.
    give(0, {nr(4, 1), nr(0, 2), nr(12, 0), nr(4, 2)});  // 5 diamonds, A hearts, K clubs, 5 hearts
    // The tag and the end tag are still written for a seat without trumps, and likewise for the
    // empty hand of seat 3, so each seat has a block.
    give(1, {nr(11, 0), nr(9, 3)});                      // no trump
    give(2, {nr(9, 2)});
    give(3, {});
    LogForeKop(host, hands);
    const QString eq(35, QLatin1Char('='));
    EXPECT_EQ(host.logLines,
              (QStringList{eq, QStringLiteral("<SYD_FORE_KOP>"), QStringLiteral("v"), QStringLiteral("A"),
                           QStringLiteral("V"), QStringLiteral("<END>"), QString(), QStringLiteral("<VAST_FORE_KOP>"),
                           QStringLiteral("<END>"), QString(), QStringLiteral("<NORD_FORE_KOP>"), QStringLiteral("10"),
                           QStringLiteral("<END>"), QString(), QStringLiteral("<OST_FORE_KOP>"), QStringLiteral("<END>"),
                           QString(), eq}));
}

TEST(GameLogRecords, HighestBidAndTrumpRecords) {
    FakeTableHost host;
    // The arguments are bidder, bid and dealer: seat 3 becomes OST, 14 is written as it is and
    // seat 2 becomes NORD.
    LogHogstaBud(host, 3, 14, 2);
    LogFarg(host, 8);
    LogFarg(host, -1);  // a bidder without a suit: the tag alone
    EXPECT_EQ(host.logLines, (QStringList{QString(60, QLatin1Char('*')), QStringLiteral("<BJUDIT_HOGST>"),
                                          QStringLiteral("OST"), QStringLiteral("<BUD>"), QStringLiteral("14"),
                                          QStringLiteral("<PACKE>"), QStringLiteral("NORD"), QStringLiteral("<FARG>"),
                                          QStringLiteral("SPADER"), QStringLiteral("<FARG>")}));
    EXPECT_EQ(koperTag(0), QStringLiteral("<SYD_KOPER>"));
    EXPECT_EQ(koperTag(3), QStringLiteral("<OST_KOPER>"));
}

}  // namespace
