// Rendering a drawing of every kind: lines, arcs, circles and ellipses, solids and
// circle solids, texts, dimensions and 1,000 references of a 20-member block, in
// the grey base drawing and four shown views, into the off-screen bitmap of a
// 1200 x 800 paint box at fit zoom.
#include "bench/render/BenchPaintBox.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDraw.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RenderFixture.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace testsupport;

// The block number that DefineBlock gives the definition and that every reference in FillDrawing
// names, so SetUpMixed must run DefineBlock before the references are drawn.
constexpr uint32_t kBlockNo = 1;
constexpr int kReferences = 1000;

// The default counts, used through FillDrawing({}): with the 1,000 block references the entities
// counter reports 20,000 lines, 6,000 arcs and ellipses, 2,000 solids, 3,000 texts, 1,000
// dimensions and 1,000 references, 33,000 in all, when the arrays start empty.
struct TMixedCounts {
    int Lines = 20000;
    int Arcs = 4000;
    int Ellipses = 2000;
    int Solids = 1500;
    int CircleSolids = 500;
    int Texts = 3000;
    int Dimensions = 1000;
};

// A small part: lines, arcs, an ellipse, solids, circle solids, texts and a dimension.
void DefineBlock()
{
    CDataList def;
    def.BlockNo = kBlockNo;
    def.Name = "part@@";
    // Twenty matches the members added below: 8 lines, 4 arcs, 1 ellipse, 2 solids, 2 circle
    // solids, 2 texts and 1 dimension.
    def.Count = 20;
    JwwBlockList->AddBlockDef(def);
    for (int i = 0; i < 8; ++i)
        JwwBlockList->AddSen(JwwSen(i, 0, i, 5, JwwEntityHead(static_cast<uint16_t>(i % 8 + 1))));
    for (int i = 0; i < 4; ++i)
        JwwBlockList->AddEnko(JwwArc(2, 2, 1 + i * 0.5, 0, 3));
    JwwBlockList->AddEnko(JwwEllipse(4, 2, 3, 0.5, 0.4, 0, 6.283185307179586, 1));
    JwwBlockList->AddSolid(JwwSolid(0, 0, 2, 0, 2, 1, 0, 1, JwwEntityHead(3)));
    JwwBlockList->AddSolid(JwwSolid(3, 0, 5, 0, 5, 1, 3, 1, JwwEntityHead(4)));
    JwwBlockList->AddSolid(JwwCircleSolid(101, 6, 1, 1, 1, 0, 0, 6.283185307179586, 100, 0x00A000));
    JwwBlockList->AddSolid(JwwCircleSolid(105, 6, 4, 1.5, 0.6, 0.3, 0, 2, 0.8, 0xA00000));
    JwwBlockList->AddMoji(JwwMoji(0, 6, "PART-A", 1.5));
    JwwBlockList->AddMoji(JwwMoji(0, 8, "\x95\x94\x95\x69", 1.5)); // 部品
    JwwBlockList->AddSunpou(JwwSunpou(0, -2, 8, -2, "8"));
}

