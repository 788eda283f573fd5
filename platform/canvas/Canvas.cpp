/*
 * Implements TCanvas over a CanvasDevice. While a path is being recorded, each drawing call
 * appends figures to State's CanvasPath; otherwise it turns the call into a QPainterPath fill and
 * outline that it hands to device_->Shape. Pen and brush reach the device lazily through SyncPen
 * and SyncBrush, which compare against the last values sent, kept in State. ReplaceDevice and
 * metafile replay clear that cache so the next drawing call resends them. The clip is kept in
 * State so it can be applied again after a replay.
 */
#include "platform/canvas/Canvas.h"

#include "platform/canvas/ArcGeometry.h"
#include "platform/canvas/CanvasDevice.h"
#include "platform/canvas/CanvasPath.h"
#include "platform/Cp932.h"
#include "platform/canvas/Flatten.h"
#include "platform/canvas/Metafile.h"
#include "platform/canvas/PolygonRegion.h"
#include "platform/canvas/QtCanvas.h"
#include "platform/canvas/Region.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

using platform::ArcSpan;

// Pos is moved by MoveTo, LineTo, ArcTo and PolyBezierTo. The other figures leave it alone.
struct TCanvas::State {
    TPoint Pos;
    unsigned TextAlign = TA_LEFT | TA_TOP;
    TArcDirection ArcDir = AD_COUNTERCLOCKWISE;
    platform::CanvasPath Path;
    std::optional<QRegion> Clip;
    // What the device was last given; empty after a change of device.
    std::optional<TPen> DevicePen;
    std::optional<TBrush> DeviceBrush;
};

