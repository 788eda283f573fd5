/*
 * Defines the PagesDlg global and a constructor that adds no widgets.
 */
#include "editor/TABPGDLG.h"

TPagesDlg* PagesDlg = nullptr;

TPagesDlg::TPagesDlg(QWidget* parent)
    : QDialog(parent)
{
}