void FillDrawing(const TMixedCounts& n)
{
    // A fixed seed and one generator shared by every draw below, so each run builds the same
    // drawing; reordering or adding a draw shifts every later value. The x and y ranges keep start
    // points 10 mm inside the ±420 x ±297 sheet.
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> x(-410, 410), y(-287, 287), len(5, 60), angle(0, 6.283185307179586),
        radius(1, 25), flat(0.3, 0.9), unit(0, 1);
    std::uniform_int_distribution<int> color(1, 8), layer(0, 15), dashed(2, 9);
    const auto head = [&](uint8_t style) {
        return JwwEntityHead(static_cast<uint16_t>(color(rng)), static_cast<uint16_t>(layer(rng)), 0, style);
    };
    // 70 % of the entities get line type 1, the rest a type from 2 to 9.
    const auto style = [&] { return static_cast<uint8_t>(unit(rng) < 0.7 ? 1 : dashed(rng)); };
    for (int i = 0; i < n.Lines; ++i) {
        const double x1 = x(rng), y1 = y(rng), l = len(rng), a = angle(rng);
        SenArr.push_back(JwwSen(x1, y1, x1 + l * std::cos(a), y1 + l * std::sin(a), head(style())));
    }
    for (int i = 0; i < n.Arcs; ++i) {
        // The end angle is another random angle less 3.14, so it lies between about -3.14 and
        // 3.14; arcs 0, 3, 6 and so on get ArcKind 1.
        CDataEnko e = JwwArc(x(rng), y(rng), radius(rng), angle(rng), angle(rng) - 3.14, head(style()));
        e.ArcKind = i % 3 == 0 ? 1 : 0;
        EnkoArr.push_back(e);
    }
    for (int i = 0; i < n.Ellipses; ++i)
        EnkoArr.push_back(JwwEllipse(x(rng), y(rng), radius(rng), flat(rng), angle(rng) - 3.14, angle(rng),
                                     angle(rng), i % 2 ? 1u : 0u, head(style())));
    for (int i = 0; i < n.Solids; ++i) {
        const double x1 = x(rng), y1 = y(rng), w = radius(rng), h = radius(rng);
        // Axis-aligned rectangles of sides 1 to 25 mm, corners given anticlockwise from the lower
        // left.
        SolidArr.push_back(JwwSolid(x1, y1, x1 + w, y1, x1 + w, y1 + h, x1, y1 + h, head(1)));
    }
    // Every fifth circle solid (i = 4, 9, ...) is kind 105 with r / 2 as its last value; the
    // others are kind 101 and cycle through these values by i % 4, so i = 6 takes 0. Odd i get
    // flatness 1, even i a random 0.3 to 0.9.
    const double fills[] = {100, 5, 0, -1};
    for (int i = 0; i < n.CircleSolids; ++i) {
        const bool ring = i % 5 == 4;
        const double r = radius(rng);
        SolidArr.push_back(JwwCircleSolid(ring ? 105 : 101, x(rng), y(rng), r, i % 2 ? 1 : flat(rng), angle(rng),
                                          angle(rng), 2.5, ring ? r / 2 : fills[i % 4], 0x808080));
    }
    for (int i = 0; i < n.Texts; ++i)
        MojiArr.push_back(JwwMoji(x(rng), y(rng), i % 2 ? "Text 12345" : "\x95\xb6\x8e\x9a", 3, head(1)));
    for (int i = 0; i < n.Dimensions; ++i) {
        const double x1 = x(rng), y1 = y(rng);
        SunpouArr.push_back(JwwSunpou(x1, y1, x1 + 30, y1, "30", head(1)));
    }
    for (int i = 0; i < kReferences; ++i) {
        CDataBlock b = JwwBlockRef(kBlockNo, x(rng), y(rng));
        b.Angle = angle(rng);
        // One scale for both axes, from 0.5 to 1.5.
        b.ScaleX = b.ScaleY = 0.5 + unit(rng);
        BlockArr.push_back(b);
    }
}

void SetUpMixed()
{
    // The order matters: the view fit comes last because it sets the paper size and BmpSize that
    // the benchmark's bitmap is sized from.
    ResetRenderState();
    for (int n = 1; n <= 9; ++n)
        PenColor[n] = static_cast<int32_t>(RGB(static_cast<uint8_t>(n * 25), 0, 0));
    UseTypicalLineTypes();
    DefineBlock();
    FillDrawing({});
    AddQuarterViews(Lays[0]);
    FitA1View(1);
}

void BM_DrawLayout_Mixed(benchmark::State& state)
{
    SetUpMixed();
    // Built once outside the loop, so only DrawLayout is timed.
    TBitmap bitmap(BmpSize[kSizeWidth], BmpSize[kSizeHeight]);
    for (auto _ : state)
        DrawLayout(bitmap.Canvas());
    // Counts the top-level entities only; the 20 members of each reference are not included.
    state.counters["entities"] = static_cast<double>(SenArr.size() + EnkoArr.size() + SolidArr.size()
                                                     + MojiArr.size() + SunpouArr.size() + BlockArr.size());
}

} // namespace

// Reported in milliseconds per full layout render.
BENCHMARK(BM_DrawLayout_Mixed)->Unit(benchmark::kMillisecond);
