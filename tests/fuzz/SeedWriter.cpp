// Writes the harnesses' seed corpora into <folder>/<harness>/seeds: drawings of the
// test writer, layout files of the engine's own writer, hives, texts and canvas
// scripts, and files built byte by byte that once made a harness fail (named after
// what they hold).
#include "engine/Zovunit.h"
#include "platform/Cp932.h"
#include "platform/registry/RegFile.h"
#include "tests/fuzz/canvas/CanvasScript.h"
#include "tests/support/JwwSamples.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <string>

namespace fs = std::filesystem;
using namespace testsupport;

namespace {

// Set by main before any seed is written; every seed file is placed below it.
fs::path gRoot;

// Writes one seed, making <root>/<harness>/seeds as needed and replacing any file of the same
// name. A failed write throws; main does not catch it, so the run ends abnormally instead of
// leaving a partial corpus unnoticed.
void Seed(const std::string& harness, const std::string& name, const std::string& bytes)
{
    const fs::path dir = gRoot / harness / "seeds";
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + (dir / name).string());
}

// ---- drawings ----

// An object stream written by hand, for what the test writer cannot say: every
// definition with an entity head of its own, a class announced again and again.
class TObjects {
public:
    // Appends to the caller's string, so bytes from an earlier writer stay in front; version
    // decides the head's length and is written into each class announcement.
    TObjects(std::string& out, uint32_t version) : out_(out), version_(version) {}

    void U16(uint16_t v) { Put(v); }
    void U32(uint32_t v) { Put(v); }
    void F64(double v) { Put(v); }
    void Text(const std::string& s) // shorter than 255 bytes
    {
        // The length is a single byte, so only names shorter than 256 bytes are stored intact.
        Put(static_cast<uint8_t>(s.size()));
        out_ += s;
    }
    // The tag of an object of className; announced once, or on every call with anew.
    void Tag(const std::string& className, bool anew = false)
    {
        // A new or repeated announcement writes 0xFFFF, the version, the name's length and the
        // name, and stores next_ for the class. A known class gets 0x8000 with its stored number.
        // Starting from 1, the first CDataSen is stored as 1 and next_ goes to 3; a second
        // CDataSen writes 0x8001 and next_ goes to 4.
        auto known = classes_.find(className);
        if (anew || known == classes_.end()) {
            U16(0xFFFF);
            U16(static_cast<uint16_t>(version_));
            U16(static_cast<uint16_t>(className.size()));
            out_ += className;
            // insert_or_assign lets an announcement made anew replace the class's number with the
            // later one.
            known = classes_.insert_or_assign(className, next_++).first;
        } else {
            U16(static_cast<uint16_t>(0x8000 | known->second));
        }
        ++next_;
    }
    // The bytes are U32 0, byte 1, the colour and, from version 351 on, one more zero word, then
    // layer, group and flags. That is 13 bytes for version 230 and 15 bytes for 351 and later.
    void Head(uint16_t colorNo = 1)
    {
        U32(0);
        Put(uint8_t{1});
        U16(colorNo);
        if (version_ >= 351)
            U16(0);
        U16(0); // layer
        U16(0); // group
        U16(0); // flags
    }
    void Sen(double x1, double y1, double x2, double y2)
    {
        Tag("CDataSen");
        Line(x1, y1, x2, y2);
    }
    // A line's fields behind a tag written apart.
    void Line(double x1, double y1, double x2, double y2)
    {
        Head();
        for (double v : {x1, y1, x2, y2})
            F64(v);
    }
    // Five doubles follow the head: the position, 1.0 twice and 0.0, then the block number.
    void BlockRef(uint32_t blockNo, double x, double y)
    {
        Tag("CDataBlock");
        Head();
        for (double v : {x, y, 1.0, 1.0, 0.0})
            F64(v);
        U32(blockNo);
    }
    // A definition as Jw_cad writes it, its members to follow.
    void Definition(uint32_t blockNo, const std::string& name, uint16_t count)
    {
        Tag("CDataList");
        Head();
        // The two zero words sit between the number and the name; count says how many member
        // objects the caller writes next.
        U32(blockNo);
        U32(0);
        U32(0);
        Text(name);
        U16(count);
    }

private:
    // Values are copied in the host's byte order.
    template <typename T> void Put(T v) { out_.append(reinterpret_cast<const char*>(&v), sizeof v); }

