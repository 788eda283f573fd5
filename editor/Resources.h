#pragma once
// The editor's compiled-in resources (icon, glyphs); they live in a static library,
// so they are registered by hand before first use. Safe to call more than once.
void InitEditorResources();