namespace {

struct Box {
    int L, T, R, B; // right and bottom outside
    // Normalised guarantees R >= L and B >= T, so equality is the only empty case.
    bool Empty() const { return R == L || B == T; }
    // In 64 bits: a box as wide as the pixel range overflows an int's difference.
    bool OnePixel() const { return int64_t(R) - L == 1 && int64_t(B) - T == 1; }
};

Box Normalised(int x1, int y1, int x2, int y2)
{
    // For example, (5, 8, 2, 3) becomes L 2, T 3, R 5, B 8.
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

QPointF F(TPoint p)
{
    return QPointF(p.X, p.Y);
}

QPainterPath ClosedPolygon(const TPoint* points, int count)
{
    // Requires count >= 1. The callers already ensure count >= 2.
    QPainterPath path(F(points[0]));
    path.setFillRule(Qt::OddEvenFill);
    for (int i = 1; i < count; ++i)
        path.lineTo(F(points[i]));
    path.closeSubpath();
    return path;
}

void AddFigure(platform::CanvasPath& path, const TPoint* points, int count, bool closed)
{
    path.StartFigure(points[0]);
    for (int i = 1; i < count; ++i)
        path.AddLine(points[i]);
    if (closed)
        path.CloseFigure();
    else
        path.EndFigure();
}

// The arc's pieces into the current figure, through whole pixels as path points are.
void AddArc(platform::CanvasPath& path, const ArcSpan& arc)
{
    for (const auto& p : platform::ArcPieces(arc))
        path.AddBezier(platform::RoundPoint(p[0]), platform::RoundPoint(p[1]), platform::RoundPoint(p[2]));
}

// A rectangle or ellipse of one pixel is that pixel, in the pen or else the brush.
void DrawOnePixel(platform::CanvasDevice& device, const Box& b)
{
    // For the box (3,4)-(4,5), the fill is the unit square at (3,4) and the outline runs from
    // (3,4) to (4,4).
    QPainterPath fill, outline(QPointF(b.L, b.T));
    fill.addRect(QRectF(b.L, b.T, 1, 1));
    outline.lineTo(b.L + 1, b.T); // a one-pixel segment leaves out its end
    device.Shape(fill, outline);
}

// How an arc's figure ends: open, closed by its chord, or by both radii.
enum class Closing { Open, Chord, Pie };

// A figure of its own: recorded into a recording path, else drawn (open arcs by the
// pen only, closed ones filled and outlined).
void ArcFigure(platform::CanvasPath& path, platform::CanvasDevice& device, const ArcSpan& arc, Closing closing)
{
    if (path.Recording()) {
        path.StartFigure(platform::RoundPoint(arc.StartPoint()));
        AddArc(path, arc);
        if (closing == Closing::Pie)
            path.AddLine(platform::RoundPoint(arc.Ellipse.Centre()));
        if (closing == Closing::Open)
            path.EndFigure();
        else
            path.CloseFigure();
        return;
    }
    QPainterPath shape = platform::ArcPath(arc);
    if (closing == Closing::Pie)
        shape.lineTo(arc.Ellipse.Centre());
    if (closing == Closing::Open) {
        // The fill is empty, so an open arc is drawn only by the pen.
        device.Shape(QPainterPath(), shape);
        return;
    }
    shape.closeSubpath();
    device.Shape(shape, shape);
}

ArcSpan WholeEllipse(const Box& b)
{
    // Starts at parameter 0, the rightmost point, and makes a full counter-clockwise turn.
    return {platform::EllipseOfBox(b.L, b.T, b.R, b.B), 0, -2 * std::numbers::pi};
}

} // namespace

TPen ExtCreatePen(unsigned style, int width, TColor color)
{
    TPen pen;
    pen.Color = color;
    pen.Width = width;
    pen.Geometric = (style & PS_GEOMETRIC) != 0;
    // Only the geometric and flat-cap bits are read. Style and Mode keep their defaults.
    pen.EndCap = (style & PS_ENDCAP_FLAT) ? pecFlat : pecRound;
    return pen;
}

TCanvas::TCanvas(std::unique_ptr<platform::CanvasDevice> device)
    : device_(std::move(device)), state_(std::make_unique<State>())
{
}

TCanvas::~TCanvas() = default;

void TCanvas::ReplaceDevice(std::unique_ptr<platform::CanvasDevice> device)
{
    // The path and clip belong to the old surface, so both go. The clip is not handed to the new
    // device. The pen and brush cache is cleared so the new device receives them on the next
    // drawing call.
    device_ = std::move(device);
    state_->Path.Clear();
    state_->Clip.reset();
    state_->DevicePen.reset();
    state_->DeviceBrush.reset();
}

void TCanvas::SyncPen()
{
    // Compares every field through TPen's defaulted ==, so any change causes a resend.
    if (!state_->DevicePen || !(*state_->DevicePen == Pen)) {
        device_->SetPen(Pen);
        state_->DevicePen = Pen;
    }
}

void TCanvas::SyncBrush()
{
    if (!state_->DeviceBrush || !(*state_->DeviceBrush == Brush)) {
        device_->SetBrush(Brush);
        state_->DeviceBrush = Brush;
    }
}

void TCanvas::ResyncDevice()
{
    state_->DevicePen.reset();
    state_->DeviceBrush.reset();
    // The clip is applied at once, while pen and brush wait for the next SyncPen or SyncBrush.
    device_->SetClip(state_->Clip ? &*state_->Clip : nullptr);
}

int TCanvas::Width() const
{
    return device_->Width();
}

int TCanvas::Height() const
{
    return device_->Height();
}

int TCanvas::DpiX() const
{
    return device_->DpiX();
}

int TCanvas::DpiY() const
{
    return device_->DpiY();
}

TRect TCanvas::RegionBox() const
{
    constexpr int rim = 2; // a metafile replayed larger rounds its rectangles' edges by a pixel
    return {-rim, -rim, Width() + rim, Height() + rim};
}

TPoint TCanvas::PenPos() const
{
    return state_->Pos;
}

void TCanvas::MoveTo(int x, int y)
{
    state_->Pos = {x, y};
    // While recording, ends the open figure, so a following line does not join the one before.
    if (state_->Path.Recording())
        state_->Path.EndFigure();
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint to{x, y};
    if (state_->Path.Recording()) {
        state_->Path.ContinueFrom(state_->Pos);
        state_->Path.AddLine(to);
    } else {
        SyncPen();
        device_->Line(state_->Pos, to);
    }
    // Updated whether the line was recorded or drawn.
    state_->Pos = to;
}

void TCanvas::Polyline(const TPoint* points, int count)
{
    // Fewer than two points draws nothing. Polyline never moves Pos.
    if (count < 2)
        return;
    if (state_->Path.Recording()) {
        AddFigure(state_->Path, points, count, false);
        return;
    }
    SyncPen();
    device_->Polyline(points, count);
}

void TCanvas::Polygon(const TPoint* points, int count)
{
    if (count < 2)
        return;
    if (state_->Path.Recording()) {
        AddFigure(state_->Path, points, count, true);
        return;
    }
    SyncPen();
    SyncBrush();
    const QPainterPath shape = ClosedPolygon(points, count);
    device_->Shape(shape, shape);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const Box b = Normalised(x1, y1, x2, y2);
    if (b.Empty())
        return;
    // The pen runs on the outermost pixels inside the box.
    const TPoint corners[4] = {{b.L, b.T}, {b.R - 1, b.T}, {b.R - 1, b.B - 1}, {b.L, b.B - 1}};
    if (state_->Path.Recording()) {
        AddFigure(state_->Path, corners, 4, true);
        return;
    }
    SyncPen();
    SyncBrush();
    if (b.OnePixel()) {
        DrawOnePixel(*device_, b);
        return;
    }
    QPainterPath fill;
    fill.addRect(QRectF(QPointF(b.L, b.T), QPointF(b.R, b.B)));
    device_->Shape(fill, ClosedPolygon(corners, 4));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const Box b = Normalised(x1, y1, x2, y2);
    if (b.Empty())
        return;
    SyncPen();
    SyncBrush();
    // The one-pixel shortcut is used only when drawing. A recording path gets the whole ellipse as
    // a figure.
    if (b.OnePixel() && !state_->Path.Recording())
        DrawOnePixel(*device_, b);
    else
        ArcFigure(state_->Path, *device_, WholeEllipse(b), Closing::Chord);
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    SyncPen();
    const ArcSpan arc = platform::MakeArc(x1, y1, x2, y2, x3, y3, x4, y4, state_->ArcDir);
    ArcFigure(state_->Path, *device_, arc, Closing::Open);
}

void TCanvas::ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    // Unlike Arc, this joins the current figure: it adds a line from Pos to the arc's start, then
    // the arc itself.
    const ArcSpan arc = platform::MakeArc(x1, y1, x2, y2, x3, y3, x4, y4, state_->ArcDir);
    if (state_->Path.Recording()) {
        state_->Path.ContinueFrom(state_->Pos);
        state_->Path.AddLine(platform::RoundPoint(arc.StartPoint()));
        AddArc(state_->Path, arc);
    } else {
        SyncPen();
        QPainterPath outline(F(state_->Pos));
        outline.lineTo(arc.StartPoint());
        platform::AppendArc(outline, arc);
        device_->Shape(QPainterPath(), outline);
    }
    // The end point is rounded to whole pixels, as recorded points are.
    state_->Pos = platform::RoundPoint(arc.EndPoint());
}

void TCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    SyncPen();
    SyncBrush();
    const ArcSpan arc = platform::MakeArc(x1, y1, x2, y2, x3, y3, x4, y4, state_->ArcDir);
    ArcFigure(state_->Path, *device_, arc, Closing::Chord);
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    SyncPen();
    SyncBrush();
    const ArcSpan arc = platform::MakeArc(x1, y1, x2, y2, x3, y3, x4, y4, state_->ArcDir);
    ArcFigure(state_->Path, *device_, arc, Closing::Pie);
}

void TCanvas::PolyBezier(const TPoint* points, int count)
{
    // Accepts 4, 7, 10 and so on points. A count such as 5 draws and records nothing.
    if (count < 4 || (count - 1) % 3 != 0)
        return;
    if (state_->Path.Recording()) {
        state_->Path.StartFigure(points[0]);
        for (int i = 1; i + 2 < count; i += 3)
            state_->Path.AddBezier(points[i], points[i + 1], points[i + 2]);
        state_->Path.EndFigure();
        return;
    }
    SyncPen();
    QPainterPath outline(F(points[0]));
    for (int i = 1; i + 2 < count; i += 3)
        outline.cubicTo(F(points[i]), F(points[i + 1]), F(points[i + 2]));
    device_->Shape(QPainterPath(), outline);
}

void TCanvas::PolyBezierTo(const TPoint* points, int count)
{
    // Accepts 3, 6, 9 and so on points. Any other count leaves Pos unchanged.
    if (count < 3 || count % 3 != 0)
        return;
    if (state_->Path.Recording()) {
        state_->Path.ContinueFrom(state_->Pos);
        for (int i = 0; i + 2 < count; i += 3)
            state_->Path.AddBezier(points[i], points[i + 1], points[i + 2]);
    } else {
        SyncPen();
        QPainterPath outline(F(state_->Pos));
        for (int i = 0; i + 2 < count; i += 3)
            outline.cubicTo(F(points[i]), F(points[i + 1]), F(points[i + 2]));
        device_->Shape(QPainterPath(), outline);
    }
    state_->Pos = points[count - 1];
}

unsigned TCanvas::SetTextAlign(unsigned flags)
{
    const unsigned old = state_->TextAlign;
    state_->TextAlign = flags;
    return old;
}

unsigned TCanvas::TextAlign() const
{
    return state_->TextAlign;
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    // A path takes no glyph outlines here; text inside one is not drawn.
    if (state_->Path.Recording() || text.empty())
        return;
    platform::TextItem item;
    item.Font = Font.Handle;
    item.Color = Font.Color;
    item.Align = state_->TextAlign;
    item.At = QPointF(x, y);
    item.Text = QString::fromStdString(platform::Cp932ToUtf8(text));
    device_->Text(item);
}

TArcDirection TCanvas::SetArcDirection(TArcDirection dir)
{
    const TArcDirection old = state_->ArcDir;
    state_->ArcDir = dir;
    return old;
}

TArcDirection TCanvas::ArcDirection() const
{
    return state_->ArcDir;
}

void TCanvas::BeginPath()
{
    state_->Path.Begin();
}