    std::string& out_;
    uint32_t version_;
    std::map<std::string, uint16_t> classes_;
    // Counts up from 1 on every Tag call; a new announcement advances it by two.
    uint16_t next_ = 1;
};

// A header of the test writer, then a stream that write() builds by hand.
template <typename Write> std::string HandDrawing(uint32_t version, Write write)
{
    // The inner block ends the header writer before TObjects starts to append to the same string.
    std::string bytes;
    { JwwStreamWriter header(bytes, JwwHead(version)); }
    TObjects objects(bytes, version);
    write(objects);
    return bytes;
}

void JwwSeeds()
{
    // One drawing with every class for each version in the list, so the head with and without the
    // 351 extra word both reach the harness.
    for (uint32_t version : {230u, 351u, 420u, 600u, 700u})
        Seed("jww", "every_class_v" + std::to_string(version) + ".jww", JwwBytes(JwwEveryClassDrawing(version)));
    Seed("jww", "figures.jww", JwwBytes(JwwFiguresDrawing()));
    Seed("jww", "mixed.jww", JwwMixedBytes(300));
    Seed("jww", "segments_of_radius_1e12_mm.jww", JwwBytes(JwwSegmentSolidsDrawing(4, 1e12, 5e-4)));
    Seed("jww", "unicode_strings_long_tags.jww",
        JwwBytes(JwwEveryClassDrawing(600), {JwwStringForm::UnicodeLong, JwwTagForm::LongAlt}));

    // Block 7 places itself, and the drawing also places block 3 and refers to an index 1.
    JwwDrawing odd = JwwDrawingOf({JwwSen(0, 0, 10, 10), JwwReference{1}, JwwBlockRef(7, 5, 5), JwwBlockRef(3, 0, 0)});
    odd.Blocks = {JwwBlock(7, "loop@@x", {JwwBlockRef(7, 1, 1), JwwSen(0, 0, 1, 1)}),
        JwwBlock(3, "short", {JwwSen(0, 0, 2, 2)})};
    odd.Blocks[1].Count = 5; // more members announced than follow
    odd.Trailer = "trailing bytes";
    Seed("jww", "self_reference_short_count.jww", JwwBytes(odd));
    const std::string every = JwwBytes(JwwEveryClassDrawing(600));
    // Drops the last 37 bytes, so the drawing ends in the middle of its content.
    Seed("jww", "cut_short.jww", every.substr(0, every.size() - 37));
    Seed("jww", "unknown_class.jww", JwwBytes(JwwDrawingOf({JwwSen(0, 0, 1, 1), JwwUnknownObject{"CDataX", "abc"}})));

    // A definition with the entity head that Jw_cad writes before its fields.
    Seed("jww", "definition_with_head.jww", HandDrawing(600, [](TObjects& o) {
        // 2 comes before the line and the block placement that follow; 1 comes before the single
        // definition, whose two members are the next two lines.
        o.U16(2);
        o.Sen(-20, -20, 20, 20);
        o.BlockRef(1, 10, 10);
        o.U16(1);
        o.Definition(1, "cross@@block", 2);
        o.Sen(0, 0, 5, 5);
        o.Sen(0, 5, 5, 0);
    }));
    // 32 definitions, each placing the next one twice: 2^31 placements.
    Seed("jww", "doubling_definitions_32_deep.jww", HandDrawing(600, [](TObjects& o) {
        // One placement of definition 1 at the top; then 32 before the definitions. Definition n,
        // for n below 32, holds two placements of n + 1, and the last holds one line.
        o.U16(1);
        o.BlockRef(1, 0, 0);
        o.U16(32);
        for (uint32_t n = 1; n < 32; ++n) {
            o.Definition(n, "d" + std::to_string(n) + "@@", 2);
            o.BlockRef(n + 1, 0, 0);
            o.BlockRef(n + 1, 1, 0);
        }
        o.Definition(32, "leaf@@", 1);
        o.Sen(0, 0, 1, 1);
    }));
    // Every line announces its class anew; then as many name the first announcement.
    Seed("jww", "class_announced_anew.jww", HandDrawing(230, [](TObjects& o) {
        constexpr int kEach = 500; // within the fuzzing length limit
        // The 1000 written here match the two loops of 500 lines each.
        o.U16(2 * kEach);
        for (int i = 0; i < kEach; ++i) {
            o.Tag("CDataSen", true);
            o.Line(i, 0, i, 1);
        }
        for (int i = 0; i < kEach; ++i) {
            // The raw word 0x8001 names number 1, the number the first announcement got; the later
            // announcements were given other numbers.
            o.U16(0x8001);
            o.Line(i, 2, i, 3);
        }
        // A zero where the other hand drawings give their definition count.
        o.U16(0);
    }));
}

