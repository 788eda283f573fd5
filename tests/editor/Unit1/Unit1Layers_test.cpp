// The layer and group glyphs of the current view, the write layer and group they
// find, and the write layer's caption.
#include "editor/controls/Buttons.h"
#include "engine/Zovunit.h"
#include "platform/Cp932.h"
#include "tests/editor/support/LayerGlyphs.h"
#include "tests/editor/support/MainWindowFixture.h"

#include <QLabel>

using namespace testsupport;

namespace {

// The first view of the first layout, which every test here edits in place.
CLayCount& View()
{
    return Lays[0].Views[0];
}

class LayersTest : public MainWindowFixture {
protected:
    // Clears the per-layer line and text flags and resets the header, so that no layer left from
    // another test counts as holding lines or text.
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        LayHasLine.fill(0);
        LayHasText.fill(0);
        GrpHasLine.fill(0);
        GrpHasText.fill(0);
        JwwHeader = JWWHead();
    }
    // Puts the header back so that names set here do not reach later tests.
    void TearDown() override { JwwHeader = JWWHead(); }
};

} // namespace

TEST_F(LayersTest, GlyphsShowDigitBarsStateAndProtect)
{
    struct TCase {
        uint32_t State, Protect;
        bool Line, Text;
        std::vector<std::string> Shown;
    };
    // Each case pairs one layer's state, protect value and contents with the glyph pieces its
    // button must show. Layer 3, for example, has state 3, protect 1 and lines only, and expects
    // NUM3, BarLine, CircleRD and CROSS1.
    const TCase cases[] = {
        {0, 0, true, true, {"Nill", "BarLine", "BarText"}},
        {1, 0, false, true, {"NUM1", "BarText"}},
        {2, 0, false, false, {"NUM2", "CircleBK"}},
        {3, 1, true, false, {"NUM3", "BarLine", "CircleRD", "CROSS1"}},
        {2, 2, false, false, {"NUM4", "CircleBK", "CROSS2"}},
        {0, 2, false, false, {"Nill", "CROSS2"}},
    };
    Form1->WriteGroupNo = 2;
    for (int i = 0; i < 6; ++i) {
        JwwLayer& l = View().Groups[2].Layers[i];
        l.LayState = cases[i].State;
        l.LayProtect = cases[i].Protect;
        // The flags are indexed by group times 16 plus layer, so layer i of write group 2 is 32 +
        // i. Layer 3, for example, is 35.
        LayHasLine[32 + i] = cases[i].Line;
        LayHasText[32 + i] = cases[i].Text;
    }
    Form1->CheckLayDisplay();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(DifferentPixels(Form1->RayButtons[i]->Glyph(), Marked(cases[i].Shown)), 0) << "layer " << i;
}

// Layers 4 and 9 both have state 3. The expected write layer is 9, the later one.
TEST_F(LayersTest, TheLastWriteLayerWinsAndNoneKeepsTheFormerOne)
{
    Form1->SetDefaultLayState();
    JwwGroup& g = View().Groups[0];
    g.Layers[4].LayState = 3;
    g.Layers[9].LayState = 3;
    Form1->CheckLayDisplay();
    EXPECT_EQ(Form1->WriteLay, 9);
    EXPECT_TRUE(Form1->RayButtons[9]->Down());
    EXPECT_FALSE(Form1->RayButtons[4]->Down());
    EXPECT_FALSE(Form1->RayButtons[0]->Down());

    // With no layer in state 3, the expected write layer stays at 9 from the first check.
    for (JwwLayer& l : g.Layers)
        l.LayState = 2;
    Form1->CheckLayDisplay();
    EXPECT_EQ(Form1->WriteLay, 9);
    EXPECT_TRUE(Form1->RayButtons[9]->Down());
}

