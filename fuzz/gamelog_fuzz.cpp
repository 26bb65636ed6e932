// A game log: read for a replay and for a reload, from a buffer and from the
// file; a log that can give a deal is then replayed, and reloaded, on a
// table under virtual time, each played to the end of its deal by the
// table driver (answering for the human as a user would).
#include "fuzz/fuzzenv.h"
#include "fuzz/targets.h"

#include "gamelog/logreader.h"
#include "tools/driver/tabledriver.h"

#include <QBuffer>

namespace fuzz {

namespace {

constexpr qint64 kDealBudgetMs = 30LL * 60 * 1000;

void playOn(const QString& path, bool replay) {
    driver::TableDriver::Options o;
    o.dataDir = Env::get().dataDir();
    driver::TableDriver d(o);
    d.setPolicy(driver::TableDriver::defaultPolicy());
    d.table().LogFilePath = path;
    if (replay) d.table().ReplayFromLogfile();
    else d.table().ReloadFromLogfile();
    d.runUntil([&d] { return d.currentWait() == driver::Wait::StopRunda; }, kDealBudgetMs);
}

}  // namespace

void gameLog(const QByteArray& input) {
    QByteArray bytes = input;
    QBuffer a(&bytes);
    a.open(QIODevice::ReadOnly);
    gamelog::readReplayLog(a);
    QBuffer b(&bytes);
    b.open(QIODevice::ReadOnly);
    gamelog::readReloadLog(b);

    const QString path = Env::get().write(QStringLiteral("log.txt"), input);
    if (gamelog::loadReplayLog(path, 4)) playOn(path, true);
    if (gamelog::loadReloadLog(path)) playOn(path, false);
}

}  // namespace fuzz
