/*
 * Writes a JWW base drawing with one line from (-100, 0) to (100, 0), then a layout file of
 * rectangle views over it. It starts the program and opens that file through the toolbar's open
 * button, with the scripted file dialog answering. The other helpers drive the tree of views and
 * the tab menu with mouse clicks at computed points, and read the back bitmap to see what was
 * drawn.
 */
#include "tests/editor/support/LayoutDocument.h"

#include "editor/controls/Buttons.h"
#include "editor/controls/TabControl.h"
#include "editor/controls/ViewNodes.h"
#include "editor/controls/ViewTree.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "platform/Cp932.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RenderFixture.h"

#include <QMenu>
#include <QTest>

#include <cmath>

namespace testsupport {

// Each view is 40 paper units further: view 3 gives 120.
double ViewLineY(int32_t view)
{
    return 40.0 * view;
}

void LayoutDocumentFixture::OpenDocument(const std::vector<TLayoutSpec>& layouts)
{
    const std::string jww = Dir.File("plan.jww");
    JwwDrawing d = JwwDrawingOf({JwwSen(-100, 0, 100, 0)});
    d.Header.Memo = "plan";
    d.Header.PaperCode = 1;
    WriteJww(jww, d);

    // One fresh layout per spec. LayName is rebuilt alongside it, so names and layouts share their
    // index.
    Lays.assign(layouts.size(), FreshLayout());
    LayHead.LayName.clear();
    for (size_t k = 0; k < layouts.size(); ++k) {
        CLayMain& lay = Lays[k];
        lay.ViewShow[0] = true;
        for (size_t n = 1; n <= layouts[k].Views.size(); ++n) {
            const auto view = static_cast<int32_t>(n);
            // View n's rectangle narrows by 10 on each side: view 1 spans x -90..90 and view 2
            // spans -80..80, both with y -5..5. Views count from 1, while the spec's names count
            // from 0.
            AddRectView(lay, {-100 + 10.0 * view, -5, 100 - 10.0 * view, 5}, {0, -ViewLineY(view)});
            lay.Views[n].Name = platform::Utf8ToCp932(layouts[k].Views[n - 1]);
        }
        LayHead.LayName.push_back(platform::Utf8ToCp932(layouts[k].Name));
    }
    LayHead.JwwFile = jww;
    // This is the index of the last layout: three layouts give 2.
    LayHead.LayHigh = static_cast<int32_t>(layouts.size()) - 1;
    LayHead.LayIndex = 0;
    PaperNo = 1;
    Zov = Dir.File("plan.zov");
    // The file must exist before the program starts. A failed assertion returns from this void
    // method, so the start below is then skipped.
    ASSERT_TRUE(SaveLayoutFile(Zov));

    ASSERT_TRUE(Start());
    // The count is taken before the click. Any message box the opening brings adds to it and fails
    // the last check.
    const size_t asked = Script.Messages().size();
    Script.FileAnswers = {Zov};
    QTest::mouseClick(Form1->tbsOpen1, Qt::LeftButton);
    ProcessEvents();
    ASSERT_TRUE(DocLoaded);
    ASSERT_EQ(Script.Messages().size(), asked);
}

QTreeWidgetItem* LayoutDocumentFixture::Node(int32_t i) const
{
    return ViewNodeAt(*Form1->TreeView1, i);
}

QPoint LayoutDocumentFixture::NodeCentre(int32_t i) const
{
    const QRect row = Form1->TreeView1->visualItemRect(Node(i));
    // The point lies 12 pixels right of the check box's right edge, at the row's vertical centre.
    const QRect box = static_cast<TViewTree*>(Form1->TreeView1)->CheckBoxRect(Node(i));
    // Right of the box, on the caption.
    return QPoint(box.right() + 12, row.center().y());
}

QPoint LayoutDocumentFixture::BoxCentre(int32_t i) const
{
    return static_cast<TViewTree*>(Form1->TreeView1)->CheckBoxRect(Node(i)).center();
}

void LayoutDocumentFixture::ClickNode(int32_t i, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    QTest::mouseClick(Form1->TreeView1->viewport(), button, keys, NodeCentre(i));
}

void LayoutDocumentFixture::ClickBox(int32_t i, Qt::MouseButton button)
{
    QTest::mouseClick(Form1->TreeView1->viewport(), button, {}, BoxCentre(i));
}

void LayoutDocumentFixture::DoubleClickNode(int32_t i)
{
    QWidget* viewport = Form1->TreeView1->viewport();
    const QPoint at = NodeCentre(i);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

void LayoutDocumentFixture::ChooseFromMenu(QMenu& menu, QAction& item)
{
    ASSERT_TRUE(menu.isVisible());
    // The click goes to the centre of the item's geometry, as a user's would. The events processed
    // afterwards let the chosen action run.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&item).center());
    ProcessEvents();
}

void LayoutDocumentFixture::TabMenu(int k, QAction* item)
{
    TTabStrip& tabs = Form1->TabControl1->Tabs();
    // A right click on tab k's centre is expected to open PopupMenu1. ChooseFromMenu asserts that
    // it is visible.
    QTest::mouseClick(&tabs, Qt::RightButton, {}, tabs.tabRect(k).center());
    ProcessEvents();
    ChooseFromMenu(*Form1->PopupMenu1, *item);
}

bool LayoutDocumentFixture::DrawnNear(double x, double y) const
{
    // Paper y points up and pixel y points down. With Zoom 2, point (10, 5) lands at BaseOrgPx +
    // (20, -10). The 3 by 3 block around it absorbs rounding.
    const int px = BaseOrgPx.X + static_cast<int>(std::lround(x * Zoom));
    const int py = BaseOrgPx.Y - static_cast<int>(std::lround(y * Zoom));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (Form1->BackBmp->Pixel(px + dx, py + dy) != static_cast<TColor>(BackColor))
                return true;
    return false;
}

} // namespace testsupport
