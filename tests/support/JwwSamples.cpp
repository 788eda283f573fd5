/*
 * Builds sample drawings from the writer's record makers. Private helpers produce item lists: one
 * of each class, a weighted mix, rows of arcs and rows of circle solids. The public functions
 * place these lists in a main list and in block definitions that refer to each other by number,
 * including nested and self-referring ones. JwwMixedBytes instead streams each item straight
 * through JwwStreamWriter into a byte string, so the whole item list is never held at once.
 */
#include "tests/support/JwwSamples.h"

#include "platform/Cp932.h"

#include <cmath>

namespace testsupport {
namespace {

// One record of each entity class, all shifted by x and tagged with the given layer and group, in
// a fixed order: line, circle, arc, point, text, solid, dimension.
std::vector<JwwItem> EveryClass(double x, uint16_t layer, uint16_t group)
{
    CDataTen point = JwwTen(x, 1, JwwEntityHead(2, layer, group, 100));
    // The writer emits TenExtra1 to TenExtra3 only for pen style 100, so these values reach the
    // file only because the head above uses that style.
    point.TenExtra1 = 1;
    point.TenExtra2 = 0.5;
    CDataSolid solid = JwwSolid(x, 0, x + 1, 0, x + 1, 1, x, 1, JwwEntityHead(10, layer, group));
    // Color is written only when the head's colour number is 10, as it is here.
    solid.Color = 0x0080FF;
    CDataSunpou dim = JwwSunpou(x, -5, x + 10, -5, "10", JwwEntityHead(3, layer, group));
    // ExtMode and the extension lines and points are written only from version 420 on, so for
    // earlier versions this value is dropped.
    dim.ExtMode = 1;
    return {JwwSen(x, 0, x + 10, 10, JwwEntityHead(1, layer, group)), JwwCircle(x, 0, 5, JwwEntityHead(2, layer, group)),
        JwwArc(x, 0, 3, 0.5, 2, JwwEntityHead(101, layer, group, 31)), point,
        JwwMoji(x, 2, platform::Utf8ToCp932("寸法・文字 ^u"), 3, JwwEntityHead(12, layer, group)), solid, dim};
}

// Entity r of each hundred: 70 lines, 10 points, 6 arcs, 8 texts, 3 solids, 2
// references and a dimension.
JwwItem MixedEntity(size_t r, double x, double y, const CDataHead& head, const std::string& font)
{
    // r runs from 0 to 99 and the bounds are cumulative. For example, r = 75 gives a point, r = 90
    // a text and r = 99 the single dimension.
    if (r < 70)
        return JwwSen(x, y, x + 1, y + 1, head);
    if (r < 80)
        return JwwTen(x, y, head);
    if (r < 86)
        return JwwArc(x, y, 2, 0, 1, head);
    if (r < 94) {
        CDataMoji m = JwwMoji(x, y, std::string("T") + std::to_string(r), 2.5, head);
        m.FontName = font;
        return m;
    }
    if (r < 97)
        return JwwSolid(x, y, x + 1, y, x + 1, y + 1, x, y + 1, head);
    // r is 97 or 98 here, so the references point at blocks 7 and 8, which are among the ten
    // definitions JwwMixedBytes writes.
    if (r < 99)
        return JwwBlockRef(static_cast<uint32_t>(r % 10), x, y, head);
    return JwwSunpou(x, y, x + 5, y, "5", head);
}

constexpr double kPi = 3.141592653589793;

// Arcs of every outline around (x, y), 40 mm wide.
std::vector<JwwItem> Arcs(double x, double y)
{
    std::vector<JwwItem> items;
    // The colour number is style % 8 + 1, so style 9 gets colour 2 and style 12 gets colour 5.
    // Each style gets a positive arc, a negative arc, two ellipses and a circle, and each group
    // sits 40 to the right of the last.
    for (uint8_t style : {1, 0, 2, 5, 9, 12}) {
        const CDataHead head = JwwEntityHead(static_cast<uint16_t>(style % 8 + 1), 0, 0, style);
        items.push_back(JwwArc(x, y, 8, 0.3, 2.5, head));
        items.push_back(JwwArc(x, y, 10, 0.3, -2.5, head));
        items.push_back(JwwEllipse(x, y, 16, 0.5, 0.4, 0, 4, 0, head));
        items.push_back(JwwEllipse(x, y, 18, 0.4, -0.6, 0, 2 * kPi, 1, head));
        items.push_back(JwwCircle(x, y, 4, head));
        x += 40;
    }
    return items;
}

// Every circle-solid kind, round and elliptical, tilted both ways, in a row at y.
std::vector<JwwItem> CircleSolids(double x, double y)
{
    // Each kind pairs a pen style with the y4 that JwwCircleSolid passes on; style 101 appears
    // with four different y4 values.
    const struct {
        uint8_t style;
        double y4;
    } kinds[] = {{101, 100}, {101, 5}, {101, 0}, {101, -1}, {105, 5}, {106, 5}, {111, 0}};
    std::vector<JwwItem> items;
    for (const auto& k : kinds) {
        // Three rows 25 apart: round (flatness 1), then flattened and tilted one way, then tilted
        // the other way with a negative arc angle.
        items.push_back(JwwCircleSolid(k.style, x, y, 10, 1, 0, 0.3, 2, k.y4, 0x00A000));
        items.push_back(JwwCircleSolid(k.style, x, y - 25, 10, 0.6, 0.3, 0.3, 2, k.y4, 0xA00000));
        items.push_back(JwwCircleSolid(k.style, x, y - 50, 10, 0.6, -0.3, 0.3, -2, k.y4, 0x0000A0));
        x += 25;
    }
    return items;
}

} // namespace

JwwDrawing JwwFiguresDrawing(uint32_t version)
{
    // Arcs and circle solids start at the same x, in bands at y 100 and y 60, and are joined into
    // one main list.
    std::vector<JwwItem> main = Arcs(-180, 100);
    for (JwwItem& item : CircleSolids(-180, 60))
        main.push_back(item);
    main.push_back(JwwSolid(60, 40, 120, 40, 130, 80, 70, 70, JwwEntityHead(4)));
    main.push_back(JwwBlockRef(1, 100, -60));
    CDataBlock turned = JwwBlockRef(1, 150, -100);
    turned.ScaleX = 0.5;
    turned.ScaleY = 2;
    // The same block 1 as the plain reference above, but halved in x, doubled in y and turned by
    // pi/6 (30 degrees).
    turned.Angle = kPi / 6;
    main.push_back(turned);
    main.push_back(JwwBlockRef(3, -150, -120));
    main.push_back(JwwMoji(-180, -70, platform::Utf8ToCp932("図形の一覧 Figures"), 6));
    main.push_back(JwwSunpou(-180, -80, -100, -80, "80"));
    JwwDrawing d = JwwDrawingOf(main, version);
    // Replaces the 2 that JwwHead sets as the paper code.
    d.Header.PaperCode = 3;
    std::vector<JwwItem> inner = {JwwSen(0, 0, 10, 0), JwwCircle(5, 0, 3),
        JwwCircleSolid(105, 0, 5, 4, 1, 0, 0, kPi, 2, 0x808000), JwwSolid(0, -5, 4, -5, 4, -1, 0, -1),
        JwwMoji(0, 10, platform::Utf8ToCp932("部品"), 3), JwwSunpou(0, -8, 10, -8, "10")};
    // Block 2 is defined before block 1 in the list, yet is only reached through block 1's
    // reference, so the order of definitions differs from the order of nesting.
    d.Blocks.push_back(JwwBlock(2, "inner@@", inner));
    std::vector<JwwItem> outer = CircleSolids(0, 0);
    outer.push_back(JwwBlockRef(2, 0, 20));
    outer.push_back(JwwEllipse(0, 0, 30, 0.5, 0.2, 0, 5, 0, JwwEntityHead(2, 0, 0, 3)));
    d.Blocks.push_back(JwwBlock(1, "outer@@", outer));
    // Block 3 holds a reference to block 3 itself, a cycle that any expansion of references must
    // stop on.
    d.Blocks.push_back(JwwBlock(3, "self@@", {JwwSen(0, 0, 20, 20), JwwBlockRef(3, 5, 0)}));
    return d;
}

// columns = ceil(sqrt(count)). For count 10 that gives 4 columns, cells 75 apart in x from -150
// and rows 50 apart in y from -100. A count of 0 gives 0 columns and no items. Each centre sits
// radius*flatness below its grid point, so the arc starting at pi/2 begins there.
JwwDrawing JwwSegmentSolidsDrawing(int count, double radius, double flatness)
{
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    std::vector<JwwItem> main;
    for (int i = 0; i < count; ++i) {
        const double x = -150 + 300.0 * (i % columns) / columns, top = -100 + 200.0 * (i / columns) / columns;
        main.push_back(JwwCircleSolid(101, x, top - radius * flatness, radius, flatness, 0, kPi / 2, 0.8, -1,
                                      0x40A040));
    }
    JwwDrawing d = JwwDrawingOf(main);
    d.Header.PaperCode = 3;
    return d;
}

// The main list holds one of each class on layer 1, group 2, plus a reference to block 2. Block 2
// places block 1 twice, and block 1 holds the same classes at x 100 on layer 3, group 4.
JwwDrawing JwwEveryClassDrawing(uint32_t version)
{
    JwwDrawing d = JwwDrawingOf(EveryClass(0, 1, 2), version);
    d.Header.Memo = platform::Utf8ToCp932("全種類の図形");
    d.Main.push_back(JwwBlockRef(2, 50, 50));
    d.Blocks.push_back(JwwBlock(1, platform::Utf8ToCp932("部品A"), EveryClass(100, 3, 4)));
    std::vector<JwwItem> outer = {JwwBlockRef(1, 0, 0), JwwBlockRef(1, 20, 0), JwwSen(0, 0, 20, 0)};
    d.Blocks.push_back(JwwBlock(2, platform::Utf8ToCp932("部品B"), outer));
    return d;
}

// Items fill rows of 1000 cells. For example, i = 1234 gives x 234, y 1, colour and pen style 2,
// layer 2, group 13, and r = 34, so the item is a line.
std::string JwwMixedBytes(size_t count, uint32_t version)
{
    std::string bytes;
    JwwStreamWriter writer(bytes, JwwHead(version));
    const std::string font = platform::Utf8ToCp932("ＭＳ ゴシック");
    // The count must precede the items. Counts of 0xFFFF or more take the long form: the 0xFFFF
    // marker followed by a u32.
    writer.Count(static_cast<uint32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i % 1000);
        const double y = static_cast<double>(i / 1000);
        const CDataHead head = JwwEntityHead(1 + i % 9, i % 16, (i / 16) % 16, 1 + i % 9);
        writer.Item(MixedEntity(i % 100, x, y, head, font));
    }
    // The ten definitions are numbered 0 to 9, so the block references (7 and 8) always find their
    // target. Each holds the every-class list shifted by its own number.
    const uint32_t kBlocks = 10;
    writer.Count(kBlocks);
    for (uint32_t no = 0; no < kBlocks; ++no)
        writer.Definition(JwwBlock(no, std::string("block") + std::to_string(no), EveryClass(no, 0, 0)));
    return bytes;
}

} // namespace testsupport
