// matchrunner: plays seeded games of Zavro headless under virtual time, the
// human seat playing its own suggestions, checks each deal's game log and
// prints the figures of the run.
//
//   matchrunner [--games N] [--seed S] [--logs DIR] [--data DIR] ...
//               [--vi-data DIR] [--de-data DIR] [--vi-player rules|pimc]
//               [--de-player rules|pimc] [--swap] ...
//
// Runs without a display (the offscreen platform unless QT_QPA_PLATFORM is
// set). A message box fails the run at once: its text is printed and the
// program exits with status 3. See --help for every option.

#include "platform/vbtimer.h"
#include "tools/matchrunner/match.h"
#include "tools/matchrunner/options.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

namespace {

void printLine(std::FILE* to, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
}

QString binaryDir(const char* argv0) {
    // Before the QApplication exists: the folder of the program as started.
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A headless run (CI) has no session runtime folder; give Qt a private one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString dir = QDir::tempPath() + QStringLiteral("/velmora-runtime-") + QString::number(getuid());
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
    }
    platform::setTimeMode(platform::TimeMode::Virtual);

    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    matchrunner::Options options;
    const QString problem = matchrunner::parseOptions(args, options);
    if (!problem.isEmpty() || options.help) {
        if (!problem.isEmpty()) printLine(stderr, QStringLiteral("matchrunner: ") + problem);
        printLine(problem.isEmpty() ? stdout : stderr, matchrunner::usage());
        return problem.isEmpty() ? 0 : 1;
    }
    if (options.data.isEmpty()) options.data = matchrunner::defaultDataDir(binaryDir(argv[0]));
    if (options.data.isEmpty() || !QFileInfo(options.data).isDir()) {
        printLine(stderr, QStringLiteral("matchrunner: no data folder found; give one with --data"));
        return 1;
    }
    options.data = QDir(options.data).absolutePath();
    for (matchrunner::SideSetup& side : options.sides) {
        if (side.data.isEmpty()) continue;
        if (!QFileInfo(side.data).isDir()) {
            printLine(stderr, QStringLiteral("matchrunner: no data folder %1").arg(side.data));
            return 1;
        }
        side.data = QDir(side.data).absolutePath();
    }
    if (!options.logs.isEmpty()) options.logs = QDir(options.logs).absolutePath();

    QApplication app(argc, argv);
    matchrunner::Match match(options);
    const int status = match.run();
    printLine(stdout, match.summary());
    // The closing line in the form test runners end with.
    printLine(stdout, QStringLiteral("matchrunner: %1 passed, %2 failed").arg(match.figures().games).arg(match.figures().failedGames));
    return status;
}
