#include "engine/PathUtils.h"

#include "engine/UnitFunc/UnitFunc.h"

#include <algorithm>
#include <cmath>

namespace {

// Puts the canvas pen back as it was found, which releases the geometric pen.
class TPenKeeper {
public:
    explicit TPenKeeper(TCanvas& canvas) : canvas_(canvas), saved_(canvas.Pen) {}
    ~TPenKeeper() { canvas_.Pen = saved_; }
    TPenKeeper(const TPenKeeper&) = delete;
    TPenKeeper& operator=(const TPenKeeper&) = delete;

private:
    TCanvas& canvas_;
    TPen saved_;
};

double Distance(const TPoint& a, const TPoint& b)
{
    const double dx = static_cast<double>(b.X) - a.X;
    const double dy = static_cast<double>(b.Y) - a.Y;
    return std::sqrt(dx * dx + dy * dy);
}

// The point at distance back from `to` towards `from`, halves rounded to even;
// length is Distance(from, to).
TPoint PointBefore(const TPoint& to, const TPoint& from, double back, double length)
{
    const double f = back / length;
    // In doubles: the difference of two far-apart pixels overflows an int.
    return {RoundHalfEven(to.X + (static_cast<double>(from.X) - to.X) * f),
            RoundHalfEven(to.Y + (static_cast<double>(from.Y) - to.Y) * f)};
}

void StrokePolyline(const std::vector<TPoint>& dash, TCanvas& canvas)
{
    if (dash.size() < 2)
        return;
    canvas.BeginPath();
    canvas.Polyline(dash.data(), static_cast<int>(dash.size()));
    canvas.EndPath();
    canvas.StrokePath();
}

// The pattern's on and off lengths in pixels, one after the other, wrapping round.
class TPatternCursor {
public:
    TPatternCursor(std::span<const double> pattern, double width)
        : pattern_(pattern), width_(width)
    {
    }
    double Next()
    {
        const double length = width_ * pattern_[k_];
        if (++k_ == pattern_.size())
            k_ = 0;
        return length;
    }

    // The length after which the dashes repeat from the same pattern value: an
    // odd count swaps on and off, so it takes two passes.
    double Period() const
    {
        double sum = 0;
        for (double v : pattern_)
            sum += width_ * v;
        return pattern_.size() % 2 == 0 ? sum : 2 * sum;
    }

private:
    std::span<const double> pattern_;
    double width_;
    std::size_t k_ = 0;
};

// The canvas grown by the pen and a pixel's rounding on every side: a dash that
// lies wholly outside it puts no pixel on the canvas.
struct TDrawnRect {
    double Left, Top, Right, Bottom;
};

TDrawnRect DrawnRect(const TCanvas& canvas, int32_t width)
{
    const double margin = width + 2.0;
    return {-margin, -margin, canvas.Width() + margin, canvas.Height() + margin};
}

// The stretch [From, To] of the segment a b, as lengths from a, that lies in the
// rectangle (clipped parametrically); From > To when the segment misses it.
struct TStretch {
    double From, To;
};

TStretch VisibleStretch(const TPoint& a, const TPoint& b, const TDrawnRect& r)
{
    const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(b.Y) - a.Y;
    double t0 = 0, t1 = 1;
    const auto clip = [&](double p, double q) { // keeps the part where p·t ≤ q
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    const bool meets = clip(-dx, a.X - r.Left) && clip(dx, r.Right - a.X) && clip(-dy, a.Y - r.Top)
        && clip(dy, r.Bottom - a.Y);
    const double length = std::hypot(dx, dy);
    return meets ? TStretch{t0 * length, t1 * length} : TStretch{1, 0};
}

// A polyline wholly on one side of the rectangle; its stroke lies within the hull of its points.
bool IsOutside(const std::vector<TPoint>& points, const TDrawnRect& r)
{
    bool left = true, right = true, above = true, below = true;
    for (const TPoint& p : points) {
        left = left && p.X < r.Left;
        right = right && p.X > r.Right;
        above = above && p.Y < r.Top;
        below = below && p.Y > r.Bottom;
    }
    return left || right || above || below;
}

// The whole periods of dashes that fit between a dash ending at `end` and `limit`.
double PeriodsBefore(double end, double limit, double period)
{
    return std::floor((limit - end) / period) * period;
}

} // namespace

void RaisePathError(const std::string& Msg)
{
    throw EPathError(Msg);
}

void TPath::LoadFromCanvas(TCanvas& Canvas)
{
    Info.Count = Canvas.GetPath(nullptr, nullptr, 0);
    if (Info.Count <= 0)
        return;
    Info.Points.resize(Info.Count);
    Info.Types.resize(Info.Count);
    Info.Count = Canvas.GetPath(Info.Points.data(), Info.Types.data(), Info.Count);
}

void TPath::GetPoint(int32_t Index, TPathPoint& Pt) const
{
    if (Index < 0 || Index >= Info.Count)
        RaisePathError("TPath.GetPoint: Index is Out of Range");
    Pt.X = Info.Points[Index].X;
    Pt.Y = Info.Points[Index].Y;
    switch (Info.Types[Index] & PT_MOVETO) {
    case PT_MOVETO:
        Pt.Kind = 0;
        break;
    case PT_LINETO:
        Pt.Kind = 1;
        break;
    case PT_BEZIERTO:
        Pt.Kind = 2;
        break;
    default:
        break;
    }
    Pt.Close = (Info.Types[Index] & PT_CLOSEFIGURE) != 0;
}

bool TPath::IsMoveTo(int32_t Index) const
{
    TPathPoint pt;
    pt.Kind = 1;
    GetPoint(Index, pt);
    return pt.Kind == 0;
}

void TPath::DrawPattern(TCanvas& Canvas, TColor Color, int32_t Width,
                        std::span<const double> Pattern, bool FlatCap) const
{
    std::vector<TPoint> figure;
    int32_t i = 0;
    while (i < GetCount() - 1) {
        int32_t j = i + 1;
        while (j < GetCount() && !IsMoveTo(j))
            ++j;
        if (j - i >= 2) {
            const std::span<const TPoint> open(Info.Points.data() + i, std::size_t(j - i));
            if (Info.Types[j - 1] & PT_CLOSEFIGURE) {
                figure.assign(open.begin(), open.end());
                figure.push_back(Info.Points[i]);
                DrawPatternPolyline(figure, Canvas, Color, Width, Pattern, FlatCap);
            } else {
                DrawPatternPolyline(open, Canvas, Color, Width, Pattern, FlatCap);
            }
        }
        i = j;
    }
}

bool IsDrawablePattern(std::span<const double> Pattern, int32_t Width)
{
    double sum = 0;
    for (double v : Pattern) {
        if (!std::isfinite(v) || v < 0)
            return false;
        sum += v;
    }
    return sum * (Width > 0 ? Width : 1) >= 1;
}

void DrawPatternPolyline(std::span<const TPoint> Points, TCanvas& Canvas, TColor Color,
                         int32_t Width, std::span<const double> Pattern, bool FlatCap)
{
    if (!IsDrawablePattern(Pattern, Width))
        RaisePathError("DrawPatternPolyline: the pattern has no length");
    if (Points.empty())
        return;
    const int32_t width = Width > 0 ? Width : 1;
    TPenKeeper keeper(Canvas);
    Canvas.Pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | (FlatCap ? PS_ENDCAP_FLAT : PS_ENDCAP_ROUND)
                                  | PS_JOIN_ROUND,
                              width, Color);

