/*
 * Decodes input bytes into canvas commands and plays them one at a time. The constructor reads the
 * surface kind, size and, for the mapped kinds, the map; each PlayNext then takes one op byte and
 * its arguments, while NextOp and NextPaintsPlainly look ahead without moving. Running out of
 * bytes never fails, because every read past the end yields zero, so any byte string makes a whole
 * script. Along the way the reader keeps the selected clip, a count of selections and the last
 * captured path, and it tracks whether text alignment and arc direction read back as they were
 * set.
 */
#include "tests/fuzz/canvas/CanvasScript.h"
#include "tests/fuzz/canvas/ScriptCoding.h"

#include <algorithm>

namespace fuzz::canvas {

using namespace coding;

namespace {

// Any 16-bit value gives 1 to kMaxSide, and the writer stores a side minus one, so each valid side
// reads back unchanged.
int Side(uint16_t v)
{
    return 1 + v % kMaxSide;
}

template <class Enum>
Enum Pick(unsigned v)
{
    // Any byte names some enumerator; with Count at 5, for example, byte 7 picks the value 2.
    return static_cast<Enum>(v % unsigned(Enum::Count));
}

// Whether a figure paints anything outside a path.
bool Paints(Figure kind)
{
    return kind != Figure::MoveTo && kind != Figure::Close && kind != Figure::Text;
}

} // namespace

ScriptReader::ScriptReader(std::string_view bytes) : bytes_(bytes)
{
    // The order is surface, width, height, then only for the mapped painter and the metafile: x
    // scale, y scale, a turn for the mapped painter only, and the shift, just as ScriptWriter
    // writes it.
    surface_ = Pick<Surface>(Byte());
    width_ = Side(Word());
    height_ = Side(Word());
    if (surface_ != Surface::MappedPainter && surface_ != Surface::Metafile)
        return;
    // Scales are stored minus one, so each comes out from 1 to 256 and is never zero.
    map_.ScaleX = 1 + Byte();
    map_.ScaleY = 1 + Byte();
    // A metafile is played back unturned, so no turn byte is read for it.
    map_.Turn = surface_ == Surface::MappedPainter ? Byte() : 0;
    map_.Shift = Point();
}

uint8_t ScriptReader::Peek(size_t ahead) const
{
    // Looks ahead without moving; past the end it gives 0, as Byte does.
    return at_ + ahead < bytes_.size() ? static_cast<uint8_t>(bytes_[at_ + ahead]) : 0;
}

uint8_t ScriptReader::Byte()
{
    // Once More() is false it gives zero and does not advance, so truncated arguments come out as
    // zeros.
    return More() ? static_cast<uint8_t>(bytes_[at_++]) : 0;
}

uint16_t ScriptReader::Word()
{
    // Little-endian. The low byte gets a statement of its own because the order of two Byte()
    // calls within one expression is unspecified.
    const uint16_t low = Byte();
    return uint16_t(low | Byte() << 8);
}

uint32_t ScriptReader::Long()
{
    // Low word first: bytes 01 02 03 04 give 0x04030201.
    const uint32_t low = Word();
    return low | uint32_t(Word()) << 16;
}

TColor ScriptReader::Colour()
{
    // r and g are read in their own statement so the bytes are taken in r, g, b order.
    const uint8_t r = Byte(), g = Byte();
    return RGB(r, g, Byte());
}

int32_t ScriptReader::Coord()
{
    // A tag below kWide is a small value, so tag 40 gives 8. A tag from kWide up to kLong - 1 is
    // followed by a signed 16-bit word, and from kLong up by a 32-bit one.
    const unsigned tag = Byte();
    if (tag < kWide)
        return int32_t(tag) + kSmallLow;
    // The cast sign-extends, so the word 0xFFFF reads as -1.
    if (tag < kLong)
        return int16_t(Word());
    return int32_t(Long());
}

TPoint ScriptReader::Point()
{
    // x is read first, in its own statement, to keep the byte order.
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
    // From least to most points; with least 3 and most 8, byte 10 gives 3 + 10 % 6 = 7.
    const int count = least + Byte() % (most - least + 1);
    std::vector<TPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back(Point());
    return points;
}

FigureCommand ScriptReader::ReadFigure()
{
    FigureCommand f;
    // The count is Least, plus, where Choices > 1, a count byte taken mod Choices times Step; for
    // PolyBezier, byte 5 gives 4 + (5 % 2) * 3 = 7.
    f.Kind = Pick<Figure>(Byte());
    const FigurePoints count = PointsOf(f.Kind);
    const int n = count.Least + (count.Choices > 1 ? Byte() % count.Choices : 0) * count.Step;
    for (int i = 0; i < n; ++i)
        f.Points.push_back(Point());
    // A length byte taken mod kMaxText + 1 gives 0 to kMaxText raw bytes of any value.
    if (f.Kind == Figure::Text) {
        f.Text.resize(Byte() % (kMaxText + 1));
        for (char& ch : f.Text)
            ch = static_cast<char>(Byte());
    }
    return f;
}

PictureCommand ScriptReader::ReadPicture(bool metafile)
{
    PictureCommand p;
    if (metafile) {
        // Only a metafile reads flags: kStretch in the low bit and the pen width, 0 to 15, in the
        // high nibble.
        const unsigned flags = Byte();
        p.Stretch = flags & kStretch;
        p.PenWidth = int(flags >> 4);
    }
    // Sides are stored minus one; any byte gives 1 to kMaxPicture.
    p.Width = 1 + Byte() % kMaxPicture;
    p.Height = 1 + Byte() % kMaxPicture;
    p.Outline = Colour();
    p.Fill = Colour();
    // A picture that does not stretch reads only a corner and keeps it as an empty rectangle at
    // that point; an image reads no flags, so Stretch keeps its default.
    if (p.Stretch) {
        p.Place = Rect();
    } else {
        const TPoint at = Point();
        p.Place = {at.X, at.Y, at.X, at.Y};
    }
    return p;
}

void ScriptReader::Select(TCanvas& c, std::optional<TRegion> clip)
{
    // The region is stored before its address goes to the canvas; selecting no clip counts as a
    // selection too.
    clip_ = std::move(clip);
    ++selections_;
    c.SelectClipRgn(clip_ ? &*clip_ : nullptr);
}

Op ScriptReader::NextOp() const
{
    // Op::Count here means the bytes are used up.
    return More() ? Pick<Op>(Peek(0)) : Op::Count;
}

bool ScriptReader::NextPaintsPlainly(const TCanvas& c) const
{
    // Peek(1) is the byte after the op: a figure's kind, or a path's flags with the end in the low
    // bits. Figures and paths count only under the copy pen mode, and a path that ends in a clip
    // or an abort does not; images and pictures always count.
    switch (NextOp()) {
    case Op::Figure: return c.Pen.Mode == pmCopy && Paints(Pick<Figure>(Peek(1)));
    case Op::Path: {
        const PathEnd end = Pick<PathEnd>(Peek(1) & kEndBits);
        return c.Pen.Mode == pmCopy && end != PathEnd::Clip && end != PathEnd::Abort;
    }
    case Op::Image:
    case Op::Picture: return true; // whatever the pen's mode
    default: return false;
    }
}

bool ScriptReader::PlayNext(TCanvas& c)
{
    const Op op = NextOp();
    if (op == Op::Count)
        return false;
    // The op byte is taken here and each case reads its own arguments; a captured path holds only
    // for the command that made it.
    ++at_;
    captured_.reset();
    switch (op) {
    case Op::ClipRect: {
        const TRect r = Rect();
        Select(c, CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom));
        break;
    }
    case Op::ClipRects: PlayClipRects(c); break;
    case Op::ClipPolygon: PlayClipPolygon(c); break;
    case Op::ClipEllipse: {
        const TRect r = Rect();
        c.BeginPath();
        c.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
        c.EndPath();
        Select(c, c.PathToRegion());
        break;
    }
    case Op::ClipNone: Select(c, std::nullopt); break;
    case Op::Pen: PlayPen(c); break;
    case Op::Brush: {
        // The low bit picks a clear or a solid brush, and the colour follows.
        const bool clear = Byte() % 2;
        c.Brush = TBrush{Colour(), clear ? bsClear : bsSolid};
        break;
    }
    case Op::Figure: PlayFigure(c, ReadFigure()); break;
    case Op::Path: PlayPath(c); break;
    case Op::Font: PlayFont(c); break;
    case Op::Align: PlayAlign(c); break;
    case Op::ArcDirection: PlayArcDirection(c); break;
    case Op::Image: PlayPicture(c, ReadPicture(false), false); break;
    case Op::Picture: PlayPicture(c, ReadPicture(true), true); break;
    case Op::Count: break;
    }
    return true;
}

