// The log reader against logs written by the game's own record writers and
// sink, and against logs that are cut short or hold bad content.
#include "gamelog/logreader.h"

#include "tests/gamelog/loggeddeal.h"
#include "tests/support/testenv.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

// Feeds game logs to the reader and compares what comes back with the deal that was logged. Some
// logs are lines taken from a LoggedDeal, whole, joined or edited; others are short texts spelled
// out in place. The load functions take a path and report trouble in a message box that testenv
// records, while the read functions take an open device and return the trouble as text beside an
// optional log. A replay can then go on through buildReplayHands into a ReplayTable, and a reload
// through restoreLoggedDeck into a Packe.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// PrintTo has to stand in the namespace of QString, since gtest finds it by argument-dependent
// lookup; the macros keep that true for a Qt built inside a namespace of its own.
QT_END_NAMESPACE

namespace {

using loggeddeal::Deal;
using loggeddeal::LoggedDeal;

// Opening for writing empties an existing file, so the loops below can reuse one name for case
// after case. A failed open is not reported here; the path is returned all the same.
QString writeText(const QString& name, const QByteArray& text) {
    const QString path = testenv::tempDir() + QLatin1Char('/') + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(text);
    return path;
}

// A table to rebuild replayed hands on: four seat hands and a killed pile.
struct ReplayTable {
    // The same four hands are reachable three ways: seats owns them, hands is the pointer array
    // buildReplayHands takes, and host.hands lets the host find them. The pile is reached through
    // host.killed alone, as it is not passed to the build.
    ReplayTable() {
        for (std::size_t s = 0; s < 4; ++s) {
            seats[s] = std::make_unique<KortHand>();
            seats[s]->setHost(&host);
            hands[s] = seats[s].get();
            host.hands[s] = hands[s];
        }
        killed.setHost(&host);
        host.killed = &killed;
    }
    // Gives card numbers without their order, so hands built from different decks can be compared.
    QSet<int> cardsOf(const KortHand& h) const {
        QSet<int> out;
        for (const Kort* c : h.colHand) out.insert(c->Nr);
        return out;
    }
    // Declared first and so destroyed last: the hands and the pile hold a pointer to this host.
    FakeTableHost host;
    std::array<std::unique_ptr<KortHand>, 4> seats;
    std::array<KortHand*, 4> hands{};
    KortHand killed;
};

TEST(LogReader, AReplayRebuildsTheHandsOfALoggedDeal) {
    // Several deals with different trumps, bidders and dealers: in each the
    // replayed hands are the trumps the seats held after buying.
    const Deal deals[] = {{4, 1, 8, 3, -12, 47}, {1, 0, 6, 0, 0, 0}, {8, 2, 14, 1, 61, -3}, {2, 3, 10, 2, 5, 9}};
    // A Deal lists trump, bidder, bid, dealer, vi and de. {8, 2, 14, 1, 61, -3} is thus trump 8, a
    // bid of 14 by seat 2, dealer seat 1 and the totals 61 and -3.
    for (const Deal& d : deals) {
        // Makes a different number for each deal of the list: 403, 100, 801 and 202.
        SCOPED_TRACE(d.trump * 100 + d.dealer);
        LoggedDeal deal(d);
        const QString path = LoggedDeal::writeLog(testenv::tempDir(), deal.host.logLines);
        const std::optional<gamelog::ReplayLog> log = gamelog::loadReplayLog(path, 0);
        // The message is evaluated only when the assertion fails, so the last box is not asked for
        // after a good load, when there may be none.
        ASSERT_TRUE(log.has_value()) << testenv::dialogs().texts().back().toStdString();
        EXPECT_EQ(gamelog::seatOfCode(log->bidderCode), d.bidder);
        EXPECT_EQ(log->bid, d.bid);
        EXPECT_EQ(gamelog::seatOfCode(log->dealerCode), d.dealer);
        EXPECT_EQ(gamelog::suitOfWord(log->suitWord), d.trump);
        EXPECT_EQ(log->vi, d.vi);
        EXPECT_EQ(log->de, d.de);

        // A new table for each deal, so no hand or pile holds cards of the deal before.
        ReplayTable t;
        gamelog::buildReplayHands(*log, d.trump, t.host.deck(), t.hands);
        QSet<int> expectedAll, replayedAll = t.cardsOf(t.killed);
        for (int s = 0; s < 4; ++s) {
            const QSet<int> replayed = t.cardsOf(*t.hands[static_cast<std::size_t>(s)]);
            // The subset check catches a trump that landed with the wrong seat; the comparison of
            // the unions after the loop catches one that is in no hand and not in the pile either.
            EXPECT_TRUE(deal.trumpsOf(s).contains(replayed)) << "seat " << s;
            EXPECT_LE(replayed.size(), 6);
            expectedAll += deal.trumpsOf(s);
            replayedAll += replayed;
        }
        // Surplus trumps went to the pile, none was lost or invented.
        EXPECT_EQ(replayedAll, expectedAll);
        EXPECT_TRUE(testenv::dialogs().calls.empty());
    }
}

TEST(LogReader, AReloadRestoresTheLoggedDeckOrder) {
    LoggedDeal deal({8, 2, 9, 1, 33, -20});
    const QString path = LoggedDeal::writeLog(testenv::tempDir(), deal.host.logLines);
    const std::optional<gamelog::ReloadLog> log = gamelog::loadReloadLog(path);
    ASSERT_TRUE(log.has_value());
    EXPECT_EQ(log->vi, 33);
    EXPECT_EQ(log->de, -20);
    EXPECT_EQ(gamelog::seatOfCode(log->dealerField), 1);

    // A deck in the middle of another deal: cards dealt, some still in it.
    Packe deck;
    // Twenty cards are taken out first, so the restore has to bring back all 52 and not merely
    // reorder what is left.
    deck.Saka();
    for (int i = 0; i < 20; ++i) deck.GeKort();
    gamelog::restoreLoggedDeck(*log, deck);
    // Fatal on purpose: the loop below reads items 1 to 52, which must exist.
    ASSERT_EQ(deck.KortIPacken(), 52);
    // The deck counts from 1 and deal.order from 0, so the top card, item 1, is compared with
    // order[0].
    for (int i = 1; i <= 52; ++i) EXPECT_EQ(deck.colPacke.item(i)->key(), deal.order[i - 1]) << i;
}

TEST(LogReader, TwoDealsInOneFileReplayTheSecondAndReloadTheFirst) {
    // The two deals differ in each of their six fields, so a value taken from the wrong one cannot
    // pass unnoticed.
    LoggedDeal first({4, 1, 8, 3, 10, 20});
    LoggedDeal second({1, 2, 11, 0, 30, 40});
    const QString path = LoggedDeal::writeLog(testenv::tempDir(), first.host.logLines + second.host.logLines);

    const std::optional<gamelog::ReplayLog> replay = gamelog::loadReplayLog(path, 0);
    ASSERT_TRUE(replay.has_value()) << testenv::dialogs().texts().back().toStdString();
    EXPECT_EQ(gamelog::seatOfCode(replay->bidderCode), 2);
    EXPECT_EQ(replay->bid, 11);
    EXPECT_EQ(gamelog::seatOfCode(replay->dealerCode), 0);
    EXPECT_EQ(gamelog::suitOfWord(replay->suitWord), 1);
    EXPECT_EQ(replay->vi, 30);
    ReplayTable t;
    gamelog::buildReplayHands(*replay, 1, t.host.deck(), t.hands);
    // Starts from the pile, because trumps beyond what a hand keeps are there and still belong to
    // the logged deal.
    QSet<int> all = t.cardsOf(t.killed), expected;
    for (int s = 0; s < 4; ++s) {
        all += t.cardsOf(*t.hands[static_cast<std::size_t>(s)]);
        expected += second.trumpsOf(s);
    }
    // Only the second deal's hands: nothing of the first is mixed in.
    EXPECT_EQ(all, expected);

    const std::optional<gamelog::ReloadLog> reload = gamelog::loadReloadLog(path);
    ASSERT_TRUE(reload.has_value());
    EXPECT_EQ(reload->vi, 10);
    EXPECT_EQ(gamelog::seatOfCode(reload->dealerField), 3);
    // The order array of a reload log is read from index 1 like the deck, unlike first.order,
    // which starts at 0.
    for (int i = 1; i <= 52; ++i) EXPECT_EQ(reload->order[static_cast<std::size_t>(i)], first.order[i - 1]);
}

TEST(LogReader, ALaterShorterBlockOfTheSameSeatLeavesNothingOfTheEarlierOne) {
    const QByteArray text =
        "<FARG>\nHJARTER\n<SYD_FORE_KOP>\nA\nK\nQ\n<END>\n\n"
        "<SYD_FORE_KOP>\nJ\n<END>\n";
    // Reading from a buffer involves no message box; a problem comes back in r.problem.
    QBuffer in;
    in.setData(text);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const gamelog::LogReading<gamelog::ReplayLog> r = gamelog::readReplayLog(in);
    // One seat is enough here. The reading itself does not ask for all four; a missing seat is
    // found by the later check of the hands, which loadReplayLog includes.
    ASSERT_TRUE(r.log.has_value()) << r.problem.toStdString();
    // The second block replaces the first: the count is 1, not 3 with K and Q left behind, and not
    // 4 as if J had been appended.
    EXPECT_EQ(r.log->beforeCount(0), 1);
    EXPECT_EQ(r.log->beforeBuying[0][0], QStringLiteral("J"));
}

TEST(LogReader, ReplayedTrumpCountsFollowTheBlocksAndTheDealerRule) {
    // North logged seven trumps before buying; East, the dealer, eight in all.
    const QByteArray text =
        "<BJUDIT_HOGST>\nNORD\n<BUD>\n9\n<PACKE>\nOST\n<FARG>\nHJARTER\n"
        "<SYD_FORE_KOP>\nA\nV\n<END>\n\n<VAST_FORE_KOP>\n<END>\n\n"
        "<NORD_FORE_KOP>\n3\n4\n6\n7\n8\n9\nQ\n<END>\n\n<OST_FORE_KOP>\n2\n<END>\n\n"
        "<SYD_KOPER>\nv\n<END>\n\n<VAST_KOPER>\n<END>\n\n<NORD_KOPER>\n<END>\n\n"
        "<OST_KOPER>\nK\nJ\n10\n5X\n<END>\n\n";
    // "5X" is no trump word: the same file without it is the sound one.
    const QString bad = writeText(QStringLiteral("bad.txt"), text);
    // The bad word stands in the dealer's bought cards, the last block of the file, so one wrong
    // line at the very end is enough to refuse the whole log.
    EXPECT_FALSE(gamelog::loadReplayLog(bad, 0).has_value());
    // Counts the boxes since the record was last empty, so it also shows that one bad file gives
    // one box, not one for each check.
    ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
    EXPECT_TRUE(testenv::dialogs().texts()[0].contains(bad));
    EXPECT_TRUE(testenv::dialogs().texts()[0].contains(QStringLiteral("\"5X\"")));

    QByteArray good = text;
    // Takes out the word together with its line end; otherwise an empty line would stay inside the
    // block.
    good.replace("5X\n", "");
    const std::optional<gamelog::ReplayLog> log = gamelog::loadReplayLog(writeText(QStringLiteral("good.txt"), good), 0);
    ASSERT_TRUE(log.has_value());
    PlayState ps;
    // The dealer's seat is passed in separately, because that seat is counted by a different rule
    // from the other three.
    gamelog::setReplayTrumpCounts(*log, gamelog::seatOfCode(log->dealerCode), ps);
    // Seats run South, West, North, East. The dealer gets -1 here, although its block holds one
    // trump.
    EXPECT_EQ(ps.CardsBeforeBuying, (std::array<std::int16_t, 4>{2, 0, 7, -1}));
    // Trumps before buying plus those bought: 2 + 1 for South, 0 for West, 7 + 0 for North and 1 +
    // 3 for East.
    EXPECT_EQ(ps.TrumpsMine, (std::array<float, 4>{3, 0, 7, 4}));
    // For the other seats the count before buying is what is known; for the dealer it is 0.
    EXPECT_EQ(ps.TrumpsKnown, (std::array<float, 4>{2, 0, 7, 0}));

    ReplayTable t;
    gamelog::buildReplayHands(*log, 4, t.host.deck(), t.hands);
    // The fives are found by their words: "V" the five of hearts, "v" the
    // five of diamonds; the hand keeps the logged order (the list starts
    // with the count).
    EXPECT_EQ(t.hands[0]->GetCardList(), (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("17"), QStringLiteral("18")}));
    // North's seventh trump, the weakest (the 3), went to the pile.
    EXPECT_EQ(t.hands[2]->AntalKort(), 6);
    // Fatal, because item(1) below needs a card in the pile.
    ASSERT_EQ(t.killed.AntalKort(), 1);
    // Card numbers are face index * 4 + suit index, so the three of hearts is 2 * 4 + 2 = 10.
    EXPECT_EQ(t.killed.colHand.item(1)->Nr, 10);
    // Building the hands also writes to the play state of the table's host, which is separate from
    // the ps filled above.
    EXPECT_EQ(t.host.playStateRef().TrumpPlayed[2], PlayState::True);
}

