// Rendering a layout of a large drawing: 200,000 lines of mixed line types in
// the grey base drawing and four shown views, into the off-screen bitmap of a
// 1200 x 800 paint box, at fit zoom and at 8x; and, as the floor, the same
// visible segments drawn straight with QPainter.
#include "bench/BenchMain.h"
#include "bench/render/BenchLines.h"
#include "bench/render/BenchPaintBox.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDraw.h"
#include "tests/support/RenderFixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <map>

namespace {

void FitView()
{
    testsupport::ResetRenderState();
    UseBenchSettings();
    SenArr = BenchLines();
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
    state.counters["lines"] = kBenchLines;
}

void BM_DrawLayout_Fit(benchmark::State& state)
{
    FitView();
    RenderLoop(state);
}

void BM_DrawLayout_Zoom8(benchmark::State& state)
{
    FitView();
    ZoomView(8);
    RenderLoop(state);
}

struct TSegment {
    TPoint A, B;
    TColor Color;
};

void AddVisible(std::vector<TSegment>& out, TColor color, const CDataSen& sen)
{
    double x1 = sen.X1, y1 = sen.Y1, x2 = sen.X2, y2 = sen.Y2;
    if (IsLayerShown(sen.Head) && ClipToDrawnArea(x1, y1, x2, y2))
        out.push_back({PaperToPx({x1, y1}), PaperToPx({x2, y2}), color});
}

// The segments that the render draws, clipped as it clips them.
std::vector<TSegment> VisibleSegments()
{
    std::vector<TSegment> out;
    TBitmap scratch(1, 1);
    DrawPaperFrame(scratch.Canvas());
    CurView = 0;
    for (const CDataSen& sen : SenArr)
        AddVisible(out, static_cast<TColor>(GrayColor), sen);
    BaseShow = 2;
    const CLayMain& lay = Lays[0];
    for (size_t v = 1; v < lay.Views.size(); ++v) {
        CurView = static_cast<int32_t>(v);
        const CLayShikaku& s = lay.Shikaku[v];
        CurViewRect = {s.X1, s.Y1, s.X2, s.Y2};
        OrgPx = {RoundHalfAway(lay.Views[v].OffsetX * Zoom + BaseOrgPx.X),
                 RoundHalfAway(lay.Views[v].OffsetY * Zoom + BaseOrgPx.Y)};
        for (const CDataSen& sen : SenArr)
            AddVisible(out, static_cast<TColor>(PenColor[sen.Head.ColorNo]), sen);
    }
    BaseShow = 1;
    OrgPx = BaseOrgPx;
    return out;
}

// Grouped by colour, so that QPainter draws each colour's lines in one call.
std::map<TColor, std::vector<QLine>> LinesByColor(const std::vector<TSegment>& segments)
{
    std::map<TColor, std::vector<QLine>> out;
    for (const TSegment& s : segments)
        out[s.Color].emplace_back(s.A.X, s.A.Y, s.B.X, s.B.Y);
    return out;
}

void BM_QPainterLines_Fit(benchmark::State& state)
{
    FitView();
    const std::vector<TSegment> segments = VisibleSegments();
    const auto lines = LinesByColor(segments);
    QImage image(BmpSize[kSizeWidth], BmpSize[kSizeHeight], QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        for (const auto& [color, group] : lines) {
            p.setPen(QPen(QColor(GetRValue(color), GetGValue(color), GetBValue(color)), 0));
            p.drawLines(group.data(), static_cast<int>(group.size()));
        }
    }
    state.counters["segments"] = static_cast<double>(segments.size());
}

} // namespace

BENCHMARK(BM_DrawLayout_Fit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLayout_Zoom8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterLines_Fit)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks<QGuiApplication>(argc, argv);
}
