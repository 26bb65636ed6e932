#pragma once
// What every test runs under: scripted dialogs, virtual time, a seeded random
// source and a registry in a temporary folder. TestEnv gives a test access to
// them and resets them between tests.

#include "platform/dialogs.h"

#include <QString>

namespace testenv {

// The scripted dialogs installed for the whole run (cleared before each test).
platform::ScriptedDialogs& dialogs();
// A fresh temporary folder for the current test (removed after it).
QString tempDir();
// Folder of the shipped data files (data/ of the source tree).
QString dataDir();
// Root of the source tree.
QString sourceDir();

}  // namespace testenv