TEST_F(LayersTest, DefaultStatesMakeLayerAndGroupZeroTheWriteOnes)
{
    // The protect and scale values are set before the defaults, so the test can check that only
    // the states change.
    View().Groups[5].Layers[7].LayProtect = 2;
    View().Groups[5].Scale = 50;
    Form1->SetDefaultLayState();
    for (int g = 0; g < 16; ++g) {
        EXPECT_EQ(View().Groups[g].GroupState, g == 0 ? 3u : 2u);
        for (int l = 0; l < 16; ++l)
            EXPECT_EQ(View().Groups[g].Layers[l].LayState, l == 0 ? 3u : 2u);
    }
    EXPECT_EQ(View().Groups[5].Layers[7].LayProtect, 2u);
    EXPECT_EQ(View().Groups[5].Scale, 50);
}

TEST_F(LayersTest, TheWriteGroupShowsOnPanel5AndPicksTheLayersShown)
{
    Form1->SetDefaultLayState();
    // Group 0 is demoted, so group 10 is the only group in state 3. Its layer 3 is the only layer
    // in state 3.
    View().Groups[0].GroupState = 2;
    View().Groups[10].GroupState = 3;
    View().Groups[10].Layers[0].LayState = 2;
    View().Groups[10].Layers[3].LayState = 3;
    Form1->CheckLayGrpDisplay();
    Form1->CheckLayDisplay();
    EXPECT_EQ(Form1->WriteGroupNo, 10);
    EXPECT_EQ(Form1->Panel5->text(), QStringLiteral("A"));
    // The group buttons come after the 16 layer buttons, so group 10 is button 26. Group 10
    // appears as "A" on the panel and in the caption.
    EXPECT_TRUE(Form1->RayButtons[16 + 10]->Down());
    EXPECT_EQ(DifferentPixels(Form1->RayButtons[16 + 10]->Glyph(), Marked({"NUM10", "RectRD"})), 0);
    EXPECT_EQ(Form1->WriteLay, 3);
    EXPECT_TRUE(Form1->sbtnLayName->text().startsWith(QStringLiteral("[3-A]")));
}

TEST_F(LayersTest, TheCaptionNamesTheWriteLayerAndGroupSixPixelsAByte)
{
    // The name index is group times 16 plus layer: 2 * 16 + 5 = 37.
    JwwHeader.LayerName[16 * 2 + 5] = platform::Utf8ToCp932("壁");
    JwwHeader.GroupName[2] = "Plan";
    Form1->WriteGroupNo = 2;
    Form1->WriteLay = 5;
    Form1->ShowWriteLayName();
    EXPECT_EQ(Form1->sbtnLayName->text(), QStringLiteral("[5-2]壁- Plan"));
    // The caption is 13 bytes: 5 for "[5-2]", 2 for the CP932 character and 6 for "- Plan".
    EXPECT_EQ(Form1->sbtnLayName->width(), 6 * 13);
}

TEST_F(LayersTest, CopyingTheDrawingsTableNamesOnlyView0)
{
    JwwHeader.Memo = "memo";
    JwwHeader.WriteGroup = 4;
    JwwHeader.Groups[4].GroupState = 3;
    JwwHeader.Groups[4].Scale = 0.5;
    JwwHeader.Groups[4].GroupProtect = 1;
    JwwHeader.Groups[4].WriteLayer = 7;
    JwwHeader.Groups[4].Layers[7] = {3, 2};
    // The layout gets a second view, so copying into view 1 can be checked. That view must keep
    // its own name, while view 0 takes the memo.
    Lays[0].Views.resize(2);
    Lays[0].Views[1].Name = "plan";
    for (int n : {0, 1}) {
        Form1->CopyJwwLayState(n);
        const CLayCount& v = Lays[0].Views[n];
        EXPECT_EQ(v.Name, n == 0 ? "memo" : "plan");
        EXPECT_EQ(v.WriteGroup, 4);
        EXPECT_EQ(v.Groups, JwwHeader.Groups);
    }
    Form1->CopyJwwLayState(2); // no such view: nothing
}
