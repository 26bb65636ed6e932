// The bid base lookup over small fixture files: the tables it fills in the
// plain and the coded form, its trace lines, and what it does with missing
// records, missing files and files cut short.
#include "players/bidbase.h"

#include "cards/packe.h"
#include "players/bidbaseformat.h"
#include "players/bidbasekey.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace bidbase;

// Face index: A 0, 2 1, ... 10 9, J 10, Q 11, K 12; suit: clubs 0 .. spades 3.
enum Face { A = 0, F2, F3, F4, F5, F6, F7, F8, F9, F10, J, Q, K };
enum Suit { Clubs, Diamonds, Hearts, Spades };

// Trumps per suit: clubs 7 3; diamonds Q, the five of diamonds (V) and of
// hearts (v); hearts A K, the five of hearts (V) and of diamonds (v); spades
// 9 2.
const char* const kKeys[4] = {"[_7_3_]", "[_Q_V_v_]", "[_A_K_V_v_]", "[_9_2_]"};
const char* const kSections[4] = {"<2>", "<3>", "<4>", "<2>"};

struct Values {
    std::array<float, 10> ea{};    // levels 0..9
    std::array<float, 10> p{};     // levels 1..9
    std::array<float, 4> eauh{};
};

Values valuesFor(int s) {
    Values v;
    for (int l = 0; l < 10; ++l) v.ea[l] = 10.0f - 1.5f * static_cast<float>(l) + static_cast<float>(s);
    for (int l = 1; l < 10; ++l) v.p[l] = static_cast<float>(10 - l) / 10.0f + static_cast<float>(s) / 100.0f;
    for (int i = 0; i < 4; ++i) v.eauh[i] = static_cast<float>(2 * s) + 0.25f * static_cast<float>(i) - 3.0f;
    return v;
}

// Two decimals, so a plain trace line shows "10.00" as read.
QString two(float v) { return QString::number(static_cast<double>(v), 'f', 2); }

QString recordLine(const QString& plainKey, const Values& v, bool coded) {
    QStringList f;
    f << (coded ? EncodeBidBaseKey(plainKey) : plainKey);
    for (int i = 0; i < kEaFields; ++i) f << two(v.ea[static_cast<std::size_t>(coded ? kCodedEaLevels[i] : i)]);
    f << QStringLiteral("|");
    for (int level : kPLevels) f << two(v.p[static_cast<std::size_t>(level)]);
    f << QStringLiteral("|");
    for (float x : v.eauh) f << two(x);
    return f.join(u',');
}

// A fixture: the marker, then the sections in the order given, each with
// its lines.
QString fixture(bool coded, const std::vector<std::pair<QString, QStringList>>& sections) {
    QString text = QLatin1String(coded ? kCodedMarker : kPlainMarker) + u'\n';
    for (const auto& [word, lines] : sections) text += word + u'\n' + lines.join(u'\n') + u'\n';
    return text;
}

// The fixture holding the four records of the test hand, with decoys:
// the same key in an earlier section and other keys before it.
QString fullFixture(bool coded) {
    QStringList two, three, four;
    two << recordLine(QStringLiteral("[_A_K_]"), valuesFor(9), coded) << recordLine(kKeys[Clubs], valuesFor(0), coded)
        << recordLine(kKeys[Spades], valuesFor(3), coded);
    three << recordLine(kKeys[Diamonds], valuesFor(1), coded);
    four << recordLine(kKeys[Hearts], valuesFor(2), coded);
    return fixture(coded, {{QStringLiteral("<1>"), {recordLine(kKeys[Clubs], valuesFor(8), coded)}},
                           {QStringLiteral("<2>"), two},
                           {QStringLiteral("<3>"), three},
                           {QStringLiteral("<4>"), four}});
}