// ---- layout files ----

// The engine's writer saves the model; the base drawing lies beside the file.
std::string SavedLayout(const std::string& jwwName)
{
    // The layout is saved from the globals LayHead, Lays and PaperNo, so callers set those first.
    // An empty jwwName leaves the base drawing's path empty.
    TempDir dir;
    LayHead.JwwFile = jwwName.empty() ? "" : dir.File(jwwName);
    const std::string file = dir.File("seed.zov");
    SaveLayoutFile(file);
    return ReadAll(file);
}

void ShowAll(std::array<JwwGroup, 16>& groups)
{
    // Group 0 gets state 3 and the others g % 3, so 1, 2, 0, 1, and so on. Scales run from 1 for
    // group 0 to 16 for group 15; every layer gets state 2.
    for (size_t g = 0; g < groups.size(); ++g) {
        groups[g].GroupState = g == 0 ? 3 : static_cast<uint32_t>(g % 3);
        groups[g].Scale = 1.0 + static_cast<double>(g);
        for (JwwLayer& l : groups[g].Layers)
            l.LayState = 2;
    }
}

void AddView(CLayMain& lay, int32_t clipKind, const std::string& name, double x, double y)
{
    CLayCount view;
    view.ClipKind = clipKind;
    view.Name = name;
    view.OffsetX = x;
    // y is stored negated, while the clip records below use y as given.
    view.OffsetY = -y;
    view.WriteGroup = 1;
    ShowAll(view.Groups);
    lay.Views.push_back(view);
    // Each view adds one entry to every parallel vector, so all of them keep the view count. Only
    // kind 2 gets a real circle record and only kind 1 a real rectangle: for x 10 and y 20 that is
    // (-20, 0, 40, 40), 60 wide and 40 high around the point.
    lay.Enko.push_back(clipKind == 2 ? CLayEnko{1210, x, y, 20} : CLayEnko{});
    lay.Shikaku.push_back(clipKind == 1 ? CLayShikaku{1200, x - 30, y - 20, x + 30, y + 20} : CLayShikaku{});
    lay.ViewShow.push_back(clipKind == 1);
    // After each call the last view is the highest one.
    lay.ViewHigh = static_cast<int32_t>(lay.Views.size()) - 1;
}

// Replaces the first occurrence of from in s.
std::string Patched(std::string s, const std::string& from, const std::string& to)
{
    // from must occur in s: on no match find gives npos, and replace then throws
    // std::out_of_range.
    s.replace(s.find(from), from.size(), to);
    return s;
}

