// Rendering 20,000 texts of 10 characters, Japanese and Latin, a fifth of them
// with "^" codes and some turned, in one view over the whole A1 sheet at fit
// zoom; and, as the floor, the same glyph runs, laid out once, drawn straight
// with QPainter.
#include "bench/render/BenchPaintBox.h"
#include "bench/render/FloorLoop.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDraw.h"
#include "platform/Cp932.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RenderFixture.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

constexpr int kTexts = 20000;

// Ten characters each; the coded ones draw ten characters too.
const char* const kLatin[] = {"ABCDEFGHIJ", "0123456789", "Folioset-1", "x=12.5 mm."};
const char* const kJapanese[] = {"日本語の文字列です。", "平面図　一階部分　１", "寸法線と文字の描画。",
                                 "ＡＢＣ１２３ｘｙｚ０"};
const char* const kCoded[] = {"^/AB^!CDEFGHIJ", "^$3日本語^#の文字列です。", "AB^cxCDEFGHI",
                              "日^oA本語の文字列です",
                              "^_下線付きの文字列です", "寸法^n線と文字の描画だ"};

std::string Cp932(const char* utf8)
{
    return platform::Utf8ToCp932(utf8);
}

void SetUpTexts()
{
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> x(-400, 380), y(-290, 280), size(5, 10);
    std::uniform_int_distribution<int> pick(0, 99), color(1, 8), kind(0, 3), angle(1, 359);
    const std::string faces[] = {Cp932("ＭＳ ゴシック"), Cp932("ＭＳ 明朝")};
    MojiArr.clear();
    MojiArr.reserve(kTexts);
    for (int i = 0; i < kTexts; ++i) {
        const int p = pick(rng);
        CDataMoji rec;
        rec.Head = testsupport::JwwEntityHead(static_cast<uint16_t>(color(rng)));
        rec.Text = p < 20 ? Cp932(kCoded[p % 6]) : p < 60 ? Cp932(kLatin[p % 4])
                                                           : Cp932(kJapanese[p % 4]);
        rec.SizeY = size(rng);
        rec.SizeX = rec.SizeY;
        rec.Spacing = p % 3 == 0 ? 0.5 : 0;
        rec.Angle = p % 10 == 0 ? angle(rng) : 0;
        rec.MojiKind = static_cast<uint32_t>(kind(rng) * 10000);
        rec.FontName = faces[p % 2];
        rec.X1 = x(rng);
        rec.Y1 = y(rng);
        const double length = 5 * (rec.SizeX + rec.Spacing);
        rec.X2 = rec.X1 + length * std::cos(rec.Angle * 3.141592653589793 / 180);
        rec.Y2 = rec.Y1 + length * std::sin(rec.Angle * 3.141592653589793 / 180);
        MojiArr.push_back(rec);
    }
}

void FitTextView()
{
    testsupport::ResetRenderState();
    SetUpTexts();
    testsupport::AddRectView(Lays[0], {-420.5, -297, 420.5, 297}, {0, 0});
    FitA1View(0);
}

void BM_DrawLayout_Text(benchmark::State& state)
{
    FitTextView();
    TBitmap bitmap(BmpSize[kSizeWidth], BmpSize[kSizeHeight]);
    for (auto _ : state)
        DrawLayout(bitmap.Canvas());
    state.counters["texts"] = kTexts;
}

// The floor: the render's own glyph runs, laid out and in their fonts already,
// drawn straight into the bitmap.
void BM_TextFloor(benchmark::State& state)
{
    FitTextView();
    FloorLoop(state);
}

} // namespace

// Warmed up: the first render loads the faces and fills the glyph caches.
BENCHMARK(BM_DrawLayout_Text)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);
BENCHMARK(BM_TextFloor)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);
