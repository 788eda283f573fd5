/*
 * Checks that reading a JWW file fills the model's entity arrays, block list and layer and group
 * flag tables with what the test writer put in. A Sample holds one entity of each class with every
 * field set, and AsRead turns it into what a file of a given version gives back, so parameterized
 * tests can compare the arrays against it for each version and for each tag and string form. Other
 * tests build byte runs by hand with U16, U32, F64 and JwwRawBytes to pin record sizes, the class
 * and object index counter, refused classes and indices, where the stream ends, and member counts
 * of definitions. Each test reads through JwwModelTest's Read or ReadBytes and then inspects the
 * globals.
 */
#include "engine/jwwunit/jwwunit.h"
#include "platform/Cp932.h"
#include "tests/support/JwwModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace testsupport;

namespace {

using JwwObjectsTest = JwwModelTest;

// These copy the value's in-memory bytes, so the fixtures come out little-endian only on a
// little-endian host.
std::string U16(uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); }
std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

std::string F64(double v) { return std::string(reinterpret_cast<const char*>(&v), 8); }

// A line of version 600 from (x, 0) to (0, 0), as the file holds it after its tag.
std::string LineBody(double x) { return std::string(15, '\0') + F64(x) + F64(0) + F64(0) + F64(0); }

// A circle of version 600 at (0, 0), as the file holds it after its tag.
std::string CircleBody(double radius)
{
    // The 4 * 8 + 4 zero bytes fill the rest of the arc fields. Together with the three doubles
    // this gives the 60 bytes after the head that RecordSizesInTheFile expects of CDataEnko.
    return std::string(15, '\0') + F64(0) + F64(0) + F64(radius) + std::string(4 * 8 + 4, '\0');
}

// A head with every field set, HeadWord351 included.
CDataHead FullHead(uint16_t colorNo, uint8_t penStyle, uint16_t layer = 3, uint16_t group = 4)
{
    // HeadDword, HeadWord351 and Flags get distinct nonzero values, so a field that is dropped or
    // read into the wrong place shows up in the comparisons.
    CDataHead h = JwwEntityHead(colorNo, layer, group, penStyle);
    h.HeadDword = 0x11223344;
    h.HeadWord351 = 0x5566;
    h.Flags = 0x0102;
    return h;
}

// One entity of each class, with every field the file holds set.
struct Sample {
    // Test order matters: the read arrays are compared by position, so two records of one class
    // keep the order of All.
    CDataSen sen = JwwSen(1, 2, 3, 4, FullHead(2, 5));
    CDataEnko enko = [] {
        // TiltAngle and Flatness are set nonzero so that their bytes are also checked, not only
        // the centre and radius.
        CDataEnko e = JwwArc(5, 6, 7, 0.5, 1.5, FullHead(3, 2));
        e.TiltAngle = 0.25;
        e.Flatness = 0.5;
        return e;
    }();
    CDataTen ten = JwwTen(8, 9, FullHead(4, 1));
    CDataTen ten100 = [] {
        // Pen style 100 is the only case in which AsRead keeps TenExtra1 to TenExtra3, so this
        // point is the one that checks them.
        CDataTen t = JwwTen(10, 11, FullHead(4, 100));
        t.Temporary = 1;
        t.TenExtra1 = 77;
        t.TenExtra2 = 0.5;
        t.TenExtra3 = 2.5;
        return t;
    }();
    CDataMoji moji = [] {
        // The text is stored as CP932, so the read text compares byte for byte with the written
        // one.
        CDataMoji m = JwwMoji(12, 13, platform::Utf8ToCp932("図面 ^u123"), 3.5, FullHead(5, 1));
        m.MojiKind = 20001;
        m.Spacing = 0.5;
        m.Angle = 30;
        return m;
    }();
    CDataSolid solid = JwwSolid(1, 1, 2, 1, 2, 2, 1, 2, FullHead(1, 1));
    CDataSolid solid10 = [] {
        // This differs from solid in its head (colour 10, pen style 101), and its record is 4
        // bytes longer (68 against 64 in RecordSizesInTheFile), which is the room Color takes.
        CDataSolid s = JwwSolid(3, 3, 4, 3, 4, 4, 3, 4, FullHead(10, 101));
        s.Color = 0x00336699;
        return s;
    }();
    CDataBlock block = [] {
        CDataBlock b = JwwBlockRef(7, 14, 15, FullHead(6, 1));
        b.ScaleX = 2;
        b.ScaleY = 3;
        b.Angle = 0.75;
        return b;
    }();
    CDataSunpou sunpou = [] {
        // The three heads get distinct layers and groups. ExtMode, ExtSen and ExtTen are set so
        // that version 420 and later write them, yet AsRead expects them back as zero at every
        // version.
        CDataSunpou d = JwwSunpou(0, 0, 10, 0, "10", FullHead(7, 1, 1, 2));
        d.Sen.Head = FullHead(1, 1, 5, 6);
        d.Moji.Head = FullHead(2, 1, 7, 8);
        d.ExtMode = 3;
        d.ExtSen[1] = JwwSen(9, 9, 9, 9, FullHead(1, 1));
        d.ExtTen[2] = JwwTen(1, 1, FullHead(1, 100));
        d.ExtTen[2].TenExtra2 = 4;
        return d;
    }();

