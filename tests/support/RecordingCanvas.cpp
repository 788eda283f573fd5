/*
 * A TCanvas that logs each call it overrides, then forwards the call to TCanvas. TCanvas draws
 * through an image device onto the object's own QImage. Log takes the pen, brush and font as they
 * are before the forwarded call runs. Some overrides add extra fields through the returned
 * reference: Text, Value or Clip. Named and Drawing filter the log in call order, and Pixel reads
 * the image that the forwarded calls painted.
 */
#include "tests/support/RecordingCanvas.h"

#include "platform/canvas/CanvasDevice.h"
#include "platform/canvas/QtCanvas.h"

#include <algorithm>
#include <memory>

namespace testsupport {

namespace {

QImage FilledImage(int width, int height, TColor fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The TColor is split into its red, green and blue channels for QColor.
    image.fill(QColor(GetRValue(fill), GetGValue(fill), GetBValue(fill)));
    return image;
}

// Rectangle-like calls are logged as their two corners, and arc-like calls as the two corners
// followed by the two radial points.
std::vector<TPoint> Corners(int x1, int y1, int x2, int y2)
{
    return {{x1, y1}, {x2, y2}};
}

std::vector<TPoint> Radial(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
}

bool IsStateCall(const std::string& name)
{
    // These calls change position, alignment, direction, path or clip without painting, and
    // Drawing leaves them out. StrokePath, FillPath and PaintRgn are not listed, so they count as
    // drawing.
    static const char* const kState[] = {
        "MoveTo", "SetTextAlign", "SetArcDirection", "BeginPath", "EndPath", "AbortPath",
        "CloseFigure", "FlattenPath", "GetPath", "PathToRegion", "SelectClipRgn"};
    return std::find(std::begin(kState), std::end(kState), name) != std::end(kState);
}

} // namespace

std::ostream& operator<<(std::ostream& os, const TCanvasCall& call)
{
    os << call.Name << '(';
    for (size_t i = 0; i < call.Points.size(); ++i)
        os << (i ? " " : "") << call.Points[i].X << ',' << call.Points[i].Y;
    // The pen colour prints in hex, and std::dec then restores decimal for the width. The xor and
    // geometric flags appear only when set.
    return os << ") pen " << std::hex << call.Pen.Color << std::dec << " w" << call.Pen.Width
              << (call.Pen.Mode == pmXor ? " xor" : "") << (call.Pen.Geometric ? " geometric" : "");
}

// TRecordedImage is listed as a base before TCanvas, so Image is fully built before TCanvas
// receives a device that draws into it.
RecordingCanvas::RecordingCanvas(int width, int height, TColor fill)
    : TRecordedImage{FilledImage(width, height, fill)},
      TCanvas(platform::CreateImageDevice(Image))
{
}

std::vector<TCanvasCall> RecordingCanvas::Named(const std::string& name) const
{
    std::vector<TCanvasCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [&](const TCanvasCall& c) { return c.Name == name; });
    return out;
}

std::vector<TCanvasCall> RecordingCanvas::Drawing() const
{
    std::vector<TCanvasCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [](const TCanvasCall& c) { return !IsStateCall(c.Name); });
    return out;
}

TColor RecordingCanvas::Pixel(int x, int y) const
{
    // The alpha of the ARGB pixel is dropped, and red, green and blue are repacked into a TColor.
    const QRgb p = Image.pixel(x, y);
    return RGB(static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)),
               static_cast<uint8_t>(qBlue(p)));
}

TCanvasCall& RecordingCanvas::Log(const std::string& name, std::vector<TPoint> points)
{
    // The returned reference lets callers fill Value, Text or Clip. It stays valid only until the
    // next Log, because push_back may reallocate.
    calls_.push_back({name, std::move(points), {}, 0, std::nullopt, Pen, Brush, Font});
    return calls_.back();
}

void RecordingCanvas::MoveTo(int x, int y)
{
    Log("MoveTo", {{x, y}});
    TCanvas::MoveTo(x, y);
}

void RecordingCanvas::LineTo(int x, int y)
{
    // PenPos is read before TCanvas::LineTo moves the pen, so the entry holds both the start and
    // the end of the line.
    Log("LineTo", {PenPos(), {x, y}});
    TCanvas::LineTo(x, y);
}

void RecordingCanvas::Polyline(const TPoint* points, int count)
{
    // The count points starting at points are copied into the entry.
    Log("Polyline", {points, points + count});
    TCanvas::Polyline(points, count);
}

