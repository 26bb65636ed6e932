// The bid base files the game ships (data/ZavroBidBase.txt and its coded
// copy data/ZavroBidBaseCoded.txt): every key the key rule can produce is
// there, in its own section, well formed and with values on our scale, and
// both forms give the same tables.
#include "players/bidbase.h"

#include "cards/packe.h"
#include "players/bidbaseformat.h"
#include "players/bidbasekey.h"
#include "players/rulefile.h"
#include "platform/random.h"
#include "tests/support/testenv.h"

#include <QStringList>
#include <bit>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace bidbase;

const QString kPlain = QStringLiteral("ZavroBidBase.txt");
const QString kCoded = QStringLiteral("ZavroBidBaseCoded.txt");

// Every (section, searched key) of the key rule: all sets of 0..9 trump
// ranks a nine-card hand can hold in one suit.
std::set<std::pair<QString, QString>> keyRuleKeys() {
    std::set<std::pair<QString, QString>> keys;
    // Bit r - 1 of the mask stands for rank r, so mask 5 is the hand with ranks 1 and 3, and mask
    // 0 is the hand without trumps. The ranks are handed to the key rule in rising order.
    for (std::uint32_t mask = 0; mask < (1u << 14); ++mask) {
        if (std::popcount(mask) > 9) continue;
        std::vector<std::int16_t> ranks;
        for (int r = 1; r <= 14; ++r)
            if (mask & (1u << (r - 1))) ranks.push_back(static_cast<std::int16_t>(r));
        const BidBaseKey k = MakeBidBaseKey(ranks);
        // Many hands share a key and the set keeps one of each: 14913 of the 16384 masks have at
        // most nine bits, and the test below expects 1322 different keys from them.
        keys.insert({k.section, k.searchKey});
    }
    return keys;
}

struct Record {
    QStringList fields;  // the 25 after the key
};

// The file read with the rule-file reader: sections in file order, each a
// map of key to record (the first record of a key in its section).
struct ShippedFile {
    QString marker;
    std::vector<QString> sectionOrder;
    std::map<QString, std::map<QString, Record>> sections;
    int records = 0;
    QStringList problems;
};

// Problems are collected rather than asserted here, so one run lists all that were found in a
// file. If the file does not open, the result holds that one problem and no records.
ShippedFile readShipped(const QString& name) {
    ShippedFile out;
    RuleFile f;
    if (!f.open(testenv::dataDir() + u'/' + name)) {
        out.problems << QStringLiteral("cannot open ") + name;
        return out;
    }
    out.marker = f.readField();
    QString section;
    while (!f.atEnd()) {
        const QString field = f.readField();
        // The first character tells what a field is: < opens a section that holds for the records
        // after it, and [ is the key of a record. This works only while each record's other fields
        // are taken by the loop below.
        if (field.startsWith(u'<')) {
            section = field;
            out.sectionOrder.push_back(field);
            continue;
        }
        if (!field.startsWith(u'[')) continue;  // the comment field
        Record r;
        // Counting starts at 1 because the key is already read. A file that ends inside a record
        // gives a short record; a field lacking earlier in the file makes the record take the next
        // key as a value, and that key then turns up as missing in the test.
        for (int i = 1; i < kRecordFields && !f.atEnd(); ++i) r.fields << f.readField();
        if (r.fields.size() != kRecordFields - 1) out.problems << QStringLiteral("short record ") + field;
        if (section.isEmpty()) out.problems << QStringLiteral("record before any section ") + field;
        if (out.sections[section].count(field)) out.problems << QStringLiteral("repeated key ") + section + field;
        // emplace leaves an existing entry alone, so the first record of a repeated key stays,
        // while the count below still rises for the second.
        out.sections[section].emplace(field, r);
        ++out.records;
    }
    return out;
}

double number(const QString& text, bool* ok) { return text.toDouble(ok); }

