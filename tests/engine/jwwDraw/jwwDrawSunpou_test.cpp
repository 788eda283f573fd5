/*
 * Checks DrawSunpou, which draws a dimension record as its line and then its text, with one
 * TextOut per character. Each test builds a record with MakeSunpou and changes one head, flag,
 * size or position. It then checks the line's pen and clip, each character's position and font,
 * and the text alignment. Other cases cover how visibility, greying, the view's origin and
 * printing affect the two parts. Only the record's own head decides whether anything is drawn,
 * while each part's head chooses that part's colour and grey.
 */
#include "engine/jwwDraw/jwwDrawSunpou.h"

#include "engine/UnitGvar.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/RenderFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

// A two-byte character; it advances twice the one-byte width.
const std::string kFullDot = "\x81\x45"; // ・

using TPts = std::vector<TPoint>;

// A dimension line from (-40, 0) to (40, 0) in colour 2 and its text from
// (-10, 2) in colour 3, 4 mm high, a one-byte character 2 mm wide.
CDataSunpou MakeSunpou(const std::string& text, const CDataHead& own = JwwEntityHead(1))
{
    CDataSunpou rec;
    rec.Head = own;
    rec.Sen = JwwSen(-40, 0, 40, 0, JwwEntityHead(2));
    rec.Moji = JwwMoji(-10, 2, text, 4, JwwEntityHead(3));
    return rec;
}

std::vector<std::string> Names(const std::vector<TCanvasCall>& calls)
{
    std::vector<std::string> out;
    for (const TCanvasCall& c : calls)
        out.push_back(c.Name);
    return out;
}

// A view that shows the whole bitmap of the fixture (-150 .. 150 x -75 .. 75 mm,
// one pixel a millimetre, paper (0, 0) at pixel (150, 75)), without an offset.
class SunpouTest : public TRenderTest {
protected:
    void SetUp() override
    {
        TRenderTest::SetUp();
        view_ = AddRectView(Lays[0], ViewWin, {0, 0});
        CurView = view_;
        CurViewRect = ViewWin;
        BaseShow = 2;
    }
    CLayCount& View() { return Lays[0].Views[view_]; }
    std::vector<TCanvasCall> Texts() const { return canvas.Named("TextOut"); }
    RecordingCanvas canvas{kBmpWidth, kBmpHeight};
    int32_t view_ = 0;
};

// Characters are drawn one by one with no caret handling. From pixel 140 each one-byte character
// advances 2 and each two-byte dot advances 4, giving x = 140, 142, 144, 146, 150, 154, 156 on the
// baseline y = 73 (paper y 2).
TEST_F(SunpouTest, LineThenEveryCharacterAsItStandsAtThePlainAdvance)
{
    DrawSunpou(canvas, MakeSunpou("^/A" + kFullDot + kFullDot + "^2"));
    const auto calls = canvas.Drawing();
    ASSERT_GE(calls.size(), 1u);
    EXPECT_EQ(calls[0].Name, "LineTo");
    EXPECT_EQ(calls[0].Points, (TPts{{110, 75}, {190, 75}}));
    EXPECT_EQ(calls[0].Pen.Color, ScreenPen(2));
    const auto texts = Texts();
    const std::vector<std::string> chars = {"^", "/", "A", kFullDot, kFullDot, "^", "2"};
    const int xs[] = {140, 142, 144, 146, 150, 154, 156};
    ASSERT_EQ(texts.size(), chars.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].Text, chars[i]) << i;
        EXPECT_EQ(texts[i].Points, (TPts{TPoint{xs[i], 73}})) << i;
        EXPECT_EQ(texts[i].Font.Color, ScreenPen(3)) << i;
        EXPECT_EQ(texts[i].Font.Handle.LogFont().lfHeight, 4) << i;
        EXPECT_EQ(texts[i].Font.Handle.LogFont().lfWidth, 2) << i;
        EXPECT_FALSE(texts[i].Font.Handle.LogFont().lfItalic) << i;
    }
}

// The first record's own head is on hidden layer 5 of group 1 and draws nothing. The second record
// puts only its line and text on that layer and still draws both.
TEST_F(SunpouTest, OnlyTheDimensionsOwnLayerDecidesVisibility)
{
    View().Groups[1].Layers[5].LayState = 0;
    auto hidden = MakeSunpou("12", JwwEntityHead(1, 5, 1));
    DrawSunpou(canvas, hidden);
    EXPECT_TRUE(canvas.Calls().empty());

    auto shown = MakeSunpou("12");
    shown.Sen.Head = JwwEntityHead(2, 5, 1);
    shown.Moji.Head = JwwEntityHead(3, 5, 1);
    DrawSunpou(canvas, shown);
    EXPECT_EQ(Names(canvas.Drawing()), (std::vector<std::string>{"LineTo", "TextOut", "TextOut"}));
}

