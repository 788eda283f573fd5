#pragma once
// The program started on a layout file of its own making and opened as the user
// opens it: a base drawing with a line across the sheet's centre, and layouts of
// rectangle views, each view a cut-out of that line moved up the sheet.
#include "tests/editor/support/MainWindowFixture.h"
#include "tests/support/TempDir.h"

#include <string>
#include <vector>

class QAction;
class QMenu;
class QTreeWidgetItem;

namespace testsupport {

// One layout of the file: its name and its views' names (views 1, 2, ...).
struct TLayoutSpec {
    std::string Name;
    std::vector<std::string> Views;
};

// Paper y of view n's copy of the line: view n shows the line at y = 40 n.
double ViewLineY(int32_t view);

class LayoutDocumentFixture : public MainWindowFixture {
protected:
    // Starts the program and opens the file of these layouts, the first one current
    // with view 0 selected and every view shown.
    void OpenDocument(const std::vector<TLayoutSpec>& layouts);
    // Node i of the tree of views.
    QTreeWidgetItem* Node(int32_t i) const;
    // The centre of node i's caption and of its check box, in the tree's viewport.
    QPoint NodeCentre(int32_t i) const;
    QPoint BoxCentre(int32_t i) const;
    // Clicks on node i: the caption, or with Ctrl, Shift, the right button.
    void ClickNode(int32_t i, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {});
    void ClickBox(int32_t i, Qt::MouseButton button = Qt::LeftButton);
    // A left double click on node i's caption as the window system delivers it:
    // press, release, the double click's press, release.
    void DoubleClickNode(int32_t i);
    // Clicks the item of an open pop-up menu as the user does.
    static void ChooseFromMenu(QMenu& menu, QAction& item);
    // The tab menu opened by a right press on tab k, and item chosen from it.
    void TabMenu(int k, QAction* item);
    // Whether a bitmap pixel within one pixel of paper point (x, y) differs from the background.
    bool DrawnNear(double x, double y) const;

    TempDir Dir;
    std::string Zov;
};

} // namespace testsupport