    // Nine items, in the order the array checks and GetMoji(7, 4, …) rely on: index 4 is the text.
    std::vector<JwwItem> All() const
    {
        return {sen, enko, ten, ten100, moji, solid, solid10, block, sunpou};
    }
};

// What a file of the version gives back for a record: the fields it does not hold are 0.
CDataHead AsRead(CDataHead h, uint32_t version)
{
    // Files before version 351 do not hold HeadWord351. For example, at version 300 the sample's
    // 0x5566 comes back as 0.
    if (version < 351)
        h.HeadWord351 = 0;
    return h;
}
CDataTen AsRead(CDataTen t, uint32_t version)
{
    t.Head = AsRead(t.Head, version);
    // The three extra fields are only held for pen style 100. For ten (pen style 1) they read as
    // 0, while ten100 keeps 77, 0.5 and 2.5.
    if (t.Head.PenStyle != 100)
        t.TenExtra1 = 0, t.TenExtra2 = 0, t.TenExtra3 = 0;
    return t;
}
CDataSunpou AsRead(CDataSunpou d, uint32_t version)
{
    d.Head = AsRead(d.Head, version);
    d.Sen.Head = AsRead(d.Sen.Head, version);
    d.Moji.Head = AsRead(d.Moji.Head, version);
    // The extension fields come back as zero whatever the version.
    d.ExtMode = 0;
    d.ExtSen = {};
    d.ExtTen = {};
    return d;
}
// The remaining classes differ from what was written only in their head.
template <typename Rec> Rec AsRead(Rec r, uint32_t version)
{
    r.Head = AsRead(r.Head, version);
    return r;
}

// The parameter is the file version the drawing is written with.
class JwwObjectsVersionTest : public JwwModelTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(JwwObjectsVersionTest, EveryEntityClassIsRead)
{
    const uint32_t version = GetParam();
    Sample s;
    ASSERT_TRUE(Read(JwwDrawingOf(s.All(), version)));
    ASSERT_EQ(SenArr.size(), 1u);
    EXPECT_EQ(SenArr[0], AsRead(s.sen, version));
    ASSERT_EQ(EnkoArr.size(), 1u);
    EXPECT_EQ(EnkoArr[0], AsRead(s.enko, version));
    // Both points land in TenArr in the order of All: first the pen style 1 point, then the pen
    // style 100 one.
    ASSERT_EQ(TenArr.size(), 2u);
    EXPECT_EQ(TenArr[0], AsRead(s.ten, version));
    EXPECT_EQ(TenArr[1], AsRead(s.ten100, version));
    ASSERT_EQ(MojiArr.size(), 1u);
    EXPECT_EQ(MojiArr[0], AsRead(s.moji, version));
    ASSERT_EQ(SolidArr.size(), 2u);
    EXPECT_EQ(SolidArr[0], AsRead(s.solid, version));
    EXPECT_EQ(SolidArr[1], AsRead(s.solid10, version));
    ASSERT_EQ(BlockArr.size(), 1u);
    EXPECT_EQ(BlockArr[0], AsRead(s.block, version));
    ASSERT_EQ(SunpouArr.size(), 1u);
    EXPECT_EQ(SunpouArr[0], AsRead(s.sunpou, version));
}

