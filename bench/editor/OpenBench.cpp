// Opening a layout file of four views over the 200,000-line drawing through the
// main window's open handler, against its floor: reading the drawing and one
// render of the same layout into the same bitmap.
#include "bench/render/BenchLines.h"
#include "bench/render/BenchPaintBox.h"
#include "editor/controls/PaintBox.h"
#include "editor/Unit1/Unit1.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDraw.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/TempDir.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The drawing and its layout file, written once for every benchmark of the program.
struct TOpenFiles {
    testsupport::TempDir Dir;
    std::string Jww;
    std::string Layout;

    TOpenFiles()
    {
        std::string bytes;
        {
            testsupport::JwwStreamWriter writer(bytes, testsupport::JwwHead(600));
            const std::vector<CDataSen> lines = BenchLines();
            writer.Count(static_cast<uint32_t>(lines.size()));
            for (const CDataSen& sen : lines)
                writer.Item(sen);
            writer.Count(0);
        }
        Jww = Dir.Write("plan.jww", bytes);
        Layout = Dir.File("plan.zov");

        Lays.assign(1, FreshLayout());
        CLayMain& lay = Lays[0];
        lay.ViewShow[0] = true;
        AddQuarterViews(lay);
        for (int32_t v = 1; v <= lay.ViewHigh; ++v)
            lay.Views[v].Name = "view" + std::to_string(v);
        lay.Sen.push_back({1230, -420.5, 100, 420.5, 100});
        lay.SenHigh = 1;
        LayHead.JwwFile = Jww;
        LayHead.LayHigh = 0;
        LayHead.LayName.assign(1, "layout1");
        LayHead.LayIndex = 0;
        PaperNo = 1;
        SaveLayoutFile(Layout);
    }
};

const TOpenFiles& Files()
{
    static const TOpenFiles files;
    return files;
}

// The main window, shown off-screen, with the settings the render benchmarks use.
std::unique_ptr<TForm1> OpenWindow()
{
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    QApplication::processEvents();
    UseBenchSettings();
    return form;
}

void CloseWindow(std::unique_ptr<TForm1>& form)
{
    form->Modified = false;
    form.reset();
    Form1 = nullptr;
}

void BM_OpenLayout(benchmark::State& state)
{
    const TOpenFiles& files = Files();
    auto form = OpenWindow();
    for (auto _ : state)
        form->FileOpen1OpenDialogCanClose(files.Layout);
    state.counters["lines"] = static_cast<double>(SenArr.size());
    state.counters["views"] = CurrentLayout() ? CurrentLayout()->ViewHigh : 0;
    CloseWindow(form);
}

void BM_ReadAndRender(benchmark::State& state)
{
    const TOpenFiles& files = Files();
    auto form = OpenWindow();
    form->FileOpen1OpenDialogCanClose(files.Layout);
    for (auto _ : state) {
        ReadJwwFile(files.Jww);
        DrawLayout(form->BackBmp->Canvas());
    }
    state.counters["lines"] = static_cast<double>(SenArr.size());
    CloseWindow(form);
}

} // namespace

BENCHMARK(BM_OpenLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndRender)->Unit(benchmark::kMillisecond);
