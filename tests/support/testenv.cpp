/*
 * Keeps the state that tests share, the scripted dialogs and one temporary folder made on first
 * use, and renews it around each test through a listener. Before a test the listener swaps in an
 * empty dialog script, reseeds, resets the clock and points the registry into the folder. After
 * it, releasing the folder's owner deletes the folder. None of this happens until
 * installListener() has run.
 */
#include "tests/support/testenv.h"

#include "platform/random.h"
#include "platform/registry.h"
#include "platform/vbtimer.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testenv {

namespace {
platform::ScriptedDialogs g_dialogs;
std::unique_ptr<QTemporaryDir> g_tmp;

QString envOr(const char* name, const QString& fallback) {
    const QByteArray v = qgetenv(name);
    // An unset variable and one set to nothing both give the fallback.
    return v.isEmpty() ? fallback : QString::fromLocal8Bit(v);
}
}  // namespace

platform::ScriptedDialogs& dialogs() { return g_dialogs; }

QString tempDir() {
    if (!g_tmp) g_tmp = std::make_unique<QTemporaryDir>();
    return g_tmp->path();
}

QString sourceDir() { return envOr("VELMORA_SOURCE_DIR", QStringLiteral(VELMORA_SOURCE_DIR_DEFAULT)); }
QString dataDir() { return envOr("VELMORA_DATA_DIR", sourceDir() + QStringLiteral("/data")); }

// Resets the shared test state around every test.
class PerTestReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        g_dialogs = platform::ScriptedDialogs();
        platform::setDialogs(&g_dialogs);
        platform::Random::instance().seedFixed(20261218u);
        platform::VirtualClock::instance().reset();
        // Nothing a test writes may reach the user's real settings.
        platform::Registry::setLocations(tempDir() + QStringLiteral("/registry-user.ini"),
                                         tempDir() + QStringLiteral("/registry-machine.ini"));
    }
    void OnTestEnd(const ::testing::TestInfo&) override { g_tmp.reset(); }
};

// The listener list of googletest owns what is appended, so nothing here deletes it.
void installListener() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new PerTestReset);
}

}  // namespace testenv