TEST_P(JwwObjectsVersionTest, EveryTagAndStringFormGivesTheSameDrawing)
{
    const uint32_t version = GetParam();
    Sample s;
    JwwDrawing d = JwwDrawingOf(s.All(), version);
    // Number 7 is the one that Sample's block reference names, and its members are the nine sample
    // items again.
    d.Blocks.push_back(JwwBlock(7, platform::Utf8ToCp932("部品"), s.All()));
    ASSERT_TRUE(Read(d));
    // The first read, with the default forms, is the reference that every other tag and string
    // form must reproduce.
    const auto sen = SenArr;
    const auto moji = MojiArr;
    const auto sunpou = SunpouArr;
    for (JwwTagForm tags : {JwwTagForm::Short, JwwTagForm::Long, JwwTagForm::LongAlt}) {
        for (JwwStringForm strings : {JwwStringForm::Plain, JwwStringForm::Long, JwwStringForm::Unicode,
                 JwwStringForm::UnicodeLong}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(tags) << ", " << static_cast<int>(strings));
            // Each re-read starts from an empty model, so nothing left over from the previous
            // combination can hide a difference.
            ResetJwwModel();
            ASSERT_TRUE(Read(d, {strings, tags}));
            EXPECT_EQ(SenArr, sen);
            EXPECT_EQ(MojiArr, moji);
            EXPECT_EQ(SunpouArr, sunpou);
            // The nine members of definition 7, with the text at member index 4.
            EXPECT_EQ(JwwBlockList->ItemCount(), 9);
            CDataMoji m;
            JwwBlockList->GetMoji(7, 4, m);
            EXPECT_EQ(m, moji[0]);
        }
    }
}

// The versions cover both sides of 351, where HeadWord351 appears, and of 420, where the dimension
// grows.
INSTANTIATE_TEST_SUITE_P(Versions, JwwObjectsVersionTest, ::testing::Values(230u, 300u, 351u, 420u, 600u, 700u),
    ::testing::PrintToStringParamName());

// Only the second object of a class is measured because the first one also carries the class
// declaration, while the second takes a 2-byte index tag followed by the body.
TEST_F(JwwObjectsTest, RecordSizesInTheFile)
{
    // Bytes after the tag of a second object of the class, by version.
    struct Case {
        JwwItem item;
        uint32_t version;
        size_t bytes;
    };
    Sample s;
    // Heads take 13 bytes before version 351 and 15 from 351 on.
    const Case cases[] = {
        {s.sen, 300, 13 + 32}, {s.sen, 351, 15 + 32}, {s.ten, 351, 15 + 20}, {s.ten100, 351, 15 + 40},
        {s.solid, 351, 15 + 64}, {s.solid10, 351, 15 + 68}, {s.block, 351, 15 + 44}, {s.enko, 300, 13 + 60},
        {s.sunpou, 351, 3 * 15 + 32 + 68 + 14 + 3}, {s.sunpou, 420, 3 * 15 + 32 + 68 + 14 + 3 + 2 + 2 * 47 + 4 * 35 + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.index());
        JwwDrawing one = JwwDrawingOf({c.item}, c.version);
        JwwDrawing two = JwwDrawingOf({c.item, c.item}, c.version);
        // For example, a line at version 300 adds 2 + 13 + 32 = 47 bytes.
        EXPECT_EQ(JwwBytes(two).size() - JwwBytes(one).size(), 2 + c.bytes);
    }
}

TEST_F(JwwObjectsTest, ClassAndObjectIndicesShareOneCounter)
{
    // CDataSen is class 1 and its object 2; CDataEnko class 3, object 4; the next line 5.
    JwwDrawing d = JwwDrawingOf({JwwSen(1, 0, 0, 0), JwwCircle(0, 0, 1)});
    // 0x8001 is the short tag for index 1, which is the CDataSen class, so this is a line with X1
    // = 2 that takes index 5.
    d.Main.push_back(JwwRawBytes{U16(0x8001) + LineBody(2)});
    // 0x7FFF announces a 4-byte index. 0x80000001 names class 1 again, reaching the same class
    // through the long form.
    d.Main.push_back(JwwRawBytes{U16(0x7FFF) + U32(0x80000001) + LineBody(2)});
    // 0x8003 names class 3, which is CDataEnko, giving a second circle with radius 5.
    d.Main.push_back(JwwRawBytes{U16(0x8003) + CircleBody(5)});
    ASSERT_TRUE(Read(d));
    ASSERT_EQ(SenArr.size(), 3u);
    EXPECT_EQ(SenArr[1].X1, 2);
    EXPECT_EQ(SenArr[2].X1, 2);
    ASSERT_EQ(EnkoArr.size(), 2u);
    EXPECT_EQ(EnkoArr[1].Radius, 5);
}

