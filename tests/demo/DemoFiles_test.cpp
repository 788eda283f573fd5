/*
 * Checks the committed demo against its sources. The files must equal what demo::WriteDemo
 * produces now, and the engine must load the drawing and its layout with the expected contents.
 * The demo's Jw_cad registry settings, reached by pointing WINEPREFIX at the demo folder, must
 * hold every value the settings loader reads, typed as it reads them.
 */
#include "demo/generator/DemoPlan.h"

#include "engine/Zovunit.h"
#include "platform/registry/Registry.h"
#include "tests/support/JwwModel.h"
#include "tests/support/TempRegistry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using testsupport::ReadAll;

namespace {

// FOLIOSET_DEMO_DIR comes from the build and names the folder of the committed demo files.
const std::string kDemo = FOLIOSET_DEMO_DIR;

class DemoFiles : public testsupport::JwwModelTest {};

TEST_F(DemoFiles, TheCommittedFilesAreTheGeneratorsOutput)
{
    // The files are generated into the fixture's own folder and compared byte for byte; a
    // difference means the committed files are stale.
    demo::WriteDemo(dir_.Path().string());
    for (const char* name : {demo::kDrawingName, demo::kLayoutName})
        EXPECT_TRUE(ReadAll(dir_.File(name)) == ReadAll(kDemo + "/" + name))
            << name << " differs: run demo_generator " << kDemo;
}

TEST_F(DemoFiles, TheEngineReadsTheDrawingAndItsLayout)
{
    ASSERT_TRUE(ReadJwwFile(kDemo + "/plan.jww"));
    EXPECT_EQ(JwwHeader.PaperCode, 3u);
    EXPECT_GT(SenArr.size(), 200u);
    EXPECT_EQ(BlockArr.size(), 10u); // four doors, six windows
    EXPECT_FALSE(SunpouArr.empty());
    EXPECT_FALSE(MojiArr.empty());
    std::set<int> pens, types;
    for (const CDataSen& s : SenArr) {
        pens.insert(s.Head.ColorNo);
        types.insert(s.Head.PenStyle);
    }
    EXPECT_GE(pens.size(), 6u);
    // The set must match exactly: a pen style missing from the drawing or an extra one both fail.
    EXPECT_EQ(types, (std::set<int>{1, 2, 4, 6, 7, 12}));

    ASSERT_TRUE(LoadLayoutFile(kDemo + "/plan.zov"));
    // The drawing's path is expected back as a full path beside the layout.
    EXPECT_EQ(LayHead.JwwFile, kDemo + "/plan.jww");
    EXPECT_EQ(PaperNo, 3);
    ASSERT_EQ(Lays.size(), 1u);
    EXPECT_EQ(Lays[0].ViewHigh, 3);
    EXPECT_EQ(Lays[0].SenHigh, 1);
}

// Every value of Jw_cad's keys that the settings loader reads, with its type.
struct TValue {
    std::string Key, Name;
    bool Integer;
};

std::vector<TValue> LoaderValues()
{
    std::vector<TValue> v;
    auto add = [&](const char* key, const std::string& name, bool integer) {
        v.push_back({std::string("\\Software\\Jw_cad\\jw_win\\") + key, name, integer});
    };
    auto num = [](const char* prefix, int n) { return prefix + std::to_string(n); };
    for (int p = 1; p <= 9; ++p) {
        add("Pen", num("Color0", p), false);
        add("Pen", num("Width0", p), false);
    }
    for (int p = 1; p <= 8; ++p) {
        add("Pen", num("PrCol0", p), false);
        add("Pen", num("PrWid0", p), false);
        add("Point", num("Point", p), false);
    }
    for (const char* name : {"Color12", "PrCol12", "Color00", "ColorZl"})
        add("Pen", name, false);
    for (int n = 1; n <= 9; ++n) {
        add("Line", num("Type_0", n), false);
        for (const char* prefix : {"Unit_0", "Pitch0", "PrPit0"})
            add("Line", num(prefix, n), true);
    }
    for (int n = 11; n <= 19; ++n) {
        add("Line", num("Type_", n), false);
        add("Line", num("Pitch", n), true);
        if (n <= 15)
            for (const char* prefix : {"PrRnd", "RandW", "PrPit"})
                add("Line", num(prefix, n), true);
    }
    for (const char* prefix : {"SizeX", "SizeY", "SizeD", "Color"})
        for (int k = 0; k <= 10; ++k)
            add("MOJI", (k < 10 ? num((std::string(prefix) + "0").c_str(), k) : num(prefix, k)), prefix[0] == 'C');
    return v;
}

TEST(DemoSettings, HoldEveryValueTheLoaderReadsWithItsType)
{
    testsupport::TempRegistry reg; // an own hive of its own, empty
    testsupport::ScopedEnv wine("WINEPREFIX", kDemo);
    platform::TRegistry r;
    EXPECT_TRUE(r.KeyExists("\\Software\\Jw_cad"));
    for (const TValue& value : LoaderValues()) {
        SCOPED_TRACE(value.Key + " " + value.Name);
        ASSERT_TRUE(r.OpenKeyReadOnly(value.Key));
        // Integers need only read without throwing; strings must not be empty.
        if (value.Integer)
            EXPECT_NO_THROW(r.ReadInteger(value.Name));
        else
            EXPECT_NE(r.ReadString(value.Name), "");
    }
}

TEST(DemoSettings, AWhiteGroundAndEightDistinctPens)
{
    testsupport::TempRegistry reg;
    testsupport::ScopedEnv wine("WINEPREFIX", kDemo);
    platform::TRegistry r;
    ASSERT_TRUE(r.OpenKeyReadOnly("\\Software\\Jw_cad\\jw_win\\Pen"));
    EXPECT_EQ(r.ReadString("Color00"), "FFFFFF");
    std::set<std::string> colours;
    for (int p = 1; p <= 8; ++p)
        colours.insert(r.ReadString("Color0" + std::to_string(p)));
    EXPECT_EQ(colours.size(), 8u);
    // Eight different pen colours, none of them white, so every pen shows on the white ground.
    EXPECT_EQ(colours.count("FFFFFF"), 0u);
}

} // namespace
