/*
 * Encodes canvas drawing commands into a compact byte script and plays such a script back on a
 * TCanvas. ScriptWriter appends an op byte and its operands to bytes_ through its private Byte,
 * Word, Colour, Coord and Point helpers. ScriptReader reads the same fields in the same order
 * through matching helpers, advancing at_. The reader turns any input into some command: op and
 * kind bytes are taken modulo their counts, point counts are folded into their range, and reads
 * past the end give zero. The writer throws std::invalid_argument for values the format cannot
 * carry, so both sides must change together.
 */
#include "tests/fuzz/canvas/CanvasScript.h"

#include <limits>
#include <stdexcept>

namespace fuzz::canvas {
namespace {

// A coordinate's first byte: below kWide a small value itself, shifted by kSmallLow;
// from kWide 16 bits follow, from kLong 32.
constexpr int kSmallLow = -32;
// Example: -32 is byte 0 and 159 is byte 191; 1000 needs kWide and 16 bits, and -70000 needs kLong
// and 32 bits.
constexpr unsigned kWide = 0xC0;
constexpr unsigned kLong = 0xF0;

// Pen flags.
constexpr unsigned kGeometric = 1, kFlat = 2, kXor = 4, kClearPen = 8;
// Path flags: the end in the low two bits.
constexpr unsigned kClose = 4, kBezier = 8;

// The writer refuses lists longer than this, and the reader folds a count byte into
// least..kMaxPoints.
constexpr int kMaxPoints = 8;
constexpr int kMaxText = 16;

// True for -32 to 159, the values that a single tag byte below kWide can hold.
bool Small(int32_t v)
{
    return v >= kSmallLow && v < kSmallLow + int32_t(kWide);
}

// Folds any 16-bit word into 1..kMaxSide. The writer's width - 1 comes back unchanged (639 gives
// 640), while 65535 gives 1 + 255 = 256.
int Side(uint16_t v)
{
    return 1 + v % kMaxSide;
}

// How many points each shape kind takes; zero: a count comes first.
int ShapePoints(ShapeKind kind)
{
    // Polygon carries a count byte and 2 to kMaxPoints points; Pie takes two box corners and two
    // more points; every other kind takes two corners.
    switch (kind) {
    case ShapeKind::Polygon: return 0;
    case ShapeKind::Pie: return 4;
    default: return 2;
    }
}

} // namespace

// ---- writing ----

ScriptWriter::ScriptWriter(Surface surface, int width, int height)
{
    // The reader's Side can only return 1..kMaxSide, so a larger side would come back folded.
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide)
        throw std::invalid_argument("a script's surface is 1 to 640 pixels a side");
    // The reader keeps only this byte's parity: even reads as Bitmap, odd as Painter.
    Byte(unsigned(surface));
    // The side is stored less one, so 640 fits the word and Side restores it.
    Word(uint16_t(width - 1));
    Word(uint16_t(height - 1));
}

// The low byte goes first, which is the order ScriptReader::Word reads.
void ScriptWriter::Word(uint16_t v)
{
    Byte(v & 0xFF);
    Byte(v >> 8);
}

void ScriptWriter::Colour(TColor c)
{
    Byte(GetRValue(c));
    Byte(GetGValue(c));
    Byte(GetBValue(c));
}