void RecordingCanvas::Polygon(const TPoint* points, int count)
{
    Log("Polygon", {points, points + count});
    TCanvas::Polygon(points, count);
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Log("Rectangle", Corners(x1, y1, x2, y2));
    TCanvas::Rectangle(x1, y1, x2, y2);
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Log("Ellipse", Corners(x1, y1, x2, y2));
    TCanvas::Ellipse(x1, y1, x2, y2);
}

void RecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Log("Arc", Radial(x1, y1, x2, y2, x3, y3, x4, y4));
    TCanvas::Arc(x1, y1, x2, y2, x3, y3, x4, y4);
}

void RecordingCanvas::ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Log("ArcTo", Radial(x1, y1, x2, y2, x3, y3, x4, y4));
    TCanvas::ArcTo(x1, y1, x2, y2, x3, y3, x4, y4);
}

void RecordingCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Log("Chord", Radial(x1, y1, x2, y2, x3, y3, x4, y4));
    TCanvas::Chord(x1, y1, x2, y2, x3, y3, x4, y4);
}

void RecordingCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Log("Pie", Radial(x1, y1, x2, y2, x3, y3, x4, y4));
    TCanvas::Pie(x1, y1, x2, y2, x3, y3, x4, y4);
}

void RecordingCanvas::PolyBezier(const TPoint* points, int count)
{
    Log("PolyBezier", {points, points + count});
    TCanvas::PolyBezier(points, count);
}

void RecordingCanvas::PolyBezierTo(const TPoint* points, int count)
{
    Log("PolyBezierTo", {points, points + count});
    TCanvas::PolyBezierTo(points, count);
}

unsigned RecordingCanvas::SetTextAlign(unsigned flags)
{
    Log("SetTextAlign").Value = flags;
    return TCanvas::SetTextAlign(flags);
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text)
{
    Log("TextOut", {{x, y}}).Text = text;
    TCanvas::TextOut(x, y, text);
}

TArcDirection RecordingCanvas::SetArcDirection(TArcDirection dir)
{
    Log("SetArcDirection").Value = dir;
    return TCanvas::SetArcDirection(dir);
}

void RecordingCanvas::BeginPath()
{
    Log("BeginPath");
    TCanvas::BeginPath();
}

void RecordingCanvas::EndPath()
{
    Log("EndPath");
    TCanvas::EndPath();
}

void RecordingCanvas::AbortPath()
{
    Log("AbortPath");
    TCanvas::AbortPath();
}

void RecordingCanvas::CloseFigure()
{
    Log("CloseFigure");
    TCanvas::CloseFigure();
}

void RecordingCanvas::FlattenPath()
{
    Log("FlattenPath");
    TCanvas::FlattenPath();
}

int RecordingCanvas::GetPath(TPoint* points, unsigned char* types, int count)
{
    // Only the requested count is logged, not the points returned.
    Log("GetPath").Value = static_cast<unsigned>(count);
    return TCanvas::GetPath(points, types, count);
}

void RecordingCanvas::StrokePath()
{
    Log("StrokePath");
    TCanvas::StrokePath();
}

void RecordingCanvas::FillPath()
{
    Log("FillPath");
    TCanvas::FillPath();
}

void RecordingCanvas::StrokeAndFillPath()
{
    Log("StrokeAndFillPath");
    TCanvas::StrokeAndFillPath();
}

TRegion RecordingCanvas::PathToRegion()
{
    Log("PathToRegion");
    return TCanvas::PathToRegion();
}

void RecordingCanvas::SelectClipRgn(const TRegion* region)
{
    TCanvasCall& call = Log("SelectClipRgn");
    // With a null region, Clip stays none, which marks the clip as removed.
    if (region)
        call.Clip = region->BoundingBox();
    TCanvas::SelectClipRgn(region);
}

void RecordingCanvas::PaintRgn(const TRegion& region)
{
    const TRect box = region.BoundingBox();
    // Only the region's bounding box is logged, as two corners.
    Log("PaintRgn", Corners(box.Left, box.Top, box.Right, box.Bottom));
    TCanvas::PaintRgn(region);
}

void RecordingCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    // Bitmaps and metafiles are logged only by the position they are drawn at.
    Log("DrawBitmap", {{x, y}});
    TCanvas::Draw(x, y, bitmap);
}

void RecordingCanvas::Draw(int x, int y, const TMetafile& metafile)
{
    Log("DrawMetafile", {{x, y}});
    TCanvas::Draw(x, y, metafile);
}

void RecordingCanvas::StretchDraw(const TRect& rect, const TMetafile& metafile)
{
    Log("StretchDraw", Corners(rect.Left, rect.Top, rect.Right, rect.Bottom));
    TCanvas::StretchDraw(rect, metafile);
}

} // namespace testsupport
