/*
 * Turns the match runner's argument list into an Options record and supplies the texts around it:
 * usage, player and role names, and messages for bad input. parseOptions walks the list once,
 * setting flags directly and passing values that need checking to small readers, some here and
 * some shared with the driver. Problems travel back as text, and an empty text means success.
 * Fields that no argument names keep what the record held before.
 */
#include "tools/matchrunner/options.h"

#include "tools/driver/datadir.h"
#include "tools/driver/optionvalue.h"

#include <QDir>
#include <QFileInfo>

namespace matchrunner {

namespace {

// Matches the whole word, case included. On failure into is left alone, so the side keeps the
// player it had.
bool player(const QString& text, Player& into) {
    if (text == QLatin1String("rules")) into = Player::Rules;
    else if (text == QLatin1String("pimc")) into = Player::Pimc;
    else return false;
    return true;
}

// "N" or "N-M" with 1 <= N <= M <= 6.
bool trickRange(const QString& text, int& first, int& last) {
    // A leading minus cannot pass as a negative number: "-3" splits into an empty part and "3",
    // and the empty part fails to convert.
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() > 2) return false;
    bool ok1 = false;
    const int a = parts[0].toInt(&ok1);
    // ok2 starts as ok1 so that a lone number, which skips the second conversion, is judged by the
    // first; "4" gives the range 4 to 4.
    bool ok2 = ok1;
    const int b = parts.size() == 2 ? parts[1].toInt(&ok2) : a;
    // Testing a from below, b from above and their order covers both ends. first and last are
    // written only after this, so a refused range changes nothing.
    if (!ok1 || !ok2 || a < 1 || b > 6 || a > b) return false;
    first = a;
    last = b;
    return true;
}

}  // namespace

// Partners sit two apart, so equal parity means the same side: with holder 1, seat 3 is the
// partner and seats 0 and 2 are the defence. One single bit comes back, ready to be tested against
// a role mask.
int pimcRoleOf(std::int32_t seat, std::int32_t holder) {
    if (seat == holder) return kPimcHolder;
    return seat % 2 == holder % 2 ? kPimcPartner : kPimcDefence;
}

// The words come in a fixed order whatever order the bits were set in: 5 gives "holder,defence".
QString pimcRolesText(int roles) {
    if (roles == kAllPimcRoles) return QString();
    QStringList words;
    if (roles & kPimcHolder) words << QStringLiteral("holder");
    if (roles & kPimcPartner) words << QStringLiteral("partner");
    if (roles & kPimcDefence) words << QStringLiteral("defence");
    return words.join(QLatin1Char(','));
}

QString playerName(Player p) { return p == Player::Pimc ? QStringLiteral("pimc") : QStringLiteral("rules"); }

// The text goes through arg(), so a percent sign followed by a digit would be taken as a place to
// fill. The sample count comes from a default Settings, which keeps the printed figure in step
// with the real default.
QString usage() {
    return QStringLiteral(
        "usage: matchrunner [--games N] [--seed S] [--logs DIR] [--data DIR]\n"
        "                   [--vi-data DIR] [--de-data DIR] [--vi-player P] [--de-player P]\n"
        "                   [--pimc-samples N] [--pimc-us N] [--pimc-roles R]\n"
        "                   [--pimc-tricks T] [--swap]\n"
        "                   [--no-check] [--keep-going] [--verbose] [--max-deals N]\n"
        "Plays N seeded games headless under virtual time, the human seat playing\n"
        "its own suggestions. Game g (counted from 0) is played with seed S + g.\n"
        "Side Vi is South and North (seats 0, 2; South is the human seat), side De\n"
        "West and East (seats 1, 3).\n"
        "  --games N      games to play (default 1)\n"
        "  --seed S       seed of the first game (default 1)\n"
        "  --logs DIR     copy each deal's game log to DIR/gameNNNN_dealNN.txt\n"
        "  --data DIR     folder of the data files (default: data beside the\n"
        "                 binary, else the source tree's data/)\n"
        "  --vi-data DIR  play rules, bid rules and bid base of Vi from DIR (a file\n"
        "                 DIR lacks comes from --data); South's suggestion texts too\n"
        "  --de-data DIR  the same for De\n"
        "  --vi-player P  who chooses Vi's cards: rules (the play rules, default) or\n"
        "                 pimc (the reference player); bids always follow the rules\n"
        "  --de-player P  the same for De\n"
        "  --pimc-samples N  hidden-hand samples per decision of pimc (default %1)\n"
        "  --pimc-us N    time cap per pimc decision in microseconds (default 0:\n"
        "                 none; a capped run does not replay exactly)\n"
        "  --pimc-roles R pimc chooses only the cards of these roles of its side, a\n"
        "                 comma list of holder, partner, defence (default all);\n"
        "                 the side's other seats play by its rules\n"
        "  --pimc-tricks T pimc chooses only in these tricks: one (2) or a range\n"
        "                 (2-6) of the tricks 1 to 6 (default 1-6); in the\n"
        "                 others the side plays by its rules\n"
        "  --swap         then play the same seeds once more with the two sides'\n"
        "                 set-ups swapped (2N games), and give the share of games\n"
        "                 won by each set-up: A (Vi's as given) and B (De's)\n"
        "  --no-check     do not check each deal's log against the rules\n"
        "  --keep-going   go on with the next game after a failed one\n"
        "  --verbose      one line per game\n"
        "  --max-deals N  a game not over after N deals fails (default 300)\n"
        "Exit status: 0 all games sound, 1 bad arguments, 2 a game failed,\n"
        "3 a message box appeared.\n")
        .arg(pimc::Settings{}.samples);
}

