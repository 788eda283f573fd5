/*
 * Builds the header values and entity records that the writer serialises. JwwHead gives a plain
 * header. JwwPatternHead fills every field from a single TPattern counter, in the order and under
 * the version gates that THeadWriter writes them, so a field read from the wrong place shows up as
 * a wrong number. Each entity maker sets the fields it is given and a few defaults, leaving the
 * rest as the record's own defaults.
 */
#include "tests/support/JwwWriter.h"

#include "platform/Cp932.h"

#include <numbers>

namespace testsupport {
namespace {

// Successive values, so that a field read from the wrong place shows.
class TPattern {
public:
    // All kinds draw on the one counter n_. For example, U32, then F64, then U64 give 1, 2.25 and
    // 0x0102030400000003, and a later Text("pen") gives "pen4".
    uint32_t U32() { return ++n_; }
    double F64() { return ++n_ + 0.25; }
    uint64_t U64() { return 0x0102030400000000ull + ++n_; }
    std::string Text(const char* prefix) { return prefix + std::to_string(++n_); }
    template <size_t N> void Fill(std::array<uint32_t, N>& a) { for (auto& v : a) v = U32(); }
    template <size_t N> void Fill(std::array<double, N>& a) { for (auto& v : a) v = F64(); }
    template <size_t N> void Fill(std::array<uint64_t, N>& a) { for (auto& v : a) v = U64(); }
    // Only the first used bytes of each record are filled; the value is cut to a byte, so it wraps
    // after 255.
    template <size_t N, size_t M> void Fill(std::array<JwwRecord<M>, N>& a, size_t used = M)
    {
        for (auto& r : a)
            for (size_t i = 0; i < used; ++i)
                r[i] = static_cast<uint8_t>(++n_);
    }

private:
    uint32_t n_ = 0;
};

// The tables are filled in the same order ExtTables writes them, so the counter's values follow
// file order.
void FillExtTables(TPattern& p, JWWHead& h)
{
    for (auto& c : h.ExtColorDef)
        c = {p.U32(), p.U32()};
    for (auto& pen : h.ExtPenDef)
        pen = {p.Text("pen"), p.U32(), p.U32(), p.F64()};
    for (auto& d : h.ExtLtypeDef)
        d = {p.U32(), p.U32(), p.U32(), p.U32()};
    for (auto& t : h.ExtLtypes) {
        t.Name = p.Text("ltype");
        t.SegCount = p.U32();
        p.Fill(t.Seg);
    }
}

} // namespace

// Every group gets GroupState 2 and scale 1, and every layer LayState 2; then group 0 and its
// layer 0 are raised to 3.
JWWHead JwwHead(uint32_t version)
{
    JWWHead h;
    h.Magic = "JwwData.";
    h.Version = version;
    h.Memo = "test";
    h.PaperCode = 2;
    for (auto& g : h.Groups) {
        g.GroupState = 2;
        g.Scale = 1;
        for (auto& l : g.Layers)
            l.LayState = 2;
    }
    h.Groups[0].GroupState = 3;
    h.Groups[0].Layers[0].LayState = 3;
    return h;
}

JWWHead JwwPatternHead(uint32_t version)
{
    TPattern p;
    JWWHead h;
    h.Magic = "JwwData.";
    h.Version = version;
    // Text("") is the counter's first call, so the memo ends in "1"; PaperCode then gets 2.
    h.Memo = platform::Utf8ToCp932("メモ") + p.Text("");
    h.PaperCode = p.U32();
    h.WriteGroup = p.U32();
    for (auto& g : h.Groups) {
        g.GroupState = p.U32();
        g.WriteLayer = p.U32();
        g.Scale = p.F64();
        g.GroupProtect = p.U32();
        for (auto& l : g.Layers)
            l = {p.U32(), p.U32()};
    }
    p.Fill(h.Item7);
    p.Fill(h.Item8);
    p.Fill(h.Item9);
    p.Fill(h.Item10);
    p.Fill(h.Item11);
    for (auto& s : h.LayerName)
        s = p.Text("layer");
    for (auto& s : h.GroupName)
        s = p.Text("group");
    h.Item14 = {p.F64(), p.F64(), p.U32(), p.F64()};
    // These version tests match THeadWriter's, so no counter value is spent on a field that a
    // version does not write.
    if (version >= 300)
        p.Fill(h.Item15);
    h.Item16 = p.U32();
    p.Fill(h.Item17);
    // Filling 24 bytes before version 300 and 28 from it on matches the bytes the writer takes
    // from each record.
    p.Fill(h.Item18, version >= 300 ? 28 : 24);
    if (version >= 300) {
        p.Fill(h.Item19.Records);
        p.Fill(h.Item19.Values1);
        h.Item19.Value2 = p.U32();
        p.Fill(h.Item19.Values3);
        h.Item19.Value4 = p.U32();
    }
    p.Fill(h.Item20);
    h.Item21 = p.F64();
    p.Fill(h.Item22);
    p.Fill(h.Item23);
    p.Fill(h.Item24);
    p.Fill(h.Item25);
    p.Fill(h.Item26);
    p.Fill(h.Item27);
    p.Fill(h.Item28);
    p.Fill(h.Item29);
    p.Fill(h.Item30);
    if (version >= 420)
        FillExtTables(p, h);
    p.Fill(h.Item35);
    p.Fill(h.Item36.Values1);
    p.Fill(h.Item36.Values2);
    p.Fill(h.Item36.Values3);
    h.Item36.Value4 = p.U32();
    p.Fill(h.Item36.Values5);
    return h;
}

// Fields other than these four keep CDataHead's defaults.
CDataHead JwwEntityHead(uint16_t colorNo, uint16_t layer, uint16_t group, uint8_t penStyle)
{
    CDataHead h;
    h.PenStyle = penStyle;
    h.ColorNo = colorNo;
    h.Layer = layer;
    h.Group = group;
    return h;
}

CDataSen JwwSen(double x1, double y1, double x2, double y2, const CDataHead& head)
{
    CDataSen s;
    s.Head = head;
    s.X1 = x1;
    s.Y1 = y1;
    s.X2 = x2;
    s.Y2 = y2;
    return s;
}

CDataEnko JwwArc(double cx, double cy, double radius, double startAngle, double arcAngle, const CDataHead& head)
{
    CDataEnko e;
    e.Head = head;
    e.CX = cx;
    e.CY = cy;
    e.Radius = radius;
    e.StartAngle = startAngle;
    e.ArcAngle = arcAngle;
    // Flatness 1 makes the arc circular; ArcKind keeps its default.
    e.Flatness = 1;
    return e;
}

CDataEnko JwwCircle(double cx, double cy, double radius, const CDataHead& head)
{
    // A full turn from angle 0, marked with ArcKind 1.
    CDataEnko e = JwwArc(cx, cy, radius, 0, 2 * std::numbers::pi, head);
    e.ArcKind = 1;
    return e;
}

CDataTen JwwTen(double x, double y, const CDataHead& head)
{
    CDataTen t;
    t.Head = head;
    t.X = x;
    t.Y = y;
    return t;
}

CDataMoji JwwMoji(double x, double y, const std::string& text, double size, const CDataHead& head)
{
    CDataMoji m;
    m.Head = head;
    m.X1 = x;
    m.Y1 = y;
    // The end point allows half the size per byte of text; for example, size 5 and a 4-byte text
    // put X2 at x + 10. A CP932 double-byte character counts twice.
    m.X2 = x + size * static_cast<double>(text.size()) / 2;
    m.Y2 = y;
    m.SizeX = size;
    m.SizeY = size;
    m.FontName = platform::Utf8ToCp932("ＭＳ ゴシック");
    m.Text = text;
    return m;
}

CDataSolid JwwSolid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
    const CDataHead& head)
{
    CDataSolid s;
    s.Head = head;
    s.X1 = x1;
    s.Y1 = y1;
    s.X2 = x2;
    s.Y2 = y2;
    s.X3 = x3;
    s.Y3 = y3;
    s.X4 = x4;
    s.Y4 = y4;
    return s;
}

