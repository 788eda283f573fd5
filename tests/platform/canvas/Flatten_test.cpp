#include "platform/canvas/Flatten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using platform::FlattenCubic;

namespace {

// The distance of p from the segment a b.
double SegmentDistance(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0;
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

// A quarter of a circle of radius r about (cx, cy), from its right to its top.
struct TQuarter {
    QPointF P0, C1, C2, P3;
};

TQuarter Quarter(double cx, double cy, double r)
{
    const double k = 0.5522847498 * r;
    return {{cx + r, cy}, {cx + r, cy - k}, {cx + k, cy - r}, {cx, cy - r}};
}

TEST(FlattenCubic, AWindowLeavesCurvesOfUsualSizeAsTheyAre)
{
    const QRectF window(-3, -3, 70, 70);
    for (const double r : {5.0, 300.0, 100000.0}) {
        const TQuarter q = Quarter(30, 30 + r, r);
        EXPECT_EQ(FlattenCubic(q.P0, q.C1, q.C2, q.P3, &window), FlattenCubic(q.P0, q.C1, q.C2, q.P3)) << r;
    }
}

TEST(FlattenCubic, ACurveFarLargerThanTheWindowIsFewPointsAndTheSameInIt)
{
    // Its middle runs through the window; without one it is some 4 · 10^4 points.
    const QRectF window(-3, -3, 70, 70);
    const double r = 1e9, s = r / std::sqrt(2.0); // its middle at (30, 30)
    const TQuarter q = Quarter(30 - s, 30 + s, r);
    const std::vector<QPointF> all = FlattenCubic(q.P0, q.C1, q.C2, q.P3);
    const std::vector<QPointF> cut = FlattenCubic(q.P0, q.C1, q.C2, q.P3, &window);
    ASSERT_GT(all.size(), 30000u);
    EXPECT_LT(cut.size(), 10000u);
    EXPECT_EQ(cut.back(), q.P3);
    std::vector<std::pair<QPointF, QPointF>> near; // the uniform steps that reach the window
    QPointF from = q.P0;
    for (const QPointF& p : all) {
        if (QRectF(from, p).normalized().adjusted(-1, -1, 1, 1).intersects(window))
            near.emplace_back(from, p);
        from = p;
    }
    // Along the cut polyline, in the window, it keeps to the uniform steps' line.
    int inside = 0;
    from = q.P0;
    for (const QPointF& to : cut) {
        for (int k = 0; k <= 100000 && QRectF(from, to).normalized().intersects(window); ++k) {
            const QPointF p = from + (to - from) * (k / 100000.0);
            if (!window.contains(p))
                continue;
            ++inside;
            double d = 1e9;
            for (const auto& [a, b] : near)
                d = std::min(d, SegmentDistance(p, a, b));
            ASSERT_LT(d, 0.5) << p.x() << ", " << p.y();
        }
        from = to;
    }
    EXPECT_GT(inside, 10);
}

} // namespace

namespace {

struct TCutCase {
    const char* Name;
    TQuarter Curve;
    size_t MostPoints; // with the window
};

bool BesideWindow(const QRectF& w, const std::vector<QPointF>& run)
{
    const auto all = [&](auto beside) { return std::all_of(run.begin(), run.end(), beside); };
    return all([&](QPointF p) { return p.x() < w.left(); }) || all([&](QPointF p) { return p.x() > w.right(); })
        || all([&](QPointF p) { return p.y() < w.top(); }) || all([&](QPointF p) { return p.y() > w.bottom(); });
}

} // namespace

// The cut curve is the whole curve's steps, of which only runs lying on one side
// beside the window are left out: the window shows the same, however large the curve.
TEST(FlattenCubic, AWindowLeavesOutOnlyRunsOfStepsBesideIt)
{
    const QRectF window(-3, -3, 70, 50);
    const double big = 1e9, s = big / std::sqrt(2.0), most = 2147483647.0;
    const TCutCase cases[] = {
        {"usual, crossing", Quarter(30, 250, 240), 1000},
        {"huge, through the middle", Quarter(30 - s, 20 + s, big), 100},
        {"huge, across a corner", Quarter(-3 - s, -3 + s, big), 100},
        {"huge, along an edge", Quarter(-most, 47, most - 2), 100},
        {"huge, round the window", Quarter(-most / 2, most / 2, most), 100},
        {"huge, beside", Quarter(-most, 2 * most / 3, most / 2), 100},
        {"huge, ending in the window", {{-most, 10}, {-most / 2, -most}, {most / 3, 80}, {30, 20}}, 200},
    };
    for (const TCutCase& c : cases) {
        const TQuarter& q = c.Curve;
        const std::vector<QPointF> all = FlattenCubic(q.P0, q.C1, q.C2, q.P3);
        const std::vector<QPointF> cut = FlattenCubic(q.P0, q.C1, q.C2, q.P3, &window);
        EXPECT_LE(cut.size(), c.MostPoints) << c.Name;
        ASSERT_EQ(cut.back(), all.back()) << c.Name;
        std::vector<QPointF> run{q.P0}; // the steps from the last kept one
        size_t k = 0;
        for (const QPointF& p : all) {
            run.push_back(p);
            if (k < cut.size() && cut[k] == p) {
                EXPECT_TRUE(run.size() <= 2 || BesideWindow(window, run)) << c.Name << ": " << p.x() << ", " << p.y();
                run = {p};
                ++k;
            }
        }
        EXPECT_EQ(k, cut.size()) << c.Name << ": a point that is not a step";
    }
}
