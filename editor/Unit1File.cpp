// The file commands: New, Open, 読込, Save and Save As, and the drawing's extended tables.
#include "editor/Unit1.h"

void TForm1::FileNew1Execute() {}

void TForm1::FileOpen1Execute() {}

bool TForm1::FileOpen1BeforeExecute()
{
    return SaveQuestion();
}

void TForm1::FileOpen1OpenDialogCanClose(const std::string&) {}

void TForm1::LayFileAsExecute() {}

void TForm1::FileOpen2CanClose(const std::string&) {}

bool TForm1::FileSave1Execute()
{
    return false;
}

bool TForm1::FileSaveAs1Execute()
{
    return false;
}

void TForm1::FileSaveAs1SaveDialogCanClose(const std::string&) {}

void TForm1::FileSaveAs1SaveDialogClose() {}

void TForm1::BuildExtTables() {}
