#pragma once
// The paint box that the render benchmarks fit their views to: 1200 x 800, so
// the off-screen bitmap is 3600 x 2400; and the view set-ups they share.
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawView.h"
#include "tests/support/RenderFixture.h"

constexpr int kPaintWidth = 1200;
constexpr int kPaintHeight = 800;

class TBenchPaintBox : public TViewPaintBox {
public:
    int Width() const override { return kPaintWidth; }
    int Height() const override { return kPaintHeight; }
    void Invalidate() override {}
};

// The A1 sheet fitted to the paint box, with the base drawing shown (1) or not (0).
inline void FitA1View(int32_t baseShow)
{
    SetPaperSize(1);
    BaseShow = baseShow;
    ViewReady = true;
    Zoom = 0;
    TBenchPaintBox box;
    ResizeView(box);
}

// Four views, each a quarter of the A1 drawing moved a little on the sheet.
inline void AddQuarterViews(CLayMain& lay)
{
    const TDRect cuts[] = {{-420, 0, 0, 297}, {0, 0, 420, 297}, {-420, -297, 0, 0}, {0, -297, 420, 0}};
    for (int i = 0; i < 4; ++i)
        testsupport::AddRectView(lay, cuts[i], {i % 2 ? 10.0 : -10.0, i < 2 ? -8.0 : 8.0});
}
