#include "engine/jwwDraw/jwwDrawEnko.h"

#include "engine/PathUtils.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawRules.h"
#include "engine/jwwDraw/jwwDrawView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr uint8_t kFirstUnstroked = 10; // arcs of these pen styles have no outline
constexpr double kArcTangentLength = 50000;     // pixels of a circle segment's tangents
constexpr double kEllipseTangentLength = 500000; // the same for an elliptical segment

// The arc in pixels: its box and its ellipse.
struct TArcPx {
    TPoint P1;
    TPoint P2;
    TPxEllipse E;
};

TArcPx ArcPx(const CDataEnko& rec, double radius)
{
    TArcPx a;
    ArcBoundsPx(rec, a.P1, a.P2, radius);
    // In doubles: a box as wide as the pixel range overflows an int's difference.
    a.E = {PaperToPx({rec.CX, rec.CY}), (static_cast<double>(a.P2.X) - a.P1.X) / 2.0,
           (static_cast<double>(a.P2.Y) - a.P1.Y) / 2.0, PixelRotation(rec.TiltAngle)};
    return a;
}

bool IsFiniteArc(const CDataEnko& r)
{
    for (double v : {r.CX, r.CY, r.Radius, r.StartAngle, r.ArcAngle, r.TiltAngle, r.Flatness})
        if (!std::isfinite(v))
            return false;
    return !IsRing(r.ArcKind) || std::isfinite(r.Radius2);
}

// The sweep held to ±2π; an elliptical arc or a ring running backward becomes the
// same arc running forward from its end.
CDataEnko NormalArc(const CDataEnko& rec)
{
    CDataEnko r = rec;
    r.ArcAngle = std::clamp(r.ArcAngle, -kTwoPi, kTwoPi);
    if (r.ArcAngle < 0 && (r.Flatness != 1 || IsRing(r.ArcKind))) {
        r.StartAngle += r.ArcAngle;
        r.ArcAngle = -r.ArcAngle;
    }
    return r;
}

// The half axes of an ellipse round the arc's centre, along the arc's tilt and across it.
struct THalfAxes {
    double Along = 0;
    double Across = 0;
};

// The inner ellipse of a ring in millimetres. That of an elliptical constant-width ring
// is the outer one less the band along both axes of the box, the band being measured
// along the box's horizontal axis; it can thus reach past the outer ellipse.
THalfAxes InnerEllipse(const CDataEnko& r)
{
    const THalfAxes inner{r.Radius2, r.Radius2 * r.Flatness};
    if (r.ArcKind != kEvenRing || r.Flatness == 1)
        return inner;
    const bool swapped = r.TiltAngle < 0; // the box's horizontal axis lies across the tilt
    const double h = swapped ? r.Radius * r.Flatness : r.Radius;
    const double v = swapped ? r.Radius : r.Radius * r.Flatness;
    const double h2 = swapped ? inner.Across : inner.Along;
    const double v2 = v - (h - h2);
    return swapped ? THalfAxes{v2, h2} : THalfAxes{h2, v2};
}

// Half the width and height of the box of the ellipse, turned by the arc's tilt.
TDPoint HalfBox(const THalfAxes& e, double tilt)
{
    const double c = std::cos(tilt), s = std::sin(tilt);
    return {std::hypot(e.Along * c, e.Across * s), std::hypot(e.Along * s, e.Across * c)};
}

// Whether the box in millimetres that holds every figure of the arc, grown by half
// its pen, can reach the area being drawn. The figures lie within its ellipse, a
// ring's inner ellipse, and for a segment within the ellipse through the crossing of
// its end tangents.
bool ArcInDrawnArea(const CDataEnko& r)
{
    const double scale = ArcFigureScale(r);
    TDPoint half = HalfBox({r.Radius * scale, r.Radius * r.Flatness * scale}, r.TiltAngle);
    if (IsRing(r.ArcKind)) {
        const TDPoint inner = HalfBox(InnerEllipse(r), r.TiltAngle);
        half = {std::max(half.X, inner.X), std::max(half.Y, inner.Y)};
    }
    const double pen = PenReach(r.Head);
    return BoxInDrawnArea(r.CX - half.X - pen, r.CY - half.Y - pen, r.CX + half.X + pen,
                          r.CY + half.Y + pen);
}

// The figure laid by draw, stroked with the pen as it is, dashed by the line type
// of penStyle, or not at all for the unstroked styles.
template <typename Figure>
void DrawOutline(TCanvas& canvas, uint8_t penStyle, const Figure& draw)
{
    if (penStyle >= kFirstUnstroked)
        return;
    const TDashPattern* pattern = penStyle == 1 ? nullptr : LineTypeDash(penStyle, canvas.Pen.Width);
    if (!pattern) {
        draw();
        return;
    }
    canvas.BeginPath();
    draw();
    canvas.EndPath();
    canvas.FlattenPath();
    TPath path;
    path.LoadFromCanvas(canvas);
    path.DrawPattern(canvas, canvas.Pen.Color, canvas.Pen.Width, *pattern, true);
}

