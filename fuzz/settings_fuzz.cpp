// The settings files: the input is the per-user and the per-machine file. A
// won game counts for Vi and the snapshot counter goes up, as the game
// writes them; then the value written reads back, the other counts read as
// before, and every line of the file but the one rewritten is still there
// byte for byte. A value made from the input itself round-trips through the
// file's quoting.
#include "fuzz/fuzzenv.h"
#include "fuzz/targets.h"

#include "platform/registry.h"
#include "platform/textnum.h"
#include "ui/settings.h"

#include <QFile>
#include <QHash>
#include <QList>

namespace fuzz {

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every line of before is in after, but for at most `changed` of them.
bool linesKept(const QByteArray& before, const QByteArray& after, int changed) {
    QHash<QByteArray, int> left;
    for (const QByteArray& line : after.split('\n')) ++left[line.endsWith('\r') ? line.chopped(1) : line];
    int missing = 0;
    for (const QByteArray& line : before.split('\n')) {
        int& n = left[line.endsWith('\r') ? line.chopped(1) : line];
        if (n > 0) --n;
        else ++missing;
    }
    return missing <= changed;
}

QString get(const QString& location, const QString& name) {
    return RegGetSetting(location, Settings::kStatistic, name, QStringLiteral("<none>"));
}

}  // namespace

void settings(const QByteArray& input) {
    Env& env = Env::get();
    const QString user = env.write(QStringLiteral("user.ini"), input);
    const QString machine = env.write(QStringLiteral("machine.ini"), input);

    const QString de = get(Settings::kUser, Settings::kTotalDe);
    const QString debug = get(Settings::kLocal, Settings::kDebug);
    const QString won = platform::signPositionText(platform::leadingInt(get(Settings::kUser, Settings::kTotalVi)) % 1000 + 1);
    if (RegSaveSetting(Settings::kUser, Settings::kStatistic, Settings::kTotalVi, won)) {
        require(get(Settings::kUser, Settings::kTotalVi) == won, "the count written reads back");
        require(linesKept(input, contents(user), 1), "a write keeps every other line of the file");
    } else {
        require(contents(user) == input, "a failed write leaves the file as it was");
    }
    require(get(Settings::kUser, Settings::kTotalDe) == de, "the other side's count reads as before");
    require(get(Settings::kLocal, Settings::kDebug) == debug, "the other file's count reads as before");

    if (RegSaveSetting(Settings::kLocal, Settings::kStatistic, Settings::kDebug, QStringLiteral(" 2")))
        require(linesKept(input, contents(machine), 1), "the counter's write keeps every other line");

    // Any text survives the file's quoting and escapes.
    const QString probe = QString::fromUtf8(input.right(48));
    const QString key = Settings::keyPath(Settings::kUser, Settings::kStatistic);
    if (platform::Registry::writeText(platform::Hive::CurrentUser, key, QStringLiteral("Probe"), probe))
        require(platform::Registry::readText(platform::Hive::CurrentUser, key, QStringLiteral("Probe")) == probe,
                "a text value reads back as written");
}

}  // namespace fuzz
