// The events of the tree of views, the tab strip and the paper button, to their handlers.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/Buttons.h"
#include "editor/controls/TabControl.h"
#include "editor/controls/ViewTree.h"

#include <QAction>

// Each signal is handed to a handler that takes its sender first. Qt keeps duplicate connections,
// so a second call would make every handler run twice.
void TForm1::ConnectTreesAndTabs()
{
    // Only a TViewTree offers the mouse, double-click and caption-colour hooks; a plain tree still
    // gets the connections that follow this block.
    if (auto* tree = qobject_cast<TViewTree*>(TreeView1)) {
        connect(tree, &TViewTree::MouseDown, this,
                [this](TMouseButton b, TShiftState s, int x, int y) { TreeView1MouseDown(TreeView1, b, s, x, y); });
        connect(tree, &TViewTree::DblClick, this, [this] { TreeView1DblClick(TreeView1); });
        tree->CaptionColor = [this](QTreeWidgetItem* node) {
            TColor colour = RGB(0, 0, 0);
            TreeView1CustomDrawItem(TreeView1, node, colour);
            // TColor keeps red in its low byte, then green, then blue, so RGB(255,0,0) is 0x0000FF
            // and becomes QColor(255,0,0).
            return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
        };
    }
    // BuildViewTree and treeV1DelClick block this signal while they rebuild the tree, and call
    // TreeView1Change themselves afterwards.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { TreeView1Change(TreeView1, node); });
    connect(treeV1Del, &QAction::triggered, this, [this] { treeV1DelClick(treeV1Del); });
    connect(treeV1Chenge, &QAction::triggered, this, [this] { treeV1ChengeClick(treeV1Chenge); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });

    TTabStrip& tabs = TabControl1->Tabs();
    connect(&tabs, &TTabStrip::MouseDown, this,
            [this](TMouseButton b, TShiftState s, int x, int y) { TabControl1MouseDown(TabControl1, b, s, x, y); });
    // Any change of the current tab, from a click or from code, runs TabControl1Change.
    connect(&tabs, &QTabBar::currentChanged, this, [this] { TabControl1Change(TabControl1); });
    connect(&tabs, &TTabStrip::DragOver, this, [this](int x, int y) {
        bool accept = false;
        TabControl1DragOver(TabControl1, TabControl1, x, y, accept);
    });
    connect(&tabs, &TTabStrip::DragDrop, this,
            [this](int x, int y) { TabControl1DragDrop(TabControl1, TabControl1, x, y); });
    connect(&tabs, &TTabStrip::EndDrag, this,
            [this](int x, int y) { TabControl1EndDrag(TabControl1, TabControl1, x, y); });
    // The actions of the tab strip's menu: new, copy, delete and rename.
    connect(Pop1New, &QAction::triggered, this, [this] { Pop1NewClick(Pop1New); });
    connect(Pop1Copy, &QAction::triggered, this, [this] { Pop1CopyClick(Pop1Copy); });
    connect(Pop1Delete, &QAction::triggered, this, [this] { Pop1DeleteClick(Pop1Delete); });
    connect(Pop1Rename, &QAction::triggered, this, [this] { Pop1RenameClick(Pop1Rename); });

    connect(sbtnPaperSize, &QToolButton::clicked, this, [this] { sbtnPaperSizeClick(sbtnPaperSize); });
    for (QAction* item : PaperItems)
        connect(item, &QAction::triggered, this, [this, item] { PaperSizeChange(item); });
}