// The figures of one arc, the canvas and the arc in pixels at hand.
class TArcPainter {
public:
    TArcPainter(TCanvas& canvas, const CDataEnko& rec, bool fill)
        : c_(canvas), r_(rec), fill_(fill), px_(ArcPx(rec, rec.Radius))
    {
    }

    void Draw()
    {
        if (r_.ArcKind == kWhole)
            DrawWhole();
        else if (r_.Flatness != 1)
            DrawElliptical();
        else
            DrawCircular();
    }

private:
    void DrawWhole()
    {
        const TPxEllipse& e = px_.E;
        if (r_.TiltAngle == 0 && !fill_) {
            DrawOutline(c_, r_.Head.PenStyle, [&] { c_.Ellipse(px_.P1.X, px_.P1.Y, px_.P2.X, px_.P2.Y); });
        } else if (fill_) {
            c_.BeginPath();
            ArcBezierCCW(c_, e, 0, kTwoPi);
            c_.EndPath();
            c_.FillPath();
        } else {
            DrawOutline(c_, r_.Head.PenStyle, [&] { ArcBezierCCW(c_, e, 0, kTwoPi); });
        }
    }

    void DrawElliptical()
    {
        const TPxEllipse& e = px_.E;
        const double ts = e.Rho + r_.TiltAngle + r_.StartAngle;
        const double te = ts + r_.ArcAngle;
        if (!fill_) {
            DrawOutline(c_, r_.Head.PenStyle, [&] { ArcBezierCCW(c_, e, ts, te); });
            return;
        }
        if (r_.ArcKind == kArcOnly) {
            ArcBezierCCW(c_, e, ts, te);
            return;
        }
        c_.Pen.Style = psClear; // fills have no outline
        if (r_.ArcKind == kSegment) {
            if (r_.ArcAngle < kPi)
                FillEllipseSegment(c_, e, ts, te);
        } else if (IsRing(r_.ArcKind)) {
            FillEllipticRing(ts, te);
        } else {
            // Under π a sector, from π on a chord segment, whether chord or pie.
            c_.BeginPath();
            ArcBezierCCW(c_, e, ts, te);
            if (r_.ArcAngle < kPi)
                c_.LineTo(e.C.X, e.C.Y);
            c_.CloseFigure();
            c_.EndPath();
            c_.StrokeAndFillPath();
        }
    }

    void FillEllipticRing(double ts, double te)
    {
        const TPxEllipse& outer = px_.E;
        TPxEllipse inner = ArcPx(r_, r_.Radius2).E;
        if (r_.ArcKind == kEvenRing)
            inner.Ry = outer.Ry + (outer.Rx - inner.Rx);
        c_.BeginPath();
        ArcBezierCCW(c_, outer, ts, te);
        const TPoint back = EllipsePointPx(inner, te);
        c_.LineTo(back.X, back.Y);
        ArcBezierCW(c_, inner, ts, te);
        c_.EndPath();
        c_.StrokeAndFillPath();
    }

    void DrawCircular()
    {
        const double as = r_.StartAngle + r_.TiltAngle;
        const double ae = r_.StartAngle + r_.ArcAngle + r_.TiltAngle;
        const TPoint q1 = ArcPointPx(r_.CX, r_.CY, r_.Radius, as);
        const TPoint q2 = ArcPointPx(r_.CX, r_.CY, r_.Radius, ae);
        const TPoint p1 = px_.P1, p2 = px_.P2;
        if (q1 == q2) {
            if (IsRing(r_.ArcKind))
                FillFullRing();
            return;
        }
        c_.SetArcDirection(r_.ArcAngle < 0 ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE);
        switch (r_.ArcKind) {
        case kArc:
            DrawOutline(c_, r_.Head.PenStyle, [&] { c_.Arc(p1.X, p1.Y, p2.X, p2.Y, q1.X, q1.Y, q2.X, q2.Y); });
            break;
        case kChord:
            c_.Chord(p1.X, p1.Y, p2.X, p2.Y, q1.X, q1.Y, q2.X, q2.Y);
            break;
        case kPie:
            c_.Pie(p1.X, p1.Y, p2.X, p2.Y, q1.X, q1.Y, q2.X, q2.Y);
            break;
        case kSegment:
            if (std::fabs(r_.ArcAngle) < kPi)
                FillArcSegment(c_, p1, p2, q1, q2, as, ae);
            break;
        case kRing:
        case kEvenRing:
            FillCircularRing(q1, q2, as, ae);
            break;
        case kArcOnly:
            c_.Arc(p1.X, p1.Y, p2.X, p2.Y, q1.X, q1.Y, q2.X, q2.Y);
            break;
        default:
            break;
        }
    }

