// The bid base generator's deals and its per-key simulation: every deal is a
// whole deck with the key's trumps in the seat's hand and a holder that
// could have taken the contract; a key's values depend only on its seeds,
// not on the runner or the thread that plays it.
#include "cards/packe.h"
#include "players/bidbasekey.h"
#include "tests/support/testenv.h"
#include "tools/bidbasegen/dealsim.h"
#include "tools/bidbasegen/keyset.h"
#include "tools/bidbasegen/trialdeal.h"
#include "tools/bidbasegen/writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <bitset>
#include <thread>

namespace {

const KeyEntry& keyNamed(const std::vector<KeyEntry>& keys, const char* section, const char* key) {
    for (const KeyEntry& k : keys)
        if (k.section == QLatin1String(section) && k.key == QLatin1String(key)) return k;
    ADD_FAILURE() << "no key " << section << key;
    return keys.front();
}

TEST(BidBaseGenDeals, HoldTheWholeDeckWithTheKeysTrumpsInTheSeatsHand) {
    const std::vector<KeyEntry> keys = AllKeys();
    Packe deck;
    // A six-trump key also drawn from seven to nine trumps, an empty one, a
    // middle-card section.
    for (const auto& [section, name] : {std::pair{"<6>", "[_A_K_Q_J_10_V_]"}, std::pair{"<0>", "[_]"},
                                        std::pair{"<4_2>", "[_A_V_]"}}) {
        const KeyEntry& key = keyNamed(keys, section, name);
        Draw draw(1729u, 3u);
        TrialDealer dealer(key, draw);
        for (int i = 0; i < 200; ++i) {
            const std::int32_t holder = i % 4;
            const simdeal::Deal d = dealer.deal(holder, 9);
            SCOPED_TRACE(testing::Message() << section << name << " deal " << i);
            std::bitset<52> seen;
            for (const auto& hand : d.hands)
                for (std::int16_t nr : hand) seen.set(static_cast<std::size_t>(nr));
            for (std::int16_t nr : d.stock) seen.set(static_cast<std::size_t>(nr));
            ASSERT_EQ(seen.count(), 52u);

            deck.ValjFarg(d.trump);
            auto trumpRanks = [&](int seat) {
                std::vector<std::int16_t> ranks;
                for (std::int16_t nr : d.hands[static_cast<std::size_t>(seat)])
                    if (deck.card(nr)->isTrump(d.trump)) ranks.push_back(deck.card(nr)->Rang);
                return ranks;
            };
            const BidBaseKey k = MakeBidBaseKey(trumpRanks(0));
            EXPECT_EQ(k.section, key.section);
            EXPECT_EQ(k.searchKey, key.key);
            if (holder > 0) {
                EXPECT_GE(trumpRanks(holder).size(), 4u);
            }
            EXPECT_EQ(d.holder, holder);
            EXPECT_EQ(d.bid, 9);
        }
    }
}

TEST(BidBaseGenSimulation, AKeysValuesDependOnlyOnItsSeeds) {
    const std::vector<KeyEntry> keys = AllKeys();
    const KeyEntry& key = keyNamed(keys, "<4>", "[_A_K_Q_J_]");
    const QString rules = testenv::dataDir() + QStringLiteral("/ZavroPlayRulesAI.TXT");
    auto simulate = [&](std::uint32_t index) {
        simdeal::DealRunner runner(rules);
        return SimulateKey(key, 1729u, index, 18, runner);
    };
    const KeyStats here = simulate(5);
    KeyStats there;
    std::thread([&] { there = simulate(5); }).join();
    EXPECT_EQ(here.ea, there.ea);
    EXPECT_EQ(here.p, there.p);
    EXPECT_EQ(here.eauh, there.eauh);
    EXPECT_EQ(here.deals, 18 * (9 + 3)) << "the own deal at every bid 6..14, three deals of other holders";
    EXPECT_EQ(here.eauh[0], here.ea[2]) << "position 0 is the seat holding a contract of 7";
    for (int level = 1; level < 10; ++level) {
        EXPECT_LE(here.ea[level], here.ea[level - 1]);
        if (level > 1) {
            EXPECT_LE(here.p[level], here.p[level - 1]);
        }
    }
    // Another key index draws other deals.
    EXPECT_NE(simulate(6).ea, here.ea);
    EXPECT_TRUE(testenv::dialogs().texts().empty());
}

}  // namespace

// The output folder is settled before the long run: a missing one is made
// (and left empty), one that cannot be made is refused with a reason.
TEST(BidBaseGenOutput, TheFolderIsMadeOrRefusedBeforeTheRun) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QString error;
    const QString nested = tmp.filePath(QStringLiteral("new/base"));
    EXPECT_TRUE(PrepareOutputFolder(nested, error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(nested).isDir());
    EXPECT_TRUE(QDir(nested).isEmpty());

    QFile plain(tmp.filePath(QStringLiteral("a file")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(PrepareOutputFolder(tmp.filePath(QStringLiteral("a file/base")), error));
    EXPECT_TRUE(error.contains(QStringLiteral("a file/base"))) << error.toStdString();
}