TEST_F(JwwObjectsTest, AClassIndexAboveTheShortFormTakesTheLongTag)
{
    // Class and object indices share one counter. The line class takes index 1 and the lines take
    // 2 to 40001, so the text class gets 40002, above the short form's 0x7FFF (32767). The second
    // text can then name its class only through the long tag.
    std::vector<JwwItem> lines(40000, JwwSen(0, 0, 1, 1));
    lines.push_back(JwwMoji(0, 0, "late"));
    lines.push_back(JwwMoji(0, 0, "later"));
    ASSERT_TRUE(Read(JwwDrawingOf(lines)));
    EXPECT_EQ(SenArr.size(), 40000u);
    ASSERT_EQ(MojiArr.size(), 2u);
    EXPECT_EQ(MojiArr[1].Text, "later");
}

TEST_F(JwwObjectsTest, AReferenceTakesAPlaceInTheListAndHoldsNothing)
{
    // JwwReference{2} points at object 2, the first line. It consumes an index but adds no third
    // line.
    JwwDrawing d = JwwDrawingOf({JwwSen(1, 0, 0, 0), JwwReference{2}, JwwSen(2, 0, 0, 0)});
    // The reference inside the definition adds no member, so the definition holds only the point.
    d.Blocks.push_back(JwwBlock(1, "b", {JwwReference{2}, JwwTen(0, 0)}));
    ASSERT_TRUE(Read(d));
    EXPECT_EQ(SenArr.size(), 2u);
    EXPECT_EQ(JwwBlockList->ItemCount(), 1);
    CDataList def;
    JwwBlockList->GetBlockDef(1, def);
    EXPECT_EQ(def.Count, 1u);
}

// Files that hold something the reader cannot step over: refused, the model empty.
TEST_F(JwwObjectsTest, UnknownClassesAndBadIndicesAreRefused)
{
    // The cases are: a class name the reader does not know; a known name in other letter case;
    // short index 0x63 (99), which no class holds; index 0; an index that belongs to an object
    // rather than a class; and the same kinds of unknown index through the long tags.
    const std::pair<const char*, JwwItem> cases[] = {
        {"unknown class", JwwUnknownObject{"CDataImage", "\x01\x02"}},
        {"class name in another case", JwwUnknownObject{"CDATASEN", ""}},
        {"short index of no class", JwwRawBytes{U16(0x8063)}},
        {"short index 0", JwwRawBytes{U16(0x8000)}},
        {"short index of an object", JwwRawBytes{U16(0x8002)}},
        {"long index of no class", JwwRawBytes{U16(0x7FFF) + U32(0x80000063)}},
        {"0xFF7F index of no class", JwwRawBytes{U16(0xFF7F) + U32(99)}},
    };
    // Each bad item is tried both at the end of the main list and as the last member of the second
    // definition, after good entities have already been read.
    for (const auto& [name, bad] : cases) {
        for (bool inBlock : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (inBlock ? " in a definition" : ""));
            ResetJwwModel();
            JwwDrawing d = JwwDrawingOf({JwwSen(0, 0, 1, 0, JwwEntityHead(1, 2, 3))});
            d.Blocks.push_back(JwwBlock(1, "b", {JwwTen(0, 0)}));
            d.Blocks.push_back(JwwBlock(2, "c", {JwwTen(1, 1)}));
            if (inBlock)
                d.Blocks[1].Members.push_back(bad);
            else
                d.Main.push_back(bad);
            // A refusal clears everything read so far, including entities read before the bad item
            // and the flags they set.
            EXPECT_FALSE(Read(d));
            EXPECT_TRUE(SenArr.empty());
            EXPECT_TRUE(TenArr.empty());
            EXPECT_EQ(JwwBlockList->DefCount(), 0);
            EXPECT_EQ(JwwBlockList->ItemCount(), 0);
            // The flag tables are indexed as group * 16 + layer. The line's layer 2 and group 3
            // would have set index 50.
            EXPECT_EQ(LayHasLine[3 * 16 + 2], 0);
            EXPECT_EQ(GrpHasLine[3], 0);
            EXPECT_EQ(JwwHeader.Memo, "test"); // the header was read
        }
    }
}