// The values of a record in level order: EA 0..9, P(x) 1..9, EaUH 0..3.
struct Parsed {
    // The arrays start as zeros, so a level that no field fills compares equal in both forms.
    std::array<double, 10> ea{};
    std::array<double, 10> p{};
    std::array<double, 4> eauh{};
};

// Sorts the fields after the key into levels: the EA fields, one unused field, the P(x) fields,
// another unused field, then the EaUH fields. With ten, nine and four values that makes 10 + 1 + 9
// + 1 + 4 = 25. Both forms end up in the same level order, which is what lets the test compare
// them directly.
Parsed parse(const Record& r, bool coded, QStringList& problems, const QString& where) {
    Parsed v;
    auto num = [&](int i) {
        bool ok = false;
        // value() gives an empty string for an index beyond a short record, so a lacking field is
        // reported as no number instead of reading outside the list.
        const double x = number(r.fields.value(i), &ok);
        // The index counts from 0 after the key, but the message counts the key as field 1, so
        // index 0 is reported as field 2.
        if (!ok) problems << where + QStringLiteral(": field ") + QString::number(i + 2) + QStringLiteral(" is no number");
        return x;
    };
    // Only the EA values stand in a different order in the coded form; P(x) and EaUH use the same
    // places in both.
    for (int i = 0; i < kEaFields; ++i) v.ea[static_cast<std::size_t>(coded ? kCodedEaLevels[i] : i)] = num(i);
    for (int i = 0; i < kPFields; ++i) v.p[static_cast<std::size_t>(kPLevels[i])] = num(kEaFields + 1 + i);
    for (int i = 0; i < kEaUhFields; ++i) v.eauh[static_cast<std::size_t>(i)] = num(kEaFields + kPFields + 2 + i);
    if (r.fields.value(kEaFields) != QLatin1String(kUnusedField) ||
        r.fields.value(kEaFields + 1 + kPFields) != QLatin1String(kUnusedField))
        problems << where + QStringLiteral(": unused fields misplaced");
    return v;
}

// Checks the ranges and that neither EA nor P(x) rises from one level to the next; equal
// neighbours are allowed. Each breach adds its own line, so one bad value can show up more than
// once.
void checkScale(const Parsed& v, QStringList& problems, const QString& where) {
    for (int l = 0; l < 10; ++l) {
        if (v.ea[l] < kEaFloor || v.ea[l] > 14.0) problems << where + QStringLiteral(": EA out of range");
        if (l > 0 && v.ea[l] > v.ea[l - 1]) problems << where + QStringLiteral(": EA rises at level ") + QString::number(l);
    }
    for (int l = 1; l < 10; ++l) {
        if (v.p[l] < 0.0 || v.p[l] > 1.0) problems << where + QStringLiteral(": P(x) out of range");
        if (l > 1 && v.p[l] > v.p[l - 1]) problems << where + QStringLiteral(": P(x) rises at level ") + QString::number(l);
    }
    for (double x : v.eauh)
        if (x < kEaFloor || x > 28.0) problems << where + QStringLiteral(": EaUH out of range");
    // Position 0 is the seat itself holding the contract at bid 7: EA level 2.
    if (v.eauh[0] != v.ea[2]) problems << where + QStringLiteral(": EaUH(0) differs from EA(7)");
}

