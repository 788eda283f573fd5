// Rendering 20,000 texts of 10 characters, Japanese and Latin, a fifth of them
// with "^" codes and some turned, in one view over the whole A1 sheet at fit
// zoom; and, as the floor, the same characters drawn straight with QPainter,
// one cached font each (at the face's own width: the texts' characters are as
// wide as half their height).
#include "bench/render/BenchPaintBox.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDraw.h"
#include "engine/jwwDraw/jwwDrawMojiCodes.h"
#include "platform/Cp932.h"
#include "platform/canvas/Fonts.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RenderFixture.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>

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

struct TGlyphDraw {
    QString Text;
    QPoint At;
    int Font;
    QColor Color;
    qreal Angle;
};

// A QFont turns with the painter: the angle is no part of it.
using TFontKey = std::tuple<int, bool, bool, bool, bool, std::string>;

// The characters that the render draws, at its pixels, with the fonts it asks for.
std::vector<TGlyphDraw> VisibleGlyphs(std::vector<QFont>& fonts)
{
    std::map<TFontKey, int> index;
    std::vector<TGlyphDraw> out;
    CurView = 1;
    BaseShow = 2;
    const CLayShikaku& cut = Lays[0].Shikaku[1];
    CurViewRect = {cut.X1, cut.Y1, cut.X2, cut.Y2};
    for (const CDataMoji& rec : MojiArr) {
        LayOutMoji(rec, {rec.X1, rec.Y1}, false, [&](const TMojiGlyph& g) {
            if (g.Text == " " || g.Text == "\x81\x40")
                return;
            const int height = RoundHalfAway(g.SizeY * Zoom);
            const bool bold = g.FontCode >= 20000;
            const bool italic = g.FontCode >= 30000 || (g.FontCode >= 10000 && g.FontCode < 20000);
            const TFontKey key{height, bold, italic, g.Underline, g.StrikeOut, rec.FontName};
            auto [it, added] = index.emplace(key, static_cast<int>(fonts.size()));
            if (added) {
                QFont font(platform::FamilyForFace(
                    QString::fromStdString(platform::Cp932ToUtf8(rec.FontName))));
                font.setPixelSize(std::max(height, 1));
                font.setBold(bold);
                font.setItalic(italic);
                font.setUnderline(g.Underline);
                font.setStrikeOut(g.StrikeOut);
                font.setStyleStrategy(QFont::NoAntialias);
                fonts.push_back(font);
            }
            const TColor c = ColorOfNo(g.ColorNo);
            out.push_back({QString::fromStdString(platform::Cp932ToUtf8(g.Text)),
                           QPoint(RoundHalfAway((g.Pos.X - ViewWin.X1) * Zoom),
                                  RoundHalfAway((ViewWin.Y2 - g.Pos.Y) * Zoom)),
                           it->second, QColor(GetRValue(c), GetGValue(c), GetBValue(c)),
                           -g.AngleDeg});
        });
    }
    return out;
}

void BM_QPainterText(benchmark::State& state)
{
    FitTextView();
    std::vector<QFont> fonts;
    const std::vector<TGlyphDraw> glyphs = VisibleGlyphs(fonts);
    QImage image(BmpSize[kSizeWidth], BmpSize[kSizeHeight], QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        for (const TGlyphDraw& g : glyphs) {
            p.setFont(fonts[static_cast<size_t>(g.Font)]);
            p.setPen(g.Color);
            if (g.Angle == 0) {
                p.drawText(g.At, g.Text);
                continue;
            }
            p.save();
            p.translate(g.At);
            p.rotate(g.Angle);
            p.drawText(0, 0, g.Text);
            p.restore();
        }
    }
    state.counters["characters"] = static_cast<double>(glyphs.size());
    state.counters["fonts"] = static_cast<double>(fonts.size());
}

} // namespace

// Warmed up: the first render loads the faces and fills the glyph caches.
BENCHMARK(BM_DrawLayout_Text)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);
BENCHMARK(BM_QPainterText)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);