void writeFile(const QString& path, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// Tables full of values no lookup writes, to catch anything left over.
BidTables junkTables() {
    BidTables t;
    for (auto& row : t.EATable) row.fill(77.0f);
    for (auto& row : t.PTable) row.fill(0.77f);
    for (auto& row : t.EAuHTable) row.fill(-7.7f);
    return t;
}

class BidBaseLookupTest : public ::testing::Test {
protected:
    std::vector<Kort*> hand() {
        const std::pair<Face, Suit> cards[] = {{A, Hearts}, {K, Hearts}, {F5, Hearts}, {F5, Diamonds}, {Q, Diamonds},
                                               {F7, Clubs}, {F3, Clubs},  {F9, Spades}, {F2, Spades}};
        std::vector<Kort*> h;
        for (auto [face, suit] : cards) h.push_back(deck.card(face * 4 + suit));
        return h;
    }

    // Looks the test hand up in a file of the temporary folder.
    void lookUp(const QString& fileName) {
        log.clear();
        GetEAFromBidBase(tables, 1, hand(), dir(), fileName,
                         [this](std::int32_t code) { deck.ValjFarg(code); },
                         [this](const QString& line) { log << line; });
    }

    void lookUpText(const QString& text) {
        writeFile(dir() + QStringLiteral("Base.txt"), text);
        lookUp(QStringLiteral("Base.txt"));
    }

    static QString dir() { return testenv::tempDir() + u'/'; }

    void expectRow(int s, const Values& v) {
        SCOPED_TRACE(s);
        const auto row = static_cast<std::size_t>(s);
        for (std::size_t l = 0; l < 10; ++l) EXPECT_FLOAT_EQ(tables.EATable[row][l], std::stof(two(v.ea[l]).toStdString()));
        EXPECT_EQ(tables.EATable[row][10], kEaFloor);
        EXPECT_EQ(tables.PTable[row][0], 0.0f);
        EXPECT_EQ(tables.PTable[row][10], 0.0f);
        for (std::size_t l = 1; l < 10; ++l) EXPECT_FLOAT_EQ(tables.PTable[row][l], std::stof(two(v.p[l]).toStdString()));
        for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(tables.EAuHTable[row][i], v.eauh[i]);
    }

    void expectEmptyRow(int s) {
        SCOPED_TRACE(s);
        const auto row = static_cast<std::size_t>(s);
        for (float v : tables.EATable[row]) EXPECT_EQ(v, kEaFloor);
        for (float v : tables.PTable[row]) EXPECT_EQ(v, 0.0f);
        for (float v : tables.EAuHTable[row]) EXPECT_EQ(v, 0.0f);
    }

    Packe deck;
    BidTables tables = junkTables();
    QStringList log;
};

TEST_F(BidBaseLookupTest, PlainAndCodedFixturesGiveTheSameTables) {
    lookUpText(fullFixture(false));
    const BidTables plain = tables;
    for (int s = 0; s < 4; ++s) expectRow(s, valuesFor(s));

    tables = junkTables();
    lookUpText(fullFixture(true));
    for (int s = 0; s < 4; ++s) expectRow(s, valuesFor(s));
    EXPECT_EQ(tables.EATable, plain.EATable);
    EXPECT_EQ(tables.PTable, plain.PTable);
    EXPECT_EQ(tables.EAuHTable, plain.EAuHTable);
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST_F(BidBaseLookupTest, TraceLinesOfThePlainForm) {
    lookUpText(fullFixture(false));
    ASSERT_EQ(log.size(), 12);
    const Values v = valuesFor(Hearts);
    QString ea, p, eauh;
    for (float x : v.ea) ea += two(x) + u' ';  // the fields as read: "12.00"
    for (int l = 1; l < 10; ++l) p += QString::number(static_cast<double>(std::stof(two(v.p[l]).toStdString())), 'g', 7) + u' ';
    for (float x : v.eauh) eauh += QString::number(static_cast<double>(x), 'g', 7) + u' ';
    EXPECT_EQ(log[6], QStringLiteral("HJARTER  EA   \t[_A_K_V_v_]\t") + ea);
    EXPECT_EQ(log[7], QStringLiteral("HJARTER  P(x) \t[_A_K_V_v_]\t") + p);
    EXPECT_EQ(log[8], QStringLiteral("HJARTER  EaUH \t[_A_K_V_v_]\t") + eauh);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("KLOVER  EA   \t[_7_3_]\t10.00 8.50 ")));
    EXPECT_TRUE(log[3].startsWith(QStringLiteral("RUTER  EA   \t[_Q_V_v_]\t")));
    EXPECT_TRUE(log[9].startsWith(QStringLiteral("SPADER  EA   \t[_9_2_]\t")));
}

