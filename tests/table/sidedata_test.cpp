// A side's own data folder reaches that side's seats and no other: De gets
// the shipped rules with a version text and rule names of its own (the play
// the same, so the deals stay sound), and no bid base of its own, which it
// must then take from the table's data folder.
#include "tools/driver/dealcheck.h"
#include "tools/driver/tabledriver.h"
#include "tests/support/testenv.h"

#include "platform/random.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

constexpr qint64 kDealBudgetMs = 30LL * 60 * 1000;
const QString kDeVersion = QStringLiteral("De's own play rules");

QByteArray shipped(const char* name) {
    QFile f(QDir(testenv::dataDir()).filePath(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The version line logged with each card, by the seat that played it.
std::array<QStringList, 4> versionsBySeat(const QStringList& log) {
    static const QRegularExpression plays(QStringLiteral("^(SYD|VAST|NORD|OST) plays: "));
    const QStringList codes = {QStringLiteral("SYD"), QStringLiteral("VAST"), QStringLiteral("NORD"), QStringLiteral("OST")};
    std::array<QStringList, 4> out;
    for (qsizetype i = 0; i + 2 < log.size(); ++i) {
        const QRegularExpressionMatch m = plays.match(log[i]);
        if (!m.hasMatch()) continue;
        const qsizetype at = log[i + 1] == QLatin1String("Suggestion:") ? i + 2 : i + 1;
        out[static_cast<std::size_t>(codes.indexOf(m.captured(1)))] << log[at];
    }
    return out;
}

TEST(SideData, ASidesOwnFilesReachOnlyItsSeats) {
    const QString deDir = testenv::tempDir() + QStringLiteral("/de");
    ASSERT_TRUE(QDir().mkpath(deDir));
    QByteArray play = shipped("ZavroPlayRulesAI.TXT");
    // Whatever version the shipped rules carry, De's copy says its own.
    const QRegularExpressionMatch version =
        QRegularExpression(QStringLiteral("^Version,\"[^\"\n]*\"$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(play));
    ASSERT_TRUE(version.hasMatch());
    play.replace(version.captured(0).toUtf8(), "Version,\"" + kDeVersion.toUtf8() + "\"");
    write(deDir + QStringLiteral("/ZavroPlayRulesAI.TXT"), play);
    QByteArray bid = shipped("ZavroBidRulesAI.txt");
    ASSERT_TRUE(bid.contains(",Name,"));
    write(deDir + QStringLiteral("/ZavroBidRulesAI.txt"), bid.replace(",Name,", ",Name,Their"));

    platform::Random::instance().seedFixed(7);
    driver::TableDriver::Options o;
    o.dataDir = testenv::dataDir();
    o.sideDataDir[1] = deDir;
    driver::TableDriver d(o);
    d.setPolicy(driver::TableDriver::suggestionPolicy());

    std::array<int, 4> cards{};
    for (int deal = 1; deal <= 4; ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        if (deal > 1) d.clickToContinue();
        ASSERT_TRUE(d.runUntil([&d] { return d.currentWait() == driver::Wait::StopRunda; }, kDealBudgetMs));
        const QStringList log = d.logFileLines();
        const driver::DealLog checked = driver::checkDeal(log);
        EXPECT_TRUE(checked.ok()) << checked.report().toStdString();
        const std::array<QStringList, 4> versions = versionsBySeat(log);
        for (int seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE("seat " + std::to_string(seat));
            const bool de = seat % 2 == 1;
            cards[static_cast<std::size_t>(seat)] += static_cast<int>(versions[static_cast<std::size_t>(seat)].size());
            for (const QString& v : versions[static_cast<std::size_t>(seat)])
                EXPECT_EQ(v == kDeVersion, de) << v.toStdString();
            const QStringList& rules = checked.bidRules[static_cast<std::size_t>(seat)];
            EXPECT_FALSE(rules.isEmpty());
            for (const QString& r : rules) EXPECT_EQ(r.startsWith(QLatin1String("Rule: [Their")), de) << r.toStdString();
        }
    }
    for (int seat = 0; seat < 4; ++seat) EXPECT_GT(cards[static_cast<std::size_t>(seat)], 0) << "seat " << seat;
    // De's bid base came from the table's data folder: no box asked for it.
    EXPECT_TRUE(testenv::dialogs().texts().empty()) << testenv::dialogs().texts().front().toStdString();
}

}  // namespace
