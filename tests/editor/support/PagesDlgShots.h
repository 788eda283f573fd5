#pragma once
// Pictures of the settings dialog as the user sees it, one page at a time.
#include <QImage>

class TPagesDlg;

// Shows page index (0 "一般" .. 3 "文字") and grabs the whole dialog client area.
QImage GrabSettingsPage(TPagesDlg& dlg, int index);