TEST_F(BidBaseLookupTest, TraceLinesOfTheCodedForm) {
    lookUpText(fullFixture(true));
    ASSERT_EQ(log.size(), 16);
    EXPECT_EQ(log[8], QStringLiteral("Krypted Bjud-ai-fil! \t[_S_R_F_E_]==> [_A_K_V_v_]"));
    // Levels 1..9 of the table as decimal text, not the fields as read.
    EXPECT_EQ(log[9], QStringLiteral("HJARTER  EA   \t[_A_K_V_v_]\t10.5 9 7.5 6 4.5 3 1.5 0 -1.5 "));
    EXPECT_TRUE(log[10].startsWith(QStringLiteral("HJARTER  P(x) \t[_A_K_V_v_]\t0.92 0.82 ")));
    EXPECT_EQ(log[11], QStringLiteral("HJARTER  EaUH \t[_A_K_V_v_]\t1 1.25 1.5 1.75 "));
}

TEST_F(BidBaseLookupTest, FullKeyInTheTraceAndSectionWithoutMiddleCards) {
    // Hearts A J 9 7 5 3 (six trumps): full key with three "M_", searched
    // as [_A_J_V_] in <6_3>.
    const std::pair<Face, Suit> cards[] = {{A, Hearts}, {J, Hearts}, {F9, Hearts}, {F7, Hearts}, {F5, Hearts},
                                           {F3, Hearts}, {K, Clubs},  {Q, Clubs},   {J, Clubs}};
    std::vector<Kort*> h;
    for (auto [face, suit] : cards) h.push_back(deck.card(face * 4 + suit));
    writeFile(dir() + QStringLiteral("Base.txt"),
              fixture(false, {{QStringLiteral("<6_3>"), {recordLine(QStringLiteral("[_A_J_V_]"), valuesFor(2), false)}},
                              {QStringLiteral("<0>"), {recordLine(QStringLiteral("[_]"), valuesFor(0), false)}},
                              {QStringLiteral("<3>"), {recordLine(QStringLiteral("[_K_Q_J_]"), valuesFor(0), false)}},
                              // The five of hearts is the other five for diamonds.
                              {QStringLiteral("<1>"), {recordLine(QStringLiteral("[_v_]"), valuesFor(1), false)}}}));
    GetEAFromBidBase(tables, 0, h, dir(), QStringLiteral("Base.txt"), [this](std::int32_t c) { deck.ValjFarg(c); },
                     [this](const QString& line) { log << line; });
    expectRow(Hearts, valuesFor(2));
    EXPECT_TRUE(log[6].startsWith(QStringLiteral("HJARTER  EA   \t[_A_J_M_M_M_V_]\t")));
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST_F(BidBaseLookupTest, MissingRecordIsReportedAndLogsItsProblemAndLeavesACleanRow) {
    // Hearts' key is only in an earlier section; the search starts after
    // <4> and finds nothing there.
    const QString text = fixture(false, {{QStringLiteral("<2>"),
                                          {recordLine(kKeys[Clubs], valuesFor(0), false),
                                           recordLine(kKeys[Spades], valuesFor(3), false),
                                           recordLine(kKeys[Hearts], valuesFor(5), false)}},
                                         {QStringLiteral("<3>"), {recordLine(kKeys[Diamonds], valuesFor(1), false)}},
                                         {QStringLiteral("<4>"), {recordLine(QStringLiteral("[_A_Q_V_v_]"), valuesFor(6), false)}}});
    lookUpText(text);
    const QString missing =
        QStringLiteral("Please check log - Didn't find key: [_A_K_V_v_] in the file: Base.txt\nRollto: <4>");
    ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
    EXPECT_EQ(testenv::dialogs().calls[0].text, missing + QStringLiteral("\nin the data file ") + dir() + "Base.txt");
    EXPECT_EQ(testenv::dialogs().calls[0].style, platform::mb::OkOnly);
    expectEmptyRow(Hearts);
    for (int s : {Clubs, Diamonds, Spades}) expectRow(s, valuesFor(s));
    // The problem is logged where it was met, before the suit's trace lines.
    EXPECT_EQ(log[6], QStringLiteral("Problem in the data file ") + dir() + "Base.txt: " +
                          QString(missing).replace(u'\n', u' '));
    EXPECT_EQ(log[7], QStringLiteral("HJARTER  EA   \t[_A_K_V_v_]\t"));
    EXPECT_EQ(log[8], QStringLiteral("HJARTER  P(x) \t[_A_K_V_v_]\t"));
    EXPECT_EQ(log[9], QStringLiteral("HJARTER  EaUH \t[_A_K_V_v_]\t"));

    // The same file marked coded: every key is searched coded and named so;
    // one box for the lookup names the first and counts the other three.
    testenv::dialogs().clear();
    lookUpText(QString(text).replace(QLatin1String(kPlainMarker), QLatin1String(kCodedMarker)));
    ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
    EXPECT_EQ(testenv::dialogs().calls[0].text,
              QStringLiteral("Please check log - Didn't find key: [_H_C_] in the file: Base.txt\nRollto: <2>\n"
                             "in the data file ") +
                  dir() + QStringLiteral("Base.txt\n... and 3 more problems in this file"));
    for (int s = 0; s < 4; ++s) expectEmptyRow(s);
}

TEST_F(BidBaseLookupTest, KeyOfALaterSectionIsFoundWhenItsOwnSectionLacksIt) {
    lookUpText(fixture(false, {{QStringLiteral("<2>"), {recordLine(kKeys[Clubs], valuesFor(0), false),
                                                        recordLine(kKeys[Spades], valuesFor(3), false)}},
                               {QStringLiteral("<3>"), {recordLine(kKeys[Diamonds], valuesFor(1), false)}},
                               {QStringLiteral("<4>"), {}},
                               {QStringLiteral("<5>"), {recordLine(kKeys[Hearts], valuesFor(2), false)}}}));
    for (int s = 0; s < 4; ++s) expectRow(s, valuesFor(s));
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST_F(BidBaseLookupTest, MissingOrUnreadableFileIsReportedOnceAndTablesStayClean) {
    QDir(dir()).mkpath(QStringLiteral("AFolder.txt"));
    for (const char* name : {"NoSuchBase.txt", "AFolder.txt"}) {
        SCOPED_TRACE(name);
        testenv::dialogs().clear();
        tables = junkTables();
        lookUp(QLatin1String(name));
        ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
        EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(dir() + QLatin1String(name)));
        for (int s = 0; s < 4; ++s) expectEmptyRow(s);
        ASSERT_EQ(log.size(), 13);  // the problem, then three trace lines per suit
        EXPECT_TRUE(log[0].startsWith(QStringLiteral("Problem in the data file ") + dir() + QLatin1String(name)));
        EXPECT_EQ(log[7], QStringLiteral("HJARTER  EA   \t[_A_K_V_v_]\t"));
    }
}

TEST_F(BidBaseLookupTest, FileCutShortNeverHangsAndPassesTheRecordOver) {
    const QString hearts = recordLine(kKeys[Hearts], valuesFor(2), false);
    const QStringList fields = hearts.split(u',');
    const QString head = fixture(false, {{QStringLiteral("<2>"), {recordLine(kKeys[Clubs], valuesFor(0), false),
                                                                   recordLine(kKeys[Spades], valuesFor(3), false)}},
                                         {QStringLiteral("<3>"), {recordLine(kKeys[Diamonds], valuesFor(1), false)}}});
    // Cut after the key, inside the EA, the P(x) and the EaUH fields, and one
    // field short of the record.
    for (int kept : {1, 6, 15, 24, 25}) {
        SCOPED_TRACE(kept);
        testenv::dialogs().clear();
        tables = junkTables();
        lookUpText(head + QStringLiteral("<4>\n") + fields.mid(0, kept).join(u',') + u'\n');
        ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
        EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(dir() + QStringLiteral("Base.txt")));
        EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(QStringLiteral("[_A_K_V_v_]")));
        expectEmptyRow(Hearts);
        for (int s : {Clubs, Diamonds, Spades}) expectRow(s, valuesFor(s));
    }
    // The whole record is there: no complaint.
    testenv::dialogs().clear();
    lookUpText(head + QStringLiteral("<4>\n") + hearts);
    EXPECT_TRUE(testenv::dialogs().calls.empty());
    expectRow(Hearts, valuesFor(2));
    // Ending on the section word: a missing key; nothing but the marker, or
    // nothing at all: a file without records. One box each.
    for (const QString& text : {head + QStringLiteral("<4>"), QString::fromLatin1(kPlainMarker), QString()}) {
        testenv::dialogs().clear();
        tables = junkTables();
        lookUpText(text);
        ASSERT_EQ(testenv::dialogs().calls.size(), 1u);
        EXPECT_TRUE(testenv::dialogs().calls[0].text.contains(
            text.contains(u'<') ? QStringLiteral("Didn't find key") : QStringLiteral("holds no bid base records")));
        expectEmptyRow(Hearts);
    }
}

