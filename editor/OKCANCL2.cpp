#include "editor/OKCANCL2.h"

#include "engine/Zovunit.h"

TDlgLayoutName* DlgLayoutName = nullptr;

TDlgLayoutName::TDlgLayoutName(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgLayoutName"));
    FormCreate();
}

void TDlgLayoutName::FormCreate()
{
    // The first layout gets its name here, as the tab designed in the main window reads.
    if (LayHead.LayName.empty())
        LayHead.LayName.resize(1);
    LayHead.LayName[0] = "layout1";
}
