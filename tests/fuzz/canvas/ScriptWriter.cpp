/*
 * Encodes commands into the byte format that ScriptReader decodes, one method per op, and throws
 * std::invalid_argument when an argument falls outside the format's limits. A value the reader
 * reduces modulo a range is written as its offset from the least, so it reads back exactly. The
 * constructor writes the header, and each op method returns the writer so calls can chain. Text
 * writes a font command ahead of its figure and gives the font the last pen's colour.
 */
#include "tests/fuzz/canvas/CanvasScript.h"
#include "tests/fuzz/canvas/ScriptCoding.h"

#include <limits>
#include <stdexcept>

namespace fuzz::canvas {

using namespace coding;

ScriptWriter::ScriptWriter(Surface surface, int width, int height, const SurfaceMap& map)
{
    // Each side is written minus one, so kMaxSide still fits the reader's modulo.
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide)
        throw std::invalid_argument("a script's surface is 1 to 640 pixels a side");
    // The surface goes as its raw value; the reader picks it mod Surface::Count.
    Byte(unsigned(surface));
    Word(uint16_t(width - 1));
    Word(uint16_t(height - 1));
    if (surface != Surface::MappedPainter && surface != Surface::Metafile)
        return;
    // Scales of 1 to 256 go as one byte each, minus one.
    if (map.ScaleX < 1 || map.ScaleX > 256 || map.ScaleY < 1 || map.ScaleY > 256 || map.Turn < 0 || map.Turn > 255)
        throw std::invalid_argument("a script's map scales by 1 to 256 32nds and turns by 0 to 255 256ths");
    Byte(unsigned(map.ScaleX - 1));
    Byte(unsigned(map.ScaleY - 1));
    // The turn is written only for the mapped painter; a metafile reads no turn and plays back
    // with 0, so any other turn is rejected.
    if (surface == Surface::MappedPainter)
        Byte(unsigned(map.Turn));
    else if (map.Turn != 0)
        throw std::invalid_argument("a metafile is played back unturned");
    Point(map.Shift);
}

void ScriptWriter::Word(uint16_t v)
{
    // Low byte first, as Word in the reader expects.
    Byte(v & 0xFF);
    Byte(v >> 8);
}

void ScriptWriter::Colour(TColor c)
{
    // Red, green, blue, the order in which the reader's Colour takes them.
    Byte(GetRValue(c));
    Byte(GetGValue(c));
    Byte(GetBValue(c));
}

void ScriptWriter::Coord(int32_t v)
{
    // The shortest form is chosen: 100 is small and goes as the single byte 132, 1000 takes kWide
    // and two bytes, and 100000 takes kLong and four.
    if (Small(v)) {
        Byte(unsigned(v - kSmallLow));
    } else if (v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max()) {
        Byte(kWide);
        Word(uint16_t(v));
    } else {
        Byte(kLong);
        // The low and high words of the two's-complement value, which the reader's Long joins
        // again.
        Word(uint16_t(uint32_t(v) & 0xFFFF));
        Word(uint16_t(uint32_t(v) >> 16));
    }
}

void ScriptWriter::Point(TPoint p)
{
    Coord(p.X);
    Coord(p.Y);
}

void ScriptWriter::Rect(TRect r)
{
    Point({r.Left, r.Top});
    Point({r.Right, r.Bottom});
}

void ScriptWriter::Points(const std::vector<TPoint>& points, int least)
{
    // The count byte is the size minus least; with least 3 and 8 points it writes 5, and the
    // reader gets 3 + 5 % 6 = 8.
    if (int(points.size()) < least || int(points.size()) > kMaxPoints)
        throw std::invalid_argument("too few or too many points for a script");
    Byte(unsigned(points.size()) - unsigned(least));
    for (const TPoint& p : points)
        Point(p);
}

ScriptWriter& ScriptWriter::ClipRect(TRect r)
{
    Byte(unsigned(Op::ClipRect));
    Rect(r);
    return *this;
}

