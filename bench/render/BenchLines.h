#pragma once
// The large drawing of the render benchmarks and the settings they draw it with.
#include "bench/render/BenchPaintBox.h"
#include "engine/UnitGvar.h"
#include "engine/jwwunit/jwwunit.h"
#include "platform/canvas/WinTypes.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RenderFixture.h"

#include <cmath>
#include <random>
#include <vector>

constexpr int kBenchLines = 200000;

// Pens 1 .. 9 in shades of red, and the line types of a typical installation.
inline void UseBenchSettings()
{
    for (int n = 1; n <= 9; ++n)
        PenColor[n] = static_cast<int32_t>(RGB(static_cast<uint8_t>(n * 25), 0, 0));
    testsupport::UseTypicalLineTypes();
}

// Lines 5 .. 100 mm long all over the A1 sheet: 60 % solid, 30 % dashed, 10 % random.
inline std::vector<CDataSen> BenchLines(int count = kBenchLines)
{
    std::mt19937 rng(20240607);
    std::uniform_real_distribution<double> x(-420, 420), y(-297, 297), len(5, 100),
        angle(0, 6.283185307179586);
    std::uniform_int_distribution<int> kind(0, 9), dashed(2, 9), random(11, 15), color(1, 8),
        layer(0, 15);
    std::vector<CDataSen> lines;
    lines.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int k = kind(rng);
        const int type = k < 6 ? 1 : k < 9 ? dashed(rng) : random(rng);
        const double x1 = x(rng), y1 = y(rng), l = len(rng), a = angle(rng);
        lines.push_back(testsupport::JwwSen(
            x1, y1, x1 + l * std::cos(a), y1 + l * std::sin(a),
            testsupport::JwwEntityHead(static_cast<uint16_t>(color(rng)),
                                       static_cast<uint16_t>(layer(rng)), 0,
                                       static_cast<uint8_t>(type))));
    }
    return lines;
}

// Four views, each a quarter of the drawing moved a little on the sheet, and a
// construction line.
inline void SetUpLineLayout()
{
    CLayMain& lay = Lays[0];
    lay.ViewShow[0] = true;
    AddQuarterViews(lay);
    lay.Sen.push_back({1230, -420.5, 100, 420.5, 100});
    lay.SenHigh = 1;
}