    // Both circles in one path: the alternate fill leaves the hole.
    void FillFullRing()
    {
        const TArcPx inner = ArcPx(r_, r_.Radius2);
        c_.BeginPath();
        c_.Ellipse(px_.P1.X, px_.P1.Y, px_.P2.X, px_.P2.Y);
        c_.Ellipse(inner.P1.X, inner.P1.Y, inner.P2.X, inner.P2.Y);
        c_.EndPath();
        c_.FillPath();
    }

    void FillCircularRing(TPoint q1, TPoint q2, double as, double ae)
    {
        const TPoint p1 = px_.P1, p2 = px_.P2;
        const TArcPx inner = ArcPx(r_, r_.Radius2);
        const TPoint r1 = ArcPointPx(r_.CX, r_.CY, r_.Radius2, as);
        const TPoint r2 = ArcPointPx(r_.CX, r_.CY, r_.Radius2, ae);
        c_.BeginPath();
        c_.MoveTo(q1.X, q1.Y);
        c_.ArcTo(p1.X, p1.Y, p2.X, p2.Y, q1.X, q1.Y, q2.X, q2.Y);
        c_.LineTo(r2.X, r2.Y);
        c_.SetArcDirection(AD_CLOCKWISE);
        c_.ArcTo(inner.P1.X, inner.P1.Y, inner.P2.X, inner.P2.Y, r2.X, r2.Y, r1.X, r1.Y);
        c_.EndPath();
        c_.StrokeAndFillPath();
    }

    TCanvas& c_;
    const CDataEnko& r_;
    bool fill_;
    TArcPx px_;
};

TPoint RoundedPx(double x, double y)
{
    return {RoundHalfAway(x), RoundHalfAway(y)};
}

// The crossing of the lines a1 a2 and b1 b2, rounded; none for parallel lines.
std::optional<TPoint> Apex(TPoint a1, TPoint a2, TPoint b1, TPoint b2)
{
    double x = 0, y = 0;
    if (LineCross(x, y, a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y) == 0)
        return std::nullopt;
    return RoundedPx(x, y);
}

TPoint Ray(TPoint from, double dir, double length)
{
    return RoundedPx(from.X + std::cos(dir) * length, from.Y + std::sin(dir) * length);
}

bool IsFiniteSolid(const CDataSolid& s)
{
    for (double v : {s.X1, s.Y1, s.X2, s.Y2, s.X3, s.Y3, s.X4, s.Y4})
        if (!std::isfinite(v))
            return false;
    return true;
}

void DrawQuadrilateral(TCanvas& canvas, const CDataSolid& s)
{
    const double xs[] = {s.X1, s.X2, s.X3, s.X4};
    const double ys[] = {s.Y1, s.Y2, s.Y3, s.Y4};
    const double pen = PenReach(s.Head); // the outline reaches past the corners
    if (!IsFiniteSolid(s)
        || !BoxInDrawnArea(*std::min_element(xs, xs + 4) - pen, *std::min_element(ys, ys + 4) - pen,
                           *std::max_element(xs, xs + 4) + pen, *std::max_element(ys, ys + 4) + pen))
        return;
    TPoint corners[4];
    for (int i = 0; i < 4; ++i) {
        TDPoint p;
        SetDPoint(p, xs[i], ys[i]);
        corners[i] = PaperToPx(p);
    }
    canvas.Polygon(corners, 4);
}

} // namespace

void DrawEnko(TCanvas& Canvas, const CDataEnko& Rec, bool Fill)
{
    if (!IsLayerShown(Rec.Head) || !IsFiniteArc(Rec))
        return;
    const CDataEnko arc = NormalArc(Rec);
    if (!ArcInDrawnArea(arc))
        return;
    SetEntityPen(Canvas, arc.Head);
    if (BaseShow == 1)
        Canvas.Pen.Color = static_cast<TColor>(GrayColor);
    Canvas.Brush.Style = Fill ? bsSolid : bsClear;
    TArcPainter(Canvas, arc, Fill).Draw();
}

void DrawSolid(TCanvas& Canvas, const CDataSolid& Rec)
{
    Canvas.Pen.Color = Rec.Color;
    SetEntityPen(Canvas, Rec.Head);
    if (!IsLayerShown(Rec.Head))
        return;
    Canvas.Brush = TBrush{Canvas.Pen.Color, bsSolid};
    if (BaseShow == 1) {
        Canvas.Pen.Color = static_cast<TColor>(GrayColor);
        Canvas.Brush.Color = static_cast<TColor>(GrayColor);
    }
    if (Rec.Head.PenStyle < kFirstCircleSolid)
        DrawQuadrilateral(Canvas, Rec);
    else if (const auto arc = CircleSolidArc(Rec))
        DrawEnko(Canvas, *arc, true);
}

