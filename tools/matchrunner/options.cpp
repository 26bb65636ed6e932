#include "tools/matchrunner/options.h"

#include <QDir>
#include <QFileInfo>

namespace matchrunner {

namespace {

bool positive(const QString& text, int& into) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 1) return false;
    into = v;
    return true;
}

bool holdsDataFiles(const QDir& dir) { return QFileInfo::exists(dir.filePath(QStringLiteral("ZavroBidRulesAI.txt"))); }

}  // namespace

QString usage() {
    return QStringLiteral(
        "usage: matchrunner [--games N] [--seed S] [--logs DIR] [--data DIR]\n"
        "                   [--no-check] [--keep-going] [--verbose] [--max-deals N]\n"
        "Plays N seeded games headless under virtual time, the human seat playing\n"
        "its own suggestions. Game g (counted from 0) is played with seed S + g.\n"
        "  --games N      games to play (default 1)\n"
        "  --seed S       seed of the first game (default 1)\n"
        "  --logs DIR     copy each deal's game log to DIR/gameNNNN_dealNN.txt\n"
        "  --data DIR     folder of the data files (default: data beside the\n"
        "                 binary, else the source tree's data/)\n"
        "  --no-check     do not check each deal's log against the rules\n"
        "  --keep-going   go on with the next game after a failed one\n"
        "  --verbose      one line per game\n"
        "  --max-deals N  a game not over after N deals fails (default 300)\n"
        "Exit status: 0 all games sound, 1 bad arguments, 2 a game failed,\n"
        "3 a message box appeared.\n");
}

QString parseOptions(const QStringList& args, Options& o) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
            continue;
        }
        if (a == QLatin1String("--no-check")) {
            o.check = false;
            continue;
        }
        if (a == QLatin1String("--keep-going")) {
            o.keepGoing = true;
            continue;
        }
        if (a == QLatin1String("--verbose")) {
            o.verbose = true;
            continue;
        }
        if (i + 1 >= args.size()) return QStringLiteral("%1: a value is missing").arg(a);
        const QString& v = args[++i];
        if (a == QLatin1String("--games")) {
            if (!positive(v, o.games)) return QStringLiteral("--games wants a whole number above 0, not \"%1\"").arg(v);
        } else if (a == QLatin1String("--max-deals")) {
            if (!positive(v, o.maxDeals)) return QStringLiteral("--max-deals wants a whole number above 0, not \"%1\"").arg(v);
        } else if (a == QLatin1String("--seed")) {
            bool ok = false;
            o.seed = v.toUInt(&ok);
            if (!ok) return QStringLiteral("--seed wants a whole number from 0, not \"%1\"").arg(v);
        } else if (a == QLatin1String("--logs")) {
            o.logs = v;
        } else if (a == QLatin1String("--data")) {
            o.data = v;
        } else {
            return QStringLiteral("unknown option \"%1\"").arg(a);
        }
    }
    return QString();
}

QString defaultDataDir(const QString& binaryDir) {
    QDir dir(binaryDir);
    if (holdsDataFiles(QDir(dir.filePath(QStringLiteral("data"))))) return dir.filePath(QStringLiteral("data"));
    do {
        const QDir data(dir.filePath(QStringLiteral("data")));
        if (holdsDataFiles(data)) return data.absolutePath();
    } while (dir.cdUp());
    return QString();
}

}  // namespace matchrunner
