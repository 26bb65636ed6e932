#include "cards/packe.h"
#include "platform/random.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <algorithm>
#include <string>
#include <set>
#include <stdexcept>

namespace {

struct FaceRow {
    const char* typ;
    int rang;
    int poang;
    int slang;
    int sortering[4];  // clubs, diamonds, hearts, spades
};

// The full card table, face index 0..12.
const FaceRow kRows[13] = {
    {"A", 14, 1, 0, {114, 16, 74, 76}}, {"2", 1, 0, 0, {101, 29, 61, 89}},
    {"3", 2, 0, 8, {102, 28, 62, 88}},  {"4", 3, 0, 7, {103, 27, 63, 87}},
    {"5", 5, 5, 0, {95, 32, 58, 92}},   {"6", 6, 0, 6, {106, 24, 66, 84}},
    {"7", 7, 0, 5, {107, 23, 67, 83}},  {"8", 8, 0, 4, {108, 22, 68, 82}},
    {"9", 9, 0, 3, {109, 21, 69, 81}},  {"10", 10, 1, 0, {110, 20, 70, 80}},
    {"J", 11, 1, 0, {111, 19, 71, 79}}, {"Q", 12, 0, 2, {112, 18, 72, 78}},
    {"K", 13, 0, 1, {113, 17, 73, 77}},
};

std::vector<QString> keys(const CardCollection& c) {
    std::vector<QString> out;
    for (const Kort* k : c) out.push_back(k->key());
    return out;
}

}  // namespace

TEST(Packe, BuildsTheFiftyTwoCards) {
    Packe deck;
    std::set<int> sortKeys;
    for (int face = 0; face < 13; ++face) {
        for (int suit = 0; suit < 4; ++suit) {
            const int nr = face * 4 + suit;
            SCOPED_TRACE(nr);
            const Kort& k = *deck.card(nr);
            const FaceRow& row = kRows[face];
            EXPECT_EQ(k.Nr, nr);
            EXPECT_EQ(k.Typ, QString::fromLatin1(row.typ));
            EXPECT_EQ(k.Rang, row.rang);
            EXPECT_EQ(k.Poang, row.poang);
            EXPECT_EQ(k.SlangOrder, row.slang);
            EXPECT_EQ(k.Sortering, row.sortering[suit]);
            const int farg = face == 4 ? (suit == 0 || suit == 3 ? 9 : 6) : (1 << suit);
            EXPECT_EQ(k.farg, farg);
            EXPECT_EQ(k.DrawStyle, 0);
            EXPECT_FALSE(k.Kop);
            EXPECT_EQ(k.key(), QString::number(nr));
            sortKeys.insert(k.Sortering);
        }
    }
    EXPECT_EQ(sortKeys.size(), 52u);
}

TEST(Packe, StartsWithEveryCardOutsideInBuildOrder) {
    Packe deck;
    EXPECT_EQ(deck.KortIPacken(), 0);
    ASSERT_EQ(deck.taken().count(), 52);
    // All clubs first (A .. K), then diamonds, hearts, spades.
    for (int pos = 1; pos <= 52; ++pos) {
        const int suit = (pos - 1) / 13;
        const int face = (pos - 1) % 13;
        EXPECT_EQ(deck.taken().item(pos)->Nr, face * 4 + suit);
    }
    for (int i = 0; i <= 52; ++i) EXPECT_TRUE(deck.packeOrder(i).isEmpty());
}

TEST(Packe, DealingFromAnEmptyDeckGivesAMissingCard) {
    Packe deck;
    Kort* k = deck.GeKort();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Nr, -1);
    EXPECT_EQ(k->farg, 0);
    EXPECT_EQ(k->Rang, 0);
    EXPECT_TRUE(k->Typ.isEmpty());
    EXPECT_EQ(k->Sortering, 0);
    EXPECT_EQ(deck.taken().count(), 52);
    EXPECT_FALSE(deck.taken().contains(QStringLiteral("-1")));
    // A caller that scribbled on it gets a clean one next time.
    k->Kop = true;
    k->Rang = 9;
    Kort* again = deck.GeKort();
    EXPECT_EQ(again->Nr, -1);
    EXPECT_FALSE(again->Kop);
    EXPECT_EQ(again->Rang, 0);
}

TEST(Packe, ShuffleRecordsTheOrderAndDealsItBack) {
    Packe deck;
    deck.card(3)->Kop = true;
    deck.Saka();
    ASSERT_EQ(deck.KortIPacken(), 52);
    EXPECT_EQ(deck.taken().count(), 0);
    EXPECT_EQ(deck.lastError().number, 0);
    std::set<QString> seen;
    for (int i = 1; i <= 52; ++i) {
        EXPECT_EQ(deck.packeOrder(i), deck.colPacke.item(i)->key());
        EXPECT_FALSE(deck.colPacke.item(i)->Kop);
        seen.insert(deck.packeOrder(i));
    }
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_TRUE(deck.packeOrder(0).isEmpty());

    for (int i = 1; i <= 52; ++i) {
        Kort* k = deck.GeKort();
        EXPECT_EQ(k->key(), deck.packeOrder(i));
        EXPECT_EQ(deck.taken().item(i), k);  // appended outside in dealing order
    }
    EXPECT_EQ(deck.GeKort()->Nr, -1);
    EXPECT_EQ(deck.KortIPacken(), 0);
}

