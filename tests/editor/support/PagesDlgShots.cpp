/*
 * Shows the settings dialog, switches PageControl1 to the page, lets it repaint and grabs the
 * dialog.
 */
#include "tests/editor/support/PagesDlgShots.h"

#include "editor/TABPGDLG/TABPGDLG.h"

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>

QImage GrabSettingsPage(TPagesDlg& dlg, int index)
{
    dlg.show();
    dlg.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(index);
    QApplication::processEvents();
    return dlg.grab().toImage();
}