TEST(ShippedBidBase, EveryKeyOfTheKeyRuleIsPresentAndWellFormed) {
    const auto keys = keyRuleKeys();
    ASSERT_EQ(keys.size(), 1322u);
    const ShippedFile plain = readShipped(kPlain);
    const ShippedFile coded = readShipped(kCoded);
    EXPECT_EQ(plain.marker, QLatin1String(kPlainMarker));
    EXPECT_NE(coded.marker, QLatin1String(kPlainMarker));
    EXPECT_EQ(plain.problems, QStringList());
    EXPECT_EQ(coded.problems, QStringList());
    // Together with the absence of repeated keys and the search for each expected key below, the
    // exact count also rules out records under keys that the key rule never gives.
    EXPECT_EQ(plain.records, 1322);
    EXPECT_EQ(coded.records, 1322);
    EXPECT_EQ(plain.sectionOrder.size(), 19u);
    EXPECT_EQ(plain.sectionOrder, coded.sectionOrder);

    QStringList problems;
    for (const auto& [section, key] : keys) {
        const QString where = section + key;
        const auto ps = plain.sections.find(section);
        const auto cs = coded.sections.find(section);
        if (ps == plain.sections.end() || !ps->second.count(key)) {
            problems << where + QStringLiteral(" missing in the plain file");
            continue;
        }
        // Only the key is coded; the section name is the same in both files, so the plain name
        // finds the section in either.
        const QString codedKey = EncodeBidBaseKey(key);
        if (cs == coded.sections.end() || !cs->second.count(codedKey)) {
            problems << where + QStringLiteral(" missing in the coded file");
            continue;
        }
        const Parsed p = parse(ps->second.at(key), false, problems, where);
        const Parsed c = parse(cs->second.at(codedKey), true, problems, where + QStringLiteral(" (coded)"));
        checkScale(p, problems, where);
        // The values are compared exactly, without a tolerance, so both files have to carry the
        // same numbers.
        if (p.ea != c.ea || p.p != c.p || p.eauh != c.eauh) problems << where + QStringLiteral(": forms differ");
    }
    EXPECT_EQ(problems, QStringList());
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

TEST(ShippedBidBase, PlainAndCodedLookupsGiveTheSameTables) {
    Packe deck;
    // The shared random source gets a fixed seed before the first shuffle, so what is drawn from
    // it repeats from run to run.
    platform::Random::instance().seedFixed(99u);
    const QString dir = testenv::dataDir() + u'/';
    for (int deal = 0; deal < 60; ++deal) {
        deck.TomPacke();
        deck.Saka();
        std::vector<Kort*> hand;
        for (int i = 0; i < 9; ++i) hand.push_back(deck.GeKort());
        const auto rank = [&deck](std::int32_t code) { deck.ValjFarg(code); };
        BidTables plain, coded;
        QStringList plainLog, codedLog;
        // The seat changes with the deal, so each of the four seats is looked up for fifteen of
        // the sixty hands. Both lookups get the same cards and the same rank callback and differ
        // only in the file.
        GetEAFromBidBase(plain, deal % 4, hand, dir, kPlain, rank, [&](const QString& l) { plainLog << l; });
        GetEAFromBidBase(coded, deal % 4, hand, dir, kCoded, rank, [&](const QString& l) { codedLog << l; });
        // A failure prints the whole log of the plain lookup, which helps to find the hand it
        // happened with.
        SCOPED_TRACE(plainLog.join(u'\n').toStdString());
        EXPECT_EQ(plain.EATable, coded.EATable);
        EXPECT_EQ(plain.PTable, coded.PTable);
        EXPECT_EQ(plain.EAuHTable, coded.EAuHTable);
        for (const auto& row : plain.EATable) {
            // Column 10 lies beyond the EA levels 0 to 9 that a record holds, so it has to stay at
            // the floor.
            EXPECT_EQ(row[10], kEaFloor);
            for (float v : row) EXPECT_GE(v, kEaFloor);
        }
        // The sizes are asserted because the lines below index into both logs.
        ASSERT_EQ(plainLog.size(), 12);
        ASSERT_EQ(codedLog.size(), 16);
        EXPECT_TRUE(codedLog[0].startsWith(QStringLiteral("Krypted Bjud-ai-fil! \t")));
        EXPECT_EQ(codedLog[2].section(u'\t', 0, 1), plainLog[1].section(u'\t', 0, 1));
    }
    EXPECT_TRUE(testenv::dialogs().calls.empty());
}

}  // namespace
