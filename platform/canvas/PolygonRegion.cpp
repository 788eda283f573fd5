#include "platform/canvas/PolygonRegion.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {
namespace {

// An edge that spans rows First .. Last - 1 of the rectangle.
struct Edge {
    int64_t X0, Y0; // the upper end
    int64_t Dx, Dy; // to the lower end; Dy > 0
    int Winding;    // +1 running down, -1 running up
    int64_t First, Last;
};

struct Crossing {
    int64_t X;
    int Winding;
    bool operator<(const Crossing& o) const { return X < o.X; }
};

using Spans = std::vector<std::pair<int, int>>; // [left, right) of one row

// The ceiling of the edge's true x on row y; in 128 bits, exact for any int corners.
int64_t CrossingX(const Edge& e, int64_t y)
{
    const __int128 num = static_cast<__int128>(y - e.Y0) * e.Dx;
    __int128 q = num / e.Dy; // towards zero: the ceiling unless a positive rest remains
    if (num % e.Dy > 0)
        ++q;
    return e.X0 + static_cast<int64_t>(q);
}

std::vector<Edge> EdgesWithin(const QPolygon& polygon, int64_t top, int64_t bottom)
{
    std::vector<Edge> edges;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        QPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (a.y() == b.y())
            continue;
        const int winding = a.y() < b.y() ? 1 : -1;
        if (winding < 0)
            std::swap(a, b);
        const int64_t first = std::max<int64_t>(a.y(), top), last = std::min<int64_t>(b.y(), bottom);
        if (first < last)
            edges.push_back({a.x(), a.y(), int64_t(b.x()) - a.x(), int64_t(b.y()) - a.y(), winding, first, last});
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.First < r.First; });
    return edges;
}

// Where the active edges cross row y, from left to right, into xs.
void Crossings(const std::vector<const Edge*>& active, int64_t y, std::vector<Crossing>& xs)
{
    xs.clear();
    for (const Edge* e : active)
        xs.push_back({CrossingX(*e, y), e->Winding});
    std::sort(xs.begin(), xs.end());
}

// The inside of one row from its sorted crossings, cut to [left, right), into spans.
void RowSpans(const std::vector<Crossing>& xs, Qt::FillRule rule, int64_t left, int64_t right, Spans& spans)
{
    spans.clear();
    int count = 0;
    bool in = false;
    int64_t start = 0;
    for (size_t i = 0; i < xs.size();) {
        const int64_t x = xs[i].X;
        for (; i < xs.size() && xs[i].X == x; ++i)
            count += rule == Qt::WindingFill ? xs[i].Winding : 1;
        const bool nowIn = rule == Qt::WindingFill ? count != 0 : (count & 1) != 0;
        if (nowIn && !in)
            start = x;
        const int64_t l = std::max(start, left), r = std::min(x, right);
        if (!nowIn && in && l < r)
            spans.emplace_back(int(l), int(r));
        in = nowIn;
    }
}

// Rows of equal spans one under the other become one band: fewer rectangles.
class BandBuilder {
public:
    void AddRow(int y, const Spans& spans)
    {
        if (y == bottom_ && spans == spans_) {
            ++bottom_;
            return;
        }
        Flush();
        top_ = y;
        bottom_ = y + 1;
        spans_ = spans;
    }
    QRegion Take()
    {
        Flush();
        QRegion region;
        region.setRects(rects_.data(), int(rects_.size()));
        return region;
    }

private:
    void Flush()
    {
        for (const auto& [l, r] : spans_)
            rects_.emplace_back(l, top_, r - l, bottom_ - top_);
        spans_.clear();
    }

    int top_ = 0, bottom_ = 0;
    Spans spans_;
    std::vector<QRect> rects_;
};

} // namespace

QRegion PolygonRegion(const QPolygon& polygon, Qt::FillRule rule, const QRect& within)
{
    const int64_t top = within.top(), bottom = top + within.height();
    const int64_t left = within.left(), right = left + within.width();
    const std::vector<Edge> edges = EdgesWithin(polygon, top, bottom);
    std::vector<const Edge*> active;
    // Kept from row to row: a polygon as tall as the reach has hundreds of thousands.
    std::vector<Crossing> xs;
    Spans spans;
    BandBuilder bands;
    size_t next = 0;
    for (int64_t y = edges.empty() ? bottom : edges.front().First; y < bottom; ++y) {
        for (; next < edges.size() && edges[next].First == y; ++next)
            active.push_back(&edges[next]);
        std::erase_if(active, [y](const Edge* e) { return e->Last <= y; });
        if (active.empty()) { // nothing before the next edge's first row
            if (next == edges.size())
                break;
            y = edges[next].First - 1;
            continue;
        }
        Crossings(active, y, xs);
        RowSpans(xs, rule, left, right, spans);
        if (!spans.empty())
            bands.AddRow(int(y), spans);
    }
    return bands.Take();
}

} // namespace platform
