#include "platform/canvas/WideRaster.h"

#include "tests/support/PenOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using platform::RasterBox;
using platform::SpanRow;

namespace {

struct TSegment {
    TPoint From, To;
    int Width;
    bool FlatCap;
};

std::string Describe(const TSegment& s, RasterBox box)
{
    return "width " + std::to_string(s.Width) + (s.FlatCap ? " flat (" : " round (") + std::to_string(s.From.X) + ","
        + std::to_string(s.From.Y) + ") (" + std::to_string(s.To.X) + "," + std::to_string(s.To.Y) + ") in "
        + std::to_string(box.Left) + "," + std::to_string(box.Top) + " " + std::to_string(box.Right) + ","
        + std::to_string(box.Bottom);
}

std::vector<SpanRow> Spans(const TSegment& s, RasterBox box)
{
    std::vector<SpanRow> spans;
    EXPECT_TRUE(platform::WideSpans(s.From, s.To, s.Width, s.FlatCap, box, spans)) << Describe(s, box);
    return spans;
}

// The box's pixels as rows of '#' (painted) and '.'.
std::vector<std::string> Picture(const std::vector<SpanRow>& spans, RasterBox box)
{
    std::vector<std::string> rows(box.Bottom - box.Top + 1, std::string(box.Right - box.Left + 1, '.'));
    for (const SpanRow& s : spans)
        for (int x = s.X0; x <= s.X1; ++x)
            rows.at(s.Y - box.Top).at(x - box.Left) = '#';
    return rows;
}

// Small segments whose pixels follow from the rule by hand.
TEST(WideRaster, PaintsThePixelsTheRuleNames)
{
    struct TCase {
        TSegment Segment;
        std::vector<std::string> Rows; // of the box (0, 0) – (width − 1, height − 1)
    };
    const TCase cases[] = {
        // A flat segment covers its left end's column but not its right end's, its upper
        // end's row but not its lower end's; an even pen's extra row lies above its points.
        {{{2, 2}, {6, 2}, 2, true}, {".......", "..####.", "..####.", "......."}},
        {{{2, 1}, {2, 4}, 3, true}, {".....", ".###.", ".###.", ".###.", "....."}},
        // Slanted, the end with the smaller x + y is in: here the lower one.
        {{{1, 3}, {5, 2}, 3, true}, {".......", "...##..", ".####..", ".#####.", "..##...", "......."}},
        // Across the anti-diagonal, the smaller move to the right decides the ends.
        {{{1, 4}, {4, 1}, 2, true}, {"......", "..##..", ".###..", "###...", ".#....", "......"}},
        // Round ends: a disc as wide as the band, so that corners of joined segments are whole.
        {{{2, 2}, {4, 2}, 2, false}, {"......", ".####.", ".####.", "......"}},
        {{{2, 2}, {3, 2}, 3, false}, {"......", ".####.", ".####.", ".####.", "......"}},
        {{{3, 3}, {4, 3}, 4, false}, {".......", "..###..", ".#####.", ".#####.", "..###..", "......."}},
        // A segment without length paints nothing.
        {{{3, 3}, {3, 3}, 4, false}, {".......", ".......", "......."}},
    };
    // The rule paints the same pixels whichever way a segment runs.
    for (const TCase& c : cases) {
        const RasterBox box{0, 0, int(c.Rows[0].size()) - 1, int(c.Rows.size()) - 1};
        const TSegment reversed{c.Segment.To, c.Segment.From, c.Segment.Width, c.Segment.FlatCap};
        for (const TSegment& s : {c.Segment, reversed})
            EXPECT_EQ(Picture(Spans(s, box), box), c.Rows) << Describe(s, box);
    }
}

int Clamp(long long v)
{
    const long long reach = platform::kWideRasterReach;
    return int(std::max(-reach, std::min(reach, v)));
}

// Random segments through a small picture or near it: short and long, level, upright,
// at ±45° and slanted, their ends inside, outside and as far out as the rule goes,
// every width it takes (the narrow ones most), both ends, in boxes cut at random.
std::vector<std::pair<TSegment, RasterBox>> RandomSegments(int count)
{
    std::mt19937 rng(20261216);
    std::uniform_int_distribution<int> x(-20, 140), y(-20, 110), shortStep(-70, 70), length(1, 3000), kind(0, 9),
        narrow(2, 16), any(2, platform::kWideRasterMaxWidth), corner(0, 60), side(20, 120);
    std::uniform_real_distribution<double> angle(0, 6.283185307179586), along(0, 1);
    std::vector<std::pair<TSegment, RasterBox>> cases;
    for (int i = 0; i < count; ++i) {
        const int k = kind(rng);
        const TPoint through{x(rng), y(rng)};
        TPoint from = through, to = through;
        if (k < 3) {
            to = {through.X + shortStep(rng), through.Y + shortStep(rng)};
        } else {
            const long long n = k == 9 ? platform::kWideRasterReach : length(rng);
            const double a = angle(rng);
            const int sx = std::cos(a) < 0 ? -1 : 1, sy = std::sin(a) < 0 ? -1 : 1;
            const long long vx = k == 3 ? sx * n : k == 4 ? 0 : k == 5 || k == 6 ? sx * n : std::llround(n * std::cos(a));
            const long long vy = k == 3 ? 0 : k == 4 ? sy * n : k == 5 ? sx * n : k == 6 ? -sx * n
                                                                                      : std::llround(n * std::sin(a));
            const double t = along(rng);
            from = {Clamp(through.X - std::llround(t * vx)), Clamp(through.Y - std::llround(t * vy))};
            to = {Clamp(from.X + vx), Clamp(from.Y + vy)};
        }
        const int left = corner(rng), top = corner(rng) / 2;
        const RasterBox box = kind(rng) < 5 ? RasterBox{0, 0, 119, 89}
                                            : RasterBox{left, top, left + side(rng) / 2, top + side(rng) / 2};
        cases.push_back({{from, to, kind(rng) < 8 ? narrow(rng) : any(rng), kind(rng) < 4}, box});
    }
    return cases;
}

TEST(WideRaster, PaintsWhatTheRuleTestedPixelByPixelPaints)
{
    int differing = 0;
    for (const auto& [segment, box] : RandomSegments(2500)) {
        const std::vector<SpanRow> spans = Spans(segment, box);
        const std::vector<SpanRow> expected =
            testsupport::OracleSpans({segment.From, segment.To}, segment.Width, segment.FlatCap, box);
        const bool same = spans.size() == expected.size()
            && std::equal(spans.begin(), spans.end(), expected.begin(), [](const SpanRow& a, const SpanRow& b) {
                   return a.Y == b.Y && a.X0 == b.X0 && a.X1 == b.X1;
               });
        if (!same && ++differing <= 5)
            ADD_FAILURE() << "not as the rule paints it: " << Describe(segment, box);
    }
    EXPECT_EQ(differing, 0);
}

TEST(WideRaster, LeavesWhatItIsNotComputedFor)
{
    const int far = platform::kWideRasterReach + 1;
    const RasterBox box{0, 0, 99, 99};
    const TSegment cases[] = {
        {{10, 10}, {50, 60}, 1, false},
        {{10, 10}, {50, 60}, platform::kWideRasterMaxWidth + 1, true},
        {{-far, 10}, {50, 60}, 3, false},
        {{10, 10}, {50, far}, 3, true},
    };
    for (const TSegment& s : cases) {
        std::vector<SpanRow> spans;
        EXPECT_FALSE(platform::WideSpans(s.From, s.To, s.Width, s.FlatCap, box, spans)) << Describe(s, box);
        EXPECT_TRUE(spans.empty());
    }
    std::vector<SpanRow> spans;
    EXPECT_FALSE(platform::WideSpans({0, 0}, {9, 9}, 3, false, {0, 0, far, 99}, spans));
}

} // namespace