TEST_F(JwwObjectsTest, TheStreamEndsAtTheEndTagOrTheEndOfTheFile)
{
    // A zero word in place of a tag ends the stream, so the second line is never read.
    JwwDrawing d = JwwDrawingOf({JwwSen(1, 0, 0, 0), JwwRawBytes{U16(0)}, JwwSen(2, 0, 0, 0)});
    ASSERT_TRUE(Read(d));
    EXPECT_EQ(SenArr.size(), 1u);

    ResetJwwModel();
    const std::string full = JwwBytes(JwwDrawingOf({JwwSen(1, 0, 0, 0), JwwSen(2, 0, 0, 0)}));
    // Cutting the last 2 bytes shows that running out of file at a tag ends the stream as well,
    // with no error.
    ASSERT_TRUE(ReadBytes(full.substr(0, full.size() - 2))); // the definitions' count word is missing
    EXPECT_EQ(SenArr.size(), 2u);
}

TEST_F(JwwObjectsTest, EmptyListsLeaveEveryArrayEmpty)
{
    // A line left from before shows that a read empties the arrays before filling them.
    SenArr.push_back(JwwSen(0, 0, 1, 1));
    ASSERT_TRUE(Read(JwwDrawingOf({})));
    EXPECT_TRUE(SenArr.empty() && EnkoArr.empty() && TenArr.empty() && MojiArr.empty() && SolidArr.empty()
        && BlockArr.empty() && SunpouArr.empty());
    EXPECT_EQ(JwwBlockList->DefCount(), 0);
}

TEST_F(JwwObjectsTest, WhatFollowsTheDefinitionsIsNotRead)
{
    JwwDrawing d = JwwDrawingOf({JwwSen(1, 0, 0, 0)}, 700);
    d.Blocks.push_back(JwwBlock(1, "b", {JwwTen(0, 0)}));
    // An image part as later versions append it: neither tags nor objects.
    d.Trailer = U32(1) + JwwCString("image.bmp") + std::string(40, '\xFF') + U16(0x8001) + "garbage";
    // The reader stops after the definitions, so the 0x8001 in the trailer, which would name the
    // line class, adds nothing.
    ASSERT_TRUE(Read(d));
    EXPECT_EQ(SenArr.size(), 1u);
    EXPECT_EQ(TenArr.size(), 0u);
    EXPECT_EQ(JwwBlockList->ItemCount(), 1);
}

TEST_F(JwwObjectsTest, CountWordsOfTheLongForm)
{
    // 70000 points exceed 0xFFFE, so the main count needs the long form, 0xFFFF followed by a
    // 32-bit count.
    JwwDrawing d = JwwDrawingOf(std::vector<JwwItem>(70000, JwwTen(1, 2)));
    for (uint32_t i = 0; i < 3; ++i)
        d.Blocks.push_back(JwwBlock(i, "b", {JwwSen(i, 0, 0, 0)}));
    d.BlockCount = 0x12345678; // more than there are: the file ends first
    ASSERT_TRUE(Read(d));
    EXPECT_EQ(TenArr.size(), 70000u);
    // The file ends after three definitions, so reading stops there with no error despite the
    // larger count.
    EXPECT_EQ(JwwBlockList->DefCount(), 3);
}

TEST_F(JwwObjectsTest, AHugeMainCountAllocatesNothingItCannotFill)
{
    JwwDrawing d = JwwDrawingOf({JwwSen(1, 0, 0, 0), JwwSunpou(0, 0, 1, 0, "1")});
    d.MainCount = 0xFFFFFFFF; // the definitions' count word 0 then ends the stream as a tag
    // The stream stops at that zero word, so the arrays hold just the two entities written.
    ASSERT_TRUE(Read(d));
    EXPECT_EQ(SenArr.size(), 1u);
    EXPECT_EQ(SunpouArr.size(), 1u);
}

// Members as the block list holds them: the kind and the X of each (X1 for lines).
std::vector<std::pair<uint8_t, double>> Members(int32_t blockNo)
{
    // Walks the definition's Count members by index and reads each by its kind. Kinds other than
    // line, point and block reference are reported with X 0.
    CDataList def;
    JwwBlockList->GetBlockDef(blockNo, def);
    std::vector<std::pair<uint8_t, double>> members;
    for (int32_t i = 0; i < static_cast<int32_t>(def.Count); ++i) {
        uint8_t kind = JwwBlockList->GetKind(blockNo, i);
        double x = 0;
        if (kind == kKindSen) {
            CDataSen s;
            JwwBlockList->GetSen(blockNo, i, s);
            x = s.X1;
        } else if (kind == kKindTen) {
            CDataTen t;
            JwwBlockList->GetTen(blockNo, i, t);
            x = t.X;
        } else if (kind == kKindBlock) {
            CDataBlock b;
            JwwBlockList->GetBlock(blockNo, i, b);
            x = b.X;
        }
        members.emplace_back(kind, x);
    }
    return members;
}