// Flags 0x20 and 0x60 still give escapement 0 and place the second character at 142. Only flags
// equal to 32 switch the last alignment to the top.
TEST_F(SunpouTest, VerticalFlagsAreDrawnHorizontallyAndThirtyTwoAlignsAtTheTop)
{
    for (const uint16_t flags : {0x20, 0x60, 32}) {
        canvas.ClearCalls();
        auto rec = MakeSunpou("AB");
        rec.Moji.Head.Flags = flags;
        DrawSunpou(canvas, rec);
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].Font.Handle.LogFont().lfEscapement, 0) << flags;
        EXPECT_EQ(texts[1].Points, (TPts{TPoint{142, 73}})) << flags;
        EXPECT_EQ(canvas.Named("SetTextAlign").back().Value,
                  flags == 32 ? TA_LEFT | TA_TOP : TA_LEFT | TA_BOTTOM)
            << flags;
    }
}

// At 0.3 high the text becomes one outlined polygon in the text's colour on screen. A print still
// draws both characters, in the printer pen's colour.
TEST_F(SunpouTest, TinyTextIsABoxOnTheScreenAndCharactersInAPrint)
{
    auto rec = MakeSunpou("12");
    rec.Moji.SizeY = 0.3;
    DrawSunpou(canvas, rec);
    EXPECT_EQ(Names(canvas.Drawing()), (std::vector<std::string>{"LineTo", "Polygon"}));
    EXPECT_EQ(canvas.Named("Polygon")[0].Pen.Color, ScreenPen(3));
    EXPECT_EQ(canvas.Named("Polygon")[0].Pen.Style, psSolid);

    canvas.ClearCalls();
    Printing = true;
    DrawSunpou(canvas, rec);
    EXPECT_EQ(Names(canvas.Drawing()), (std::vector<std::string>{"LineTo", "TextOut", "TextOut"}));
    EXPECT_EQ(Texts()[0].Font.Color, PrinterPen(3));
}

// With the cut-out at -20..20 the line -40..40 is cut to pixels 130..170, and the text, whose box
// lies inside, is kept. Each part is then moved out on its own, which shows that the line and the
// text are culled separately.
TEST_F(SunpouTest, TheLineIsCutByTheViewAndTheTextIsCulledByItsBox)
{
    CurViewRect = {-20, -10, 20, 10};
    DrawSunpou(canvas, MakeSunpou("AB"));
    auto lines = canvas.Named("LineTo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Points, (TPts{{130, 75}, {170, 75}}));
    EXPECT_EQ(Texts().size(), 2u);

    // The line wholly outside the cut-out, the text inside it.
    canvas.ClearCalls();
    auto rec = MakeSunpou("AB");
    rec.Sen = JwwSen(-40, 15, 40, 15, JwwEntityHead(2));
    DrawSunpou(canvas, rec);
    EXPECT_TRUE(canvas.Named("LineTo").empty());
    EXPECT_EQ(Texts().size(), 2u);

    // The text's box wholly outside, the line inside.
    canvas.ClearCalls();
    rec = MakeSunpou("AB");
    rec.Moji.X1 = 30;
    rec.Moji.X2 = 40;
    DrawSunpou(canvas, rec);
    EXPECT_EQ(canvas.Named("LineTo").size(), 1u);
    EXPECT_TRUE(Texts().empty());
}

// With the origin pixel at (160, 80), the line's end -40 lands at 120 and the text's start (-10,
// 2) at (150, 78).
TEST_F(SunpouTest, InAViewLineAndTextMoveByTheOffset)
{
    View().OffsetX = 10;
    View().OffsetY = 5;
    OrgPx = {160, 80};
    DrawSunpou(canvas, MakeSunpou("A"));
    EXPECT_EQ(canvas.Named("LineTo")[0].Points, (TPts{{120, 80}, {200, 80}}));
    EXPECT_EQ(Texts()[0].Points, (TPts{TPoint{150, 78}}));
}

// In a print, colour 9 and dash type 2 still give only a bare MoveTo and LineTo: no dash paths,
// and nothing for the empty text.
TEST_F(SunpouTest, DashedTypesAndColourNineAreDrawnAsPlainLines)
{
    auto rec = MakeSunpou("");
    rec.Sen.Head = JwwEntityHead(9, 0, 0, 2);
    Dash[2] = {4, 2};
    Printing = true;
    DrawSunpou(canvas, rec);
    EXPECT_EQ(Names(canvas.Calls()), (std::vector<std::string>{"MoveTo", "LineTo"}));
}

// Layer 4 of group 0 is grey. Putting only the text on it greys only the text, and putting only
// the line on it greys only the line.
TEST_F(SunpouTest, GreyLayersGreyTheTextAndTheLineByTheirOwnHeads)
{
    View().Groups[0].Layers[4].LayState = 1;
    auto rec = MakeSunpou("A");
    rec.Moji.Head = JwwEntityHead(3, 4, 0);
    DrawSunpou(canvas, rec);
    EXPECT_EQ(canvas.Named("LineTo")[0].Pen.Color, ScreenPen(2));
    EXPECT_EQ(Texts()[0].Font.Color, kGrey);

    canvas.ClearCalls();
    rec = MakeSunpou("A");
    rec.Sen.Head = JwwEntityHead(2, 4, 0);
    DrawSunpou(canvas, rec);
    EXPECT_EQ(canvas.Named("LineTo")[0].Pen.Color, kGrey);
    EXPECT_EQ(Texts()[0].Font.Color, ScreenPen(3));
}

} // namespace