TEST(LogReader, ABlockOfMoreThanTenLinesKeepsTheFirstTen) {
    QByteArray text = "<FARG>\nSPADER\n<VAST_FORE_KOP>\n";
    // Twelve words go in. The tenth is the 4, which must end up at index 9, while the 3 and the 2
    // are dropped without the log being refused.
    for (const char* w : {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "4", "3", "2"}) text += QByteArray(w) + "\n";
    text += "<END>\n";
    QBuffer in;
    in.setData(text);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const gamelog::LogReading<gamelog::ReplayLog> r = gamelog::readReplayLog(in);
    ASSERT_TRUE(r.log.has_value());
    EXPECT_EQ(r.log->beforeCount(1), 10);
    EXPECT_EQ(r.log->beforeBuying[1][9], QStringLiteral("4"));
}

// One broken log and a fragment that must occur in the message box; the rest of the wording is
// left open.
struct BadLog {
    const char* name;
    const char* text;
    const char* problem;  // a piece of the reported problem
};

TEST(LogReader, AnUnusableReplayLogIsReportedAndGivesNothing) {
    // Several of these texts also lack seats, yet the box has to name the fault of the case. "B"
    // for one must be called an unknown trump even though three seats have no record. A five is
    // written "V" or "v" in a log, so the digit 5 is refused, and faces count only in upper case.
    const BadLog cases[] = {
        {"no hands", "<BJUDIT_HOGST>\nSYD\n<BUD>\n7\n<FARG>\nRUTER\n", "no complete record"},
        {"a seat missing", "<FARG>\nRUTER\n<SYD_FORE_KOP>\nA\n<END>\n<VAST_FORE_KOP>\n<END>\n<OST_FORE_KOP>\n<END>\n",
         "none for seat 2"},
        {"no trump suit", "<SYD_FORE_KOP>\nA\n<END>\n", "no trump suit"},
        {"unknown word", "<FARG>\nRUTER\n<SYD_FORE_KOP>\nB\n<END>\n", "unknown trump \"B\""},
        {"a plain five", "<FARG>\nRUTER\n<SYD_FORE_KOP>\n5\n<END>\n", "unknown trump \"5\""},
        {"lower case face", "<FARG>\nRUTER\n<SYD_FORE_KOP>\na\n<END>\n", "unknown trump \"a\""},
        {"card twice", "<FARG>\nRUTER\n<SYD_FORE_KOP>\nA\n<END>\n<NORD_KOPER>\nA\n<END>\n", "more than one place"},
        {"cut in a block", "<FARG>\nRUTER\n<SYD_FORE_KOP>\nA\nK", "ends inside the record \"<SYD_FORE_KOP>\""},
        {"bid out of range", "<BUD>\n40000\n<FARG>\nRUTER\n<SYD_FORE_KOP>\nA\n<END>\n", "out of range"},
        {"total out of range", "<VI>\n-99999\n<FARG>\nRUTER\n<SYD_FORE_KOP>\nA\n<END>\n", "out of range"},
    };
    for (const BadLog& c : cases) {
        SCOPED_TRACE(c.name);
        // The record grows with each box, so it is emptied to make the count and texts()[0] below
        // belong to this case.
        testenv::dialogs().clear();
        const QString path = writeText(QStringLiteral("log.txt"), c.text);
        EXPECT_FALSE(gamelog::loadReplayLog(path, 0).has_value());
        ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
        const QString box = testenv::dialogs().texts()[0];
        // The path must be in the box too, so the player can tell which file was refused.
        EXPECT_TRUE(box.contains(path)) << box.toStdString();
        EXPECT_TRUE(box.contains(QString::fromUtf8(c.problem))) << box.toStdString();
    }
}