void ScriptReader::PlayClipRects(TCanvas& c)
{
    // 1 to kMaxRects rectangles; each mode byte picks from RGN_AND to RGN_COPY, the inverse of the
    // writer's mode minus RGN_AND.
    const int count = 1 + Byte() % kMaxRects;
    TRegion region;
    for (int i = 0; i < count; ++i) {
        const auto mode = static_cast<TRegionCombine>(RGN_AND + Byte() % (RGN_COPY - RGN_AND + 1));
        const TRect r = Rect();
        CombineRgn(region, region, CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom), mode);
    }
    Select(c, std::move(region));
}

void ScriptReader::PlayClipPolygon(TCanvas& c)
{
    const unsigned flags = Byte();
    const TPolyFillMode mode = flags & kWinding ? WINDING : ALTERNATE;
    // 3 to kMaxPoints points.
    const std::vector<TPoint> points = Points(3, kMaxPoints);
    const int n = int(points.size());
    // Without a rectangle a polygon costs its rows within the reach, whatever the surface:
    // only polygons of few rows take that form here.
    const auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                                   [](TPoint a, TPoint b) { return a.Y < b.Y; });
    // The row span is taken in 64 bits because Y values may lie far apart. kUnbounded counts only
    // when the span is at most kMaxUnboundedRows; any other polygon is bounded by the canvas's
    // RegionBox.
    const bool unbounded = (flags & kUnbounded) && int64_t(bottom->Y) - top->Y <= kMaxUnboundedRows;
    Select(c, unbounded ? CreatePolygonRgn(points.data(), n, mode)
                        : CreatePolygonRgn(points.data(), n, mode, c.RegionBox()));
}

