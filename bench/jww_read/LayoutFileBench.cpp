// Saving and reading back a large document: 100 layouts of 50 views each.
#include "engine/Zovunit.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

// Times saving a large layout model to a temporary file and reading it back: FillModel replaces
// LayHead and Lays with layouts built from FreshLayout, each given views 1..views-1 with a name,
// offset, frame, shown flag and line, and ViewHigh and SenHigh set to views - 1.
void FillModel(int layouts, int views)
{
    LayHead = ZOVHead{"/tmp/base.jww", layouts - 1, {}, 0};
    Lays.clear();
    for (int i = 0; i < layouts; ++i) {
        LayHead.LayName.push_back("layout" + std::to_string(i + 1));
        CLayMain l = FreshLayout();
        for (int v = 1; v < views; ++v) {
            CLayCount view;
            view.ClipKind = 1;
            view.Name = "view" + std::to_string(v);
            view.OffsetX = v;
            view.OffsetY = -v;
            l.Views.push_back(view);
            l.Enko.push_back({});
            l.Shikaku.push_back({1200, 0, 0, 10.0 * v, 5.0 * v});
            l.ViewShow.push_back(true);
            l.Sen.push_back({1230, -420, 1.0 * v, 420, 1.0 * v});
        }
        l.ViewHigh = views - 1;
        l.SenHigh = views - 1;
        Lays.push_back(std::move(l));
    }
}

void BM_SaveLoadLayoutFile(benchmark::State& state)
{
    FillModel(100, 50);
    const auto path = std::filesystem::temp_directory_path() /
                      ("folioset-bench-" + std::to_string(::getpid()) + ".zov");
    for (auto _ : state) {
        SaveLayoutFile(path.string());
        if (!LoadLayoutFile(path.string()))
            state.SkipWithError("the layout file was not read back");
    }
    // Twice the file size per iteration, since each iteration writes and then reads the whole
    // file.
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path) * 2);
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveLoadLayoutFile)->Unit(benchmark::kMillisecond);

} // namespace