using MemberList = std::vector<std::pair<uint8_t, double>>;

TEST_F(JwwObjectsTest, DefinitionsWithTheirMembersAndNestedReferences)
{
    // The main list holds only a reference to definition 2 at X 100. Definition 2 refers to
    // definition 1 twice.
    JwwDrawing d = JwwDrawingOf({JwwBlockRef(2, 100, 0)});
    d.Blocks.push_back(JwwBlock(1, "inner", {JwwSen(1, 0, 0, 0), JwwTen(2, 0)}));
    d.Blocks.push_back(JwwBlock(2, "outer", {JwwBlockRef(1, 3, 0), JwwBlockRef(1, 4, 0), JwwSen(5, 0, 0, 0)}));
    ASSERT_TRUE(Read(d));
    EXPECT_EQ(BlockArr.size(), 1u);
    // Definition members go to the block list, not to the main arrays.
    EXPECT_TRUE(SenArr.empty());
    EXPECT_EQ(Members(1), (MemberList{{kKindSen, 1}, {kKindTen, 2}}));
    EXPECT_EQ(Members(2), (MemberList{{kKindBlock, 3}, {kKindBlock, 4}, {kKindSen, 5}}));
    CDataList def;
    JwwBlockList->GetBlockDef(2, def);
    EXPECT_EQ(def.Name, "outer");
}

// Two definitions laid out byte by byte after a writer's header of version 600: each
// opens with a 15-byte entity head, whose layer and group mark nothing.
TEST_F(JwwObjectsTest, DefinitionsOfAHandBuiltStream)
{
    // 4 + 1 + 2 + 2 + 2 + 2 + 2 = 15 bytes, the head size from version 351 on, with layer and
    // group at bytes 9 and 11.
    auto head = [](uint16_t layer, uint16_t group) {
        return U32(0x11223344) + std::string(1, '\x01') + U16(2) + U16(0x5566) + U16(layer) + U16(group) + U16(0);
    };
    // A class is declared by 0xFFFF, a version word, a 16-bit name length and the name.
    auto newClass = [](const std::string& name) { return U16(0xFFFF) + U16(600) + U16(name.size()) + name; };
    std::string bytes;
    { JwwStreamWriter header(bytes, JwwHead(600)); }
    bytes += U16(0); // an empty main list
    bytes += U16(3); // the definitions' count word, read as a reference
    // Class CDataList is index 1, its object 2; CDataSen 3, its object 4.
    bytes += newClass("CDataList") + head(3, 2) + U32(7) + U32(0xAAAA) + U32(0xBBBB) + "\x03two" + U16(1);
    // The one member of definition 7, declaring CDataSen.
    bytes += newClass("CDataSen") + head(1, 0) + F64(1) + F64(2) + F64(3) + F64(4);
    // 0x8001 is a second CDataList: number 9, with zero fields, an empty name (length byte 0) and
    // member count 0.
    bytes += U16(0x8001) + head(5, 6) + U32(9) + U32(0) + U32(0) + std::string(1, '\0') + U16(0);
    // 0x8003 is a CDataSen. Since definition 9 has no members, this line goes to the main array.
    bytes += U16(0x8003) + head(4, 0) + F64(5) + F64(0) + F64(0) + F64(0);
    // The end tag.
    bytes += U16(0);
    ASSERT_TRUE(ReadBytes(bytes));
    CDataList seven, nine;
    JwwBlockList->GetBlockDef(7, seven);
    JwwBlockList->GetBlockDef(9, nine);
    // The definition's fields read back in order: number, the two 32-bit values, the name and the
    // member count.
    EXPECT_EQ(seven, (CDataList{7, 0xAAAA, 0xBBBB, "two", 1}));
    EXPECT_EQ(nine, (CDataList{9, 0, 0, "", 0}));
    CDataSen member;
    JwwBlockList->GetSen(7, 0, member);
    EXPECT_EQ(member.X1, 1);
    EXPECT_EQ(member.Y2, 4);
    EXPECT_EQ(member.Head.Layer, 1);
    EXPECT_EQ(JwwBlockList->ItemCount(), 1);
    ASSERT_EQ(SenArr.size(), 1u); // the line after the empty definition
    EXPECT_EQ(SenArr[0].X1, 5);
    // A definition member sets flags like a main entity: layer 1 comes from the member and layer 4
    // from the line after it, both in group 0.
    EXPECT_TRUE(LayHasLine[1] && LayHasLine[4]);
    // The heads of the two definitions, (3, 2) and (5, 6), set no flag.
    EXPECT_FALSE(LayHasLine[2 * 16 + 3] || LayHasLine[6 * 16 + 5] || GrpHasLine[2] || GrpHasLine[6]);
}

