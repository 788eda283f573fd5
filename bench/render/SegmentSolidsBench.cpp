// Reading and rendering, at fit zoom on the A3 sheet, a drawing of 1,000 elliptical
// tangent-segment solids of radius 10^12 mm centred below the sheet, so that only
// their arcs cross it; and, as the floor, the same count of solids of radius 20 mm
// on the sheet. The huge ones report their time over the small ones' of the same run.
#include "bench/render/BenchLines.h"
#include "bench/render/BenchPaintBox.h"
#include "engine/jwwDraw/jwwDraw.h"
#include "engine/jwwDraw/jwwDrawView.h"
#include "engine/jwwunit/jwwunit.h"
#include "tests/support/JwwSamples.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace {

constexpr int kSolids = 1000;

std::string Write(const testsupport::TempDir& dir, const std::string& name, double radius, double flatness)
{
    return dir.Write(name, testsupport::JwwBytes(testsupport::JwwSegmentSolidsDrawing(kSolids, radius, flatness)));
}

// The huge ones flat enough that their centres' pixels lie within an int's range.
struct TSolidFiles {
    testsupport::TempDir Dir;
    std::string Huge = Write(Dir, "huge.jww", 1e12, 5e-4);
    std::string Small = Write(Dir, "small.jww", 20, 0.5);
};

const TSolidFiles& Files()
{
    static const TSolidFiles files;
    return files;
}

// As the editor shows a freshly opened drawing: the base drawing fitted to the paint box.
void ReadAndRender(const std::string& file, TBitmap& bitmap)
{
    if (!LoadJww(file))
        throw std::runtime_error(file + ": not read");
    Lays = {FreshLayout()};
    SetPaperSize(JwwHeader.PaperCode);
    BaseShow = 1;
    TBenchPaintBox box;
    ResizeView(box);
    if (bitmap.Width() != BmpSize[kSizeWidth] || bitmap.Height() != BmpSize[kSizeHeight])
        bitmap.SetSize(BmpSize[kSizeWidth], BmpSize[kSizeHeight]);
    DrawLayout(bitmap.Canvas());
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void BM_ReadRender_HugeSegmentSolids(benchmark::State& state)
{
    testsupport::ResetRenderState();
    UseBenchSettings();
    TBitmap bitmap(1, 1);
    double huge = 0, small = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ReadAndRender(Files().Huge, bitmap);
        const auto middle = std::chrono::steady_clock::now();
        ReadAndRender(Files().Small, bitmap);
        huge += Seconds(middle - start);
        small += Seconds(std::chrono::steady_clock::now() - middle);
        state.SetIterationTime(Seconds(middle - start));
    }
    state.counters["over_small"] = huge / small;
}

// The floor: the same work for solids whose curves lie on the sheet.
void BM_ReadRender_SmallSegmentSolids(benchmark::State& state)
{
    testsupport::ResetRenderState();
    UseBenchSettings();
    TBitmap bitmap(1, 1);
    for (auto _ : state)
        ReadAndRender(Files().Small, bitmap);
}

} // namespace

BENCHMARK(BM_ReadRender_HugeSegmentSolids)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ReadRender_SmallSegmentSolids)->Unit(benchmark::kMillisecond);