// Uses the shortest of three forms: one byte v - kSmallLow, kWide plus a 16-bit word, or kLong
// plus two words. The reader sign-extends the word form back through int16_t.
void ScriptWriter::Coord(int32_t v)
{
    if (Small(v)) {
        Byte(unsigned(v - kSmallLow));
    } else if (v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max()) {
        Byte(kWide);
        Word(uint16_t(v));
    } else {
        // Writes the two's complement bits, low word first: -70000 is 0xFFFEEE90, written as
        // 0xEE90 then 0xFFFE.
        Byte(kLong);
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

// Writes a count byte relative to least, then the points. least must equal the least that the
// reader passes to its Points.
void ScriptWriter::Points(const std::vector<TPoint>& points, int least)
{
    if (int(points.size()) < least || int(points.size()) > kMaxPoints)
        throw std::invalid_argument("too few or too many points for a script");
    // Example: a five-point polyline with least 2 writes 3, which the reader turns back into 2 + 3
    // % 7 = 5.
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

ScriptWriter& ScriptWriter::ClipRects(const std::vector<TRect>& rects)
{
    if (rects.empty() || rects.size() > 4)
        throw std::invalid_argument("a script's clip has 1 to 4 rectangles");
    Byte(unsigned(Op::ClipRects));
    // Writes the count less one; the reader reads it as 1 + byte % 4.
    Byte(unsigned(rects.size()) - 1);
    for (const TRect& r : rects)
        Rect(r);
    return *this;
}

ScriptWriter& ScriptWriter::ClipPolygon(const std::vector<TPoint>& points, TPolyFillMode mode)
{
    Byte(unsigned(Op::ClipPolygon));
    // The reader takes any odd byte as WINDING.
    Byte(mode == WINDING ? 1 : 0);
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
    // Writes one byte of flag bits that PlayPen decodes. End caps other than flat, modes other
    // than xor and styles other than clear are not carried, so they read back as round, copy and
    // solid.
    Byte((pen.Geometric ? kGeometric : 0) | (pen.EndCap == pecFlat ? kFlat : 0) | (pen.Mode == pmXor ? kXor : 0)
         | (pen.Style == psClear ? kClearPen : 0));
    // Only the low byte is kept, so a width of 300 reads back as 44.
    Byte(unsigned(pen.Width) & 0xFF);
    Colour(pen.Color);
    return *this;
}

ScriptWriter& ScriptWriter::Brush(const TBrush& brush)
{
    Byte(unsigned(Op::Brush));
    Byte(brush.Style == bsClear ? 1 : 0);
    Colour(brush.Color);
    return *this;
}

ScriptWriter& ScriptWriter::Line(TPoint from, TPoint to)
{
    Byte(unsigned(Op::Line));
    Point(from);
    Point(to);
    return *this;
}

ScriptWriter& ScriptWriter::Polyline(const std::vector<TPoint>& points)
{
    Byte(unsigned(Op::Polyline));
    Points(points, 2);
    return *this;
}

ScriptWriter& ScriptWriter::Path(const PathFigure& figure)
{
    Byte(unsigned(Op::Path));
    // figure.End fills the low two bits, which the reader takes as the path's end; kClose and
    // kBezier sit above them.
    Byte(unsigned(figure.End) | (figure.Close ? kClose : 0) | (figure.Bezier.empty() ? 0 : kBezier));
    Points(figure.Points, 1);
    if (!figure.Bezier.empty()) {
        if (figure.Bezier.size() != 3)
            throw std::invalid_argument("a script's path has one piece of three points");
        for (const TPoint& p : figure.Bezier)
            Point(p);
    }
    return *this;
}

ScriptWriter& ScriptWriter::Shape(ShapeKind kind, const std::vector<TPoint>& points)
{
    Byte(unsigned(Op::Shape));
    Byte(unsigned(kind));
    const int fixed = ShapePoints(kind);
    // Kinds without a fixed count write a count byte and at least two points. The others write
    // exactly their points and no count.
    if (fixed == 0) {
        Points(points, 2);
        return *this;
    }
    if (int(points.size()) != fixed)
        throw std::invalid_argument("a script's shape has the wrong number of points");
    for (const TPoint& p : points)
        Point(p);
    return *this;
}

ScriptWriter& ScriptWriter::Text(TPoint at, int16_t height, int16_t escapement, const std::string& text)
{
    // The length is checked first, so nothing is written for rejected text. The reader takes the
    // length byte modulo kMaxText + 1.
    if (text.size() > kMaxText)
        throw std::invalid_argument("a script's text has at most 16 bytes");
    Byte(unsigned(Op::Text));
    Point(at);
    // Height and escapement go out as their 16-bit patterns, and PlayText reads them back as
    // int16_t.
    Word(uint16_t(height));
    Word(uint16_t(escapement));
    Byte(unsigned(text.size()));
    bytes_ += text;
    return *this;
}

// ---- reading ----

ScriptReader::ScriptReader(std::string_view bytes) : bytes_(bytes)
{
    // Reads the header that ScriptWriter's constructor writes: the surface byte, then the width
    // and height, each less one.
    surface_ = Byte() % 2 ? Surface::Painter : Surface::Bitmap;
    width_ = Side(Word());
    height_ = Side(Word());
}

// Past the end every read gives 0, so a cut script still plays; for example, a missing coordinate
// becomes tag 0, which is -32.
uint8_t ScriptReader::Byte()
{
    return More() ? static_cast<uint8_t>(bytes_[at_++]) : 0;
}

uint16_t ScriptReader::Word()
{
    const uint16_t low = Byte();
    return uint16_t(low | Byte() << 8);
}

uint32_t ScriptReader::Long()
{
    const uint32_t low = Word();
    return low | uint32_t(Word()) << 16;
}

TColor ScriptReader::Colour()
{
    // r and g are read into locals before the call because argument evaluation order is
    // unspecified, which keeps the bytes in red, green, blue order.
    const uint8_t r = Byte(), g = Byte();
    return RGB(r, g, Byte());
}

// Tags below kWide are small values, tags from kWide to kLong - 1 are a sign-extended word, and
// tags from kLong up are 32 bits, so every byte is a valid tag.
int32_t ScriptReader::Coord()
{
    const unsigned tag = Byte();
    if (tag < kWide)
        return int32_t(tag) + kSmallLow;
    if (tag < kLong)
        return int16_t(Word());
    return int32_t(Long());
}

TPoint ScriptReader::Point()
{
    const int32_t x = Coord();
    return {x, Coord()};
}

TRect ScriptReader::Rect()
{
    const TPoint a = Point(), b = Point();
    return {a.X, a.Y, b.X, b.Y};
}

std::vector<TPoint> ScriptReader::Points(int least, int most)
{
    // Any byte gives a count from least to most: with least 3 and most 8, byte 7 gives 3 + 7 % 6 =
    // 4.
    const int count = least + Byte() % (most - least + 1);
    std::vector<TPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back(Point());
    return points;
}

void ScriptReader::Select(TCanvas& c, std::optional<TRegion> clip)
{
    // Keeps the region in clip_, where Clip() reports it, and passes a null pointer to remove the
    // clip when there is none.
    clip_ = std::move(clip);
    c.SelectClipRgn(clip_ ? &*clip_ : nullptr);
}

Op ScriptReader::NextOp() const
{
    // Peeks without moving at_. After the modulo any byte names an op, so only the end of the
    // bytes yields Op::Count.
    return More() ? static_cast<Op>(static_cast<uint8_t>(bytes_[at_]) % unsigned(Op::Count)) : Op::Count;
}

bool ScriptReader::PlayNext(TCanvas& c)
{
    const Op op = NextOp();
    if (op == Op::Count)
        return false;
    // Skips the op byte that NextOp only peeked at.
    ++at_;
    switch (op) {
    case Op::ClipRect: {
        const TRect r = Rect();
        Select(c, CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom));
        break;
    }
    case Op::ClipRects: {
        const int count = 1 + Byte() % 4;
        TRegion region;
        for (int i = 0; i < count; ++i) {
            const TRect r = Rect();
            // Each rectangle is ORed into region, which starts empty.
            CombineRgn(region, region, CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom), RGN_OR);
        }
        Select(c, std::move(region));
        break;
    }
    case Op::ClipPolygon: {
        const TPolyFillMode mode = Byte() % 2 ? WINDING : ALTERNATE;
        const std::vector<TPoint> points = Points(3, kMaxPoints);
        // The polygon region is bounded by the canvas's region box.
        Select(c, CreatePolygonRgn(points.data(), int(points.size()), mode, c.RegionBox()));
        break;
    }
    case Op::ClipEllipse: {
        const TRect r = Rect();
        // The ellipse is recorded as a path rather than drawn, and that path becomes the new clip
        // region.
        c.BeginPath();
        c.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
        c.EndPath();
        Select(c, c.PathToRegion());
        break;
    }
    case Op::ClipNone: Select(c, std::nullopt); break;
    case Op::Pen: PlayPen(c); break;
    case Op::Brush: {
        const bool clear = Byte() % 2;
        // The style byte is read before the colour, matching the order in which
        // ScriptWriter::Brush writes them.
        c.Brush = TBrush{Colour(), clear ? bsClear : bsSolid};
        break;
    }
    case Op::Line: {
        const TPoint from = Point(), to = Point();
        c.MoveTo(from.X, from.Y);
        c.LineTo(to.X, to.Y);
        break;
    }
    case Op::Polyline: {
        const std::vector<TPoint> points = Points(2, kMaxPoints);
        c.Polyline(points.data(), int(points.size()));
        break;
    }
    case Op::Path: PlayPath(c); break;
    case Op::Shape: PlayShape(c); break;
    case Op::Text: PlayText(c); break;
    // Unreachable here, because the end of the bytes already returned false above.
    case Op::Count: break;
    }
    return true;
}

void ScriptReader::PlayPen(TCanvas& c)
{
    const unsigned flags = Byte();
    TPen pen;
    pen.Geometric = flags & kGeometric;
    pen.EndCap = flags & kFlat ? pecFlat : pecRound;
    pen.Mode = flags & kXor ? pmXor : pmCopy;
    pen.Style = flags & kClearPen ? psClear : psSolid;
    // The width is a single byte, so it ranges from 0 to 255.
    pen.Width = Byte();
    pen.Color = Colour();
    c.Pen = pen;
}

void ScriptReader::PlayPath(TCanvas& c)
{
    const unsigned flags = Byte();
    // Reads at least one point, so points[0] exists for MoveTo.
    const std::vector<TPoint> points = Points(1, kMaxPoints);
    c.BeginPath();
    c.MoveTo(points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i)
        c.LineTo(points[i].X, points[i].Y);
    // The Bezier piece continues from the last line point and comes before the figure is closed.
    if (flags & kBezier) {
        const TPoint piece[3] = {Point(), Point(), Point()};
        c.PolyBezierTo(piece, 3);
    }
    if (flags & kClose)
        c.CloseFigure();
    c.EndPath();
    // The end comes from the low two bits of flags.
    switch (static_cast<PathEnd>((flags & 3) % unsigned(PathEnd::Count))) {
    case PathEnd::Stroke: c.StrokePath(); break;
    case PathEnd::Fill: c.FillPath(); break;
    case PathEnd::StrokeAndFill: c.StrokeAndFillPath(); break;
    case PathEnd::Count: break;
    }
}

void ScriptReader::PlayShape(TCanvas& c)
{
    // After the modulo, any byte selects a kind.
    const auto kind = static_cast<ShapeKind>(Byte() % unsigned(ShapeKind::Count));
    const int fixed = ShapePoints(kind);
    // Count-prefixed kinds read their list here; fixed kinds start empty and read exactly their
    // points below, so p always holds what the switch indexes.
    std::vector<TPoint> p = fixed == 0 ? Points(2, kMaxPoints) : std::vector<TPoint>();
    for (int i = 0; i < fixed; ++i)
        p.push_back(Point());
    switch (kind) {
    case ShapeKind::Rectangle: c.Rectangle(p[0].X, p[0].Y, p[1].X, p[1].Y); break;
    case ShapeKind::Ellipse: c.Ellipse(p[0].X, p[0].Y, p[1].X, p[1].Y); break;
    case ShapeKind::Polygon: c.Polygon(p.data(), int(p.size())); break;
    case ShapeKind::Region: c.PaintRgn(CreateRectRgn(p[0].X, p[0].Y, p[1].X, p[1].Y)); break;
    // Pie uses the first two points as its box and the last two as its further points.
    case ShapeKind::Pie: c.Pie(p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y, p[3].X, p[3].Y); break;
    case ShapeKind::Count: break;
    }
}

void ScriptReader::PlayText(TCanvas& c)
{
    const TPoint at = Point();
    TLogFont lf;
    lf.lfHeight = int16_t(Word());
    lf.lfEscapement = int16_t(Word());
    // Orientation follows escapement.
    lf.lfOrientation = lf.lfEscapement;
    // The length byte gives 0 to kMaxText characters, and each character is read as one more byte.
    std::string text(Byte() % (kMaxText + 1), '\0');
    for (char& ch : text)
        ch = static_cast<char>(Byte());
    c.Font.Handle = CreateFontIndirect(lf);
    // Text takes the pen's colour, so a Pen op also changes the colour of later text.
    c.Font.Color = c.Pen.Color;
    c.TextOut(at.X, at.Y, text);
}

} // namespace fuzz::canvas
