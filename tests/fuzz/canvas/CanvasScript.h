#pragma once
// The canvas harness's input: a surface and how it maps, then canvas commands, each
// an op byte and its operands. A coordinate takes one byte near the surface, three
// for 16 bits or five for any int, so that the fuzzer reaches huge figures as easily
// as small ones. Bytes that run out read as zeros.
#include "platform/canvas/Canvas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz::canvas {

// The bitmap, Qt's painter alone, Qt's painter mapping the canvas's coordinates, and a
// metafile recording them, played back on the bitmap after every command.
enum class Surface : uint8_t { Bitmap, Painter, MappedPainter, Metafile, Count };

// The widest and tallest surface a script asks for.
constexpr int kMaxSide = 640;

// How the mapped painter maps the canvas's coordinates: scaled, turned about the
// origin, then shifted; a metafile is played back scaled (by StretchDraw) and shifted,
// never turned.
struct SurfaceMap {
    int ScaleX = 32, ScaleY = 32; // in 32nds, 1 to 256
    int Turn = 0;                 // in 256ths of a turn
    TPoint Shift;
    bool Scales() const { return ScaleX != 32 || ScaleY != 32; }
};

enum class Op : uint8_t { ClipRect, ClipRects, ClipPolygon, ClipEllipse, ClipNone, Pen, Brush, Figure, Path, Font,
                          Align, ArcDirection, Image, Picture, Count };

// What a Figure op draws, or adds to a path within a Path op.
enum class Figure : uint8_t { MoveTo, LineTo, Line, Polyline, Polygon, Rectangle, Ellipse, Arc, ArcTo, Chord, Pie,
                              PolyBezier, PolyBezierTo, Region, Close, Text, Count };

// What a Path op does with its path: draws it, makes it a region that becomes the clip
// or is painted, or drops it.
enum class PathEnd : uint8_t { Stroke, Fill, StrokeAndFill, Clip, Paint, Abort, Count };

// One figure and its operands.
struct FigureCommand {
    FigureCommand() = default;
    FigureCommand(Figure kind, std::vector<TPoint> points, std::string text = {})
        : Kind(kind), Points(std::move(points)), Text(std::move(text))
    {
    }
    Figure Kind = Figure::Line;
    std::vector<TPoint> Points;
    std::string Text; // CP932, for Figure::Text
};

struct PathCommand {
    std::vector<FigureCommand> Figures;
    PathEnd End = PathEnd::Stroke;
    bool Flatten = false; // FlattenPath before the end
    bool Capture = false; // GetPath before the end
};

// A bitmap drawn with Draw, or a metafile drawn with Draw or StretchDraw, made for the
// command: a rectangle outlined in one colour and filled with another, across which
// the metafile adds an ellipse and a line.
struct PictureCommand {
    int Width = 1, Height = 1; // 1 to 64
    TColor Outline = clBlack, Fill = clWhite;
    int PenWidth = 1; // the metafile's, 0 to 15
    bool Stretch = false;
    TRect Place; // Draw's top left corner, or StretchDraw's rectangle
};

// Writes scripts, for the seeds.
class ScriptWriter {
public:
    ScriptWriter(Surface surface, int width, int height, const SurfaceMap& map = {});

    ScriptWriter& ClipRect(TRect r);
    // The rectangles' regions combined in turn into an empty one; RGN_OR by default.
    ScriptWriter& ClipRects(const std::vector<TRect>& rects, const std::vector<TRegionCombine>& modes = {});
    // Within the canvas's region box, or without one (CreatePolygonRgn's three arguments).
    ScriptWriter& ClipPolygon(const std::vector<TPoint>& points, TPolyFillMode mode, bool bounded = true);
    ScriptWriter& ClipEllipse(TRect box);
    ScriptWriter& ClipNone();
    ScriptWriter& Pen(const TPen& pen);
    ScriptWriter& Brush(const TBrush& brush);
    ScriptWriter& Draw(const FigureCommand& figure);
    ScriptWriter& Line(TPoint from, TPoint to) { return Draw({Figure::Line, {from, to}}); }
    ScriptWriter& Polyline(const std::vector<TPoint>& points) { return Draw({Figure::Polyline, points}); }
    ScriptWriter& Path(const PathCommand& path);
    ScriptWriter& Font(const TLogFont& font, TColor color);
    // A font of that height and escapement in the pen's colour, then the text.
    ScriptWriter& Text(TPoint at, int16_t height, int16_t escapement, const std::string& text);
    ScriptWriter& Align(unsigned flags);
    ScriptWriter& ArcDirection(TArcDirection dir);
    ScriptWriter& Image(const PictureCommand& picture);
    ScriptWriter& Picture(const PictureCommand& picture);

