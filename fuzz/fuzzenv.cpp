/*
 * Holds the one process-wide environment the fuzz targets share. The first Env::get() starts Qt,
 * switches to virtual time and settles the folders; beginInput() then resets the dialogs, random
 * seed, clock, settings paths and data file reports, and has to run before each input. Files
 * written for an earlier input stay in the folder until write() replaces them. A broken property
 * or a failed open or write ends in require(), which aborts the process.
 */
#include "fuzz/fuzzenv.h"

#include "platform/random.h"
#include "platform/registry.h"
#include "platform/vbtimer.h"
#include "players/datafilereport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#ifndef VELMORA_FUZZ_DATA_DIR
#define VELMORA_FUZZ_DATA_DIR "data"
#endif

namespace fuzz {

namespace {

void startQt() {
    if (QCoreApplication::instance()) return;
    // Qt picks its platform plugin while QApplication is constructed, so the environment has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString dir = QDir::tempPath() + QStringLiteral("/velmora-runtime-") + QString::number(getuid());
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
    }
    // QApplication keeps references to argc and argv, so they are static to outlive this call.
    static int argc = 1;
    static char name[] = "velmora-fuzz";
    static char* argv[] = {name, nullptr};
    // Kept to the very end and never destroyed, as the program's own
    // application outlives everything else: the post routines it would run
    // on destruction reach caches the exit has already taken down.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

}  // namespace

Env& Env::get() {
    static Env env;
    return env;
}

Env::Env() {
    startQt();
    platform::setTimeMode(platform::TimeMode::Virtual);
    static QTemporaryDir tmp;
    dir_ = tmp.path() + u'/';
    const QByteArray data = qgetenv("VELMORA_DATA_DIR");
    dataDir_ = data.isEmpty() ? QStringLiteral(VELMORA_FUZZ_DATA_DIR) : QString::fromLocal8Bit(data);
    // File names are appended directly: "data" becomes "data/", so shipped() can open
    // "data/ZavroBidBase.txt".
    if (!dataDir_.endsWith(u'/')) dataDir_ += u'/';
}

void Env::beginInput() {
    dialogs = platform::ScriptedDialogs();
    platform::setDialogs(&dialogs);
    platform::Random::instance().seedFixed(1729u);
    platform::VirtualClock::instance().reset();
    platform::Registry::setLocations(dir_ + QStringLiteral("user.ini"), dir_ + QStringLiteral("machine.ini"));
    forgetReportedDataFiles();
}

QString Env::write(const QString& name, const QByteArray& bytes) const {
    const QString path = dir_ + name;
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) require(false, "the temporary folder takes the input");
    return path;
}

QByteArray Env::shipped(const QString& name) const {
    QFile f(dataDir_ + name);
    if (!f.open(QIODevice::ReadOnly)) require(false, "the shipped data files are there (VELMORA_DATA_DIR)");
    return f.readAll();
}

QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    // The array points into the caller's buffer, which must stay alive and unchanged while the
    // result is used.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz finding: %s does not hold\n", what);
    std::abort();
}

}  // namespace fuzz
