// Curves as large as the pixel range, through the surface or round it, drawn with a
// one-pixel pen on every device: they show what the polyline of the whole curve's
// steps shows, however few of those steps the device flattens them to.
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Flatten.h"
#include "tests/support/DevicePictures.h"
#include "tests/support/ImageCompare.h"
#include "tests/support/PdfPages.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using testsupport::Drawing;

namespace {

// The curves below are placed around the middle of this surface, (45, 35).
constexpr int W = 90, H = 70;

struct Target {
    std::string Name;
    std::function<std::optional<QImage>(QSize, const Drawing&)> Picture;
    // Only printed pictures need pdftoppm; the test skips those when it is missing.
    bool Printer = false;
};

const Target kTargets[] = {{"Bitmap", testsupport::OnBitmap},
                           {"Painter", testsupport::OnPainter},
                           {"Metafile", testsupport::ReplayedMetafile},
                           {"DoublingPainter", testsupport::OnDoublingPainter},
                           {"Printer", testsupport::Printed, true}};

// A start and cubic pieces, as PolyBezier takes them.
struct Curve {
    std::string Name;
    std::vector<TPoint> Points;
    bool OutlineShows = true; // its outline crosses the surface
};

constexpr int kR = 1000000000, kK = 552284750; // a quarter's control arm, 0.5523 of the radius
constexpr int kDiagonal = 707106781;             // kR / √2
// kBigK is the same control-arm fraction of kBig, 0.55228475 × 2000000000 = 1104569500.
constexpr int kBig = 2000000000, kBigK = 1104569500;

// A quarter of a circle of a billion pixels' radius about (cx, cy), from its right to its top.
std::vector<TPoint> Quarter(int cx, int cy)
{
    return {{cx + kR, cy}, {cx + kR, cy - kK}, {cx + kK, cy - kR}, {cx, cy - kR}};
}

// The first quarter's centre lies kDiagonal left and below the middle, so its 45-degree point
// lands at (45, 35). The circle of radius 2·10^9 stays round the surface, so its outline never
// crosses it.
const Curve kCurves[] = {
    {"QuarterThroughTheMiddle", Quarter(45 - kDiagonal, 35 + kDiagonal)},
    {"CircleRoundTheSurface",
     {{45 + kBig, 35}, {45 + kBig, 35 - kBigK}, {45 + kBigK, 35 - kBig}, {45, 35 - kBig},
      {45 - kBigK, 35 - kBig}, {45 - kBig, 35 - kBigK}, {45 - kBig, 35},
      {45 - kBig, 35 + kBigK}, {45 - kBigK, 35 + kBig}, {45, 35 + kBig},
      {45 + kBigK, 35 + kBig}, {45 + kBig, 35 + kBigK}, {45 + kBig, 35}},
     false},
    {"StartingOnTheSurface", {{20, 10}, {kBig, 10}, {kBig, kBig}, {kBig, kBig}}},
};

// The whole curve's steps, in whole pixels without repeats.
std::vector<TPoint> Steps(const Curve& c)
{
    std::vector<TPoint> out{c.Points[0]};
    // Pieces share their end points, so each takes four points and the next one starts three
    // further on.
    for (size_t i = 0; i + 3 < c.Points.size(); i += 3) {
        const auto f = [&](size_t k) { return QPointF(c.Points[k].X, c.Points[k].Y); };
        // This flattens the whole piece with no window, which is what the expected picture is
        // built from.
        for (const QPointF& p : platform::FlattenCubic(f(i), f(i + 1), f(i + 2), f(i + 3))) {
            const TPoint q = platform::RoundPoint(p);
            if (!(q == out.back()))
                out.push_back(q);
        }
    }
    return out;
}

void Pens(TCanvas& c)
{
    // Resetting the pen first means each drawing starts from the same default pen; the brush
    // matters only when filling.
    c.Pen = TPen{};
    c.Pen.Color = RGB(0, 200, 80);
    c.Brush = TBrush{RGB(200, 40, 40), bsSolid};
}

struct Way {
    std::string Name;
    bool Fills;
    Drawing (*Curved)(const Curve&);
    Drawing (*Straight)(const std::vector<TPoint>&);
};

// Each way pairs a curved drawing with a straight one: a plain stroke with Polyline, and a closed,
// filled path with Polygon.
const Way kWays[] = {
    {"Stroked", false,
     [](const Curve& c) -> Drawing {
         return [c](TCanvas& cv) {
             Pens(cv);
             cv.PolyBezier(c.Points.data(), int(c.Points.size()));
         };
     },
     [](const std::vector<TPoint>& p) -> Drawing {
         return [p](TCanvas& cv) {
             Pens(cv);
             cv.Polyline(p.data(), int(p.size()));
         };
     }},
    {"StrokedAndFilled", true,
     [](const Curve& c) -> Drawing {
         return [c](TCanvas& cv) {
             Pens(cv);
             cv.BeginPath();
             cv.PolyBezier(c.Points.data(), int(c.Points.size()));
             cv.CloseFigure();
             cv.EndPath();
             cv.StrokeAndFillPath();
         };
     },
     [](const std::vector<TPoint>& p) -> Drawing {
         return [p](TCanvas& cv) {
             Pens(cv);
             cv.Polygon(p.data(), int(p.size()));
         };
     }},
};

// These let gtest print parameters by name rather than as bytes.
void PrintTo(const Target& t, std::ostream* os)
{
    *os << t.Name;
}

void PrintTo(const Way& w, std::ostream* os)
{
    *os << w.Name;
}

} // namespace

class HugeCurves : public ::testing::TestWithParam<std::tuple<Target, Way>> {};

TEST_P(HugeCurves, ShowWhatTheirWholeStepsShow)
{
    const Target& target = std::get<0>(GetParam());
    const Way& way = std::get<1>(GetParam());
    if (target.Printer && !testsupport::HasPdfToPpm())
        GTEST_SKIP() << "pdftoppm is not installed";
    // A picture of nothing shows whether a drawing left any mark at all.
    const auto blank = target.Picture(QSize(W, H), [](TCanvas&) {});
    for (const Curve& curve : kCurves) {
        const std::vector<TPoint> steps = Steps(curve);
        const auto drawn = target.Picture(QSize(W, H), way.Curved(curve));
        const auto expected = target.Picture(QSize(W, H), way.Straight(steps));
        ASSERT_TRUE(blank && drawn && expected);
        // Something must show exactly when a fill is drawn or the outline crosses the surface; a
        // filled circle round the surface covers all of it.
        EXPECT_EQ(*expected != *blank, way.Fills || curve.OutlineShows) << curve.Name;
        EXPECT_TRUE(testsupport::SameImage(*expected, *drawn, "huge-" + target.Name + "-" + way.Name + "-" + curve.Name))
            << curve.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, HugeCurves,
                         ::testing::Combine(::testing::ValuesIn(kTargets), ::testing::ValuesIn(kWays)),
                         [](const auto& info) {
                             return std::get<0>(info.param).Name + "_" + std::get<1>(info.param).Name;
                         });
