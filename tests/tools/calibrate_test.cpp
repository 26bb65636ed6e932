// The bid calibration report over a small folder of deal logs: three deals
// of "matchrunner --games 40 --seed 7" with the play dumps cut out:
//   game0012_deal11  VAST 10, made:   EA 1.77; De took 11 of the 14: 11 - 3 = +8
//   game0002_deal04  OST 8, failed:   the dealer cut its 12 (EA 4.21 on its
//                                     line) to 8, whose table EA 6.86 counts;
//                                     took 7: -8 - 7 = -15
//   game0009_deal02  SYD 11, failed:  the human's suggestion, EA 4.81; took 5: -11 - 9 = -20
#include "tools/calibrate/logfolder.h"
#include "tools/calibrate/report.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QString fixtureDir() { return testenv::sourceDir() + QStringLiteral("/tests/tools/calibrate"); }

QString readFixture(const QString& name) {
    QFile f(fixtureDir() + QLatin1Char('/') + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(f.readAll());
}

void writeFile(const QString& path, const QString& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// The rows of the Markdown tables by their first cell, in order of the
// tables: rows[label][0] is the level table's row, [1] the holder table's.
QMap<QString, QList<QStringList>> markdownRows(const QStringList& lines) {
    QMap<QString, QList<QStringList>> rows;
    for (const QString& l : lines) {
        if (!l.startsWith(QLatin1String("| ")) || l.startsWith(QLatin1String("| bid"))) continue;
        QStringList cells = l.split(QLatin1Char('|'));
        cells = cells.mid(1, cells.size() - 2);
        for (QString& c : cells) c = c.trimmed();
        rows[cells[0]] << cells.mid(1);
    }
    return rows;
}

// Expected figures of a row; NAN for a cell shown as "-".
void expectRow(const QStringList& cells, const std::vector<double>& expected, const char* what) {
    ASSERT_EQ(cells.size(), static_cast<qsizetype>(expected.size())) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QString& c = cells[static_cast<qsizetype>(i)];
        if (std::isnan(expected[i])) {
            EXPECT_EQ(c, QStringLiteral("-")) << what << " column " << i;
            continue;
        }
        bool ok = false;
        const double v = c.toDouble(&ok);
        EXPECT_TRUE(ok) << what << " column " << i << ": " << c.toStdString();
        EXPECT_NEAR(v, expected[i], 0.0051) << what << " column " << i;  // printed with two decimals
    }
}

calibrate::FolderReading readFixtures() {
    const QString dir = testenv::tempDir();
    for (const QString& name : QDir(fixtureDir()).entryList({QStringLiteral("*.txt")}, QDir::Files))
        QFile::copy(fixtureDir() + QLatin1Char('/') + name, dir + QLatin1Char('/') + name);
    return calibrate::readFolder(dir, driver::dealLogFiles(dir), 5);
}

constexpr double kNone = NAN;

TEST(CalibrateReport, FiguresPerLevelPooledAndByHolder) {
    const auto r = readFixtures();
    ASSERT_EQ(r.summary.unusable, 0) << (r.summary.firstUnusable.empty() ? "" : r.summary.firstUnusable[0].second.toStdString());
    const auto rows = markdownRows(calibrate::report(r.tally, r.summary, calibrate::Format::Markdown));

    // contracts, share, made, EA, net, bias, EA@bid, revised
    expectRow(rows.value("8").value(0), {1, 1 / 3.0, 0, 6.86, -15, -21.86, 6.86, 1}, "bid 8");
    expectRow(rows.value("10").value(0), {1, 1 / 3.0, 1, 1.77, 8, 6.23, 1.77, 0}, "bid 10");
    expectRow(rows.value("11").value(0), {1, 1 / 3.0, 0, 4.81, -20, -24.81, 4.81, 0}, "bid 11");
    expectRow(rows.value("6").value(0), {0, 0, kNone, kNone, kNone, kNone, kNone, 0}, "bid 6");
    const double high = (1.77 + 4.81) / 2;
    expectRow(rows.value("10-14").value(0), {2, 2 / 3.0, 0.5, high, -6, -6 - high, high, 0}, "bids 10-14");
    const double ea = (6.86 + 1.77 + 4.81) / 3;
    expectRow(rows.value("all").value(0), {3, 1, 1 / 3.0, ea, -9, -9 - ea, (6.86 + 1.77 + 4.81) / 3, 1}, "all bids");

    // computer: n, made, EA, net, bias; then the same for the human seat
    expectRow(rows.value("11").value(1), {0, kNone, kNone, kNone, kNone, 1, 0, 4.81, -20, -24.81}, "bid 11 by holder");
    expectRow(rows.value("10-14").value(1), {1, 1, 1.77, 8, 6.23, 1, 0, 4.81, -20, -24.81}, "bids 10-14 by holder");
    expectRow(rows.value("all").value(1), {2, 0.5, (6.86 + 1.77) / 2, -3.5, -3.5 - (6.86 + 1.77) / 2, 1, 0, 4.81, -20, -24.81},
              "all bids by holder");

    // by the holder's bid rule: n, made, EA, net, bias; then bids 10-14
    expectRow(rows.value("DealerOver").value(0), {1, 0, 6.86, -15, -21.86, 0, kNone, kNone, kNone, kNone}, "DealerOver");
    expectRow(rows.value("OpenStrong").value(0), {1, 0, 4.81, -20, -24.81, 1, 0, 4.81, -20, -24.81}, "OpenStrong");
}

TEST(CalibrateReport, UnusableFilesAreCountedAndNamedNotTallied) {
    const QString dir = testenv::tempDir();
    const QString good = readFixture(QStringLiteral("game0012_deal11.txt"));
    writeFile(dir + QStringLiteral("/a_good.txt"), good);
    writeFile(dir + QStringLiteral("/b_cut.txt"), good.left(good.size() / 2));
    writeFile(dir + QStringLiteral("/c_empty.txt"), QString());
    writeFile(dir + QStringLiteral("/d_noise.txt"), QString(3000, QChar(0xFFFD)) + QStringLiteral("\n<BJUDIT_HOGST>\n<BUD>\n"));
    const auto r = calibrate::readFolder(dir, driver::dealLogFiles(dir), 2);

    EXPECT_EQ(r.summary.files, 4);
    EXPECT_EQ(r.summary.unusable, 3);
    EXPECT_EQ(r.tally.total().contracts, 1);
    ASSERT_EQ(r.summary.firstUnusable.size(), 2u);  // only the first few are named
    EXPECT_EQ(r.summary.firstUnusable[0].first, QStringLiteral("b_cut.txt"));
    EXPECT_EQ(r.summary.firstUnusable[1].first, QStringLiteral("c_empty.txt"));
    const QStringList text = calibrate::report(r.tally, r.summary, calibrate::Format::Plain);
    EXPECT_TRUE(text.filter(QStringLiteral("unusable: b_cut.txt: ")).size() == 1) << text.join('\n').toStdString();
    EXPECT_TRUE(text.filter(QStringLiteral("... and 1 more")).size() == 1) << text.join('\n').toStdString();
}

// Which EA counts for the human's contract 11 in diamonds (RUTER), whose
// bid base row is 8.08 8.04 7.61 6.43 5.4 5.01 4.81 ... for the bids 5..14.
TEST(CalibrateReport, PromisedEaIsTheLineForTheContractElseTheTable) {
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QString>> edits;  // whole lines replaced
        double ea;
        calibrate::EaSource source;
    };
    const QString suggestion = QStringLiteral("Budet: 11 med EA: 4.81");
    const QString mode = QStringLiteral("BidMode - EA: 3");
    const QString row = QStringLiteral("RUTER  EA   \t[_Q_J_M_M_V_]\t8.08 8.04 7.61 6.43 5.4 5.01 4.81 2.54 -5.58 -14.6 ");
    const Case cases[] = {
        {"the suggestion the human bid", {}, 4.81, calibrate::EaSource::BidLine},
        {"a line EA that is not the table's is still the line's", {{suggestion, QStringLiteral("Budet: 11 med EA: 3.5")}}, 3.5,
         calibrate::EaSource::BidLine},
        {"the human bid other than suggested", {{suggestion, QStringLiteral("Budet: 10 med EA: 5.01")}}, 4.81,
         calibrate::EaSource::Table},
        {"a fixed bid's line says EA 0",
         {{mode, QStringLiteral("BidMode - BID: 11")}, {suggestion, QStringLiteral("Budet: 11 med EA: 0")}}, 4.81,
         calibrate::EaSource::Table},
        {"a coded bid base logs the bids 6..14",
         {{mode, QStringLiteral("BidMode - PASS")},
          {row, QStringLiteral("RUTER  EA   \t[_Q_J_M_M_V_]\t8.04 7.61 6.43 5.4 5.01 4.7 2.54 -5.58 -14.6 ")}},
         4.7, calibrate::EaSource::Table},
        {"a pattern missing from the bid base",
         {{mode, QStringLiteral("BidMode - PASS")}, {row, QStringLiteral("RUTER  EA   \t[_Q_J_M_M_V_]\t")}}, -28,
         calibrate::EaSource::Table},
    };
    const QStringList lines = readFixture(QStringLiteral("game0009_deal02.txt")).split(QLatin1Char('\n'));
    for (const Case& c : cases) {
        QStringList edited = lines;
        for (const auto& [from, to] : c.edits) {
            ASSERT_EQ(edited.count(from), 1) << c.what << ": " << from.toStdString();
            edited[edited.indexOf(from)] = to;
        }
        const QString path = testenv::tempDir() + QStringLiteral("/deal.txt");
        writeFile(path, edited.join(QLatin1Char('\n')));
        const auto result = calibrate::readDealLog(path);
        const auto* contract = std::get_if<calibrate::Contract>(&result);
        ASSERT_NE(contract, nullptr) << c.what << ": " << std::get<QString>(result).toStdString();
        EXPECT_TRUE(contract->human) << c.what;
        EXPECT_EQ(contract->bid, 11) << c.what;
        EXPECT_NEAR(contract->ea, c.ea, 1e-9) << c.what;
        EXPECT_EQ(contract->source, c.source) << c.what;
    }
}

}  // namespace
