#pragma once
// A canvas for tests that logs every drawing call with its points and the pen
// and brush at the call, and draws it all the same into an image of its own,
// whose pixels the test can read.
#include "platform/canvas/Canvas.h"

#include <QImage>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

struct TCanvasCall {
    std::string Name;           // the method's name: "LineTo", "Rectangle", "SelectClipRgn" ...
    std::vector<TPoint> Points; // the call's coordinates as points (corner pairs, radial points)
    std::string Text;           // TextOut's text
    unsigned Value = 0;         // SetTextAlign's flags, SetArcDirection's direction
    std::optional<TRect> Clip;  // SelectClipRgn: the region's bounding box; none removes the clip
    TPen Pen;
    TBrush Brush;
    TFont Font;
};

std::ostream& operator<<(std::ostream& os, const TCanvasCall& call);

// The image that a RecordingCanvas draws into; a base, so that it exists before the canvas.
struct TRecordedImage {
    QImage Image;
};

// The image starts filled with Fill (a colour the renders under test do not use).
class RecordingCanvas : private TRecordedImage, public TCanvas {
public:
    RecordingCanvas(int width, int height, TColor fill = RGB(1, 2, 3));

    const std::vector<TCanvasCall>& Calls() const { return calls_; }
    // The calls of one name, in order.
    std::vector<TCanvasCall> Named(const std::string& name) const;
    // The calls that put pixels on the canvas (no state, path or clip calls).
    std::vector<TCanvasCall> Drawing() const;
    void ClearCalls() { calls_.clear(); }

    // The colour of a pixel of the image.
    TColor Pixel(int x, int y) const;
    const QImage& Picture() const { return Image; }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const TPoint* points, int count) override;
    void Polygon(const TPoint* points, int count) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void PolyBezier(const TPoint* points, int count) override;
    void PolyBezierTo(const TPoint* points, int count) override;
    unsigned SetTextAlign(unsigned flags) override;
    void TextOut(int x, int y, const std::string& text) override;
    TArcDirection SetArcDirection(TArcDirection dir) override;
    void BeginPath() override;
    void EndPath() override;
    void AbortPath() override;
    void CloseFigure() override;
    void FlattenPath() override;
    int GetPath(TPoint* points, unsigned char* types, int count) override;
    void StrokePath() override;
    void FillPath() override;
    void StrokeAndFillPath() override;
    TRegion PathToRegion() override;
    void SelectClipRgn(const TRegion* region) override;
    void PaintRgn(const TRegion& region) override;
    void Draw(int x, int y, const TBitmap& bitmap) override;
    void Draw(int x, int y, const TMetafile& metafile) override;
    void StretchDraw(const TRect& rect, const TMetafile& metafile) override;

private:
    TCanvasCall& Log(const std::string& name, std::vector<TPoint> points = {});

    std::vector<TCanvasCall> calls_;
};

} // namespace testsupport