ScriptWriter& ScriptWriter::ClipRects(const std::vector<TRect>& rects, const std::vector<TRegionCombine>& modes)
{
    if (rects.empty() || int(rects.size()) > kMaxRects || !(modes.empty() || modes.size() == rects.size()))
        throw std::invalid_argument("a script's clip has 1 to 4 rectangles, each with its mode or none");
    Byte(unsigned(Op::ClipRects));
    // The count goes minus one and each mode as its offset from RGN_AND; an empty modes list makes
    // every rectangle RGN_OR.
    Byte(unsigned(rects.size()) - 1);
    for (size_t i = 0; i < rects.size(); ++i) {
        Byte(unsigned(modes.empty() ? RGN_OR : modes[i]) - unsigned(RGN_AND));
        Rect(rects[i]);
    }
    return *this;
}

ScriptWriter& ScriptWriter::ClipPolygon(const std::vector<TPoint>& points, TPolyFillMode mode, bool bounded)
{
    Byte(unsigned(Op::ClipPolygon));
    // Leaving the polygon unbounded sets kUnbounded, but the reader still bounds a polygon whose
    // rows exceed kMaxUnboundedRows.
    Byte((mode == WINDING ? kWinding : 0) | (bounded ? 0 : kUnbounded));
    Points(points, 3);
    return *this;
}

ScriptWriter& ScriptWriter::ClipEllipse(TRect box)
{
    Byte(unsigned(Op::ClipEllipse));
    Rect(box);
    return *this;
}

ScriptWriter& ScriptWriter::ClipNone()
{
    Byte(unsigned(Op::ClipNone));
    return *this;
}

ScriptWriter& ScriptWriter::Pen(const TPen& pen)
{
    Byte(unsigned(Op::Pen));
    // One bit for each pen property, the same bits the reader's PlayPen tests.
    Byte((pen.Geometric ? kGeometric : 0) | (pen.EndCap == pecFlat ? kFlat : 0) | (pen.Mode == pmXor ? kXor : 0)
         | (pen.Style == psClear ? kClearPen : 0));
    // Only the low byte of the width is kept, so a width of 300 reads back as 44.
    Byte(unsigned(pen.Width) & 0xFF);
    Colour(pen.Color);
    // Kept so that Text can give its font the pen's colour.
    penColor_ = pen.Color;
    return *this;
}

ScriptWriter& ScriptWriter::Brush(const TBrush& brush)
{
    Byte(unsigned(Op::Brush));
    // The reader tests only the low bit.
    Byte(brush.Style == bsClear ? 1 : 0);
    Colour(brush.Color);
    return *this;
}

void ScriptWriter::FigureBytes(const FigureCommand& figure)
{
    Byte(unsigned(figure.Kind));
    const FigurePoints count = PointsOf(figure.Kind);
    const int n = int(figure.Points.size());
    // A Polyline of 5 points gives choice 3; a PolyBezier of 6 gives (6 - 4) / 3 = 0, and since 4
    // + 0 is not 6 it throws.
    const int choice = count.Step == 0 ? 0 : (n - count.Least) / count.Step;
    if (n < count.Least || choice >= count.Choices || count.Least + choice * count.Step != n)
        throw std::invalid_argument("a script's figure has the wrong number of points");
    // The count byte is written only when the kind has choices, which matches ReadFigure.
    if (count.Choices > 1)
        Byte(unsigned(choice));
    for (const TPoint& p : figure.Points)
        Point(p);
    if (figure.Kind != Figure::Text)
        return;
    if (int(figure.Text.size()) > kMaxText)
        throw std::invalid_argument("a script's text has at most 16 bytes");
    Byte(unsigned(figure.Text.size()));
    // The text's bytes follow its length unchanged.
    bytes_ += figure.Text;
}

ScriptWriter& ScriptWriter::Draw(const FigureCommand& figure)
{
    Byte(unsigned(Op::Figure));
    FigureBytes(figure);
    return *this;
}