// Stops at the first problem; whatever was read before it stays in o.
QString parseOptions(const QStringList& args, Options& o) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            // Help does not end the reading, so a bad argument after it is still reported.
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
        if (a == QLatin1String("--swap")) {
            o.swap = true;
            continue;
        }
        if (a == QLatin1String("--verbose")) {
            o.verbose = true;
            continue;
        }
        // Everything that gets here takes a value. A new flag without one must be handled above,
        // or it would swallow the next argument.
        if (i + 1 >= args.size()) return QStringLiteral("%1: a value is missing").arg(a);
        // Moving i on keeps the loop from reading the value as an option. The value is taken as it
        // stands, even when it begins with dashes.
        const QString& v = args[++i];
        QString problem;
        if (a == QLatin1String("--games")) {
            problem = driver::ReadPositive(a, v, o.games);
        } else if (a == QLatin1String("--max-deals")) {
            problem = driver::ReadPositive(a, v, o.maxDeals);
        } else if (a == QLatin1String("--seed")) {
            problem = driver::ReadSeed(a, v, o.seed);
        } else if (a == QLatin1String("--logs")) {
            o.logs = v;
        } else if (a == QLatin1String("--data")) {
            o.data = v;
        } else if (a == QLatin1String("--vi-data") || a == QLatin1String("--de-data")) {
            o.sides[a.startsWith(QLatin1String("--vi")) ? 0 : 1].data = v;
        } else if (a == QLatin1String("--vi-player") || a == QLatin1String("--de-player")) {
            if (!player(v, o.sides[a.startsWith(QLatin1String("--vi")) ? 0 : 1].player))
                return QStringLiteral("%1 wants rules or pimc, not \"%2\"").arg(a, v);
        } else if (a == QLatin1String("--pimc-samples")) {
            problem = driver::ReadPositive(a, v, o.pimc.samples);
        } else if (a == QLatin1String("--pimc-roles")) {
            // Clearing the default first makes the list replace the full set instead of adding to
            // it: "holder,partner" gives 1 | 2 = 3. An empty item, as in "holder,", matches no
            // word and is refused, so an accepted list names at least one role.
            o.pimcRoles = 0;
            for (const QString& w : v.split(QLatin1Char(','))) {
                if (w == QLatin1String("holder")) o.pimcRoles |= kPimcHolder;
                else if (w == QLatin1String("partner")) o.pimcRoles |= kPimcPartner;
                else if (w == QLatin1String("defence")) o.pimcRoles |= kPimcDefence;
                else return QStringLiteral("--pimc-roles wants holder, partner or defence, not \"%1\"").arg(w);
            }
        } else if (a == QLatin1String("--pimc-tricks")) {
            if (!trickRange(v, o.pimcFirstTrick, o.pimcLastTrick))
                return QStringLiteral("--pimc-tricks wants a trick from 1 to 6 or a range such as 2-6, not \"%1\"").arg(v);
        } else if (a == QLatin1String("--pimc-us")) {
            problem = driver::ReadWhole(a, v, o.pimc.maxMicrosPerDecision);
        } else {
            return QStringLiteral("unknown option \"%1\"").arg(a);
        }
        if (!problem.isEmpty()) return problem;
    }
    return QString();
}

QString defaultDataDir(const QString& binaryDir) {
    return driver::findDataDir(binaryDir, QStringLiteral("ZavroBidRulesAI.txt"));
}

}  // namespace matchrunner