TPoint ArcPointPx(double CX, double CY, double R, double T)
{
    TDPoint p;
    SetDPoint(p, std::cos(T) * R + CX, std::sin(T) * R + CY);
    return PaperToPx(p);
}

void ArcBoundsPx(const CDataEnko& Rec, TPoint& P1, TPoint& P2, double R)
{
    double a = R, b = R * Rec.Flatness;
    if (Rec.TiltAngle < 0)
        std::swap(a, b);
    P1 = PaperToPx({Rec.CX - a, Rec.CY - b});
    P2 = PaperToPx({Rec.CX + a, Rec.CY + b});
}

void BezierArcPiece(TCanvas& Canvas, int Index, const TPxEllipse& E, double T0, double T1)
{
    const TArcBezier piece = ArcBezierPoints(E, T0, T1);
    if (Index == 0)
        Canvas.MoveTo(piece.P[0].X, piece.P[0].Y);
    Canvas.PolyBezierTo(&piece.P[1], 3);
}

void ArcBezierCCW(TCanvas& Canvas, const TPxEllipse& E, double TStart, double TEnd)
{
    int index = 0;
    for (const TArcPieceRange& r : ArcPiecesCCW(TStart, TEnd))
        BezierArcPiece(Canvas, index++, E, r.T0, r.T1);
}

void ArcBezierCW(TCanvas& Canvas, const TPxEllipse& E, double TStart, double TEnd)
{
    // Every piece continues the figure: none moves first.
    for (const TArcPieceRange& r : ArcPiecesCW(TStart, TEnd))
        BezierArcPiece(Canvas, 1, E, r.T0, r.T1);
}

void FillArcSegment(TCanvas& Canvas, TPoint P1, TPoint P2, TPoint Q1, TPoint Q2, double AStart,
                    double AEnd)
{
    // Pixel Y grows downward: the tangent direction's sine is subtracted.
    const TPoint s = RoundedPx(std::cos(AStart + kPi / 2) * kArcTangentLength + Q1.X,
                               Q1.Y - std::sin(AStart + kPi / 2) * kArcTangentLength);
    const TPoint e = RoundedPx(std::cos(AEnd + kPi / 2) * kArcTangentLength + Q2.X,
                               Q2.Y - std::sin(AEnd + kPi / 2) * kArcTangentLength);
    const auto apex = Apex(Q1, s, Q2, e);
    if (!apex)
        return;
    Canvas.BeginPath();
    Canvas.MoveTo(apex->X, apex->Y);
    Canvas.ArcTo(P1.X, P1.Y, P2.X, P2.Y, Q1.X, Q1.Y, Q2.X, Q2.Y);
    Canvas.LineTo(apex->X, apex->Y);
    Canvas.EndPath();
    Canvas.FillPath();
}

void FillEllipseSegment(TCanvas& Canvas, const TPxEllipse& E, double TStart, double TEnd)
{
    const std::vector<TArcPieceRange> ranges = ArcPiecesCCW(TStart, TEnd);
    if (ranges.empty())
        return;
    std::vector<TPoint> curve;
    double startDir = 0, endDir = 0;
    for (const TArcPieceRange& r : ranges) {
        const TArcBezier piece = ArcBezierPoints(E, r.T0, r.T1);
        if (curve.empty()) {
            curve.push_back(piece.P[0]);
            startDir = piece.StartDir();
        }
        curve.insert(curve.end(), piece.P.begin() + 1, piece.P.end());
        endDir = piece.EndDir();
    }
    const TPoint first = curve.front(), last = curve.back();
    const auto apex = Apex(first, Ray(first, startDir, kEllipseTangentLength), last,
                           Ray(last, endDir, kEllipseTangentLength));
    if (!apex)
        return;
    const TPoint corners[] = {*apex, first, last};
    // Only what can reach the surface: the whole of a huge segment would take rows by the billion.
    const TRegion triangle = CreatePolygonRgn(corners, 3, WINDING, Canvas.RegionBox());
    Canvas.BeginPath();
    Canvas.PolyBezier(curve.data(), static_cast<int>(curve.size()));
    Canvas.EndPath();
    const TRegion arc = Canvas.PathToRegion();
    Canvas.AbortPath();
    TRegion segment = CreateRectRgn(0, 0, 10, 10);
    if (CombineRgn(segment, triangle, arc, RGN_DIFF) != RGN_ERROR)
        Canvas.PaintRgn(segment);
}