TEST_F(BidBaseLookupTest, FieldsThatAreNoNumbersReadAsZero) {
    QStringList f = recordLine(kKeys[Hearts], valuesFor(2), false).split(u',');
    f[1] = QStringLiteral("abc");      // EA level 0
    f[2] = QStringLiteral("3.5xyz");   // EA level 1: the leading number
    f[12] = QString();                 // first P(x) field, level kPLevels[0]
    f[25] = QStringLiteral(" -2.25 "); // EaUH position 3
    lookUpText(fixture(false, {{QStringLiteral("<4>"), {f.join(u',')}}}));
    EXPECT_EQ(tables.EATable[Hearts][0], 0.0f);
    EXPECT_EQ(tables.EATable[Hearts][1], 3.5f);
    EXPECT_EQ(tables.PTable[Hearts][kPLevels[0]], 0.0f);
    EXPECT_EQ(tables.EAuHTable[Hearts][3], -2.25f);
}

TEST_F(BidBaseLookupTest, EveryLookupStartsFromCleanTables) {
    // A seat with a full record, then a seat whose records are all missing:
    // nothing of the first seat shows through, and level 10 is always -28.
    lookUpText(fullFixture(false));
    for (int s = 0; s < 4; ++s) EXPECT_EQ(tables.EATable[static_cast<std::size_t>(s)][10], kEaFloor);
    lookUpText(fixture(false, {{QStringLiteral("<9>"), {}}}));
    EXPECT_EQ(testenv::dialogs().calls.size(), 1u);  // one box for the four missing records
    for (int s = 0; s < 4; ++s) expectEmptyRow(s);
}

TEST_F(BidBaseLookupTest, DeckOverloadRanksTheFivesPerSuitAndLeavesThemForSpades) {
    writeFile(dir() + QStringLiteral("Base.txt"), fullFixture(false));
    CardCollection colHand;
    for (Kort* k : hand()) colHand.add(k);
    GetEAFromBidBase(tables, 2, colHand, dir(), QStringLiteral("Base.txt"), deck, {});
    for (int s = 0; s < 4; ++s) expectRow(s, valuesFor(s));
    EXPECT_EQ(deck.card(F5 * 4 + Spades)->Rang, 5);
    EXPECT_EQ(deck.card(F5 * 4 + Clubs)->Rang, 4);
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

}  // namespace