void ScriptReader::PlayPen(TCanvas& c)
{
    const unsigned flags = Byte();
    TPen pen;
    // Each flag bit sets one pen property; the width byte that follows gives 0 to 255.
    pen.Geometric = flags & kGeometric;
    pen.EndCap = flags & kFlat ? pecFlat : pecRound;
    pen.Mode = flags & kXor ? pmXor : pmCopy;
    pen.Style = flags & kClearPen ? psClear : psSolid;
    pen.Width = Byte();
    pen.Color = Colour();
    c.Pen = pen;
}

void ScriptReader::PlayPath(TCanvas& c)
{
    const unsigned flags = Byte();
    // 1 to kMaxFigures figures go between BeginPath and EndPath; flattening and capture act on the
    // ended path before its end op runs.
    const int count = 1 + Byte() % kMaxFigures;
    c.BeginPath();
    for (int i = 0; i < count; ++i)
        PlayFigure(c, ReadFigure());
    c.EndPath();
    if (flags & kFlatten)
        c.FlattenPath();
    // The capture runs after flattening, so it sees the flattened path and records that it was
    // flattened.
    if (flags & kCapture)
        Capture(c, flags & kFlatten);
    // The low three bits, taken mod PathEnd::Count, choose the end: a clip end selects the path's
    // region as the clip, and an abort drops the path.
    switch (Pick<PathEnd>(flags & kEndBits)) {
    case PathEnd::Stroke: c.StrokePath(); break;
    case PathEnd::Fill: c.FillPath(); break;
    case PathEnd::StrokeAndFill: c.StrokeAndFillPath(); break;
    case PathEnd::Clip: Select(c, c.PathToRegion()); break;
    case PathEnd::Paint: c.PaintRgn(c.PathToRegion()); break;
    case PathEnd::Abort: c.AbortPath(); break;
    case PathEnd::Count: break;
    }
}

void ScriptReader::Capture(TCanvas& c, bool flattened)
{
    CapturedPath path;
    path.Flattened = flattened;
    // A first call with no buffers asks for the count; a size of zero or less skips the copy.
    path.Size = c.GetPath(nullptr, nullptr, 0);
    if (path.Size > 0) {
        // Room for one more than there is: GetPath copies what there is.
        path.Points.resize(size_t(path.Size) + 1);
        path.Types.resize(size_t(path.Size) + 1);
        path.Copied = c.GetPath(path.Points.data(), path.Types.data(), path.Size + 1);
        // Copied is clamped into 0..Size before the resize, so the lists never hold more than Size
        // entries or fewer than none.
        const size_t copied = size_t(std::clamp(path.Copied, 0, path.Size));
        path.Points.resize(copied);
        path.Types.resize(copied);
    }
    captured_ = std::move(path);
}

void ScriptReader::PlayAlign(TCanvas& c)
{
    const unsigned flags = Byte();
    // stateKept_ turns false for good once a set returns anything but the value set before, or the
    // new value does not read back; setting 6 after 2 keeps it only if SetTextAlign returns 2 and
    // TextAlign then gives 6.
    stateKept_ = stateKept_ && c.SetTextAlign(flags) == align_ && c.TextAlign() == flags;
    align_ = flags;
}

void ScriptReader::PlayArcDirection(TCanvas& c)
{
    const TArcDirection dir = Byte() % 2 ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE;
    // Only the low bit chooses the direction, and it is checked the same way as the alignment.
    stateKept_ = stateKept_ && c.SetArcDirection(dir) == direction_ && c.ArcDirection() == dir;
    direction_ = dir;
}

void ScriptReader::PlayFont(TCanvas& c)
{
    TLogFont lf;
    // Four signed 16-bit words: height, width, escapement, orientation; the word 0xFFF6 gives a
    // height of -10.
    lf.lfHeight = int16_t(Word());
    lf.lfWidth = int16_t(Word());
    lf.lfEscapement = int16_t(Word());
    lf.lfOrientation = int16_t(Word());
    // The weight byte counts in kWeightUnit steps, so byte 100 gives 400 and the most is 1020.
    lf.lfWeight = Byte() * kWeightUnit;
    const unsigned flags = Byte();
    lf.lfItalic = flags & kItalic;
    lf.lfUnderline = flags & kUnderline;
    lf.lfStrikeOut = flags & kStrikeOut;
    lf.lfCharSet = flags & kShiftJis ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
    // The face name takes 0 to kMaxFace raw bytes of any value.
    lf.lfFaceName.resize(Byte() % (kMaxFace + 1));
    for (char& ch : lf.lfFaceName)
        ch = static_cast<char>(Byte());
    // The font colour comes after the face bytes.
    c.Font.Handle = CreateFontIndirect(lf);
    c.Font.Color = Colour();
}

} // namespace fuzz::canvas