void LayoutSeeds()
{
    // The layout model is global, so it is cleared before use and again at the end; no state then
    // leaks into other seeds.
    ClearLayoutData();
    Lays = {FreshLayout()};
    PaperNo = 1;
    Seed("layout", "fresh.zov", SavedLayout(""));

    CLayMain first = FreshLayout();
    AddView(first, 1, platform::Utf8ToCp932("平面図"), 10, 20);
    AddView(first, 2, "circle", -40, 5);
    AddView(first, 1, std::string(300, 'L'), 0, 0);
    // Index 2 is the view with the 300-byte name.
    first.ViewIndex = 2;
    // The first, default line sits beside two lines that span the sheet in x and in y; SenHigh
    // points at the last of the three.
    first.Sen = {CLaySen{}, CLaySen{1230, -420, 10, 420, 10}, CLaySen{1230, 5, -297, 5, 297}};
    first.SenHigh = 2;
    CLayMain second = FreshLayout();
    AddView(second, 1, "v", 1e3, -1e3);
    // The second layout has no lines, and SenHigh -1 agrees with that.
    second.SenHigh = -1;
    second.Sen.clear();
    LayHead = ZOVHead{"", 1, {platform::Utf8ToCp932("配置1"), "two"}, 1};
    Lays = {first, second};
    PaperNo = 2;
    const std::string views = SavedLayout("drawing.jww");
    Seed("layout", "two_layouts_views_lines.zov", views);
    // The same file with its last two bytes replaced by 01 00.
    Seed("layout", "end_word_not_zero.zov", views.substr(0, views.size() - 2) + std::string("\x01\x00", 2));

    LayHead.JwwFile.clear();
    Lays = {FreshLayout()};
    LayHead = ZOVHead{"", 0, {"a"}, 0};
    PaperNo = 4;
    // A file name with a space and non-ASCII characters, in UTF-8.
    const std::string plain = SavedLayout("図面 1.jww");
    Seed("layout", "base_drawing_beside.zov", plain);
    // The longest length the 16-bit form can say, and a path that is not CP932.
    Seed("layout", "name_of_65535_bytes.zov",
        Patched(views, std::string("\xFF\x2C\x01", 3) + std::string(300, 'L'),
            std::string("\xFF\xFF\xFF", 3) + std::string(0xFFFF, 'L')));
    // "drawing.jww" and "ab\x82.drawing" are both 11 bytes, so the leading 0x0B still fits. 0x82
    // is followed by '.', which cannot be read as a CP932 pair.
    Seed("layout", "base_path_not_cp932.zov", Patched(views, "\x0B" "drawing.jww", "\x0B" "ab\x82" ".drawing"));
    ClearLayoutData();
}

// ---- hives and texts ----

void HiveSeeds()
{
    // One text covers a key deletion, a default value, quoted and escaped names, binary data
    // continued over a line, hex(2) and hex(7) data, a removed value, a comment and a key path in
    // other letter case.
    Seed("hive", "version5.reg",
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[-HKEY_CURRENT_USER\\Software\\Gone]\r\n\r\n"
        "[HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\Setting]\r\n"
        "@=\"default\"\r\n"
        "\"MouseWheel\"=dword:00000001\r\n"
        "\"Name \\\"quoted\\\" \\\\ back\"=\"C:\\\\path\\\\x\"\r\n"
        "\"Bin\"=hex:00,01,ff,\\\r\n  10,20\r\n"
        "\"Expand\"=hex(2):25,00,50,00,00,00\r\n"
        "\"Multi\"=hex(7):61,00,00,00,62,00,00,00,00,00\r\n"
        "\"Removed\"=-\r\n"
        "; a comment\r\n"
        "[hkey_current_user\\software\\QUILLFEN\\Folioset\\Color]\r\n"
        "\"BackColor\"=\"FFFFFF\"\r\n");
    Seed("hive", "regedit4_cp932.reg",
        "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Jw_cad\\Jw_win]\r\n\"" + platform::Utf8ToCp932("線色1") +
            "\"=\"" + platform::Utf8ToCp932("黒") + "\"\r\n\"Data\"=hex(1):41,42,00\r\n");
    // A hive in the second format: a comment line, #arch and #time lines, a timestamp after the
    // key, escapes inside a string, str(2) and dword values.
    Seed("hive", "wine_user.reg",
        "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21\n\n#arch=win32\n\n"
        "[Software\\\\Jw_cad\\\\Jw_win] 1700000000\n#time=1d9a\n"
        "\"Esc\"=\"tab\\there\\x263a\\101\"\n\"Path\"=str(2):\"%HOME%\\\\x\"\n\"N\"=dword:0000ffff\n");
    std::u16string utf16 = u"\uFEFFWindows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\\u7DDA]\r\n"
                           u"\"\u8272\"=\"\u9ED2\"\r\n";
    // The BOM and the text are written as raw UTF-16 units in the host's byte order.
    Seed("hive", "version5_utf16.reg", std::string(reinterpret_cast<const char*>(utf16.data()), 2 * utf16.size()));

    platform::RegHive hive;
    platform::RegKey& key = hive.AddKey("HKEY_CURRENT_USER\\Software\\Quillfen\\Folioset\\Window");
    key.Set({"Left", platform::REG_DWORD, platform::DwordData(100)});
    key.Set({"Caption", platform::REG_SZ, platform::StringData(u"配置 - Folioset")});
    key.Set({"Blob", platform::REG_BINARY, std::string(100, '\x5A')});
    key.Set({"Odd", platform::REG_SZ, std::string("\x41", 1)});
    hive.AddDeletion("HKEY_CURRENT_USER\\Software\\Quillfen\\Old");
    // A hive built through RegHive and written by FormatRegFile, so the reader gets the writer's
    // own output. It has a one-byte REG_SZ, 100 bytes of binary data and a deletion.
    Seed("hive", "written_by_folioset.reg", platform::FormatRegFile(hive));

    // Very many values in one key.
    std::string many = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Many]\n";
    // Value names 0 to 19999, each with an empty string.
    for (int i = 0; i < 20000; ++i)
        many.append(1, '"').append(std::to_string(i)).append("\"=\"\"\n");
    Seed("hive", "20000_values_in_one_key.reg", many);
}

