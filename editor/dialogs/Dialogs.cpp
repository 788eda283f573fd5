/*
 * Returns the replacement dialogs when one is set, else a single Qt instance built on first use.
 */
#include "editor/dialogs/Dialogs.h"

#include "editor/dialogs/QtDialogs.h"

namespace {
TDialogs* current = nullptr;
}

TDialogs& Dialogs()
{
    static TQtDialogs qt;
    return current ? *current : qt;
}

void SetDialogs(TDialogs* dialogs)
{
    current = dialogs;
}