TEST(Packe, ShuffleIsAPermutationDrawnFromTheSharedRandomSource) {
    // The same seed gives the same deck; another seed another one.
    auto order = [](std::uint32_t seed) {
        platform::Random::instance().seedFixed(seed);
        Packe deck;
        deck.Saka();
        return keys(deck.colPacke);
    };
    EXPECT_EQ(order(7), order(7));
    EXPECT_NE(order(7), order(8));
}

TEST(Packe, TwoShufflesOfAFreshDeckWithTheClockSeedDiffer) {
    // Every shuffle seeds from the clock (the next test fixes the seed
    // again); a shuffle that kept one seed would deal the same deal twice.
    platform::Random::instance().releaseFixed();
    auto order = [] {
        Packe deck;
        deck.Saka();
        return keys(deck.colPacke);
    };
    const std::vector<QString> first = order();
    const std::vector<QString> second = order();
    EXPECT_NE(first, second);
}

TEST(Packe, ShuffleKeepsCardsStillInTheDeckOnTop) {
    Packe deck;
    deck.Saka();
    const std::vector<QString> first = keys(deck.colPacke);
    for (int i = 0; i < 10; ++i) deck.GeKort();  // 42 remain
    deck.Saka();
    ASSERT_EQ(deck.KortIPacken(), 52);
    const std::vector<QString> second = keys(deck.colPacke);
    for (int i = 0; i < 42; ++i) EXPECT_EQ(second[static_cast<size_t>(i)], first[static_cast<size_t>(i + 10)]);
    for (int i = 1; i <= 52; ++i) EXPECT_EQ(deck.packeOrder(i), second[static_cast<size_t>(i - 1)]);
}

TEST(Packe, RestoreRebuildsARecordedDeck) {
    Packe deck;
    deck.Saka();
    const std::vector<QString> recorded = keys(deck.colPacke);
    for (int i = 0; i < 20; ++i) deck.GeKort();
    deck.Saka();  // a different deck now
    ASSERT_NE(keys(deck.colPacke), recorded);

    deck.TomPacke();
    EXPECT_EQ(deck.KortIPacken(), 0);
    EXPECT_EQ(deck.taken().count(), 52);
    for (int i = 1; i <= 52; ++i) deck.TweakPacke(static_cast<std::int16_t>(i), recorded[static_cast<size_t>(i - 1)]);
    deck.SakaRestore();
    EXPECT_EQ(keys(deck.colPacke), recorded);
    EXPECT_EQ(deck.taken().count(), 0);
}

TEST(Packe, RestoreWithAKeyNotOutsideTheDeckFailsWithoutLosingCards) {
    Packe deck;
    for (int i = 1; i <= 52; ++i) deck.TweakPacke(static_cast<std::int16_t>(i), QString::number(52 - i));
    deck.TweakPacke(5, QStringLiteral("99"));
    EXPECT_THROW(deck.SakaRestore(), std::out_of_range);
    // The four cards before the bad entry moved into the deck; every record
    // is still in exactly one place.
    EXPECT_EQ(keys(deck.colPacke), (std::vector<QString>{"51", "50", "49", "48"}));
    EXPECT_EQ(deck.taken().count(), 48);
    for (int nr = 0; nr < 52; ++nr) {
        const QString key = QString::number(nr);
        EXPECT_NE(deck.colPacke.contains(key), deck.taken().contains(key)) << nr;
    }
}

TEST(Packe, TweakOutsideTheOrderFailsAndChangesNothing) {
    Packe deck;
    deck.TweakPacke(0, QStringLiteral("x"));
    deck.TweakPacke(52, QStringLiteral("7"));
    EXPECT_THROW(deck.TweakPacke(53, QStringLiteral("8")), std::out_of_range);
    EXPECT_THROW(deck.TweakPacke(-1, QStringLiteral("8")), std::out_of_range);
    EXPECT_EQ(deck.packeOrder(0), QStringLiteral("x"));
    EXPECT_EQ(deck.packeOrder(52), QStringLiteral("7"));
    EXPECT_THROW(deck.packeOrder(53), std::out_of_range);
}

