/*
 * Tests the reading and writing of the layout file. SaveLayoutFile writes the global model
 * (LayHead, Lays, PaperNo), and LoadLayoutFile reads it back. The fixture resets that model before
 * each test and restores the start state after it. Expected bytes are built with Bytes in the
 * order the file stores its fields. FileFields with LayoutFile builds a small valid file whose
 * fields a test can spoil. A refused load must leave the model as it was, which shows as the
 * placeholder first layout name. A failed save must leave the old file and no stray file in the
 * folder.
 */
#include "engine/Zovunit.h"

#include "platform/runtime/InOutError.h"
#include "tests/support/RenderFixture.h"
#include "tests/support/TempDir.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using platform::EInOutError;
using testsupport::ReadAll;
using testsupport::TempDir;

namespace {

// Bytes of a layout file, put together field by field as the file's tables give them.
class Bytes {
public:
    // Raw appends bytes as they stand, with no length before them.
    Bytes& Raw(std::string_view s)
    {
        s_ += s;
        return *this;
    }
    // Put appends the object bytes of v in host byte order, so the width of T sets the field size:
    // U16 adds 2 bytes and F64 adds 8.
    template <typename T> Bytes& Put(T v)
    {
        char buf[sizeof v];
        std::memcpy(buf, &v, sizeof v);
        s_.append(buf, sizeof v);
        return *this;
    }
    Bytes& U8(uint8_t v) { return Put(v); }
    Bytes& U16(uint16_t v) { return Put(v); }
    Bytes& I32(int32_t v) { return Put(v); }
    Bytes& U32(uint32_t v) { return Put(v); }
    Bytes& F64(double v) { return Put(v); }
    Bytes& Zeros(size_t n)
    {
        s_.append(n, '\0');
        return *this;
    }
    // A name shorter than 255 bytes: its length byte and its bytes.
    Bytes& Short(std::string_view s) { return U8(static_cast<uint8_t>(s.size())).Raw(s); }
    // A kind word and four doubles make 36 bytes, the same size as the Zeros(36) used for an empty
    // rectangle or line record.
    Bytes& Rect(int32_t kind, double x1, double y1, double x2, double y2)
    {
        return I32(kind).F64(x1).F64(y1).F64(x2).F64(y2);
    }
    const std::string& Str() const { return s_; }

private:
    std::string s_;
};

// Sixteen groups of 148 bytes: 20 bytes of group fields and 16 layers of two 32-bit words each.
constexpr size_t kGroupsBytes = 16 * 148;

// CP932 bytes of 平面, 図面, 表示 and ソ (the last two end in 0x5C, the byte of "\").
const std::string kHeimen = "\x95\xBD\x96\xCA";
const std::string kZumen = "\x90\x7D\x96\xCA";
const std::string kHyouji = "\x95\x5C\x8E\xA6";
const std::string kSo = "\x83\x5C";

// Clip kind 1 marks a rectangle view, and clip kind 2 marks a circle view.
CLayCount RectView(std::string name, double ox, double oy)
{
    CLayCount v;
    v.ClipKind = 1;
    v.Name = std::move(name);
    v.OffsetX = ox;
    v.OffsetY = oy;
    return v;
}

// Appends a view with its cut-out and shown flag to layout l.
void AddView(CLayMain& l, CLayCount v, CLayEnko e, CLayShikaku s, bool shown)
{
    // Views, Enko, Shikaku and ViewShow are parallel vectors, so all four grow together, and
    // ViewHigh stays the last index.
    l.Views.push_back(std::move(v));
    l.Enko.push_back(e);
    l.Shikaku.push_back(s);
    l.ViewShow.push_back(shown);
    l.ViewHigh = static_cast<int32_t>(l.Views.size()) - 1;
}

// SenHigh is kept as the last index of Sen.
void AddSen(CLayMain& l, CLaySen s)
{
    l.Sen.push_back(s);
    l.SenHigh = static_cast<int32_t>(l.Sen.size()) - 1;
}

class Zovunit : public testing::Test {
protected:
    void SetUp() override { ResetModel(); }
    void TearDown() override { testsupport::RestoreStartState(); }

