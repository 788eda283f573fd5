#pragma once
// The program started on a small layout, as a user sees it before using the tools:
// a drawing with one line and one point, views "north" (rectangle), "south"
// (rectangle, offset) and "round" (circle), two construction lines, and the sheet
// at 2 pixels per millimetre with paper (0, 0) at the paint box's centre pixel.
#include "editor/controls/PaintBox.h"
#include "editor/Unit1/Unit1.h"
#include "engine/Zovunit.h"
#include "tests/editor/support/MainWindowFixture.h"
#include "tests/support/TempDir.h"

#include <QImage>
#include <QPoint>

#include <string>

class QAbstractButton;
class QTreeWidgetItem;

namespace testsupport {

// Colours the tests tell apart; XOR over white gives their complements.
constexpr TColor kToolBack = RGB(255, 255, 255);
constexpr TColor kToolGrey = RGB(128, 128, 128);
constexpr TColor kToolLay = RGB(0, 0, 255);      // XOR over white: (255, 255, 0)
constexpr TColor kToolTrans = RGB(0, 160, 0);    // XOR over white: (255, 95, 255)
constexpr TColor kToolZoom = RGB(0, 255, 255);

constexpr double kToolZoomPx = 2.0;

// The model as the layout file holds it.
constexpr TDRect kNorthCut{-100, 20, -20, 80};
constexpr TDRect kSouthCut{20, -80, 100, -20};
constexpr TDPoint kSouthOffset{10, 5}; // drawn at (x + 10, y - 5)
constexpr TDPoint kRoundOffset{130, 0};
constexpr double kSen1Y = -90, kSen2Y = -87;   // construction lines 1 and 2
constexpr TDPoint kDrawingPoint{120, 60};     // the drawing's point
constexpr double kDrawingLineY = 50;          // the drawing's line, x -150 .. 150

class ToolsFixture : public MainWindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    TPaintBox& Box() const { return *Form1->PaintBox1; }
    CLayMain& Lay() const;

    // The paint-box pixel of paper point (X, Y); exact for multiples of half a millimetre.
    QPoint Px(double X, double Y) const;
    QPoint Px(const TDPoint& P) const { return Px(P.X, P.Y); }
    // The paper point of a paint-box pixel.
    TDPoint Paper(QPoint P) const;

    // What the user sees: the paint box repainted as it would be now.
    QImage Screen() const;
    // The colour the user sees at P.
    TColor At(QPoint P) const;

    // A user's actions; the events that they cause are delivered before the next one.
    void Click(QPoint P, Qt::MouseButton Button = Qt::LeftButton);
    void Click(const TDPoint& P, Qt::MouseButton Button = Qt::LeftButton) { Click(Px(P), Button); }
    void Move(QPoint P);
    void Move(const TDPoint& P) { Move(Px(P)); }
    void Press(QAbstractButton* Button);
    void Esc();
    // Ctrl+click on node Index of the tree of views, adding it to or taking it out of the selection.
    void CtrlClickNode(int Index);
    // Only node Index selected, as a plain click in the tree leaves it.
    void SelectOnly(int Index);
    // Renders the sheet into the bitmap and lets the paint box show it.
    void Render();

    std::string Prompt() const;

    TempDir Dir;
};

// The number of pixels of colour C in the rectangle around P reaching R pixels each way.
int CountNear(const QImage& Image, QPoint P, int R, TColor C);
// The colour of Image at P.
TColor ColorAt(const QImage& Image, QPoint P);
// C drawn in XOR over white.
constexpr TColor XorOnWhite(TColor C)
{
    return C ^ 0xFFFFFF;
}

} // namespace testsupport
