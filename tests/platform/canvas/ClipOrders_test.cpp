// Clips selected one after another, on the bitmap, on Qt's painter alone, through a
// replayed metafile and on the printer: whatever came before, only the last clip
// shows, and an empty one lets nothing through; once removed, no clip holds at all.
#include "platform/canvas/Canvas.h"
#include "tests/support/DevicePictures.h"
#include "tests/support/ImageCompare.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TestSurface.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using testsupport::Drawing;
using testsupport::OnBitmap;
using testsupport::OnPainter;
using testsupport::Printed;
using testsupport::ReplayedMetafile;
using testsupport::TestSurface;

namespace {

constexpr int W = 90, H = 70;

enum class Clip { None, Rect, Polygon, Ellipse, Rects, Empty };

TRegion EllipseRgn()
{
    TestSurface s(W, H);
    s.Canvas->BeginPath();
    s.Canvas->Ellipse(15, 8, 80, 62);
    s.Canvas->EndPath();
    return s.Canvas->PathToRegion();
}

TRegion TwoRects()
{
    TRegion r = CreateRectRgn(0, 0, 20, H);
    CombineRgn(r, r, CreateRectRgn(40, 20, 70, 50), RGN_OR);
    return r;
}

// None for Clip::None, which removes the clip.
std::optional<TRegion> RegionOf(Clip clip)
{
    static const TPoint triangle[] = {{4, 66}, {60, 3}, {86, 58}};
    switch (clip) {
    case Clip::Rect: return CreateRectRgn(10, 6, 50, 40);
    case Clip::Polygon: return CreatePolygonRgn(triangle, 3, WINDING);
    case Clip::Ellipse: return EllipseRgn();
    case Clip::Rects: return TwoRects();
    case Clip::Empty: return TRegion();
    case Clip::None: break;
    }
    return std::nullopt;
}

// Covers every pixel through Qt's painter, and draws lines that the bitmap's device
// writes itself: one-pixel lines walked, a short round wide one stamped and a long one spanned.
void Scene(TCanvas& c)
{
    c.Pen = TPen{};
    c.Pen.Color = RGB(255, 0, 0);
    c.Brush = TBrush{RGB(0, 128, 255), bsSolid};
    c.Rectangle(0, 0, W, H);
    c.MoveTo(0, 3);
    c.LineTo(W, H - 3);
    c.MoveTo(W - 1, 0);
    c.LineTo(0, H - 1);
    c.Pen.Width = 3;
    c.Pen.Color = RGB(0, 160, 0);
    c.MoveTo(30, 30);
    c.LineTo(34, 32);
    c.MoveTo(2, 50);
    c.LineTo(88, 12);
}

struct Target {
    std::string Name;
    std::function<std::optional<QImage>(QSize, const Drawing&)> Picture;
    bool Printer = false;
    int Edge = 0; // how far from the clip's edge pixels go unjudged
};

struct Order {
    std::string Name;
    std::vector<Clip> Steps;
};

void PrintTo(const Target& t, std::ostream* os)
{
    *os << t.Name;
}

void PrintTo(const Order& o, std::ostream* os)
{
    *os << o.Name;
}

// The page's rasterizer rounds the clip's edges its own way.
const Target kTargets[] = {{"Bitmap", OnBitmap},
                            {"Painter", OnPainter},
                            {"Metafile", ReplayedMetafile},
                            {"Printer", Printed, true, 1}};

const Order kOrders[] = {
    {"RectNonePolygon", {Clip::Rect, Clip::None, Clip::Polygon}},
    {"EllipseNoneEmpty", {Clip::Ellipse, Clip::None, Clip::Empty}},
    {"RectNoneEllipse", {Clip::Rect, Clip::None, Clip::Ellipse}},
    {"RectNoneRects", {Clip::Rect, Clip::None, Clip::Rects}},
    {"PolygonEllipse", {Clip::Polygon, Clip::Ellipse}},
    {"EmptyNone", {Clip::Empty, Clip::None}},
    {"Empty", {Clip::Empty}},
    {"EllipseNoneRectEmptyNonePolygon",
     {Clip::Ellipse, Clip::None, Clip::Rect, Clip::Empty, Clip::None, Clip::Polygon}},
};

// Whether a pixel within reach of (x, y) lies on the other side of the clip's edge.
bool NearEdge(const std::optional<TRegion>& clip, int x, int y, int reach)
{
    if (!clip)
        return false;
    const bool in = clip->Contains(x, y);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (clip->Contains(x + dx, y + dy) != in)
                return true;
    return false;
}

int SamePixels(const QImage& a, const QImage& b)
{
    int same = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            same += a.pixel(x, y) == b.pixel(x, y);
    return same;
}

// What free must look like in clip (none: no clip) on blank; the pixels near the
// clip's edge are taken from actual.
QImage Clipped(const QImage& free, const QImage& blank, const QImage& actual, const std::optional<TRegion>& clip,
               int edge)
{
    QImage expected = blank;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (NearEdge(clip, x, y, edge))
                expected.setPixel(x, y, actual.pixel(x, y));
            else if (!clip || clip->Contains(x, y))
                expected.setPixel(x, y, free.pixel(x, y));
        }
    return expected;
}