ScriptWriter& ScriptWriter::Path(const PathCommand& path)
{
    if (path.Figures.empty() || int(path.Figures.size()) > kMaxFigures)
        throw std::invalid_argument("a script's path has 1 to 16 figures");
    Byte(unsigned(Op::Path));
    // The end goes in the low bits with the flatten and capture flags above them, as the reader
    // splits them.
    Byte(unsigned(path.End) | (path.Flatten ? kFlatten : 0) | (path.Capture ? kCapture : 0));
    // The figure count goes minus one.
    Byte(unsigned(path.Figures.size()) - 1);
    for (const FigureCommand& f : path.Figures)
        FigureBytes(f);
    return *this;
}

ScriptWriter& ScriptWriter::Font(const TLogFont& font, TColor color)
{
    // A weight that is not a multiple of kWeightUnit reads back rounded down, so 701 comes back as
    // 700.
    if (int(font.lfFaceName.size()) > kMaxFace || font.lfWeight < 0 || font.lfWeight > 255 * kWeightUnit)
        throw std::invalid_argument("a script's font has a face of at most 40 bytes and a weight up to 1020");
    Byte(unsigned(Op::Font));
    // Each field goes as 16 bits; a value outside int16 wraps, so 40000 reads back as -25536.
    for (const int v : {font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation})
        Word(uint16_t(v));
    Byte(unsigned(font.lfWeight / kWeightUnit));
    Byte((font.lfItalic ? kItalic : 0) | (font.lfUnderline ? kUnderline : 0) | (font.lfStrikeOut ? kStrikeOut : 0)
         | (font.lfCharSet == SHIFTJIS_CHARSET ? kShiftJis : 0));
    Byte(unsigned(font.lfFaceName.size()));
    // The face's bytes follow its length unchanged.
    bytes_ += font.lfFaceName;
    Colour(color);
    return *this;
}

ScriptWriter& ScriptWriter::Text(TPoint at, int16_t height, int16_t escapement, const std::string& text)
{
    // Only height, escapement and orientation are set; the other fields keep TLogFont's defaults,
    // and the colour is the last pen's.
    TLogFont font;
    font.lfHeight = height;
    font.lfEscapement = escapement;
    font.lfOrientation = escapement;
    Font(font, penColor_);
    return Draw({Figure::Text, {at}, text});
}

ScriptWriter& ScriptWriter::Align(unsigned flags)
{
    Byte(unsigned(Op::Align));
    // Only the low byte of the flags is kept.
    Byte(flags & 0xFF);
    return *this;
}

ScriptWriter& ScriptWriter::ArcDirection(TArcDirection dir)
{
    Byte(unsigned(Op::ArcDirection));
    // The reader takes the low bit: 1 for clockwise.
    Byte(dir == AD_CLOCKWISE ? 1 : 0);
    return *this;
}

void ScriptWriter::Sizes(const PictureCommand& picture)
{
    // Image and Picture share these: the sides minus one, then outline and fill, written after any
    // flags byte.
    if (picture.Width < 1 || picture.Width > kMaxPicture || picture.Height < 1 || picture.Height > kMaxPicture)
        throw std::invalid_argument("a script's picture is 1 to 64 pixels a side");
    Byte(unsigned(picture.Width - 1));
    Byte(unsigned(picture.Height - 1));
    Colour(picture.Outline);
    Colour(picture.Fill);
}

ScriptWriter& ScriptWriter::Image(const PictureCommand& picture)
{
    Byte(unsigned(Op::Image));
    Sizes(picture);
    // An image writes only its corner, since the reader never stretches one.
    Point({picture.Place.Left, picture.Place.Top});
    return *this;
}

ScriptWriter& ScriptWriter::Picture(const PictureCommand& picture)
{
    // The pen width has to fit the flags byte's high nibble.
    if (picture.PenWidth < 0 || picture.PenWidth > 15)
        throw std::invalid_argument("a script's metafile has a pen of 0 to 15 pixels");
    Byte(unsigned(Op::Picture));
    Byte((picture.Stretch ? kStretch : 0) | unsigned(picture.PenWidth) << 4);
    Sizes(picture);
    // Only a stretched picture writes all of Place; otherwise just its corner.
    if (picture.Stretch)
        Rect(picture.Place);
    else
        Point({picture.Place.Left, picture.Place.Top});
    return *this;
}

} // namespace fuzz::canvas
