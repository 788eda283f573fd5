#include "platform/canvas/WideSegment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Every step below is the engine's own, in its order and in double: a different
// rounding anywhere would move pixels.
namespace platform {
namespace {

using Point = WideSegment::Point;
using Edge = WideSegment::Edge;

// The control distance of a quarter circle's cubic, as the stroker rounds it.
constexpr double kKappa = 0.5522847498;
// How far a flattened curve may stray from its chords, as the outline mapper allows.
constexpr double kFlatness = 0.25;
constexpr int kFlattenLevels = 9;

struct Segment {
    Point A, B;
    double Dx() const { return B.X - A.X; }
    double Dy() const { return B.Y - A.Y; }
};

void Translate(Segment& s, double dx, double dy)
{
    s.A = {s.A.X + dx, s.A.Y + dy};
    s.B = {s.B.X + dx, s.B.Y + dy};
}

// Moves the end along the segment's direction so that it is len long.
void SetLength(Segment& s, double len)
{
    const double old = std::hypot(s.Dx(), s.Dy());
    if (old > 0)
        s.B = {s.A.X + len * (s.Dx() / old), s.A.Y + len * (s.Dy() / old)};
}

bool FuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

bool FuzzyEqual(Point p, Point q)
{
    const auto same = [](double a, double b) { return a == 0 || b == 0 ? std::abs(a - b) <= 1e-12 : FuzzyEqual(a, b); };
    return same(p.X, q.X) && same(p.Y, q.Y);
}

// p → q moved sideways by offset, to the left of its direction on the screen.
Segment Side(Point p, Point q, double offset)
{
    Segment line{p, q};
    Segment normal{p, {p.X + line.Dy(), p.Y + -line.Dx()}};
    SetLength(normal, offset);
    Translate(line, normal.Dx(), normal.Dy());
    return line;
}

struct Bezier {
    Point P1, P2, P3, P4;
};

Point Mid(Point a, Point b)
{
    return {(a.X + b.X) * .5, (a.Y + b.Y) * .5};
}

// Halves of the curve at its middle, the first half first.
std::pair<Bezier, Bezier> Split(const Bezier& b)
{
    const Point m12 = Mid(b.P1, b.P2), m23 = Mid(b.P2, b.P3), m34 = Mid(b.P3, b.P4);
    const Point m123 = Mid(m12, m23), m234 = Mid(m23, m34);
    const Point m = Mid(m123, m234);
    return {{b.P1, m12, m123, m}, {m, m234, m34, b.P4}};
}

// The stroker's outline of one segment, written straight as the outline mapper
// keeps it: curves flattened, the figure closed.
class Outliner {
public:
    explicit Outliner(std::vector<Point>& points) : points_(points) { points_.clear(); }

    void LineTo(Point p)
    {
        back2_ = back1_;
        back1_ = p;
        points_.push_back(p);
    }
    void CubicTo(Point c1, Point c2, Point e);
    // A half circle around focal from the last point to the start of next.
    void RoundCap(Point focal, const Segment& next, double offset);
    void Close()
    {
        if (!FuzzyEqual(points_.back(), points_.front()))
            points_.push_back(points_.front());
    }

private:
    void Flatten(const Bezier& curve);

