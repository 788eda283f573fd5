// One wheel notch over the main window's paint box, on the 200,000-line drawing,
// until the paint box has been repainted; a notch in and one out with the demo's
// Jw_cad settings, whose pen 2 is two pixels wide, as users see it; and, as the
// floor, one render of the same view into a bitmap of the same size (3600 x 2400
// for a 1200 x 800 paint box).
#include "bench/editor/BenchWindow.h"
#include "bench/render/BenchLines.h"
#include "editor/TABPGDLG/TABPGDLG.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDraw.h"
#include "engine/jwwDraw/jwwDrawZoom.h"
#include "tests/support/RenderFixture.h"
#include "tests/support/TempRegistry.h"

#include <QFile>

#include <QApplication>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace {

// The mouse over the paint box, off its centre.
constexpr int kMouseX = 400;
constexpr int kMouseY = 300;
constexpr int kWheelTowardsUser = -120;
constexpr int kWheelAwayFromUser = 120;

void SetUpDrawing()
{
    SenArr = BenchLines();
    SetUpLineLayout();
    BaseShow = 1;
}

// Jw_cad's settings as the demo brings them; empty when the file cannot be read.
std::string DemoSettings()
{
    QFile file(QStringLiteral(FOLIOSET_DEMO_DIR "/user.reg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

enum class TSettings { Bench, Demo };

// The main window with the drawing, its paint box 1200 x 800, the sheet fitted and
// painted; with the demo's settings, loaded by the settings dialog as the program does.
class TWheelWindow {
public:
    explicit TWheelWindow(TSettings settings = TSettings::Bench)
    {
        testsupport::ResetRenderState();
        UseBenchSettings();
        form_ = std::make_unique<TForm1>();
        if (settings == TSettings::Demo) {
            const std::string demo = DemoSettings();
            registry_.WriteWine(demo);
            pages_ = std::make_unique<TPagesDlg>(form_.get());
            demoLoaded_ = !demo.empty() && PenWidth[2] == 2;
        }
        ShowAtBenchSize(*form_);
        TPaintBox& box = *form_->PaintBox1;
        SetUpDrawing();
        Zoom = 0;
        ResizeView(box);
        DrawLayout(form_->BackBmp->Canvas());
        box.Invalidate();
        WaitForPaint();
    }

    bool Ready() const
    {
        return HasBenchSize(*form_) && Painted && demoLoaded_;
    }

    void TurnWheel(int delta)
    {
        TPaintBox& box = *form_->PaintBox1;
        const QPoint at(kMouseX, kMouseY);
        QWheelEvent e(QPointF(at), QPointF(box.mapToGlobal(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &e);
    }

private:
    testsupport::TempRegistry registry_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TPagesDlg> pages_; // a child of form_, gone before it
    bool demoLoaded_ = true;
};

// The zoom that one notch gives: in by half again, out to about two thirds.
double ZoomAfter(int delta, double zoom)
{
    return delta == kWheelTowardsUser ? zoom * 1.5 : zoom * 0.66;
}

// Times the notches, the same each iteration from the fitted sheet, each one
// checked to have zoomed and repainted.
void WheelLoop(benchmark::State& state, TSettings settings, std::initializer_list<int> notches)
{
    TWheelWindow window(settings);
    if (!window.Ready()) {
        state.SkipWithError("the settings did not load, or the paint box is not 1200 x 800 or was never painted");
        return;
    }
    const double fitZoom = Zoom;
    const TDRect fitWin = ViewWin;
    for (auto _ : state) {
        Zoom = fitZoom;
        ViewWin = fitWin;
        bool zoomed = true;
        for (int delta : notches) {
            const double expected = ZoomAfter(delta, Zoom);
            window.TurnWheel(delta);
            WaitForPaint();
            zoomed = zoomed && Painted && Zoom == expected;
        }
        if (!zoomed) {
            state.SkipWithError("a wheel step did not zoom and repaint");
            break;
        }
    }
    state.counters["lines"] = kBenchLines;
}

void BM_WheelStep(benchmark::State& state)
{
    WheelLoop(state, TSettings::Bench, {kWheelTowardsUser});
}

void BM_WheelStep_DemoPens(benchmark::State& state)
{
    WheelLoop(state, TSettings::Demo, {kWheelTowardsUser, kWheelAwayFromUser});
}

void BM_DrawLayoutOnce(benchmark::State& state)
{
    testsupport::ResetRenderState();
    UseBenchSettings();
    SetUpDrawing();
    FitA1View(1);
    TBitmap bitmap(BmpSize[kSizeWidth], BmpSize[kSizeHeight]);
    // The view that the wheel step renders.
    ZoomInAt(bitmap.Canvas(), {kPaintWidth / 2 - kMouseX, kPaintHeight / 2 - kMouseY});
    for (auto _ : state)
        DrawLayout(bitmap.Canvas());
    state.counters["lines"] = kBenchLines;
}

} // namespace

BENCHMARK(BM_WheelStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelStep_DemoPens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLayoutOnce)->Unit(benchmark::kMillisecond);
