#pragma once
// The program started as a user starts it, in a registry of its own: Jw_cad's key
// present, the program's own hive empty, every dialog scripted. The forms are freed
// with the fixture.
#include "editor/Unit1/Unit1.h"
#include "tests/editor/support/ScriptedDialogs.h"
#include "tests/support/TempRegistry.h"

#include <gtest/gtest.h>

namespace testsupport {

// Wine's user hive with no more than Jw_cad's key.
extern const char* const kJwCadKeyOnly;

class MainWindowFixture : public testing::Test {
protected:
    MainWindowFixture();
    ~MainWindowFixture() override;

    // Starts the program (false when it refused) and runs its first idle.
    bool Start();
    // Closes the main window as its close box does; true when it closed.
    bool Close();
    // Frees the forms of the last start.
    void Stop();
    // Delivers the events waiting, the first idle among them.
    static void ProcessEvents();

    TempRegistry Registry;
    TScriptedDialogs Script;
};

} // namespace testsupport