TEST(LogReader, AnUnusableReloadLogIsReportedAndGivesNothing) {
    LoggedDeal deal({4, 1, 8, 3, 0, 0});
    const QString good = deal.host.logLines.join(QLatin1Char('\n'));
    // Index of the tag line; the 52 card lines follow at deckAt + 1 to deckAt + 52.
    const int deckAt = static_cast<int>(deal.host.logLines.indexOf(QStringLiteral("<PACKE_KOMPLETT>")));
    QStringList dup = deal.host.logLines;
    // Overwrites the second card with the first. The record still has 52 lines, so only a check
    // for repeats can find it.
    dup[deckAt + 2] = dup[deckAt + 1];
    QStringList padded = deal.host.logLines;
    // A leading zero keeps the value the same, so the number has to be compared as written and not
    // just converted.
    padded[deckAt + 1] = QStringLiteral("0") + padded[deckAt + 1];
    QStringList outside = deal.host.logLines;
    // Replaces the last card line by one numbered 52, the first number past the deck's 0 to 51.
    outside[deckAt + 52] = QStringLiteral("52 , K , 8");
    // indexOf on a string list compares whole lines, so this finds the dealer's tag and not
    // <PACKE_KOMPLETT>. The cut falls just before it, leaving the deck record complete.
    QStringList noDealer = deal.host.logLines.mid(0, deal.host.logLines.indexOf(QStringLiteral("<PACKE>")));
    struct Case {
        const char* name;
        QString text;
        const char* problem;
    };
    // The short deck keeps the lines up to index deckAt + 29, which is 29 cards after the tag. The
    // last case puts 32768, one above the largest signed 16-bit number, in front of a sound log:
    // the good total that follows does not make up for it.
    const Case cases[] = {
        {"no deck record", QStringLiteral("<VI>\n3\n<DE>\n4\n"), "no deck record"},
        {"deck cut short", deal.host.logLines.mid(0, deckAt + 30).join(QLatin1Char('\n')), "after 29 of its 52"},
        {"a card twice", dup.join(QLatin1Char('\n')), "twice"},
        {"a padded number", padded.join(QLatin1Char('\n')), "names no card"},
        {"no such card", outside.join(QLatin1Char('\n')), "names no card: \"52\""},
        {"no dealer", noDealer.join(QLatin1Char('\n')), "no dealer"},
        {"total out of range", QStringLiteral("<VI>\n32768\n") + good, "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testenv::dialogs().clear();
        const QString path = writeText(QStringLiteral("log.txt"), c.text.toUtf8());
        EXPECT_FALSE(gamelog::loadReloadLog(path).has_value());
        ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
        const QString box = testenv::dialogs().texts()[0];
        EXPECT_TRUE(box.contains(path)) << box.toStdString();
        EXPECT_TRUE(box.contains(QString::fromUtf8(c.problem))) << box.toStdString();
    }
}

TEST(LogReader, ALogCutAnywhereIsReadToItsEndOrReportedNeverHalfTaken) {
    LoggedDeal deal({2, 0, 7, 2, 1, 2});
    const QByteArray whole = (deal.host.logLines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    // The 8 is the length of the tag with its line end, so this is the offset of the first byte of
    // the dealer's code.
    const qsizetype dealerLine = whole.indexOf("<PACKE>\n") + 8;
    const qsizetype lastEnd = whole.lastIndexOf("<END>");
    // The search for the end tag starts at East's block, the last of the four that list the trumps
    // before buying.
    const qsizetype foreKopEnd = whole.indexOf("<END>", whole.indexOf("<OST_FORE_KOP>"));
    // Cut at every byte: the reading ends, the reload is usable exactly when
    // the dealer's seat code is in the file, the replay never before the
    // trumps before buying are complete.
    for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        QBuffer a;
        a.setData(whole.left(cut));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        const gamelog::LogReading<gamelog::ReloadLog> reload = gamelog::readReloadLog(a);
        // One byte of the code is enough: with cut at dealerLine + 1 the file ends in "N" of NORD
        // and the reload is already usable.
        EXPECT_EQ(reload.log.has_value(), cut > dealerLine) << reload.problem.toStdString();
        // The two must differ: either there is a log and no problem text, or a problem text and no
        // log.
        EXPECT_NE(reload.log.has_value(), !reload.problem.isEmpty());
        QBuffer b;
        b.setData(whole.left(cut));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        const gamelog::LogReading<gamelog::ReplayLog> replay = gamelog::readReplayLog(b);
        EXPECT_NE(replay.log.has_value(), !replay.problem.isEmpty());
        // A replay that was read may still lack seats, so checkReplayHands has the last word; an
        // empty answer means no complaint. It is asked only if there is a log to pass. The 2 is
        // the trump of this deal.
        const bool usable = replay.log && gamelog::checkReplayHands(*replay.log, 2).isEmpty();
        if (cut < foreKopEnd + 5) {
            EXPECT_FALSE(usable);
        }
        // Adding 5 takes in the end tag itself. Cuts between the two limits fall among the bought
        // cards, and there the test asks only that a log or a problem comes back.
        if (cut >= lastEnd + 5) {
            EXPECT_TRUE(usable);
        }
    }
}

TEST(LogReader, AFileThatCannotBeReadIsReported) {
    const QString missing = testenv::tempDir() + QStringLiteral("/gone.txt");
    EXPECT_FALSE(gamelog::loadReplayLog(missing, 4).has_value());
    EXPECT_FALSE(gamelog::loadReloadLog(testenv::tempDir()).has_value());  // a folder
    // One box for each of the two calls, in call order, which the indexes below rely on.
    ASSERT_EQ(testenv::dialogs().calls.size(), 2u);
    EXPECT_TRUE(testenv::dialogs().texts()[0].contains(missing));
    EXPECT_TRUE(testenv::dialogs().texts()[1].contains(QStringLiteral("not a file")));
}

TEST(LogReader, OverLongLinesAndCarriageReturnsDoNotHideTheRecords) {
    // The first tag is glued to the long line, while the later ones stand on lines of their own
    // and end in a carriage return that must not become part of the word.
    QByteArray text = QByteArray(100000, 'x') + "<FARG>\r\nKLOVER\r\n<OST_FORE_KOP>\r\nJ\r\n<END>\r\n";
    text += QByteArray(5000, 'y') + "\n<BUD>\r\n12\r\n";
    QBuffer in;
    in.setData(text);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const gamelog::LogReading<gamelog::ReplayLog> r = gamelog::readReplayLog(in);
    ASSERT_TRUE(r.log.has_value()) << r.problem.toStdString();
    // The long first line is passed over whole; its tail is no record.
    EXPECT_TRUE(r.log->suitWord.isEmpty());
    // The bid follows a second long line, which shows that reading picks up again at the next line
    // end.
    EXPECT_EQ(r.log->bid, 12);
    EXPECT_EQ(r.log->beforeBuying[3][0], QStringLiteral("J"));
}

}  // namespace