void TCanvas::EndPath()
{
    state_->Path.End();
}

void TCanvas::AbortPath()
{
    state_->Path.Clear();
}

void TCanvas::CloseFigure()
{
    if (state_->Path.Recording())
        state_->Path.CloseFigure();
}

void TCanvas::FlattenPath()
{
    // What lies beyond the surface grown by the pen cannot show, stroked or dashed.
    const QRectF window = platform::ShownWindow(Width(), Height(), Pen.Width);
    if (state_->Path.Ready())
        state_->Path.Flatten(&window);
}

int TCanvas::GetPath(TPoint* points, unsigned char* types, int count)
{
    const auto& path = state_->Path;
    if (!path.Ready())
        return -1;
    const int size = int(path.Points().size());
    // A count of zero or less only asks for the size and copies nothing.
    if (count <= 0)
        return size;
    // For example, a buffer of 3 for a 10-point path receives the first 3 points and the call
    // returns 3, not 10.
    const int n = std::min(count, size);
    std::copy_n(path.Points().begin(), n, points);
    std::copy_n(path.Types().begin(), n, types);
    return n;
}

void TCanvas::StrokePath()
{
    if (!state_->Path.Ready())
        return;
    SyncPen();
    device_->StrokePath(state_->Path);
    state_->Path.Clear();
}

void TCanvas::FillPath()
{
    if (!state_->Path.Ready())
        return;
    SyncPen();
    SyncBrush();
    // Fill only: the outline is an empty path.
    device_->Shape(state_->Path.Area(), QPainterPath());
    state_->Path.Clear();
}

void TCanvas::StrokeAndFillPath()
{
    if (!state_->Path.Ready())
        return;
    SyncPen();
    SyncBrush();
    const QPainterPath area = state_->Path.Area();
    device_->Shape(area, area);
    state_->Path.Clear();
}

TRegion TCanvas::PathToRegion()
{
    if (!state_->Path.Ready())
        return TRegion();
    const TRect box = RegionBox();
    const QRect within(box.Left, box.Top, box.Width(), box.Height());
    // Steps of a curve beside the box add nothing to it; the margin covers their rounding.
    const QRectF window = QRectF(within).adjusted(-2, -2, 2, 2);
    QRegion region;
    // Each polygon's region is XORed in, so overlapping figures cancel. A square inside a larger
    // square leaves a hole.
    for (const QPolygon& p : state_->Path.Polygons(&window))
        region ^= platform::PolygonRegion(p, Qt::OddEvenFill, within);
    // Like the stroke and fill calls, this uses the path up.
    state_->Path.Clear();
    return platform::FromQRegion(region);
}

void TCanvas::SelectClipRgn(const TRegion* region)
{
    state_->Clip = region ? std::optional<QRegion>(platform::ToQRegion(*region)) : std::nullopt;
    // Points into State's copy, which lives until the next SelectClipRgn or a device change.
    device_->SetClip(region ? &*state_->Clip : nullptr);
}

void TCanvas::PaintRgn(const TRegion& region)
{
    SyncPen();
    SyncBrush();
    device_->FillRegion(platform::ToQRegion(region));
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    // A bitmap whose far edge passes an int's range lies beyond any surface.
    const auto beyond = [](int at, int size) { return int64_t(at) + size > std::numeric_limits<int32_t>::max(); };
    if (beyond(x, bitmap.Width()) || beyond(y, bitmap.Height()))
        return;
    device_->Image(QRect(x, y, bitmap.Width(), bitmap.Height()), platform::BitmapImage(bitmap));
}

void TCanvas::Draw(int x, int y, const TMetafile& metafile)
{
    // A replay can change the device's pen, brush and clip, so ResyncDevice must follow every
    // replay.
    platform::PlayMetafile(*metafile.Data().Record, *device_, QTransform::fromTranslate(x, y),
                           state_->Clip ? &*state_->Clip : nullptr);
    ResyncDevice();
}

void TCanvas::StretchDraw(const TRect& rect, const TMetafile& metafile)
{
    // Guards the divisions below against a zero-sized metafile.
    if (metafile.Width() <= 0 || metafile.Height() <= 0)
        return;
    // In doubles: a rectangle as wide as the int's range overflows an int's difference.
    const double width = double(rect.Right) - rect.Left, height = double(rect.Bottom) - rect.Top;
    // For example, a rect 200 wide for a metafile 100 wide scales x by 2, with the origin moved to
    // the rect's top left corner.
    const QTransform t(width / metafile.Width(), 0, 0, height / metafile.Height(), rect.Left, rect.Top);
    platform::PlayMetafile(*metafile.Data().Record, *device_, t, state_->Clip ? &*state_->Clip : nullptr);
    ResyncDevice();
}
