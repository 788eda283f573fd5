/*
 * Registers the editor and glyphs resources once, on the first call.
 */
#include "editor/Resources.h"

#include <QtCore/qglobal.h>

void InitEditorResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(editor);
        Q_INIT_RESOURCE(glyphs);
        return true;
    }();
    (void)done;
}
