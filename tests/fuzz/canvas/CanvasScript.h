#pragma once
// The canvas harness's input: a surface, then canvas commands, each an op byte and
// its operands. A coordinate takes one byte near the surface, three for 16 bits or
// five for any int, so that the fuzzer reaches huge figures as easily as small ones.
// Bytes that run out read as zeros.
#include "platform/canvas/Canvas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz::canvas {

enum class Surface : uint8_t { Bitmap, Painter };

// The widest and tallest surface a script asks for.
constexpr int kMaxSide = 640;

enum class Op : uint8_t { ClipRect, ClipRects, ClipPolygon, ClipEllipse, ClipNone, Pen, Brush, Line, Polyline,
                          Path, Shape, Text, Count };

// What Path does with its figures, and the figures Shape draws.
enum class PathEnd : uint8_t { Stroke, Fill, StrokeAndFill, Count };
enum class ShapeKind : uint8_t { Rectangle, Ellipse, Polygon, Region, Pie, Count };

struct PathFigure {
    std::vector<TPoint> Points; // a move, then lines
    std::vector<TPoint> Bezier; // three points a piece, after the lines
    bool Close = false;
    PathEnd End = PathEnd::Stroke;
};

// Writes scripts, for the seeds.
class ScriptWriter {
public:
    ScriptWriter(Surface surface, int width, int height);

    ScriptWriter& ClipRect(TRect r);
    ScriptWriter& ClipRects(const std::vector<TRect>& rects);
    ScriptWriter& ClipPolygon(const std::vector<TPoint>& points, TPolyFillMode mode);
    ScriptWriter& ClipEllipse(TRect box);
    ScriptWriter& ClipNone();
    ScriptWriter& Pen(const TPen& pen);
    ScriptWriter& Brush(const TBrush& brush);
    ScriptWriter& Line(TPoint from, TPoint to);
    ScriptWriter& Polyline(const std::vector<TPoint>& points);
    ScriptWriter& Path(const PathFigure& figure);
    ScriptWriter& Shape(ShapeKind kind, const std::vector<TPoint>& points);
    ScriptWriter& Text(TPoint at, int16_t height, int16_t escapement, const std::string& text);

    const std::string& Bytes() const { return bytes_; }

private:
    void Byte(unsigned v) { bytes_ += static_cast<char>(v); }
    void Word(uint16_t v);
    void Colour(TColor c);
    void Coord(int32_t v);
    void Point(TPoint p);
    void Rect(TRect r);
    void Points(const std::vector<TPoint>& points, int least);

    std::string bytes_;
};

// Reads a script and plays its commands on a canvas, one at a time.
class ScriptReader {
public:
    explicit ScriptReader(std::string_view bytes);

    Surface SurfaceKind() const { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The next command's op; Op::Count once the bytes are used up.
    Op NextOp() const;
    // Plays the next command on c; false once the bytes are used up.
    bool PlayNext(TCanvas& c);
    // The clip that the commands played so far left selected; none: no clip.
    const std::optional<TRegion>& Clip() const { return clip_; }

private:
    bool More() const { return at_ < bytes_.size(); }
    uint8_t Byte();
    uint16_t Word();
    uint32_t Long();
    TColor Colour();
    int32_t Coord();
    TPoint Point();
    TRect Rect();
    std::vector<TPoint> Points(int least, int most);

    void Select(TCanvas& c, std::optional<TRegion> clip);
    void PlayPen(TCanvas& c);
    void PlayPath(TCanvas& c);
    void PlayShape(TCanvas& c);
    void PlayText(TCanvas& c);

    std::string_view bytes_;
    size_t at_ = 0;
    Surface surface_ = Surface::Bitmap;
    int width_ = 1, height_ = 1;
    std::optional<TRegion> clip_;
};

} // namespace fuzz::canvas