    // The model as File New leaves it.
    static void ResetModel(const std::string& firstName = "layout1")
    {
        // The fields in order are the base drawing path, LayHigh, the layout names and LayIndex.
        LayHead = ZOVHead{"", 0, {firstName}, 0};
        Lays = {FreshLayout()};
        PaperNo = 1;
    }

    // Save expects the write to succeed and returns the file's raw bytes for comparison.
    std::string Save(const std::string& name)
    {
        std::string path = dir.File(name);
        EXPECT_TRUE(SaveLayoutFile(path));
        return ReadAll(path);
    }

    TempDir dir;
};

// The fields of a small layout file with two views and two construction lines,
// each of which a test can set to something else.
struct FileFields {
    std::string magic = "ZovData.";
    // A length byte of 0 stands for an empty base drawing path.
    std::string jwwFile = std::string(1, '\0'); // counted strings as they stand in the file
    std::string layName = "\x01L";
    std::string viewName1 = "\x01V";
    int32_t paper = 2;
    int32_t layHigh = 0;
    int32_t layIndex = 0;
    // Two view records follow, so ViewHigh is 1.
    int32_t viewHigh = 1;
    int32_t viewIndex = 1;
    int32_t clipKind0 = 0;
    int32_t clipKind1 = 1;
    std::string enkoTag = "ZOVEnko.";
    std::string shikakuTag = "ZOVShikaku";
    std::string senTag = "ZOVSen";
    int32_t senHigh = 1;
    // The number of line records is kept apart from senHigh, so the count in the file can disagree
    // with the records.
    int linesWritten = 2;
    int32_t flag1 = 1;
    uint16_t endWord = 0;
};

std::string LayoutFile(const FileFields& f)
{
    Bytes b;
    // The header: magic, base path, PaperNo, LayHigh, the one layout name and LayIndex.
    b.Raw(f.magic).Raw(f.jwwFile).I32(f.paper).I32(f.layHigh).Raw(f.layName).I32(f.layIndex);
    b.I32(f.viewHigh).I32(f.viewIndex);
    // View 0: clip kind, empty name, zero offsets, write group, then the zeroed groups.
    b.I32(f.clipKind0).Short("").F64(0).F64(0).I32(0).Zeros(kGroupsBytes);
    b.I32(f.clipKind1).Raw(f.viewName1).F64(10).F64(20).I32(1).Zeros(kGroupsBytes);
    // Two zeroed circle records of 28 bytes each: a kind word and three doubles.
    b.Raw(f.enkoTag).Zeros(2 * 28);
    // A zeroed rectangle for view 0, then the 100 by 50 rectangle of view 1.
    b.Raw(f.shikakuTag).Zeros(36).Rect(1200, 0, 0, 100, 50);
    b.Raw(f.senTag).I32(f.senHigh);
    for (int i = 0; i < f.linesWritten; ++i)
        b.Rect(i == 0 ? 0 : 1230, 0, i, 100, i);
    // The shown flags of view 0 and view 1, then the 16-bit end word.
    b.I32(1).I32(f.flag1).U16(f.endWord);
    return b.Str();
}

} // namespace

// This test runs without the fixture, so no ResetModel touches the globals first. The start state
// has an empty first layout name, not ResetModel's "layout1".
TEST(ZovunitStart, OneFreshLayoutAndIdleTools)
{
    EXPECT_EQ(LayHead.JwwFile, "");
    EXPECT_EQ(LayHead.LayHigh, 0);
    EXPECT_EQ(LayHead.LayName, std::vector<std::string>{""});
    EXPECT_EQ(LayHead.LayIndex, 0);
    ASSERT_EQ(Lays.size(), 1u);
    EXPECT_EQ(Lays[0].Views.size(), 1u);
    EXPECT_EQ(Lays[0].Sen.size(), 1u);
    EXPECT_EQ(PaperNo, 1);
    EXPECT_EQ(LayMode, 0);
    EXPECT_EQ(StartX + StartY + EndX + EndY + TransFrom.X + TransTo.Y + TransHandles[3].Y, 0.0);
    EXPECT_EQ(CurView, 0);
}

