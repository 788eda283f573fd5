#include "editor/DLG_pb.h"

#include "engine/UnitGvar.h"

TdlgPBairitu* dlgPBairitu = nullptr;

TdlgPBairitu::TdlgPBairitu(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgPBairitu"));
    FormCreate();
}

void TdlgPBairitu::FormCreate()
{
    NiniBairitu = 100;
    PrintBairitu = 1.0;
}