    std::vector<Point>& points_;
    Point back1_{0, 0}, back2_{0, 0}; // the last point and the one before, for the caps
};

void Outliner::CubicTo(Point c1, Point c2, Point e)
{
    const auto same = [](Point p, Point q) { return p.X == q.X && p.Y == q.Y; };
    back2_ = !same(c2, e) ? c2 : !same(c1, e) ? c1 : back1_;
    back1_ = e;
    Flatten({points_.back(), c1, c2, e});
}

void Outliner::RoundCap(Point focal, const Segment& next, double offset)
{
    if (FuzzyEqual(back1_.X, next.A.X) && FuzzyEqual(back1_.Y, next.A.Y))
        return;
    const Segment prev{back2_, back1_};
    Segment l1 = prev;
    if (prev.Dx() * next.Dx() + prev.Dy() * next.Dy() > 0)
        l1 = {prev.B, prev.A};
    else
        Translate(l1, l1.Dx(), l1.Dy());
    SetLength(l1, kKappa * offset);
    Segment l2{focal, prev.B};
    Translate(l2, -l2.Dy(), l2.Dx());
    SetLength(l2, kKappa * offset);
    CubicTo(l1.B, l2.B, l2.A);
    l2 = {l2.A, {l2.A.X - l2.Dx(), l2.A.Y - l2.Dy()}};
    Translate(l1, next.A.X - l1.A.X, next.A.Y - l1.A.Y);
    CubicTo(l2.B, l1.B, l1.A);
}

void Outliner::Flatten(const Bezier& curve)
{
    Bezier stack[kFlattenLevels + 1];
    int levels[kFlattenLevels + 1];
    stack[0] = curve;
    levels[0] = kFlattenLevels;
    for (int top = 0; top >= 0;) {
        Bezier* b = &stack[top];
        const double y4y1 = b->P4.Y - b->P1.Y;
        const double x4x1 = b->P4.X - b->P1.X;
        double l = std::abs(x4x1) + std::abs(y4y1);
        double d;
        if (l > 1.) {
            d = std::abs(x4x1 * (b->P1.Y - b->P2.Y) - y4y1 * (b->P1.X - b->P2.X))
                + std::abs(x4x1 * (b->P1.Y - b->P3.Y) - y4y1 * (b->P1.X - b->P3.X));
        } else {
            d = std::abs(b->P1.X - b->P2.X) + std::abs(b->P1.Y - b->P2.Y) + std::abs(b->P1.X - b->P3.X)
                + std::abs(b->P1.Y - b->P3.Y);
            l = 1.;
        }
        if (d < kFlatness * l || levels[top] == 0) {
            points_.push_back(b->P4);
            --top;
        } else {
            const auto [first, second] = Split(*b);
            b[1] = first;
            b[0] = second;
            levels[top + 1] = --levels[top];
            ++top;
        }
    }
}

// A point in 26.6 fixed point, rounded half away from zero.
struct Fixed {
    int64_t X, Y;
};

Fixed ToFixed(Point p)
{
    const auto round = [](double v) { return int64_t(int(v * 64 + std::copysign(0.5, v * 64))); };
    return {round(p.X), round(p.Y)};
}

// The rows of a → b that cross pixel centres within the box, in 16.16 steps.
void AddEdge(Fixed a, Fixed b, RasterBox box, std::vector<Edge>& edges)
{
    int winding = 1;
    if (a.Y > b.Y) {
        std::swap(a, b);
        winding = -1;
    }
    const int top = std::max(box.Top, int((a.Y + 32) >> 6));
    const int bottom = std::min(box.Bottom, int((b.Y - 32) >> 6));
    if (top > bottom)
        return;
    const int64_t aFP = 32768 + a.X * 1024;
    if (b.X == a.X) {
        edges.push_back({aFP, 0, top, bottom, winding});
        return;
    }
    const double slope = double(b.X - a.X) / double(b.Y - a.Y);
    const int64_t slopeFP = int64_t(slope * 65536.);
    const int64_t x = aFP + ((slopeFP * (int64_t(top) * 65536 + 32768 - a.Y * 1024)) >> 16);
    edges.push_back({x, slopeFP, top, bottom, winding});
}

} // namespace

bool WideSegment::Stroke(TPoint from, TPoint to, int width, RasterBox box)
{
    spans_.clear();
    if ((from.X == to.X && from.Y == to.Y) || !WithinWideSegmentLimit(from) || !WithinWideSegmentLimit(to))
        return false;
    if (box.Left > box.Right || box.Top > box.Bottom)
        return true;
    Outline({double(from.X), double(from.Y)}, {double(to.X), double(to.Y)}, width);
    Fill(box);
    return true;
}

void WideSegment::Outline(Point a, Point b, double width)
{
    const double offset = width / 2;
    Outliner out(outline_);
    const Segment forth = Side(a, b, offset);
    out.LineTo(forth.A);
    out.LineTo(forth.B);
    const Segment back = Side(b, a, offset);
    out.RoundCap(b, back, offset);
    out.LineTo(back.B);
    out.RoundCap(a, forth, offset);
    out.Close();
}

// Nonzero winding, row by row: a pixel is inside when the edges crossing its row
// at or left of its centre wind around it.
void WideSegment::Fill(RasterBox box)
{
    edges_.clear();
    for (size_t i = 0; i + 1 < outline_.size(); ++i)
        AddEdge(ToFixed(outline_[i]), ToFixed(outline_[i + 1]), box, edges_);
    if (edges_.empty())
        return;
    std::sort(edges_.begin(), edges_.end(), [](const Edge& p, const Edge& q) { return p.Top < q.Top; });
    const int64_t leftFP = int64_t(box.Left) * 65536, rightFP = int64_t(box.Right + 1) * 65536;
    active_.clear();
    size_t next = 0;
    for (int y = edges_.front().Top; next < edges_.size() || !active_.empty(); ++y) {
        for (; next < edges_.size() && edges_[next].Top == y; ++next)
            active_.push_back(&edges_[next]);
        crossings_.clear();
        bool ending = false;
        for (Edge* e : active_) {
            crossings_.push_back({int(std::clamp(e->X, leftFP, rightFP) >> 16), e->Winding});
            e->X += e->Delta;
            ending = ending || e->Bottom == y;
        }
        if (ending)
            std::erase_if(active_, [y](const Edge* e) { return e->Bottom == y; });
        // Most rows cross a long segment's two sides only.
        if (crossings_.size() == 2) {
            if (crossings_[1] < crossings_[0])
                std::swap(crossings_[0], crossings_[1]);
        } else {
            std::sort(crossings_.begin(), crossings_.end());
        }
        int winding = 0, x = 0;
        for (const auto& [cx, w] : crossings_) {
            if (winding != 0 && cx > x)
                spans_.push_back({y, x, cx - 1});
            x = cx;
            winding += w;
        }
    }
}

} // namespace platform