TEST_F(Zovunit, FreshLayoutHasViewZeroAndTheEmptyLine)
{
    CLayMain l = FreshLayout();
    EXPECT_EQ(l.ViewHigh, 0);
    EXPECT_EQ(l.ViewIndex, 0);
    EXPECT_EQ(l.SenHigh, 0);
    EXPECT_EQ(l.Views.size(), 1u);
    EXPECT_EQ(l.Enko.size(), 1u);
    EXPECT_EQ(l.Shikaku.size(), 1u);
    EXPECT_EQ(l.Sen.size(), 1u);
    EXPECT_EQ(l.ViewShow, std::vector<bool>{false});
    EXPECT_TRUE(l.Pline.empty());
}

// Only the first layout name and the first layout are kept. That layout keeps its lines, so
// SenHigh stays 1.
TEST_F(Zovunit, ClearLayoutDataKeepsTheFirstEntries)
{
    LayHead = ZOVHead{"/d/a.jww", 2, {"a", "b", "c"}, 2};
    Lays.assign(3, FreshLayout());
    AddSen(Lays[0], CLaySen{1230, 1, 2, 3, 4});
    ClearLayoutData();
    EXPECT_EQ(LayHead.JwwFile, "");
    EXPECT_EQ(LayHead.LayHigh, 0);
    EXPECT_EQ(LayHead.LayName, std::vector<std::string>{"a"});
    EXPECT_EQ(LayHead.LayIndex, 0);
    ASSERT_EQ(Lays.size(), 1u);
    EXPECT_EQ(Lays[0].SenHigh, 1);

    // With no layout at all, ClearLayoutData still leaves one.
    Lays.clear();
    ClearLayoutData();
    EXPECT_EQ(Lays.size(), 1u);
}

// The base drawing lies beside the layout file, so only "base.jww" is stored.
TEST_F(Zovunit, WritesAFreshLayoutByteForByte)
{
    LayHead.JwwFile = dir.File("base.jww");
    Bytes b;
    b.Raw("ZovData.").Short("base.jww").I32(1).I32(0).Short("layout1").I32(0);
    b.I32(0).I32(0);                                                  // ViewHigh, ViewIndex
    b.I32(0).Short("").F64(0).F64(0).I32(0).Zeros(kGroupsBytes);      // view 0
    b.Raw("ZOVEnko.").Zeros(28).Raw("ZOVShikaku").Zeros(36);          // its cut-outs
    b.Raw("ZOVSen").I32(0).Zeros(36);                                 // the empty line 0
    b.I32(0).U16(0);                                                  // shown flag, end word
    EXPECT_EQ(Save("a.zov"), b.Str());
    // 2392 + 1 together are the 2393-byte view record: 4 for the clip kind, 1 for the name length,
    // 16 for the offsets, 4 for the write group and 2368 for the groups.
    EXPECT_EQ(b.Str().size(), 8 + 9 + 8 + 8 + 4 + 8 + 2392 + 1 + 8 + 28 + 10 + 36 + 6 + 4 + 36 + 4 + 2u);
}

TEST_F(Zovunit, WritesEveryFieldInItsPlace)
{
    PaperNo = 3;
    LayHead = ZOVHead{dir.File("jww/b.jww"), 0, {kHeimen}, 0};
    CLayMain& l = Lays[0];
    l.ViewShow[0] = true;
    CLayCount v = RectView("A", 1.5, -2.25);
    v.WriteGroup = 3;
    for (uint32_t g = 0; g < 16; ++g) {
        // Every group and layer field gets a value made from its indexes, so a field written in
        // the wrong slot changes the bytes.
        v.Groups[g] = JwwGroup{g % 4, g, g * 10 + 0.5, g % 3, {}};
        for (uint32_t k = 0; k < 16; ++k)
            v.Groups[g].Layers[k] = JwwLayer{k % 4, (g + k) % 3};
    }
    AddView(l, v, CLayEnko{}, CLayShikaku{1200, -10, -5, 20, 15}, false);
    l.ViewIndex = 1;
    AddSen(l, CLaySen{1230, -420, 0, 420, 0});

    Bytes b;
    // The stored path uses a backslash as its separator, and the layout name keeps its CP932
    // bytes.
    b.Raw("ZovData.").Short("jww\\b.jww").I32(3).I32(0).Short(kHeimen).I32(0);
    b.I32(1).I32(1);
    b.I32(0).Short("").F64(0).F64(0).I32(0).Zeros(kGroupsBytes);
    b.I32(1).Short("A").F64(1.5).F64(-2.25).I32(3);
    for (uint32_t g = 0; g < 16; ++g) {
        b.U32(g % 4).U32(g).F64(g * 10 + 0.5).U32(g % 3);
        for (uint32_t k = 0; k < 16; ++k)
            b.U32(k % 4).U32((g + k) % 3);
    }
    // Both circle records are zero, because view 1 uses a rectangle cut-out.
    b.Raw("ZOVEnko.").Zeros(2 * 28);
    b.Raw("ZOVShikaku").Zeros(36).Rect(1200, -10, -5, 20, 15);
    b.Raw("ZOVSen").I32(1).Zeros(36).Rect(1230, -420, 0, 420, 0);
    // The shown flags follow view order, view 0 shown and view 1 hidden, then the end word.
    b.I32(1).I32(0).U16(0);
    EXPECT_EQ(Save("a.zov"), b.Str());
}

