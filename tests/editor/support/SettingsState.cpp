/*
 * Resets the settings globals to their start-up values and wraps key blocks in a registry hive
 * text, one with the Wine header and user root line and one with the program's own header.
 */
#include "tests/editor/support/SettingsState.h"

#include "engine/UnitGvar.h"
#include "tests/support/RenderFixture.h"

void ResetSettingsGlobals()
{
    PenColor = {};
    PenWidth = {};
    PrPenColor = {};
    PrPenWidth = {};
    GrayColor = BackColor = ZoomFrameColor = LayColor = TransColor = MouseWheel = 0;
    testsupport::ClearLineTypeSettings();
    Printing = false;
}

std::string WineHive(const std::string& keys)
{
    return "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n" + keys;
}

std::string OwnHive(const std::string& keys)
{
    return "Windows Registry Editor Version 5.00\n\n" + keys;
}
