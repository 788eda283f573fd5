#pragma once
// The loop of a floor benchmark: the render's picture recorded once, its replay
// checked against the off-screen bitmap's own render pixel for pixel, then the
// replay timed on a warm image.
#include "bench/render/RenderRecord.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDraw.h"
#include "platform/canvas/QtCanvas.h"

#include <benchmark/benchmark.h>

inline void FloorLoop(benchmark::State& state)
{
    const int width = BmpSize[kSizeWidth], height = BmpSize[kSizeHeight];
    const TRenderRecord record(width, height, [](TCanvas& canvas) { DrawLayout(canvas); });
    TBitmap bitmap(width, height);
    DrawLayout(bitmap.Canvas());
    QImage image(width, height, QImage::Format_RGB32);
    record.Replay(image);
    if (record.Unreplayed() != 0 || image != platform::BitmapImage(bitmap)) {
        state.SkipWithError("the floor does not draw the render's pixels");
        return;
    }
    for (auto _ : state) {
        record.Replay(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["segments"] = static_cast<double>(record.Segments());
    state.counters["glyph runs"] = static_cast<double>(record.GlyphRuns());
}
