#pragma once
// A table window for the bidding tests: built in a fresh working folder
// whose bid rules make each computer seat bid as the test says, with virtual
// time the test advances and every log line kept.

#include "table/main.h"
#include "table/paintedbox.h"
#include "table/picturebutton.h"
#include "table/tableimage.h"

#include "platform/vbtimer.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPalette>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

void velmoraInitAssets();

class BiddingTable : public ::testing::Test {
protected:
    void SetUp() override {
        velmoraInitAssets();
        folder = testenv::tempDir() + QStringLiteral("/");
        // The shipped bid base when there is one; the seats' rules below
        // decide the bids either way.
        const QString shipped = testenv::dataDir() + QStringLiteral("/ZavroBidBase.txt");
        if (!QFile::copy(shipped, folder + QStringLiteral("ZavroBidBase.txt")))
            writeFile(QStringLiteral("ZavroBidBase.txt"), QString());
        for (int seat = 0; seat < 4; ++seat) seatBids(seat, QStringLiteral("PASS"));
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder);
        table = std::make_unique<Main>(nullptr, [this](Main& m) {
            m.logSink().observer = [this](const QString& line) {
                log << line;
                logTimes.push_back(now());
            };
        });
        QDir::setCurrent(before);
        for (int seat = 0; seat < 4; ++seat)
            table->Hand[seat]->myBjudAIFile = QStringLiteral("bid%1.txt").arg(seat);
        table->show();
    }

    void TearDown() override {
        // Nothing of the table's bidding needs a message box. The bid base
        // lookup reports the records a stand-in bid base lacks; those are
        // its own business.
        for (const auto& call : testenv::dialogs().calls) {
            if (call.text.contains(QLatin1String("ZavroBidBase.txt")) || call.text.startsWith(QLatin1String("Rollto")))
                continue;
            ADD_FAILURE() << call.text.toStdString();
        }
    }

    void writeFile(const QString& name, const QString& text) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }

    // The seat's rules: one rule that always bids what (a number or PASS).
    void seatBids(int seat, const QString& what) {
        writeFile(QStringLiteral("bid%1.txt").arg(seat),
                  QStringLiteral("Version,1\nRULE,Name,Always,EXECUTES,100,BID,%1,END\n").arg(what));
    }

    // Steps virtual time, timer by timer, until done() holds; false when it
    // does not within limitMs.
    bool advanceUntil(const std::function<bool()>& done, qint64 limitMs = 120000) {
        auto& clock = platform::VirtualClock::instance();
        const qint64 end = clock.now() + limitMs;
        while (!done()) {
            if (clock.now() > end || !clock.step()) return done();
        }
        return true;
    }

    qint64 now() const { return platform::VirtualClock::instance().now(); }

    bool panelOpen() const { return !table->PBBid[0]->isHidden(); }
    bool suitButtonsShown() const { return !table->ImgKlUp->isHidden(); }

    QRgb seatLabelColour(int seat) const {
        return table->Label[seat]->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF;
    }

    // Index of the first log line equal to text at or after from, or -1.
    int logIndex(const QString& text, int from = 0) const { return log.indexOf(text, from); }

    // Seats whose bid decision began (their "<seat> BJUDER" line), in order,
    // with the virtual time of each.
    std::vector<std::pair<int, qint64>> seatsAsked() const {
        static const char* const words[4] = {"SYD BJUDER", "VAST BJUDER", "NORD BJUDER", "OST BJUDER"};
        std::vector<std::pair<int, qint64>> out;
        for (int i = 0; i < log.size(); ++i)
            for (int s = 0; s < 4; ++s)
                if (log[i] == QLatin1String(words[s])) out.emplace_back(s, logTimes[static_cast<size_t>(i)]);
        return out;
    }

    QString folder;
    QStringList log;
    std::vector<qint64> logTimes;
    std::unique_ptr<Main> table;
};