// Each parameterised case is named "<device>_<case>".
const auto DeviceAndCase = [](const auto& info) {
    return std::get<0>(info.param).Name + "_" + std::get<1>(info.param).Name;
};

void Select(TCanvas& c, Clip clip)
{
    const std::optional<TRegion> region = RegionOf(clip);
    c.SelectClipRgn(region ? &*region : nullptr);
}

} // namespace

class ClipOrders : public ::testing::TestWithParam<std::tuple<Target, Order>> {};

TEST_P(ClipOrders, TheSceneShowsInTheLastClipAlone)
{
    const Target& target = std::get<0>(GetParam());
    const Order& order = std::get<1>(GetParam());
    if (target.Printer && !testsupport::HasPdfToPpm())
        GTEST_SKIP() << "pdftoppm is not installed";
    const QSize size(W, H);
    const auto blank = target.Picture(size, [](TCanvas&) {});
    const auto free = target.Picture(size, Scene);
    const auto clipped = target.Picture(size, [&](TCanvas& c) {
        for (const Clip step : order.Steps)
            Select(c, step);
        Scene(c);
    });
    ASSERT_TRUE(blank && free && clipped);
    EXPECT_EQ(SamePixels(*free, *blank), 0) << "the scene must cover every pixel";
    const QImage expected = Clipped(*free, *blank, *clipped, RegionOf(order.Steps.back()), target.Edge);
    EXPECT_TRUE(testsupport::SameImage(expected, *clipped, "clip-" + target.Name + "-" + order.Name));
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, ClipOrders,
                         ::testing::Combine(::testing::ValuesIn(kTargets), ::testing::ValuesIn(kOrders)),
                         DeviceAndCase);

namespace {

// ---- removing a clip ----

// A clip, what is drawn within it and what is drawn once it is removed, with one pen
// throughout: Qt's painter must not go on with the removed clip's state.
struct Removal {
    std::string Name;
    QSize Size;
    TPen Pen;
    std::function<TRegion()> Clip;
    Drawing Within;
    Drawing After;
};

void PrintTo(const Removal& r, std::ostream* os)
{
    *os << r.Name;
}

TPen FlatPen(int width)
{
    return ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_ROUND, width, RGB(0, 200, 80));
}

TPen ThinPen()
{
    TPen pen;
    pen.Color = RGB(0, 200, 80);
    return pen;
}

Drawing Lines(std::vector<TPoint> points)
{
    return [points](TCanvas& c) { c.Polyline(points.data(), int(points.size())); };
}

Drawing Segment(TPoint from, TPoint to)
{
    return [=](TCanvas& c) {
        c.MoveTo(from.X, from.Y);
        c.LineTo(to.X, to.Y);
    };
}

Drawing StrokedPath(std::vector<TPoint> points)
{
    return [points](TCanvas& c) {
        c.BeginPath();
        c.MoveTo(points[0].X, points[0].Y);
        for (size_t i = 1; i < points.size(); ++i)
            c.LineTo(points[i].X, points[i].Y);
        c.EndPath();
        c.StrokePath();
    };
}

TRegion Polygon(std::vector<TPoint> points)
{
    return CreatePolygonRgn(points.data(), int(points.size()), WINDING);
}

TRegion TwoSquares()
{
    TRegion r = CreateRectRgn(10, 10, 40, 40);
    CombineRgn(r, r, CreateRectRgn(50, 50, 90, 90), RGN_OR);
    return r;
}

constexpr int kFar = 1 << 30; // beyond the bitmap's own rasterizers: Qt draws it