// Definitions whose counts do not match their members, and what becomes of the rest.
TEST_F(JwwObjectsTest, InconsistentMemberCounts)
{
    struct Case {
        const char* name;
        std::vector<JwwBlockDef> blocks;
        std::vector<uint32_t> counts; // of the definitions read, in order
        size_t mainLines;             // lines that went to the main arrays
        size_t mainPoints;
    };
    auto def = [](uint32_t no, std::vector<JwwItem> members, std::optional<uint32_t> count) {
        JwwBlockDef b = JwwBlock(no, "b", std::move(members));
        b.Count = count;
        return b;
    };
    const JwwItem l1 = JwwSen(1, 0, 0, 0), l2 = JwwSen(2, 0, 0, 0), l3 = JwwSen(3, 0, 0, 0), p = JwwTen(9, 9);
    // Entities beyond a definition's count go to the main arrays. In the third case, one point
    // strays after definition 1 and two after definition 2, so TenArr holds 3 and SenArr 0.
    const Case cases[] = {
        {"count 0: the next entity is the main list's", {def(1, {l1}, 0)}, {0}, 1, 0},
        {"count 2, three entities: the third is the main list's", {def(1, {l1, l2, l3}, 2)}, {2}, 1, 0},
        {"strays after each definition", {def(1, {l1, p}, 1), def(2, {l2, p, p}, 1)}, {1, 1}, 0, 3},
        {"cut short by the next definition", {def(1, {l1}, 3), def(2, {l2, l3}, {})}, {1, 2}, 0, 0},
        {"cut short by the end of the file", {def(1, {l1}, {}), def(2, {l2}, 5)}, {1, 1}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetJwwModel();
        JwwDrawing d = JwwDrawingOf({});
        d.Blocks = c.blocks;
        ASSERT_TRUE(Read(d));
        ASSERT_EQ(JwwBlockList->DefCount(), static_cast<int32_t>(c.counts.size()));
        uint32_t members = 0;
        for (size_t i = 0; i < c.counts.size(); ++i) {
            // Each definition keeps the number of members actually read, not its written count.
            // For example, count 3 cut short after one member becomes 1.
            EXPECT_EQ(JwwBlockList->DefAt(static_cast<int32_t>(i)).Count, c.counts[i]) << i;
            members += c.counts[i];
        }
        EXPECT_EQ(JwwBlockList->ItemCount(), static_cast<int32_t>(members));
        EXPECT_EQ(SenArr.size(), c.mainLines);
        EXPECT_EQ(TenArr.size(), c.mainPoints);
    }
    // A later definition keeps its own members after one that was cut short.
    EXPECT_EQ(Members(2), (MemberList{{kKindSen, 2}}));
}

TEST_F(JwwObjectsTest, ADefinitionCutShortByTheEndTagKeepsWhatItHas)
{
    JwwDrawing d = JwwDrawingOf({});
    // The zero word ends the whole stream, so the second line is neither a member nor a main
    // entity.
    d.Blocks.push_back(JwwBlock(1, "b", {JwwSen(1, 0, 0, 0), JwwRawBytes{U16(0)}, JwwSen(2, 0, 0, 0)}));
    ASSERT_TRUE(Read(d));
    EXPECT_EQ(Members(1), (MemberList{{kKindSen, 1}}));
    EXPECT_TRUE(SenArr.empty());
}

TEST_F(JwwObjectsTest, TheMainArraysGrowForEntitiesBeyondTheMainCount)
{
    JwwDrawing d = JwwDrawingOf({JwwSen(0, 0, 0, 0)});
    // A count of 0 sends all 500 lines to the main arrays, beyond the main count of 1.
    JwwBlockDef strays = JwwBlock(1, "b", std::vector<JwwItem>(500, JwwSen(1, 0, 0, 0)));
    strays.Count = 0;
    d.Blocks.push_back(strays);
    ASSERT_TRUE(Read(d));
    EXPECT_EQ(SenArr.size(), 501u);
    EXPECT_EQ(SenArr.back().X1, 1);
}

TEST_F(JwwObjectsTest, HasFlags)
{
    CDataSunpou dim = JwwSunpou(0, 0, 1, 0, "1", JwwEntityHead(1, 1, 2));
    dim.Sen.Head = JwwEntityHead(1, 3, 4);
    dim.Moji.Head = JwwEntityHead(1, 5, 6);
    // The items have these layers and groups: line (0, 0); text (7, 8); block reference (9, 10);
    // dimension (1, 2), with its line (3, 4) and its text (5, 6); line (15, 15).
    JwwDrawing d = JwwDrawingOf({JwwSen(0, 0, 1, 1, JwwEntityHead(1, 0, 0)), JwwMoji(0, 0, "t", 1, JwwEntityHead(1, 7, 8)),
        JwwBlockRef(1, 0, 0, JwwEntityHead(1, 9, 10)), dim, JwwSen(0, 0, 1, 1, JwwEntityHead(1, 15, 15))});
    d.Blocks.push_back(JwwBlock(1, "b", {JwwTen(0, 0, JwwEntityHead(1, 11, 12)), JwwMoji(0, 0, "m", 1, JwwEntityHead(1, 13, 14))}));
    // Clearing index 255 first shows that the line on layer 15, group 15 sets it (15 * 16 + 15).
    LayHasLine[255] = 0;
    GrpHasText[1] = 1; // flags are only ever set
    ASSERT_TRUE(Read(d));
    auto on = [](const auto& table) {
        std::vector<size_t> set;
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i])
                set.push_back(i);
        return set;
    };
    // Lines come from the line on (0, 0), the dimension's own head (1, 2), the definition's point
    // (11, 12) and the line on (15, 15). The block reference, the dimension's inner line and its
    // inner text set no flag.
    EXPECT_EQ(on(LayHasLine), (std::vector<size_t>{0, 2 * 16 + 1, 12 * 16 + 11, 255}));
    EXPECT_EQ(on(GrpHasLine), (std::vector<size_t>{0, 2, 12, 15}));
    EXPECT_EQ(on(LayHasText), (std::vector<size_t>{8 * 16 + 7, 14 * 16 + 13}));
    // Index 1 is the preset flag. 8 and 14 come from the main text and the definition's text.
    EXPECT_EQ(on(GrpHasText), (std::vector<size_t>{1, 8, 14}));
}