TEST(Packe, RanksTheFivesForTheTrump) {
    struct Case {
        std::int32_t trump;
        int rang[4];  // fives of clubs, diamonds, hearts, spades
    };
    const Case cases[] = {
        {1, {5, 4, 4, 4}}, {2, {4, 5, 4, 4}}, {4, {4, 4, 5, 4}}, {8, {4, 4, 4, 5}},
        {0, {4, 4, 4, 4}}, {6, {4, 4, 4, 4}}, {9, {4, 4, 4, 4}},
    };
    Packe deck;
    deck.Saka();
    for (int i = 0; i < 30; ++i) deck.GeKort();  // fives in both places, whatever the order
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trump);
        deck.ValjFarg(c.trump);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(deck.card(16 + s)->Rang, c.rang[s]);
            EXPECT_EQ(deck.card(16 + s)->Sortering, kRows[4].sortering[s]);
        }
        EXPECT_EQ(deck.card(0)->Rang, 14);  // nothing but the fives changes
    }
}

TEST(Packe, FindsADealtCardByFaceAndSuit) {
    struct Case {
        std::int32_t trump;  // the fives are ranked for it first
        const char* text;
        std::int32_t farg;
        int nr;  // -1: none
        const char* textAfter;
    };
    const Case cases[] = {
        {4, "V", 4, 18, "5"},   // five of trumps (hearts)
        {4, "v", 4, 17, "5"},   // the other red five
        {4, "5", 4, -1, "5"},   // a plain five has no trump rank 0
        {4, "A", 8, 3, "A"},    // ace of spades
        {4, "a", 8, -1, "a"},   // faces compare case-sensitively
        {4, "10", 2, 37, "10"},
        {4, "V", 8, -1, "5"},   // spades are not trumps: no black five ranks 5
        {8, "V", 8, 19, "5"},
        {8, "v", 8, 16, "5"},
        {8, "K", 6, 50, "K"},   // a two-suit code: the later of the two matches
    };
    Packe deck;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.farg));
        deck.ValjFarg(c.trump);
        QString text = QString::fromLatin1(c.text);
        Kort* k = deck.GeSpeciellKort(text, c.farg);
        if (c.nr < 0) {
            EXPECT_EQ(k, nullptr);
        } else {
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->Nr, c.nr);
        }
        EXPECT_EQ(text, QString::fromLatin1(c.textAfter));
    }
    EXPECT_EQ(deck.taken().count(), 52);  // nothing moved
}

TEST(Packe, FindingPrefersTheMostRecentlyTakenMatch) {
    // Before any ranking both red fives have trump rank 5: the later one wins.
    Packe deck;
    QString text = QStringLiteral("V");
    Kort* k = deck.GeSpeciellKort(text, 4);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Nr, 18);  // hearts come after diamonds in build order

    // Reorder: deal everything in a known order so the diamonds five is taken last.
    for (int i = 1; i <= 52; ++i) {
        const int nr = i <= 17 ? (i - 1) : (i == 52 ? 17 : i);
        deck.TweakPacke(static_cast<std::int16_t>(i), QString::number(nr));
    }
    deck.SakaRestore();
    deck.TomPacke();
    ASSERT_EQ(deck.taken().item(52)->Nr, 17);
    text = QStringLiteral("V");
    k = deck.GeSpeciellKort(text, 4);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Nr, 17);
    // Cards in the deck are never found.
    Packe fresh;
    fresh.Saka();
    text = QStringLiteral("A");
    EXPECT_EQ(fresh.GeSpeciellKort(text, 8), nullptr);
}

TEST(Packe, DisplayOrderOfHeartsAndTheRedFives) {
    Packe deck;
    std::vector<Kort*> cards;
    for (int face = 0; face < 13; ++face) cards.push_back(deck.card(face * 4 + 2));
    cards.push_back(deck.card(17));
    std::stable_sort(cards.begin(), cards.end(), [](Kort* a, Kort* b) { return a->Sortering > b->Sortering; });
    QStringList faces;
    for (Kort* k : cards) faces << k->Typ + QString::number(k->Nr % 4);
    EXPECT_EQ(faces.join(' '), QStringLiteral("A2 K2 Q2 J2 102 92 82 72 62 42 32 22 52 51"));
}

TEST(Packe, PutsATakenCardBackAtTheBottom) {
    Packe deck;
    deck.Saka();
    Kort* top = deck.GeKort();
    Kort* second = deck.GeKort();
    deck.PutbackLastTakenCard(top);
    EXPECT_EQ(deck.KortIPacken(), 51);
    EXPECT_EQ(deck.colPacke.item(51), top);
    EXPECT_FALSE(deck.taken().contains(top->key()));
    EXPECT_TRUE(deck.taken().contains(second->key()));
    // A card already in the deck, or an empty deck: refused, nothing changes.
    EXPECT_THROW(deck.PutbackLastTakenCard(top), std::out_of_range);
    EXPECT_EQ(deck.KortIPacken(), 51);
    deck.TomPacke();
    EXPECT_THROW(deck.PutbackLastTakenCard(second), std::out_of_range);
    EXPECT_EQ(deck.KortIPacken(), 0);
    EXPECT_EQ(deck.taken().count(), 52);
}
