// The tree of views and the hidden block tree.
#include "editor/Unit1.h"

void TForm1::BuildViewTree(int32_t) {}

void TForm1::BlockTreeClear() {}

void TForm1::TreeView1DblClick(QObject*) {}