const Removal kRemovals[] = {
    {"RectsFlatPolylines", {100, 100}, FlatPen(6), TwoSquares, Lines({{0, 0}, {50, 50}, {99, 0}}),
     Lines({{0, 99}, {50, 50}, {99, 99}})},
    {"PolygonPathFarLine", {97, 313}, ThinPen(), [] { return Polygon({{27, 117}, {89, -1}, {65, 151}}); },
     StrokedPath({{30, 120}, {80, 10}, {-kFar, 140}}), Segment({-909758134, 306}, {316559703, 209})},
    {"PolygonLines", {100, 100}, ThinPen(), [] { return Polygon({{10, 10}, {90, 10}, {50, 90}}); },
     Segment({0, 0}, {99, 99}), Segment({0, 99}, {99, 0})},
    {"RectFlatPolylines", {100, 100}, FlatPen(6), [] { return CreateRectRgn(10, 10, 60, 60); },
     Lines({{0, 0}, {50, 50}, {99, 0}}), Lines({{0, 99}, {50, 50}, {99, 99}})},
    {"RectLines", {100, 100}, ThinPen(), [] { return CreateRectRgn(10, 10, 60, 60); }, Segment({0, 0}, {99, 99}),
     Segment({0, 99}, {99, 0})},
    {"RectFarLineFarPath", {601, 401}, ThinPen(), [] { return CreateRectRgn(73, 128, 528, 355); },
     Segment({-kFar, 200}, {kFar, 300}), StrokedPath({{-kFar, 390}, {300, 10}, {kFar, 390}})},
};

// After each removal a line and a polyline of two segments, with the same pen, across the surface.
void LineAndPolyline(TCanvas& c, QSize size)
{
    const int w = size.width(), h = size.height();
    c.MoveTo(0, h / 2);
    c.LineTo(w, h / 3);
    const TPoint corner[] = {{2, 2}, {w / 2, h - 3}, {w - 3, 2}};
    c.Polyline(corner, 3);
}

// base with what drawn shows over blank laid on it.
QImage Over(const QImage& base, const QImage& drawn, const QImage& blank)
{
    QImage over = base;
    for (int y = 0; y < over.height(); ++y)
        for (int x = 0; x < over.width(); ++x)
            if (drawn.pixel(x, y) != blank.pixel(x, y))
                over.setPixel(x, y, drawn.pixel(x, y));
    return over;
}

// Whether drawn shows something on blank outside clip.
bool ShowsOutside(const QImage& drawn, const QImage& blank, const TRegion& clip)
{
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != blank.pixel(x, y) && !clip.Contains(x, y))
                return true;
    return false;
}

} // namespace

class ClipRemoval : public ::testing::TestWithParam<std::tuple<Target, Removal>> {};

// What is drawn after the removal lies over what was drawn within the clip as it
// would on its own, outside the removed clip too.
TEST_P(ClipRemoval, WhatFollowsIsDrawnWhole)
{
    const Target& target = std::get<0>(GetParam());
    const Removal& r = std::get<1>(GetParam());
    if (target.Printer && !testsupport::HasPdfToPpm())
        GTEST_SKIP() << "pdftoppm is not installed";
    const TRegion clip = r.Clip();
    const auto within = [&](TCanvas& c) {
        c.Pen = r.Pen;
        c.SelectClipRgn(&clip);
        r.Within(c);
        c.SelectClipRgn(nullptr);
    };
    const auto after = [&](TCanvas& c) {
        c.Pen = r.Pen;
        r.After(c);
        LineAndPolyline(c, r.Size);
    };
    const auto blank = target.Picture(r.Size, [](TCanvas&) {});
    const auto before = target.Picture(r.Size, within);
    const auto alone = target.Picture(r.Size, after);
    const auto both = target.Picture(r.Size, [&](TCanvas& c) {
        within(c);
        after(c);
    });
    ASSERT_TRUE(blank && before && alone && both);
    EXPECT_TRUE(ShowsOutside(*alone, *blank, clip)) << "what follows must reach beyond the clip";
    EXPECT_TRUE(testsupport::SameImage(Over(*before, *alone, *blank), *both, "unclip-" + target.Name + "-" + r.Name));
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, ClipRemoval,
                         ::testing::Combine(::testing::ValuesIn(kTargets), ::testing::ValuesIn(kRemovals)),
                         DeviceAndCase);
