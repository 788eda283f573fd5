/*
 * Keeps the path as two parallel vectors, a point and a type byte for each, filled by StartFigure,
 * AddLine and AddBezier, while figureOpen_ tells ContinueFrom whether it may extend the last
 * figure. Flatten rewrites both vectors in place, turning each run of three Bezier points into
 * line points. Build reads them into a QPainterPath, left open for Outline and all closed for
 * Area, and Polygons splits a flattened copy at its moves.
 */
#include "platform/canvas/CanvasPath.h"

#include "platform/canvas/Flatten.h"

#include <algorithm>

namespace platform {
namespace {

constexpr unsigned char kKindMask = PT_MOVETO; // the bits that say move, line or curve
unsigned char Kind(unsigned char type)
{
    // Masks off PT_CLOSEFIGURE, so a point that closes its figure still compares as the move, line
    // or curve it is.
    return type & kKindMask;
}

QPointF F(TPoint p)
{
    return QPointF(p.X, p.Y);
}

} // namespace

void CanvasPath::Begin()
{
    // Clear sets the stage to None, so the stage can only be set after it.
    Clear();
    stage_ = Stage::Recording;
}

void CanvasPath::End()
{
    // A path that is not recording (never begun, or already ready) stays as it is.
    if (stage_ == Stage::Recording)
        stage_ = Stage::Ready;
}

void CanvasPath::Clear()
{
    stage_ = Stage::None;
    figureOpen_ = false;
    points_.clear();
    types_.clear();
}

void CanvasPath::Push(TPoint p, unsigned char type)
{
    points_.push_back(p);
    types_.push_back(type);
}

void CanvasPath::StartFigure(TPoint p)
{
    Push(p, PT_MOVETO);
    figureOpen_ = true;
}

void CanvasPath::ContinueFrom(TPoint current)
{
    if (!figureOpen_)
        StartFigure(current);
}

void CanvasPath::AddLine(TPoint p)
{
    Push(p, PT_LINETO);
}

void CanvasPath::AddBezier(TPoint c1, TPoint c2, TPoint p)
{
    Push(c1, PT_BEZIERTO);
    Push(c2, PT_BEZIERTO);
    Push(p, PT_BEZIERTO);
}

void CanvasPath::CloseFigure()
{
    // Only an open figure is marked, on its last point; either way the next ContinueFrom starts a
    // new figure.
    if (figureOpen_ && !types_.empty())
        types_.back() |= PT_CLOSEFIGURE;
    figureOpen_ = false;
}

void CanvasPath::Flatten(const QRectF* window, Cut cut)
{
    std::vector<TPoint> points;
    std::vector<unsigned char> types;
    for (size_t i = 0; i < points_.size(); ++i) {
        // A Bezier point is copied as it stands when fewer than two points follow it or no point
        // precedes it to start from; Build then draws it as a line.
        if (Kind(types_[i]) != PT_BEZIERTO || i + 2 >= points_.size() || points.empty()) {
            points.push_back(points_[i]);
            types.push_back(types_[i]);
            continue;
        }
        const unsigned char close = types_[i + 2] & PT_CLOSEFIGURE;
        // The curve starts at the last point kept, which is the previous curve's last step when
        // curves follow one another; steps that round onto the point before are dropped.
        for (const QPointF& q : FlattenCubic(F(points.back()), F(points_[i]), F(points_[i + 1]), F(points_[i + 2]), window, cut)) {
            const TPoint p = RoundPoint(q);
            if (p == points.back())
                continue;
            points.push_back(p);
            types.push_back(PT_LINETO);
        }
        types.back() |= close; // a curve back to its own start leaves only its start
        // Skips the curve's two other points, already used.
        i += 2;
    }
    points_ = std::move(points);
    types_ = std::move(types);
}

QPainterPath CanvasPath::Build(bool closeAll) const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const size_t n = points_.size();
    for (size_t i = 0; i < n; ++i) {
        const unsigned char kind = Kind(types_[i]);
        if (kind == PT_MOVETO) {
            // With closeAll each new figure closes the one before it; i > 0 keeps a leading move
            // from closing an empty subpath.
            if (closeAll && i > 0)
                path.closeSubpath();
            path.moveTo(F(points_[i]));
        } else if (kind == PT_BEZIERTO && i + 2 < n) {
            path.cubicTo(F(points_[i]), F(points_[i + 1]), F(points_[i + 2]));
            i += 2;
        } else {
            path.lineTo(F(points_[i]));
        }
        // Checked after the curve's i += 2, so the flag read is the curve's end point's, where
        // Flatten and CloseFigure leave it.
        if (types_[i] & PT_CLOSEFIGURE)
            path.closeSubpath();
    }
    if (closeAll)
        path.closeSubpath();
    return path;
}

QPainterPath CanvasPath::Outline() const
{
    return Build(false);
}

bool CanvasPath::OpenStraight() const
{
    // An empty path counts as open and straight; any close flag makes a type equal neither
    // PT_MOVETO nor PT_LINETO, so it fails.
    if (!types_.empty() && types_.front() != PT_MOVETO)
        return false;
    return std::all_of(types_.begin(), types_.end(),
                       [](unsigned char t) { return t == PT_MOVETO || t == PT_LINETO; });
}

QPainterPath CanvasPath::Area() const
{
    return Build(true);
}

std::vector<QPolygon> CanvasPath::Polygons(const QRectF* window) const
{
    CanvasPath flat = *this;
    flat.Flatten(window, Cut::Any);
    std::vector<QPolygon> polygons;
    for (size_t i = 0; i < flat.points_.size(); ++i) {
        // A path that does not start with a move still gets a first polygon.
        if (Kind(flat.types_[i]) == PT_MOVETO || polygons.empty())
            polygons.emplace_back();
        polygons.back().append(QPoint(flat.points_[i].X, flat.points_[i].Y));
    }
    return polygons;
}

} // namespace platform
