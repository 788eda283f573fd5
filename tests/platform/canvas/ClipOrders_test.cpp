// Clips selected one after another, on the bitmap, through a replayed metafile and
// on the printer: whatever came before, only the last clip shows, and an empty
// one lets nothing through.
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Printer.h"
#include "tests/support/ImageCompare.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestSurface.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using testsupport::TestSurface;

namespace {

constexpr int W = 90, H = 70;
constexpr int kPrinterDpi = 72; // one dot is one pixel of the page's picture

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

using Drawing = std::function<void(TCanvas&)>;

std::optional<QImage> OnBitmap(const Drawing& draw)
{
    TestSurface s(W, H);
    draw(*s.Canvas);
    return s.Image.copy();
}

std::optional<QImage> ReplayedMetafile(const Drawing& draw)
{
    TMetafile mf(W, H);
    {
        TMetafileCanvas c(mf);
        draw(c);
    }
    TestSurface s(W, H);
    s.Canvas->Draw(0, 0, mf);
    return s.Image.copy();
}

// The first W × H dots of the printable area, as the printed page shows them.
std::optional<QImage> Printed(const Drawing& draw)
{
    testsupport::TempDir dir;
    const std::string pdf = dir.File("page.pdf");
    TPrinter p;
    testsupport::PrintToPdf(p.Printer(), pdf, kPrinterDpi);
    p.BeginDoc();
    draw(p.Canvas());
    p.EndDoc();
    const std::optional<QImage> page = testsupport::RasterisePdf(pdf, kPrinterDpi, dir.File("page"));
    if (!page)
        return std::nullopt;
    const QPoint origin = p.Printer().pageRect(QPrinter::DevicePixel).topLeft().toPoint();
    return page->copy(QRect(origin, QSize(W, H)));
}

struct Target {
    std::string Name;
    std::function<std::optional<QImage>(const Drawing&)> Picture;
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
const Target kTargets[] = {
    {"Bitmap", OnBitmap}, {"Metafile", ReplayedMetafile}, {"Printer", Printed, true, 1}};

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
    const auto blank = target.Picture([](TCanvas&) {});
    const auto free = target.Picture(Scene);
    const auto clipped = target.Picture([&](TCanvas& c) {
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
                         [](const auto& info) {
                             return std::get<0>(info.param).Name + "_" + std::get<1>(info.param).Name;
                         });
