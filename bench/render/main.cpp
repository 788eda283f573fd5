// Rendering a layout of a large drawing: 200,000 lines of mixed line types in
// the grey base drawing and four shown views, into the off-screen bitmap of a
// 1200 x 800 paint box, at fit zoom and at 8x, and at fit zoom with 100,000 and
// 1,000,000 lines; and, as the floor, the pixels of the same segments and dashes
// walked by the platform's line raster.
#include "bench/BenchMain.h"
#include "bench/render/BenchLines.h"
#include "bench/render/BenchPaintBox.h"
#include "bench/render/FloorLoop.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDraw.h"
#include "tests/support/RenderFixture.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void FitView(int lines = kBenchLines)
{
    testsupport::ResetRenderState();
    UseBenchSettings();
    SenArr = BenchLines(lines);
    SetUpLineLayout();
    FitA1View(1);
}

void ZoomView(double factor)
{
    Zoom *= factor;
    ResetViewWin();
}

void RenderLoop(benchmark::State& state)
{
    TBitmap bitmap(BmpSize[kSizeWidth], BmpSize[kSizeHeight]);
    for (auto _ : state)
        DrawLayout(bitmap.Canvas());
    state.counters["lines"] = static_cast<double>(SenArr.size());
}

void BM_DrawLayout_Fit(benchmark::State& state)
{
    FitView();
    RenderLoop(state);
}

// The same sheet with ten times the lines, for the growth with the drawing's size.
void BM_DrawLayout_FitLines(benchmark::State& state)
{
    FitView(static_cast<int>(state.range(0)));
    RenderLoop(state);
}

void BM_DrawLayout_Zoom8(benchmark::State& state)
{
    FitView();
    ZoomView(8);
    RenderLoop(state);
}

// The floor: the render's own segments, already in pixels, dashed and clipped,
// walked straight into the bitmap.
void BM_LinesFloor_Fit(benchmark::State& state)
{
    FitView();
    FloorLoop(state);
}

void BM_LinesFloor_Zoom8(benchmark::State& state)
{
    FitView();
    ZoomView(8);
    FloorLoop(state);
}

} // namespace

BENCHMARK(BM_DrawLayout_Fit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLayout_FitLines)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLayout_Zoom8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesFloor_Fit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesFloor_Zoom8)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks<QGuiApplication>(argc, argv);
}