TEST_F(JwwObjectsTest, LayersAndGroupsOf16AndMoreKeepTheEntityAndSetNoFlag)
{
    // A layer or group of 16 or more is outside the tables. (255, 15) shows that a valid group
    // alone is not enough.
    const std::pair<uint16_t, uint16_t> cases[] = {{16, 0}, {0, 16}, {65535, 65535}, {255, 15}};
    for (const auto& [layer, group] : cases) {
        SCOPED_TRACE(testing::Message() << layer << ", " << group);
        ResetJwwModel();
        const CDataHead head = JwwEntityHead(1, layer, group);
        JwwDrawing d = JwwDrawingOf({JwwSen(0, 0, 1, 1, head), JwwMoji(0, 0, "t", 1, head)});
        d.Blocks.push_back(JwwBlock(1, "b", {JwwTen(0, 0, head)}));
        ASSERT_TRUE(Read(d));
        ASSERT_EQ(SenArr.size(), 1u);
        EXPECT_EQ(SenArr[0].Head.Layer, layer);
        EXPECT_EQ(SenArr[0].Head.Group, group);
        EXPECT_EQ(MojiArr.size(), 1u);
        EXPECT_EQ(JwwBlockList->ItemCount(), 1);
        // No 1 anywhere means neither the line, nor the text, nor the definition's point set a
        // flag.
        for (auto* table : {&LayHasLine, &LayHasText})
            EXPECT_EQ(std::count(table->begin(), table->end(), 1), 0);
        for (auto* table : {&GrpHasLine, &GrpHasText})
            EXPECT_EQ(std::count(table->begin(), table->end(), 1), 0);
    }
}

} // namespace
