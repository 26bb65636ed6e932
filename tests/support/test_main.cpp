// Shared main of every test executable: Qt offscreen, virtual time, and the
// per-test reset of dialogs, random seed and clock.
#include "platform/vbtimer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <unistd.h>
#include <gtest/gtest.h>

namespace testenv {
void installListener();
}

int main(int argc, char** argv) {
    // Must be set before the QApplication exists; the test listing run does
    // not get the environment of the test properties.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Headless runs (CI) have no session runtime folder; give Qt a private one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString dir = QDir::tempPath() + QStringLiteral("/velmora-runtime-") + QString::number(getuid());
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
    }
    platform::setTimeMode(platform::TimeMode::Virtual);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testenv::installListener();
    return RUN_ALL_TESTS();
}