    const std::string& Bytes() const { return bytes_; }

private:
    void Byte(unsigned v) { bytes_ += static_cast<char>(v); }
    void Word(uint16_t v);
    void Colour(TColor c);
    void Coord(int32_t v);
    void Point(TPoint p);
    void Rect(TRect r);
    void Points(const std::vector<TPoint>& points, int least);
    void FigureBytes(const FigureCommand& figure);
    void Sizes(const PictureCommand& picture);

    std::string bytes_;
    TColor penColor_ = clBlack;
};

// What GetPath gave for a path a script captured.
struct CapturedPath {
    int Size = 0; // GetPath's answer to a count of 0
    int Copied = 0;
    std::vector<TPoint> Points;
    std::vector<unsigned char> Types;
    bool Flattened = false;
};

// Reads a script and plays its commands on a canvas, one at a time.
class ScriptReader {
public:
    explicit ScriptReader(std::string_view bytes);

    Surface SurfaceKind() const { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const SurfaceMap& Map() const { return map_; }

    // The next command's op; Op::Count once the bytes are used up.
    Op NextOp() const;
    // Whether the next command paints with the canvas's pen and brush alone (or with
    // pictures of its own), selecting no clip and drawing no text.
    bool NextPaintsPlainly(const TCanvas& c) const;
    // Plays the next command on c; false once the bytes are used up.
    bool PlayNext(TCanvas& c);
    // The clip that the commands played so far left selected; none: no clip.
    const std::optional<TRegion>& Clip() const { return clip_; }
    // How many times the commands played so far selected or removed a clip.
    unsigned Selections() const { return selections_; }
    // Whether the canvas answered every change of text alignment and arc direction with
    // the one the script set before, and reads back the one it sets.
    bool StateKept() const { return stateKept_; }
    // The path that the last command captured, if it captured one.
    const std::optional<CapturedPath>& Captured() const { return captured_; }

private:
    bool More() const { return at_ < bytes_.size(); }
    uint8_t Peek(size_t ahead) const;
    uint8_t Byte();
    uint16_t Word();
    uint32_t Long();
    TColor Colour();
    int32_t Coord();
    TPoint Point();
    TRect Rect();
    std::vector<TPoint> Points(int least, int most);
    FigureCommand ReadFigure();
    PictureCommand ReadPicture(bool metafile);

    void Select(TCanvas& c, std::optional<TRegion> clip);
    void PlayClipRects(TCanvas& c);
    void PlayClipPolygon(TCanvas& c);
    void PlayPen(TCanvas& c);
    void PlayPath(TCanvas& c);
    void PlayFont(TCanvas& c);
    void PlayAlign(TCanvas& c);
    void PlayArcDirection(TCanvas& c);
    void Capture(TCanvas& c, bool flattened);

    std::string_view bytes_;
    size_t at_ = 0;
    Surface surface_ = Surface::Bitmap;
    int width_ = 1, height_ = 1;
    SurfaceMap map_;
    std::optional<TRegion> clip_;
    unsigned selections_ = 0;
    unsigned align_ = TA_LEFT | TA_TOP;
    TArcDirection direction_ = AD_COUNTERCLOCKWISE;
    bool stateKept_ = true;
    std::optional<CapturedPath> captured_;
};

// Plays figure on c: drawn, or added to the path c records.
void PlayFigure(TCanvas& c, const FigureCommand& figure);
// Draws picture on c: a bitmap, or a metafile when metafile is set.
void PlayPicture(TCanvas& c, const PictureCommand& picture, bool metafile);

} // namespace fuzz::canvas
