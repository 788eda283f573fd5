// Figures as large as the pixel range, through the surface or round it: made a
// region, filled, stroked with a one-pixel and a wide pen, on the bitmap and on a
// painter that maps its coordinates. The floor is the same figure of the surface's size.
#include "platform/canvas/Canvas.h"
#include "platform/canvas/QtCanvas.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <functional>
#include <limits>
#include <memory>

namespace {

constexpr int kSide = 1200;
constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();

struct TBox {
    int L, T, R, B;
};

// Round the surface; and a circle of a billion pixels' radius whose edge crosses it.
constexpr TBox kHugeBoxes[] = {{kMin, kMin, kMax, kMax}, {-1000000000, 600, 1000000000, 2000000600}};
// The same figures of the surface's size.
constexpr TBox kSurfaceBoxes[] = {{-2, -2, kSide + 2, kSide + 2}, {-600, 600, 1800, 3000}};

const TBox& Box(const benchmark::State& state)
{
    const auto& boxes = state.range(0) ? kHugeBoxes : kSurfaceBoxes;
    return boxes[state.range(1)];
}

using TFigure = std::function<void(TCanvas&, const TBox&)>;

void Loop(benchmark::State& state, TCanvas& c, const TFigure& figure)
{
    const TBox& b = Box(state);
    for (auto _ : state)
        figure(c, b);
}

void OnBitmap(benchmark::State& state, const TFigure& figure)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    const std::unique_ptr<TCanvas> c = platform::CreateImageCanvas(image);
    Loop(state, *c, figure);
}

// Half the device's pixels a unit: the painter's map holds the window.
void OnMappedPainter(benchmark::State& state, const TFigure& figure)
{
    QImage image(2 * kSide, 2 * kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(2, 2);
    const std::unique_ptr<TCanvas> c = platform::CreatePainterCanvas(painter);
    Loop(state, *c, figure);
}

void EllipseRegion(TCanvas& c, const TBox& b)
{
    c.BeginPath();
    c.Ellipse(b.L, b.T, b.R, b.B);
    c.EndPath();
    benchmark::DoNotOptimize(c.PathToRegion());
}

void FilledEllipse(TCanvas& c, const TBox& b)
{
    c.Pen.Style = psClear;
    c.Ellipse(b.L, b.T, b.R, b.B);
}

void StrokedArc(TCanvas& c, const TBox& b, int width)
{
    c.Pen = TPen{};
    c.Pen.Width = width;
    c.Arc(b.L, b.T, b.R, b.B, b.R, b.T, b.L, b.T);
}

void BM_EllipseRegion(benchmark::State& state)
{
    OnBitmap(state, EllipseRegion);
}

void BM_FilledEllipse(benchmark::State& state)
{
    OnBitmap(state, FilledEllipse);
}

void BM_ThinArc(benchmark::State& state)
{
    OnBitmap(state, [](TCanvas& c, const TBox& b) { StrokedArc(c, b, 1); });
}

void BM_WideArc(benchmark::State& state)
{
    OnBitmap(state, [](TCanvas& c, const TBox& b) { StrokedArc(c, b, 5); });
}

void BM_ThinArcMapped(benchmark::State& state)
{
    OnMappedPainter(state, [](TCanvas& c, const TBox& b) { StrokedArc(c, b, 1); });
}

void BM_FilledEllipseMapped(benchmark::State& state)
{
    OnMappedPainter(state, FilledEllipse);
}

// Huge (1) or of the surface's size (0), round the surface (0) or across it (1).
void Figures(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"huge", "across"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(BM_EllipseRegion)->Apply(Figures);
BENCHMARK(BM_FilledEllipse)->Apply(Figures);
BENCHMARK(BM_ThinArc)->Apply(Figures);
BENCHMARK(BM_WideArc)->Apply(Figures);
BENCHMARK(BM_ThinArcMapped)->Apply(Figures);
BENCHMARK(BM_FilledEllipseMapped)->Apply(Figures);