TEST_F(Zovunit, RoundTripKeepsTheWholeModel)
{
    PaperNo = 0;
    // The 300-byte name needs the long length form.
    LayHead = ZOVHead{dir.File("base.jww"), 1, {kHeimen, std::string(300, 'n')}, 1};
    Lays.push_back(FreshLayout());
    CLayMain& l = Lays[0];
    l.ViewShow[0] = true;
    AddView(l, RectView(kZumen, 5, 6), CLayEnko{}, CLayShikaku{1200, 1, 2, 3, 4}, true);
    CLayCount circle = RectView("C", -7, 8);
    circle.ClipKind = 2;
    circle.Groups[15].Layers[15] = JwwLayer{3, 2};
    AddView(l, circle, CLayEnko{1210, 9, 10, 11}, CLayShikaku{}, false);
    l.ViewIndex = 2;
    AddSen(l, CLaySen{1230, -1, -2, 3, 4});
    AddSen(l, CLaySen{1230, 5, 6, -7, -8});
    // Pline is not stored, so it is empty after the load.
    l.Pline.push_back(CLayPline{1, 1, {0, 1}, {2, 3}});
    Lays[1].Sen.clear();
    Lays[1].SenHigh = -1; // every line deleted, entry 0 included

    const std::string first = Save("a.zov");
    ResetModel();
    ASSERT_TRUE(LoadLayoutFile(dir.File("a.zov")));

    EXPECT_EQ(PaperNo, 0);
    EXPECT_EQ(LayHead.JwwFile, dir.File("base.jww"));
    EXPECT_EQ(LayHead.LayName, (std::vector<std::string>{kHeimen, std::string(300, 'n')}));
    EXPECT_EQ(LayHead.LayIndex, 1);
    ASSERT_EQ(Lays.size(), 2u);
    const CLayMain& r = Lays[0];
    EXPECT_EQ(r.ViewIndex, 2);
    ASSERT_EQ(r.Views.size(), 3u);
    EXPECT_EQ(r.Views[1].Name, kZumen);
    EXPECT_EQ(r.Views[2].ClipKind, 2);
    EXPECT_EQ(r.Views[2].OffsetY, 8);
    EXPECT_EQ(r.Views[2].Groups[15].Layers[15].LayProtect, 2u);
    EXPECT_EQ(r.Enko[2].R, 11);
    EXPECT_EQ(r.Shikaku[1].Y2, 4);
    EXPECT_EQ(r.Sen[2].Y2, -8);
    EXPECT_EQ(r.ViewShow, (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(r.Pline.empty());
    EXPECT_EQ(Lays[1].SenHigh, -1);
    EXPECT_TRUE(Lays[1].Sen.empty());
    // Everything else: the model read writes the same bytes again.
    EXPECT_EQ(Save("b.zov"), first);
}

// Lengths up to 254 take one byte. Longer ones take a 0xFF marker and a 16-bit little-endian
// length, so 255 becomes FF FF 00.
TEST_F(Zovunit, LongStringsTakeTheSixteenBitLength)
{
    struct Case {
        size_t length;
        std::string prefix;
    };
    const Case cases[] = {{254, "\xFE"}, {255, std::string("\xFF\xFF\x00", 3)}, {65534, "\xFF\xFE\xFF"}};
    for (const Case& c : cases) {
        ResetModel(std::string(c.length, 'x'));
        // The offset 17 is 8 bytes of magic, 1 length byte and two 4-byte integers.
        const std::string bytes = Save("long.zov");
        // Magic, the empty path, PaperNo and LayHigh come before the first name.
        EXPECT_EQ(bytes.substr(17, c.prefix.size()), c.prefix) << c.length;
        ResetModel();
        ASSERT_TRUE(LoadLayoutFile(dir.File("long.zov")));
        EXPECT_EQ(LayHead.LayName[0], std::string(c.length, 'x'));
    }
}

// A flag of 2 reads as hidden and is written back as 0. The last 10 bytes are view 0's flag of 1,
// view 1's flag of 0 and the end word.
TEST_F(Zovunit, AShownFlagOtherThanOneReadsAsHidden)
{
    FileFields f;
    f.flag1 = 2;
    ASSERT_TRUE(LoadLayoutFile(dir.Write("a.zov", LayoutFile(f))));
    EXPECT_EQ(Lays[0].ViewShow, (std::vector<bool>{true, false}));
    const std::string again = Save("b.zov");
    EXPECT_EQ(again.substr(again.size() - 10), std::string("\x01\0\0\0\0\0\0\0\0\0", 10));
}

// result is what LoadLayoutFile returns, and modelRead tells whether the globals were replaced.
// The two end-word cases return false although the model was already read. PaperNo must be from 0
// to 4, view 0 must have clip kind 0, and clip kinds run from 0 to 2. A SenHigh of -1 is accepted
// only with no line records.
TEST_F(Zovunit, RefusesFilesOutsideTheModelsRules)
{
    struct Case {
        const char* what;
        std::function<void(FileFields&)> change;
        bool result;
        bool modelRead;
    };
    const int32_t huge = 0x7FFFFFFF;
    const std::string longest = "\xFF\xFF\xFF" + std::string(0xFFFF, 'x');
    const Case cases[] = {
        {"valid", [](FileFields&) {}, true, true},
        {"magic", [](FileFields& f) { f.magic = "ZovData!"; }, false, false},
        {"end word", [](FileFields& f) { f.endWord = 1; }, false, true},
        {"end word high byte", [](FileFields& f) { f.endWord = 0x100; }, false, true},
        {"paper -1", [](FileFields& f) { f.paper = -1; }, false, false},
        {"paper 5", [](FileFields& f) { f.paper = 5; }, false, false},
        {"paper 0", [](FileFields& f) { f.paper = 0; }, true, true},
        {"paper 4", [](FileFields& f) { f.paper = 4; }, true, true},
        {"LayHigh -1", [](FileFields& f) { f.layHigh = -1; }, false, false},
        {"LayHigh huge", [=](FileFields& f) { f.layHigh = huge; }, false, false},
        {"LayHigh 1000", [](FileFields& f) { f.layHigh = 1000; }, false, false},
        {"LayIndex -1", [](FileFields& f) { f.layIndex = -1; }, false, false},
        {"LayIndex past LayHigh", [](FileFields& f) { f.layIndex = 1; }, false, false},
        {"ViewHigh -1", [](FileFields& f) { f.viewHigh = -1; }, false, false},
        {"ViewHigh huge", [=](FileFields& f) { f.viewHigh = huge; }, false, false},
        {"ViewHigh past the records", [](FileFields& f) { f.viewHigh = 2; }, false, false},
        {"ViewIndex -1", [](FileFields& f) { f.viewIndex = -1; }, false, false},
        {"ViewIndex past ViewHigh", [](FileFields& f) { f.viewIndex = 2; }, false, false},
        {"ViewIndex 0", [](FileFields& f) { f.viewIndex = 0; }, true, true},
        {"SenHigh -2", [](FileFields& f) { f.senHigh = -2; }, false, false},
        {"SenHigh huge", [=](FileFields& f) { f.senHigh = huge; }, false, false},
        {"SenHigh past the records", [](FileFields& f) { f.senHigh = 5; }, false, false},
        {"SenHigh -1", [](FileFields& f) { f.senHigh = -1; f.linesWritten = 0; }, true, true},
        {"view 0 clipped", [](FileFields& f) { f.clipKind0 = 1; }, false, false},
        {"clip kind 3", [](FileFields& f) { f.clipKind1 = 3; }, false, false},
        {"clip kind -1", [](FileFields& f) { f.clipKind1 = -1; }, false, false},
        {"circle view", [](FileFields& f) { f.clipKind1 = 2; }, true, true},
        {"circle tag", [](FileFields& f) { f.enkoTag = "ZOVEnko!"; }, false, false},
        {"rectangle tag", [](FileFields& f) { f.shikakuTag = "ZOVShikak_"; }, false, false},
        {"line tag", [](FileFields& f) { f.senTag = "zovsen"; }, false, false},
        // What the writer cannot store again.
        {"layout name of 0xFFFF bytes", [=](FileFields& f) { f.layName = longest; }, false, false},
        {"view name of 0xFFFF bytes", [=](FileFields& f) { f.viewName1 = longest; }, false, false},
        {"base path cut in a character", [](FileFields& f) { f.jwwFile = "\x04" "a\\b\x82"; }, false, false},
        {"base path of a byte outside CP932", [](FileFields& f) { f.jwwFile = "\x05\xA0.jww"; }, false, false},
        {"base path in CP932", [](FileFields& f) { f.jwwFile = "\x08" + kZumen + ".jww"; }, true, true},
    };
    for (const Case& c : cases) {
        FileFields f;
        c.change(f);
        // The placeholder name shows whether the load replaced the model.
        ResetModel("unchanged");
        EXPECT_EQ(LoadLayoutFile(dir.Write("a.zov", LayoutFile(f))), c.result) << c.what;
        // "L" is the layout name written by FileFields.
        EXPECT_EQ(LayHead.LayName[0], c.modelRead ? "L" : "unchanged") << c.what;
        EXPECT_EQ(Lays[0].Views.size(), c.modelRead ? 2u : 1u) << c.what;
    }
}

TEST_F(Zovunit, AMissingFileIsRefused)
{
    ResetModel("unchanged");
    EXPECT_FALSE(LoadLayoutFile(dir.File("none.zov")));
    EXPECT_EQ(LayHead.LayName[0], "unchanged");
}

// A folder, the temporary folder itself and /dev/null return false instead of throwing.
TEST_F(Zovunit, WhatIsNoRegularFileIsRefusedAsAMissingOne)
{
    std::filesystem::create_directory(dir.Path() / "folder.zov");
    for (const std::string& path : {dir.File("folder.zov"), dir.Path().string(), std::string("/dev/null")}) {
        ResetModel("unchanged");
        EXPECT_FALSE(LoadLayoutFile(path)) << path;
        EXPECT_EQ(LayHead.LayName[0], "unchanged") << path;
    }
}

// Cutting the file at every length must end in false or in EInOutError with kErrEndOfFile, and the
// model must stay unchanged either way.
TEST_F(Zovunit, ACutFileRaisesOrIsRefusedAndLeavesTheModel)
{
    const std::string full = LayoutFile(FileFields{});
    int raised = 0;
    for (size_t length = 0; length < full.size(); ++length) {
        ResetModel("unchanged");
        const std::string path = dir.Write("cut.zov", full.substr(0, length));
        try {
            EXPECT_FALSE(LoadLayoutFile(path)) << length;
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode(), platform::kErrEndOfFile) << length;
            EXPECT_STREQ(e.what(), "ファイルの末尾以降を読み込みました");
            ++raised;
        }
        ASSERT_EQ(LayHead.LayName[0], "unchanged") << length;
        ASSERT_EQ(Lays.size(), 1u) << length;
    }
    // At least one cut must raise rather than return false.
    EXPECT_GT(raised, 0);
    // Cut inside the magic, PaperNo, LayHigh, a shown flag and the end word.
    for (size_t length : {size_t{0}, size_t{5}, size_t{9}, size_t{15}, full.size() - 5, full.size() - 1}) {
        const std::string path = dir.Write("cut.zov", full.substr(0, length));
        EXPECT_THROW(LoadLayoutFile(path), EInOutError) << length;
    }
}

// The stored path is relative where possible, uses backslashes and CP932 bytes, and compares
// folder names case-sensitively, so "plans" and "Plans" differ. The kSo cases check that a
// character whose second byte is 0x5C is not split as a separator. A name with no CP932 form
// throws ELayoutError.
TEST_F(Zovunit, StoresTheBaseDrawingRelativeToTheLayoutFile)
{
    struct Case {
        std::string jww;
        std::string zov;
        std::string stored;
    };
    const Case cases[] = {
        {"/d/base.jww", "/d/a.zov", "base.jww"},
        {"/d/sub/base.jww", "/d/a.zov", "sub\\base.jww"},
        {"/d/base.jww", "/d/zov/deep/a.zov", "..\\..\\base.jww"},
        {"/d/jww/base.jww", "/d/zov/a.zov", "..\\jww\\base.jww"},
        {"/d/plans/b.jww", "/d/Plans/a.zov", "..\\plans\\b.jww"},
        {"/表示/ソ.jww", "/表示/a.zov", kSo + ".jww"},
        {"/表示/ソ/b.jww", "/x/a.zov", "..\\" + kHyouji + "\\" + kSo + "\\b.jww"},
        // No relative path to a drive: the full path.
        {"C:/図面/b.jww", "/d/a.zov", "C:\\" + kZumen + "\\b.jww"},
        {"", "/d/a.zov", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoredJwwPath(c.jww, c.zov), c.stored) << c.jww;
        // Each stored form must resolve back to the path it came from.
        EXPECT_EQ(ResolvedJwwPath(c.stored, c.zov), c.jww) << c.jww;
    }
    // A stored path that starts with a backslash resolves to an absolute path with forward
    // slashes.
    EXPECT_EQ(ResolvedJwwPath("\\home\\u\\b.jww", "/d/a.zov"), "/home/u/b.jww");
    EXPECT_THROW(StoredJwwPath("/d/caf\xC3\xA9.jww", "/d/a.zov"), ELayoutError);
}

// The relative path resolves against the layout file's new folder once the file is copied.
TEST_F(Zovunit, ABaseDrawingBesideTheFileMovesWithIt)
{
    std::filesystem::create_directories(dir.Path() / "one");
    LayHead.JwwFile = dir.File("one/base.jww");
    ASSERT_TRUE(SaveLayoutFile(dir.File("one/a.zov")));
    std::filesystem::create_directories(dir.Path() / "two");
    std::filesystem::copy_file(dir.File("one/a.zov"), dir.File("two/a.zov"));
    ResetModel();
    ASSERT_TRUE(LoadLayoutFile(dir.File("two/a.zov")));
    EXPECT_EQ(LayHead.JwwFile, dir.File("two/base.jww"));
}

TEST_F(Zovunit, AFailedSaveLeavesTheOldFile)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"name of 65535 bytes", [] { Lays[0].Views[0].Name.assign(65535, 'x'); }},
        {"tab name of 70000 bytes", [] { LayHead.LayName[0].assign(70000, 'x'); }},
        {"path without a Windows form", [] { LayHead.JwwFile = "/d/\xE2\x80\x94\xF0\x9F\x98\x80.jww"; }},
        {"views without shown flags", [] { Lays[0].ViewShow.clear(); }},
        {"ViewHigh past the views", [] { Lays[0].ViewHigh = 1; }},
        {"SenHigh past the lines", [] { Lays[0].SenHigh = 3; }},
        {"LayIndex past LayHigh", [] { LayHead.LayIndex = 1; }},
        {"paper 7", [] { PaperNo = 7; }},
    };
    // Each spoiled model must throw ELayoutError, leave "old" unchanged and leave exactly one
    // entry in the folder.
    for (const Case& c : cases) {
        ResetModel();
        const std::string path = dir.Write("old.zov", "old");
        c.spoil();
        EXPECT_THROW(SaveLayoutFile(path), ELayoutError) << c.what;
        EXPECT_EQ(ReadAll(path), "old") << c.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << c.what;
    }
}

TEST_F(Zovunit, AnUnwritableTargetRaisesTheSystemsError)
{
    // A missing parent folder raises the system error as EInOutError.
    EXPECT_THROW(SaveLayoutFile(dir.File("none/a.zov")), EInOutError);
    // A folder in the target's place: the complete file cannot replace it.
    std::filesystem::create_directories(dir.Path() / "folder.zov" / "inner");
    EXPECT_THROW(SaveLayoutFile(dir.File("folder.zov")), EInOutError);
    // The folder and its contents survive, and the folder count shows that no leftover file was
    // written beside it.
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "folder.zov" / "inner"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}