void Cp932Seeds()
{
    Seed("cp932", "ascii.txt", "Folioset layout1 S=1/100 ^u C:\\jww\\a.jww");
    // Full-width, half-width katakana, circled and Roman numerals, a bracketed-character symbol
    // and kanji variants, all encoded to CP932.
    Seed("cp932", "japanese.txt", platform::Utf8ToCp932("平面図・配置１　ｶﾀｶﾅ ①Ⅰ㈱ 髙﨑"));
    Seed("cp932", "user_defined_and_cut.txt", "\xF0\x40\xF9\xFC\x81\x7F\xA0\xFD\x81");
    Seed("cp932", "utf8.txt", "UTF-8: 線色 €  \xF0\x9F\x98\x80 \xED\xA0\x80 \xC0\xAF");
    // Holds a character outside the BMP and two unpaired surrogates, written as raw UTF-16 units
    // in host byte order.
    std::u16string utf16 = u"UTF-16 \u7DDA\u8272 \U0001F600 \xD800x \xDC00";
    Seed("cp932", "utf16.txt", std::string(reinterpret_cast<const char*>(utf16.data()), 2 * utf16.size()));
    // A UTF-8 lead byte cut off before ASCII; a UTF-16 high surrogate alone before ASCII.
    Seed("cp932", "cut_utf8_lead_before_ascii.txt", "x\xE3\x81yz");
    // Read as little-endian UTF-16, 00 D8 is a lone high surrogate, followed by 'x' and 'y'.
    Seed("cp932", "lone_high_surrogate_before_ascii.txt", std::string("\x00\xD8x\0y\0", 6));
}

// ---- canvas scripts ----

using fuzz::canvas::Figure;
using fuzz::canvas::FigureCommand;
using fuzz::canvas::PathCommand;
using fuzz::canvas::PathEnd;
using fuzz::canvas::PictureCommand;
using fuzz::canvas::ScriptWriter;
using fuzz::canvas::Surface;
using fuzz::canvas::SurfaceMap;

// Used as far-off coordinates, so that lines and polygons reach far outside the canvas.
constexpr int kFar = 1 << 30; // beyond the bitmap's own rasterizers
// The full int32 range; used where regions, arcs and pictures span everything.
constexpr int kMin = std::numeric_limits<int32_t>::min();
constexpr int kMax = std::numeric_limits<int32_t>::max();

TPen ScriptPen(int width, bool flat, TPenMode mode = pmCopy)
{
    // A geometric pen whose ends are flat or round; its mode is set after creation and defaults to
    // copy.
    TPen pen = ExtCreatePen(PS_GEOMETRIC | (flat ? PS_ENDCAP_FLAT : PS_ENDCAP_ROUND), width, RGB(0, 200, 80));
    pen.Mode = mode;
    return pen;
}

// A figure of lines from a move, then a curve of three points if given, maybe closed.
PathCommand PathOf(const std::vector<TPoint>& points, const std::vector<TPoint>& curve = {}, bool close = false,
                   PathEnd end = PathEnd::Stroke)
{
    // points must hold at least one point, because the first one opens the figure with a move.
    PathCommand path;
    path.End = end;
    path.Figures.push_back({Figure::MoveTo, {points[0]}});
    for (size_t i = 1; i < points.size(); ++i)
        path.Figures.push_back({Figure::LineTo, {points[i]}});
    if (!curve.empty())
        path.Figures.push_back({Figure::PolyBezierTo, curve});
    if (close)
        path.Figures.push_back({Figure::Close, {}});
    return path;
}

