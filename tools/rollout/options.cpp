/*
 * Holds the help text and turns the command line into an Options value. parseOptions walks the
 * arguments once, filling fields as it goes, and returns the first problem it meets as text. Rules
 * that concern several options are checked after the walk, so they hold in whatever order the
 * options were given.
 */
#include "tools/rollout/options.h"

#include "tools/driver/optionvalue.h"

namespace rollout {

// The 30 shown for --min is plain text here; keep it equal to the default of minDecisions in
// options.h.
QString usage() {
    return QStringLiteral(
        "usage: rollout --logs DIR [--rules FILE] [--opponent rules|pimc] [--samples N]\n"
        "               [--threads T] [--deals N] [--rows FILE] [--min N] [--compare FILE]\n"
        "               [--pairs FILE [--pair-at K]]\n"
        "Plays every logged deal again with the play rules, and once more for each\n"
        "other trump a rules seat held at each decision, and sums what the other\n"
        "trumps would have gained by the deciding rule, role and position.\n"
        "  --opponent pimc  the other side is played by the reference player; each\n"
        "                   deal is then studied once for each side\n"
        "  --samples N      the reference player's samples per decision\n"
        "  --rows FILE      one comma-separated row per decision\n"
        "  --min N          leave groups of fewer decisions out of the summary (30)\n"
        "  --compare FILE   instead: every deal played once for each side with that\n"
        "                   side by the rules and once by FILE, the other side and\n"
        "                   the seeds the same; prints FILE's mean gain per deal\n"
        "  --pairs FILE     instead: for each rules seat, its decisions K and K + 1\n"
        "                   among those with a choice (K is 1 unless --pair-at\n"
        "                   says), every trump at the first and then every trump\n"
        "                   at the next; one comma-separated row per first trump\n");
}

QString parseOptions(const QStringList& args, Options& o) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            // Help does not end the walk: later arguments are still read, and a problem among them
            // is returned, which main reports instead of printing the help.
            o.help = true;
            continue;
        }
        // From here on an option takes exactly one value, and the next argument is used up as that
        // value whatever it looks like: in "--logs --rows x" the folder becomes "--rows", and x is
        // then taken for an option without a value.
        if (i + 1 >= args.size()) return QStringLiteral("%1: a value is missing").arg(a);
        const QString v = args[++i];
        QString problem;
        // An option given twice keeps its last value.
        if (a == QLatin1String("--logs")) o.logs = v;
        else if (a == QLatin1String("--rules")) o.rules = v;
        else if (a == QLatin1String("--rows")) o.rows = v;
        else if (a == QLatin1String("--compare")) o.compare = v;
        else if (a == QLatin1String("--pairs")) o.pairs = v;
        else if (a == QLatin1String("--pair-at")) problem = driver::ReadPositive(a, v, o.pairAt);
        else if (a == QLatin1String("--opponent")) {
            if (v == QLatin1String("rules")) o.opponent = Opponent::Rules;
            else if (v == QLatin1String("pimc")) o.opponent = Opponent::Pimc;
            else problem = QStringLiteral("--opponent wants rules or pimc, not \"%1\"").arg(v);
        } else if (a == QLatin1String("--samples")) problem = driver::ReadPositive(a, v, o.pimc.samples);
        else if (a == QLatin1String("--threads")) problem = driver::ReadPositive(a, v, o.threads);
        else if (a == QLatin1String("--deals")) problem = driver::ReadWhole(a, v, o.deals);
        else if (a == QLatin1String("--min")) problem = driver::ReadPositive(a, v, o.minDecisions);
        else problem = QStringLiteral("unknown option \"%1\"").arg(a);
        // Options before the bad one are already stored, so o is complete only when the returned
        // text is empty.
        if (!problem.isEmpty()) return problem;
    }
    // Asking for help needs no folder, but the rule on --pairs below applies even then.
    if (!o.help && o.logs.isEmpty()) return QStringLiteral("no --logs folder given");
    if (!o.pairs.isEmpty() && (!o.compare.isEmpty() || !o.rows.isEmpty()))
        return QStringLiteral("--pairs is a study of its own: name it without --compare or --rows");
    return QString();
}

}  // namespace rollout
