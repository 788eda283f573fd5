/*
 * Each fixture clears the render state and gives the program a Wine registry holding only Jw_cad's
 * key. Start and Close each process events afterwards. Stop frees the forms, and the destructor
 * calls it.
 */
#include "tests/editor/support/MainWindowFixture.h"

#include "editor/ProgramMain.h"
#include "tests/support/RenderFixture.h"

#include <QApplication>

namespace testsupport {

const char* const kJwCadKeyOnly = "WINE REGISTRY Version 2\n\n[Software\\\\Jw_cad] 1700000000\n\n";

MainWindowFixture::MainWindowFixture()
{
    // A fresh process: nothing left by the tests before.
    ResetRenderState();
    Registry.WriteWine(kJwCadKeyOnly);
}

MainWindowFixture::~MainWindowFixture()
{
    Stop();
}

bool MainWindowFixture::Start()
{
    const bool started = StartProgram();
    ProcessEvents();
    return started;
}

bool MainWindowFixture::Close()
{
    const bool closed = Form1->close();
    ProcessEvents();
    return closed;
}

void MainWindowFixture::Stop()
{
    FreeForms();
    ProcessEvents();
}

void MainWindowFixture::ProcessEvents()
{
    // The second pass delivers events that were posted while the first one ran.
    QApplication::processEvents();
    QApplication::processEvents();
}

} // namespace testsupport