CDataBlock JwwBlockRef(uint32_t blockNo, double x, double y, const CDataHead& head)
{
    CDataBlock b;
    b.Head = head;
    b.X = x;
    b.Y = y;
    // Scale 1 on both axes; Angle keeps its default.
    b.ScaleX = 1;
    b.ScaleY = 1;
    b.BlockNo = blockNo;
    return b;
}

CDataSunpou JwwSunpou(double x1, double y1, double x2, double y2, const std::string& text, const CDataHead& head)
{
    CDataSunpou d;
    d.Head = head;
    // The line and the text share the dimension's head; the text sits at the line's midpoint with
    // size 2.5.
    d.Sen = JwwSen(x1, y1, x2, y2, head);
    d.Moji = JwwMoji((x1 + x2) / 2, (y1 + y2) / 2, text, 2.5, head);
    return d;
}

JwwBlockDef JwwBlock(uint32_t blockNo, const std::string& name, std::vector<JwwItem> members)
{
    // Count stays unset, so the member count written is the number of members.
    JwwBlockDef def;
    def.Def.BlockNo = blockNo;
    def.Def.Name = name;
    def.Members = std::move(members);
    return def;
}

JwwDrawing JwwDrawingOf(std::vector<JwwItem> main, uint32_t version)
{
    JwwDrawing d;
    // The drawing gets JwwHead's defaults for the version; its counts and trailer stay empty.
    d.Header = JwwHead(version);
    d.Main = std::move(main);
    return d;
}

} // namespace testsupport