    const std::size_t n = Points.size() - 1;
    std::size_t j = 0;
    double acc = 0;    // length of the polyline from its first point to Points[j]
    double before = 0; // the same to Points[j - 1]
    double segment = 0; // from Points[j - 1] to Points[j]
    const auto advance = [&] {
        before = acc;
        segment = Distance(Points[j], Points[j + 1]);
        acc += segment;
        ++j;
    };
    TPatternCursor pattern(Pattern, width);
    const double period = pattern.Period();
    const TDrawnRect drawn = DrawnRect(Canvas, width);
    std::size_t clipped = 0; // the segment that `seen` belongs to, 0 for none yet
    TStretch seen{};         // its visible stretch as lengths along the polyline
    double start = 0;
    double end = pattern.Next();
    // Kept between calls for its storage: a drawing dashes hundreds of thousands of lines.
    thread_local std::vector<TPoint> dash;
    for (;;) {
        while (acc < start) {
            if (j == n)
                return;
            advance();
        }
        // A dash wholly inside one segment and off its visible stretch draws
        // nothing: the dashes up to that stretch, or to the segment's end, are
        // stepped over by whole periods, so that a figure far larger than the
        // canvas costs its visible length, not its whole length.
        if (before < start && end < acc) {
            if (clipped != j) {
                clipped = j;
                const TStretch s = VisibleStretch(Points[j - 1], Points[j], drawn);
                seen = {before + s.From, before + s.To};
            }
            const bool missed = seen.From > seen.To || start > seen.To;
            if (missed || end < seen.From) {
                const double skip = PeriodsBefore(end, missed ? acc : seen.From, period);
                start += skip;
                end += skip;
                if (end < acc && (missed || end < seen.From)) {
                    start = end + pattern.Next();
                    end = start + pattern.Next();
                    continue;
                }
            }
        }
        dash.clear();
        if (start < acc)
            dash.push_back(PointBefore(Points[j], Points[j - 1], acc - start, segment));
        while (acc <= end) {
            dash.push_back(Points[j]);
            if (j == n)
                break;
            advance();
        }
        // An end exactly on a corner is that corner, already taken.
        if (end < acc && end > before)
            dash.push_back(PointBefore(Points[j], Points[j - 1], acc - end, segment));
        if (!IsOutside(dash, drawn))
            StrokePolyline(dash, Canvas);
        start = end + pattern.Next(); // over the gap
        end = start + pattern.Next();
    }
}
