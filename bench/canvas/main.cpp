// Canvas costs against raw QPainter on the same image: short lines, polylines,
// font creation and one-character text, as the renderer draws them.
#include "bench/BenchMain.h"
#include "platform/canvas/Canvas.h"
#include "platform/Cp932.h"
#include "platform/canvas/QtCanvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Times the canvas layer against raw QPainter drawing the same things on a white 1200 x 1200 RGB32
// image held in memory. Each benchmark builds its input before the timed loop, so only drawing or
// font creation is measured. Fixed seeds give every run, and both sides of each pair, the same
// shapes. The items processed count lines, polyline points or characters, so raw and canvas rates
// can be set side by side.
constexpr int kSize = 1200;

std::vector<QLine> ShortLines(int n)
{
    // Seed 7 gives both line benchmarks the same 10,000 lines; each end is offset by -12 to 12 on
    // each axis, so a line may run past the edge, e.g. x = 1195 + 12 = 1207.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pos(0, kSize - 1), len(-12, 12);
    std::vector<QLine> lines;
    for (int i = 0; i < n; ++i) {
        const int x = pos(rng), y = pos(rng);
        lines.emplace_back(x, y, x + len(rng), y + len(rng));
    }
    return lines;
}

std::vector<TPoint> Walk(int n)
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> step(-6, 6);
    // The walk starts at (600, 600) and each step moves -6 to 6 per axis, clamped to 0..1199 so
    // every point stays on the image; n counts the start point.
    std::vector<TPoint> p{{kSize / 2, kSize / 2}};
    for (int i = 1; i < n; ++i)
        p.push_back({std::clamp(p.back().X + step(rng), 0, kSize - 1), std::clamp(p.back().Y + step(rng), 0, kSize - 1)});
    return p;
}

QImage Image()
{
    QImage img(kSize, kSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

void RawQPainterLines(benchmark::State& state)
{
    const auto lines = ShortLines(10000);
    QImage img = Image();
    QPainter p(&img);
    // A black pen of width 0 with a flat cap, which QPainter draws as a one-pixel cosmetic line.
    p.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
    for (auto _ : state)
        for (const QLine& l : lines)
            p.drawLine(l);
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(RawQPainterLines);

void CanvasLineTo(benchmark::State& state)
{
    const auto lines = ShortLines(10000);
    QImage img = Image();
    auto c = platform::CreateImageCanvas(img);
    for (auto _ : state)
        for (const QLine& l : lines) {
            c->MoveTo(l.x1(), l.y1());
            c->LineTo(l.x2(), l.y2());
        }
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(CanvasLineTo);

// Every line in another colour: the pen reaches the device each time.
void CanvasLineToChangingPen(benchmark::State& state)
{
    const auto lines = ShortLines(10000);
    QImage img = Image();
    auto c = platform::CreateImageCanvas(img);
    for (auto _ : state)
        for (size_t i = 0; i < lines.size(); ++i) {
            // Odd i gives black and even i red, so consecutive lines never share a colour.
            c->Pen.Color = i % 2 ? clBlack : RGB(255, 0, 0);
            c->MoveTo(lines[i].x1(), lines[i].y1());
            c->LineTo(lines[i].x2(), lines[i].y2());
        }
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(CanvasLineToChangingPen);

void RawQPainterPolyline(benchmark::State& state)
{
    const auto walk = Walk(1000);
    std::vector<QPoint> q;
    // Converted before the loop so that only drawPolyline is timed, like the canvas side, which
    // takes the TPoints directly.
    for (const TPoint& p : walk)
        q.emplace_back(p.X, p.Y);
    QImage img = Image();
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
    for (auto _ : state)
        p.drawPolyline(q.data(), int(q.size()));
    state.SetItemsProcessed(state.iterations() * q.size());
}
BENCHMARK(RawQPainterPolyline);

void CanvasPolyline(benchmark::State& state)
{
    const auto walk = Walk(1000);
    QImage img = Image();
    auto c = platform::CreateImageCanvas(img);
    for (auto _ : state)
        c->Polyline(walk.data(), int(walk.size()));
    state.SetItemsProcessed(state.iterations() * walk.size());
}
BENCHMARK(CanvasPolyline);

TLogFont Font(int i)
{
    TLogFont lf;
    // Height runs 10..69, width 5..34 and escapement and orientation 0, 150, ... 600, each from i;
    // the face name is passed as CP932 bytes.
    lf.lfHeight = 10 + i % 60;
    lf.lfWidth = 5 + i % 30;
    lf.lfEscapement = lf.lfOrientation = (i % 5) * 150;
    lf.lfFaceName = platform::Utf8ToCp932("ＭＳ ゴシック");
    return lf;
}

// Three hundred fonts in turn, more than Qt's own cache keeps.
void CreateFontInTurn(benchmark::State& state)
{
    int i = 0;
    // i++ % 300 cycles the argument through 0..299.
    for (auto _ : state)
        benchmark::DoNotOptimize(CreateFontIndirect(Font(i++ % 300)));
}
BENCHMARK(CreateFontInTurn);

void TextOutOneCharacterEach(benchmark::State& state)
{
    QImage img = Image();
    auto c = platform::CreateImageCanvas(img);
    c->SetTextAlign(TA_BOTTOM | TA_LEFT);
    // Each of these seven characters takes two bytes in CP932, so substr((i % 7) * 2, 2) picks one
    // whole character; i = 3 gives bytes 6 and 7, the fourth.
    const std::string chars = platform::Utf8ToCp932("図面配置寸法線");
    int i = 0;
    for (auto _ : state) {
        // A font is created on every iteration, so its cost is part of each timed draw.
        c->Font.Handle = CreateFontIndirect(Font(i % 300));
        // x runs 50..1049 and y moves on once every seven calls, within 100..1099, so text stays
        // on the 1200-pixel image.
        c->TextOut(50 + i % 1000, 100 + (i / 7) % 1000, chars.substr((i % 7) * 2, 2));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TextOutOneCharacterEach);

} // namespace

int main(int argc, char** argv)
{
    // A GUI application without widgets is enough, since only images and painters are used.
    return RunBenchmarks<QGuiApplication>(argc, argv);
}
