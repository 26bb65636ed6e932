// calibrate: reads a folder of deal logs as "matchrunner --logs DIR" writes
// them and prints, per bid level, how the EA the bid base promised the
// contract holder compares with what the holder's side took.
//
//   calibrate [--markdown] DIR
//
// Progress goes to the standard error, the report to the standard output.

#include "tools/calibrate/logfolder.h"
#include "tools/driver/progress.h"
#include "tools/calibrate/report.h"

#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {

constexpr int kNamedUnusable = 5;  // unusable files named in the report

const char* const kUsage =
    "usage: calibrate [--markdown] DIR\n"
    "Reads every *.txt deal log in DIR (as matchrunner --logs DIR writes them) and\n"
    "prints per bid level 6 to 14 the contracts, their share, the share made, the\n"
    "mean EA promised to the holder, the mean net its side took and the bias (net\n"
    "minus EA), pooled over 10 to 14 and in total; then the same split between\n"
    "the computer seats and the human seat.\n"
    "  --markdown   print Markdown tables instead of aligned text\n"
    "Exit status: 0 a report was printed, 1 bad arguments or no deal logs.\n";

void printLines(const QStringList& lines) {
    for (const QString& l : lines) {
        std::fputs(l.toLocal8Bit().constData(), stdout);
        std::fputc('\n', stdout);
    }
}

int fail(const QString& problem) {
    std::fprintf(stderr, "calibrate: %s\n%s", problem.toLocal8Bit().constData(), kUsage);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QString folder;
    auto format = calibrate::Format::Plain;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == QLatin1String("--markdown")) format = calibrate::Format::Markdown;
        else if (a.startsWith(QLatin1String("--"))) return fail(QStringLiteral("unknown option \"%1\"").arg(a));
        else if (!folder.isEmpty()) return fail(QStringLiteral("one folder only"));
        else folder = a;
    }
    if (folder.isEmpty()) return fail(QStringLiteral("no folder given"));
    if (!QFileInfo(folder).isDir()) return fail(QStringLiteral("\"%1\" is no folder").arg(folder));
    const QStringList files = driver::dealLogFiles(folder);
    if (files.isEmpty()) return fail(QStringLiteral("no deal logs (*.txt) in \"%1\"").arg(folder));

    driver::Progress progress(stderr, static_cast<int>(files.size()), QStringLiteral("calibrate: deal logs read"));
    const auto reading = calibrate::readFolder(folder, files, kNamedUnusable, [&progress](int done) { progress.update(done); });
    progress.finish();
    printLines(calibrate::report(reading.tally, reading.summary, format));
    return 0;
}