// The painter scaled unevenly, turned and shifted; the metafile stretched and shifted.
const SurfaceMap kMapped{40, 24, 16, {30, -10}};
const SurfaceMap kPlayback{48, 40, 0, {-7, 5}};

struct SurfaceCase {
    Surface Kind;
    const char* Suffix;
    SurfaceMap Map;
};
// Every canvas seed is written once for each of these four surfaces, with the suffix in its file
// name.
const std::vector<SurfaceCase> kEverySurface = {
    {Surface::Bitmap, "_bitmap", {}},
    {Surface::Painter, "_painter", {}},
    {Surface::MappedPainter, "_mapped", kMapped},
    {Surface::Metafile, "_metafile", kPlayback},
};

// Each on every surface.
void CanvasSeed(const std::string& name, int width, int height, const std::function<void(ScriptWriter&)>& write)
{
    // Each surface gets a new writer and write runs again, so "every_call" yields
    // every_call_bitmap.canvas and three more files.
    for (const SurfaceCase& surface : kEverySurface) {
        ScriptWriter script(surface.Kind, width, height, surface.Map);
        write(script);
        Seed("canvas", name + surface.Suffix + ".canvas", script.Bytes());
    }
}

// Clips removed before lines that Qt draws with the pen it drew with inside them,
// which once crashed or stayed clipped; every command once, and every call of the
// canvas; the renderer's route from a huge curve to a region, and huge ellipse clips.
void CanvasSeeds()
{
    CanvasSeed("rects_clip_removed_flat_polylines", 100, 100, [](ScriptWriter& s) {
        // Two clip rectangles with a flat-ended pen 6 wide; the second polyline comes after the
        // clip is removed.
        s.ClipRects({{10, 10, 40, 40}, {50, 50, 90, 90}}).Pen(ScriptPen(6, true));
        s.Polyline({{0, 0}, {50, 50}, {99, 0}}).ClipNone().Polyline({{0, 99}, {50, 50}, {99, 99}});
    });
    CanvasSeed("polygon_clip_removed_far_line", 97, 313, [](ScriptWriter& s) {
        s.ClipPolygon({{27, 117}, {89, -1}, {65, 151}}, WINDING);
        // The path's last point and the line after the clip reach far beyond the 97 by 313 canvas.
        s.Path(PathOf({{30, 120}, {80, 10}, {-kFar, 140}})).ClipNone().Line({-909758134, 306}, {316559703, 209});
    });
    CanvasSeed("polygon_clip_removed_lines", 100, 100, [](ScriptWriter& s) {
        s.ClipPolygon({{10, 10}, {90, 10}, {50, 90}}, WINDING).Line({0, 0}, {99, 99});
        s.ClipNone().Line({0, 99}, {99, 0});
    });
    CanvasSeed("rect_clip_removed_flat_polylines", 100, 100, [](ScriptWriter& s) {
        s.Pen(ScriptPen(6, true)).ClipRect({10, 10, 60, 60}).Polyline({{0, 0}, {50, 50}, {99, 0}});
        s.ClipNone().Polyline({{0, 99}, {50, 50}, {99, 99}});
    });
    CanvasSeed("rect_clip_removed_lines", 100, 100, [](ScriptWriter& s) {
        s.ClipRect({10, 10, 60, 60}).Line({0, 0}, {99, 99}).ClipNone().Line({0, 99}, {99, 0});
    });
    CanvasSeed("rect_clip_removed_far_path", 601, 401, [](ScriptWriter& s) {
        // The line ends at ±kFar under the clip; the path after it is drawn unclipped.
        s.ClipRect({73, 128, 528, 355}).Line({-kFar, 200}, {kFar, 300}).ClipNone();
        s.Path(PathOf({{-kFar, 390}, {300, 10}, {kFar, 390}}));
    });
    CanvasSeed("every_command", 160, 120, [](ScriptWriter& s) {
        // An ellipse clip, an xor pen and a solid red brush apply to the figures that follow.
        s.ClipEllipse({5, 5, 150, 110}).Pen(ScriptPen(9, false, pmXor)).Brush({RGB(200, 40, 40), bsSolid});
        s.Draw({Figure::Rectangle, {{10, 10}, {80, 60}}}).Draw({Figure::Ellipse, {{40, 20}, {140, 100}}});
        s.Draw({Figure::Polygon, {{3, 100}, {80, 2}, {150, 110}}}).Draw({Figure::Region, {{60, 60}, {70, 90}}});
        s.Draw({Figure::Pie, {{20, 20}, {120, 100}, {150, 0}, {0, 60}}});
        s.Text({20, 30}, -24, 300, "Folioset");
        s.Path(PathOf({{10, 110}, {70, 5}}, {{90, 30}, {150, 60}, {20, 100}}, true, PathEnd::StrokeAndFill));
        // A second clip polygon, with far vertices and alternate filling, replaces the ellipse;
        // the brush becomes clear.
        s.ClipPolygon({{0, 0}, {kFar, 50}, {-kFar, 110}}, ALTERNATE).Pen(ScriptPen(3, true)).Brush({clWhite, bsClear});
        s.Polyline({{-kFar, -kFar}, {80, 60}, {kFar, 0}}).ClipRects({{0, 0, 20, 120}, {40, 20, 70, 50}});
        s.Path(PathOf({{5, 5}, {150, 100}}, {}, false, PathEnd::Fill)).ClipNone().Line({0, 119}, {159, 0});
    });
    CanvasSeed("every_call", 200, 150, [](ScriptWriter& s) {
        // Arcs drawn clockwise first; the direction is flipped before the chord.
        s.Pen(ScriptPen(4, false)).Brush({RGB(40, 40, 220), bsSolid}).ArcDirection(AD_CLOCKWISE);
        s.Draw({Figure::Arc, {{10, 10}, {120, 90}, {0, 0}, {200, 60}}});
        s.Draw({Figure::MoveTo, {{190, 140}}}).Draw({Figure::ArcTo, {{60, 40}, {180, 140}, {60, 150}, {200, 0}}});
        s.Draw({Figure::LineTo, {{5, 140}}}).ArcDirection(AD_COUNTERCLOCKWISE);
        s.Draw({Figure::Chord, {{30, 30}, {170, 120}, {0, 150}, {200, 20}}});
        // Seven points: a start point plus two curve segments of three points each.
        s.Draw({Figure::PolyBezier, {{0, 75}, {60, -40}, {140, 190}, {199, 75}, {150, 0}, {50, 0}, {100, 149}}});
        s.Draw({Figure::PolyBezierTo, {{20, 20}, {40, 130}, {100, 75}}});
        TLogFont font;
        font.lfHeight = 22;
        font.lfWidth = 9;
        font.lfEscapement = 450;
        font.lfOrientation = 900;
        font.lfWeight = FW_BOLD;
        font.lfItalic = font.lfUnderline = font.lfStrikeOut = true;
        font.lfCharSet = SHIFTJIS_CHARSET;
        font.lfFaceName = platform::Utf8ToCp932("ＭＳ ゴシック");
        // A rotated, bold, italic, underlined and struck font in the Shift-JIS charset; the two
        // texts are aligned differently.
        s.Font(font, RGB(250, 200, 0)).Align(TA_CENTER | TA_BASELINE);
        s.Draw({Figure::Text, {{100, 75}}, platform::Utf8ToCp932("図面 Folio")}).Align(TA_RIGHT | TA_BOTTOM);
        s.Draw({Figure::Text, {{199, 149}}, "set"});
        s.Image({20, 12, RGB(250, 0, 0), RGB(0, 250, 0), 0, false, {150, 5, 150, 5}});
        s.Picture({30, 20, RGB(0, 0, 0), RGB(250, 250, 0), 3, false, {10, 100, 10, 100}});
        s.Picture({30, 20, RGB(250, 0, 250), RGB(0, 250, 250), 5, true, {90, 90, 190, 145}});
        PathCommand flattened = PathOf({{10, 10}, {190, 20}}, {{150, 160}, {40, -50}, {10, 140}}, true, PathEnd::Fill);
        // The path is flattened and captured before it is filled.
        flattened.Flatten = flattened.Capture = true;
        s.Path(flattened);
        // The path is aborted after an ellipse has been added to it, so none of it should be
        // drawn.
        PathCommand aborted = PathOf({{0, 0}, {199, 149}}, {}, false, PathEnd::Abort);
        aborted.Figures.push_back({Figure::Ellipse, {{20, 20}, {180, 130}}});
        aborted.Capture = true;
        s.Path(aborted);
        PathCommand figures;
        figures.End = PathEnd::Clip;
        figures.Capture = true;
        // Every kind of figure inside one path that ends as a clip, text among them.
        figures.Figures = {{Figure::Rectangle, {{5, 5}, {100, 80}}}, {Figure::Pie, {{60, 30}, {190, 140}, {0, 0}, {200, 0}}},
                           {Figure::Chord, {{10, 60}, {120, 145}, {0, 150}, {200, 100}}},
                           {Figure::Arc, {{100, 0}, {200, 100}, {100, 50}, {150, 0}}},
                           {Figure::ArcTo, {{0, 90}, {60, 150}, {0, 100}, {60, 150}}},
                           {Figure::Polygon, {{150, 10}, {190, 40}, {160, 70}}}, {Figure::Polyline, {{0, 149}, {199, 0}}},
                           {Figure::Text, {{50, 50}}, "lost"}};
        s.Path(figures).Pen(ScriptPen(2, true, pmXor)).Draw({Figure::Polygon, {{-kFar, 0}, {kFar, 75}, {0, kFar}}});
        PathCommand painted = PathOf({{0, 0}, {199, 0}}, {{199, 149}, {0, 149}, {100, 70}}, true, PathEnd::Paint);
        // The path is painted without a clip; the polygon clip after it takes a false third
        // argument, unlike the earlier ones.
        s.ClipNone().Path(painted).ClipPolygon({{0, 0}, {kFar, 60}, {-kFar, 149}}, WINDING, false);
        s.Draw({Figure::Region, {{kMin, kMin}, {kMax, kMax}}}).Text({150, 10}, 18, -450, "Aa");
        // Four rectangles joined in turn with copy, xor, and and diff.
        s.ClipRects({{0, 0, 150, 100}, {50, 50, 200, 150}, {20, 20, 180, 130}, {60, 10, 90, 140}},
                    {RGN_COPY, RGN_XOR, RGN_AND, RGN_DIFF});
        s.Picture({64, 64, RGB(10, 10, 10), RGB(240, 240, 240), 15, true, {kMin, kMin, kMax, kMax}});
        s.Image({64, 64, RGB(90, 0, 0), RGB(0, 90, 0), 0, false, {-30, 120, -30, 120}});
        s.Pen(ScriptPen(7, true)).Draw({Figure::Arc, {{kMin, kMin}, {kMax, kMax}, {0, 0}, {1, 1}}});
    });
    // The renderer's route: a curve into a path, then the path's region, as a clip and painted.
    CanvasSeed("huge_curve_region", 320, 240, [](ScriptWriter& s) {
        PathCommand curve;
        curve.End = PathEnd::Clip;
        // A curve whose control points reach both int32 extremes, used first as a clip and then
        // painted with a second such curve added.
        curve.Figures = {{Figure::PolyBezier, {{kMin, 120}, {160, kMin}, {160, kMax}, {kMax, 120}}}};
        s.Path(curve).Pen(ScriptPen(3, false)).Line({0, 0}, {319, 239}).ClipNone();
        curve.End = PathEnd::Paint;
        curve.Figures.push_back({Figure::PolyBezier, {{0, kMax}, {kMin, 0}, {kMax, 0}, {319, kMin}}});
        s.Brush({RGB(250, 120, 0), bsSolid}).Path(curve);
    });
    // Bitmap only, at the writer's largest side: 64 clip ellipses, each spanning the full int32
    // range.
    ScriptWriter ellipses(Surface::Bitmap, fuzz::canvas::kMaxSide, fuzz::canvas::kMaxSide);
    for (int i = 0; i < 64; ++i)
        ellipses.ClipEllipse({kMin, kMin, kMax, kMax});
    Seed("canvas", "huge_clip_ellipses_bitmap.canvas", ellipses.Bytes());
}

} // namespace

int main(int argc, char** argv)
{
    // The one argument is the folder that gets the harness subfolders; anything else returns 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <tests/fuzz folder>\n", argv[0]);
        return 2;
    }
    gRoot = argv[1];
    JwwSeeds();
    // The layout seeds run after the drawings; they set and finally clear the global layout model.
    LayoutSeeds();
    HiveSeeds();
    Cp932Seeds();
    CanvasSeeds();
    return 0;
}
