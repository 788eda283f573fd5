/*
 * Checks DrawMoji, which draws a text record on a canvas one character at a time through TextOut,
 * and its place in DrawLayout's order. Each test draws into a RecordingCanvas within a fixture
 * whose view shows the whole window, then reads back what each TextOut received: font height,
 * width, escapement, weight, slant, lines and face, plus colour and pixel position; some tests
 * read the text alignment or the pixels instead. Px reproduces the routine's window-to-pixel
 * mapping for expected positions. Around the characters the tests cover culling by the window and
 * by a view's cut-out, grey layers and the base pass, and texts small enough to become a box.
 */
#include "engine/jwwDraw/jwwDrawMoji.h"

#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawLayout.h"
#include "platform/Cp932.h"
#include "tests/support/ImageCompare.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/RenderFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

const std::string kNi = "\x93\xFA";       // 日
const std::string kOne = "\x88\xEA";      // 一, a flat stroke
const std::string kFullBlank = "\x81\x40"; // the full-width blank

using TPts = std::vector<TPoint>;

// Colour 3 unless given; a one-byte character as wide as half its height.
CDataMoji MakeMoji(const std::string& text, double x, double y, double sizeY = 4,
                   const CDataHead& head = JwwEntityHead(3))
{
    // MakeMoji gives SizeX equal to sizeY, so with the default 4 and no spacing a one-byte advance
    // is 2.
    return JwwMoji(x, y, text, sizeY, head);
}

// The bitmap of the fixture, ViewWin -150 .. 150 x -75 .. 75 at Zoom 1, drawn as
// a view that shows all of it without an offset.
class MojiTest : public TRenderTest {
protected:
    void SetUp() override
    {
        // Sets the state DrawMoji reads as if DrawLayout were drawing the full-window view:
        // CurView, CurViewRect, and BaseShow 2 for the view pass.
        TRenderTest::SetUp();
        view_ = AddRectView(Lay(), ViewWin, {0, 0});
        CurView = view_;
        CurViewRect = ViewWin;
        BaseShow = 2;
    }
    CLayMain& Lay() { return Lays[0]; }
    std::vector<TCanvasCall> Texts() const { return canvas.Named("TextOut"); }
    // The font of the one character "A" at the origin, its record changed by change.
    TLogFont FontOfA(const std::function<void(CDataMoji&)>& change)
    {
        // Earlier calls are cleared so the single TextOut belongs to this record; without one the
        // expectation fails and a default font lets the caller's checks still run.
        canvas.ClearCalls();
        auto rec = MakeMoji("A", 0, 0);
        change(rec);
        DrawMoji(canvas, rec);
        const auto texts = Texts();
        EXPECT_EQ(texts.size(), 1u);
        return texts.empty() ? TLogFont{} : texts.front().Font.Handle.LogFont();
    }
    // The pixel of paper point (x, y) as the text routine computes it.
    static TPoint Px(double x, double y)
    {
        // x from the window's left edge, y down from its top edge, each times Zoom and rounded to
        // the nearest pixel.
        return {static_cast<int>(std::lround((x - ViewWin.X1) * Zoom)),
                static_cast<int>(std::lround((ViewWin.Y2 - y) * Zoom))};
    }
    RecordingCanvas canvas{kBmpWidth, kBmpHeight};
    int32_t view_ = 0;
};

TEST_F(MojiTest, EveryCharacterGetsAFontOfItsSizeAngleAndFace)
{
    Zoom = 2;
    auto rec = MakeMoji("A" + kNi, 10, 20);
    rec.SizeX = 3;
    rec.SizeY = 5;
    rec.Spacing = 1;
    rec.Angle = 30;
    rec.MojiKind = 5;
    DrawMoji(canvas, rec);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    const double theta = 30 * std::numbers::pi / 180;
    const TDPoint at[] = {{10, 20}, {10 + 2 * std::cos(theta), 20 + 2 * std::sin(theta)}};
    for (size_t i = 0; i < 2; ++i) {
        const TLogFont& lf = texts[i].Font.Handle.LogFont();
        // Zoom 2 gives a 10-pixel height from SizeY 5; lfWidth 3 is half of SizeX 3 × 2, the
        // one-byte cell. Escapement and orientation are tenths of a degree, and the second
        // character starts (3 + 1) / 2 = 2 along the 30-degree line.
        EXPECT_EQ(lf.lfHeight, 10);
        EXPECT_EQ(lf.lfWidth, 3);
        EXPECT_EQ(lf.lfEscapement, 300);
        EXPECT_EQ(lf.lfOrientation, 300);
        EXPECT_EQ(lf.lfWeight, FW_NORMAL);
        EXPECT_FALSE(lf.lfItalic || lf.lfUnderline || lf.lfStrikeOut);
        EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
        // The face name is compared in CP932 bytes.
        EXPECT_EQ(lf.lfFaceName, platform::Utf8ToCp932("ＭＳ ゴシック"));
        EXPECT_EQ(texts[i].Font.Color, ScreenPen(3));
        EXPECT_EQ(texts[i].Points, (TPts{Px(at[i].X, at[i].Y)})) << i;
    }
    EXPECT_EQ(texts[0].Text, "A");
    EXPECT_EQ(texts[1].Text, kNi);
}

TEST_F(MojiTest, FontCodesGiveWeightAndSlant)
{
    const struct {
        uint32_t kind;
        int weight;
        bool italic;
    } cases[] = {{0, FW_NORMAL, false},   {9999, FW_NORMAL, false}, {10000, FW_NORMAL, true},
                 {19999, FW_NORMAL, true}, {20000, FW_BOLD, false},  {29999, FW_BOLD, false},
                 {30000, FW_BOLD, true},   {45000, FW_BOLD, true}};
    for (const auto& c : cases) {
        const TLogFont lf = FontOfA([&](CDataMoji& rec) { rec.MojiKind = c.kind; });
        EXPECT_EQ(lf.lfWeight, c.weight) << c.kind;
        EXPECT_EQ(lf.lfItalic, c.italic) << c.kind;
    }
}

TEST_F(MojiTest, AnAngleOfAnySizeTurnsTheFontWithinOneTurn)
{
    // Angles whose tenths lie far beyond an int reduce to one turn; those that are no
    // number draw upright.
    const double manyTurns = 360 * std::ldexp(1.0, 40);
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double angle;
        int escapement;
    } cases[] = {{390, 300},       {-390, -300}, {manyTurns + 30, 300}, {-manyTurns - 30, -300},
                 {std::nan(""), 0}, {inf, 0},     {-inf, 0}};
    for (const auto& c : cases) {
        const TLogFont lf = FontOfA([&](CDataMoji& rec) { rec.Angle = c.angle; });
        EXPECT_EQ(lf.lfEscapement, c.escapement) << c.angle;
        EXPECT_EQ(lf.lfOrientation, c.escapement) << c.angle;
    }
}

TEST_F(MojiTest, CaretCodesReachTheFont)
{
    // Each code acts on what follows it: underline from A, strike-out from B, italic from C; ^#
    // clears all three before ^! makes D bold, and ^$5 gives E colour 5. Codes take no advance, so
    // the letters sit 2 apart.
    DrawMoji(canvas, MakeMoji("^_A^-B^/C^#^!D^$5E", 0, 0));
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 5u);
    const struct {
        bool underline, strikeOut, italic;
        int weight;
        TColor color;
    } expected[] = {{true, false, false, FW_NORMAL, ScreenPen(3)},
                    {true, true, false, FW_NORMAL, ScreenPen(3)},
                    {true, true, true, FW_NORMAL, ScreenPen(3)},
                    {false, false, false, FW_BOLD, ScreenPen(3)},
                    {false, false, false, FW_BOLD, ScreenPen(5)}};
    for (size_t i = 0; i < texts.size(); ++i) {
        const TLogFont& lf = texts[i].Font.Handle.LogFont();
        EXPECT_EQ(texts[i].Text, std::string(1, static_cast<char>('A' + i)));
        EXPECT_EQ(lf.lfUnderline, expected[i].underline) << i;
        EXPECT_EQ(lf.lfStrikeOut, expected[i].strikeOut) << i;
        EXPECT_EQ(lf.lfItalic, expected[i].italic) << i;
        EXPECT_EQ(lf.lfWeight, expected[i].weight) << i;
        EXPECT_EQ(texts[i].Font.Color, expected[i].color) << i;
        EXPECT_EQ(texts[i].Points, (TPts{Px(2.0 * static_cast<double>(i), 0)})) << i;
    }
}

TEST_F(MojiTest, FlagsThirtyTwoAlignAtTheTopAndVerticalTextTurns)
{
    const struct {
        uint16_t flags;
        unsigned align;
        bool vertical;
    } cases[] = {{0, TA_LEFT | TA_BOTTOM, false},   {32, TA_LEFT | TA_TOP, true},
                 {0x60, TA_LEFT | TA_BOTTOM, true}, {0x30, TA_LEFT | TA_BOTTOM, false},
                 {8, TA_LEFT | TA_BOTTOM, false},   {16, TA_LEFT | TA_BOTTOM, false}};
    for (const auto& c : cases) {
        canvas.ClearCalls();
        auto rec = MakeMoji("A" + kNi, 0, 0, 4);
        rec.Spacing = 1;
        rec.Head.Flags = c.flags;
        DrawMoji(canvas, rec);
        const auto aligns = canvas.Named("SetTextAlign");
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 2u) << c.flags;
        // Of these rows only 32 aligns at the top; 0x60, vertical too, stays bottom-aligned.
        EXPECT_EQ(aligns.back().Value, c.align) << c.flags;
        EXPECT_EQ(texts[0].Font.Handle.LogFont().lfEscapement, c.vertical ? 900 : 0) << c.flags;
        // Vertical: a step of half the height before the first character, then of
        // the character's bytes times (height + spacing) / 2 before each later one.
        const double x0 = c.vertical ? 2 : 0;
        // Horizontally kNi starts at (4 + 1) / 2 = 2.5.
        const double x1 = c.vertical ? 2 + 5 : 2.5;
        EXPECT_EQ(texts[0].Points, (TPts{Px(x0, 0)})) << c.flags;
        EXPECT_EQ(texts[1].Points, (TPts{Px(x1, 0)})) << c.flags;
    }
}

TEST_F(MojiTest, BlanksDrawNothingButTakeTheirAdvance)
{
    // The one-byte blank advances 2 and the two-byte one 4, so B starts at 2 + 2 + 4 = 8 and only
    // A and B reach TextOut.
    DrawMoji(canvas, MakeMoji("A " + kFullBlank + "B", 0, 0, 4));
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].Text, "B");
    EXPECT_EQ(texts[1].Points, (TPts{Px(2 + 2 + 4, 0)}));
}

TEST_F(MojiTest, TrailingRulesAndCodesMoveTheCharacters)
{
    auto rec = MakeMoji("ABC\x81\x45\x81\x45", 0, 0, 2);
    DrawMoji(canvas, rec);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].Points, (TPts{Px(6, 0)}));

    canvas.ClearCalls();
    // At height 8, ^o gives A height 4 and width 2, centred in kNi's 8-wide cell at 4 - 1 = 3 and
    // raised by 2.
    DrawMoji(canvas, MakeMoji(kNi + "^oA", 0, 0, 8));
    texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].Points, (TPts{Px(3, 2)}));
    EXPECT_EQ(texts[1].Font.Handle.LogFont().lfHeight, 4);
    EXPECT_EQ(texts[1].Font.Handle.LogFont().lfWidth, 2);
}

TEST_F(MojiTest, GreyLayersAndTheBasePassAreGreyInEveryCharacter)
{
    Lay().Views[view_].Groups[2].Layers[3].LayState = 1;
    // JwwEntityHead(3, 3, 2) puts the text on layer 3 of group 2, grey in this view; ^$5 does not
    // undo that.
    DrawMoji(canvas, MakeMoji("A^$5B", 0, 0, 4, JwwEntityHead(3, 3, 2)));
    for (const auto& t : Texts())
        EXPECT_EQ(t.Font.Color, kGrey) << t.Text;

    canvas.ClearCalls();
    // BaseShow 1 with CurView 0 is the grey base pass.
    BaseShow = 1;
    CurView = 0;
    DrawMoji(canvas, MakeMoji("AB", 0, 0));
    for (const auto& t : Texts())
        EXPECT_EQ(t.Font.Color, kGrey) << t.Text;
}

TEST_F(MojiTest, InAViewTheTextIsCulledUnshiftedAndDrawnAtTheOffset)
{
    // A second view, cut-out -50..50 x -20..20 moved by (10, 5), with its origin pixel (160, 80)
    // set the way DrawLayout would.
    const int32_t view = AddRectView(Lay(), {-50, -20, 50, 20}, {10, 5});
    CurView = view;
    BaseShow = 2;
    CurViewRect = {-50, -20, 50, 20};
    OrgPx = {160, 80};
    DrawMoji(canvas, MakeMoji("AB", 0, 0));
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    // Paper (0, 0) is drawn 10 right and 5 down: Px(10, -5) is (160, 80), the view's origin.
    EXPECT_EQ(texts[0].Points, (TPts{Px(10, -5)}));
    EXPECT_EQ(texts[1].Points, (TPts{Px(12, -5)}));

    // Outside the cut-out, though its moved box lies in the window.
    canvas.ClearCalls();
    DrawMoji(canvas, MakeMoji("AB", 60, 0));
    EXPECT_TRUE(canvas.Calls().empty());

    // A layer hidden in the view.
    canvas.ClearCalls();
    Lay().Views[view].Groups[0].Layers[1].LayState = 0;
    // JwwEntityHead(3, 1, 0) puts the text on layer 1 of group 0, hidden in this view.
    DrawMoji(canvas, MakeMoji("AB", 0, 0, 4, JwwEntityHead(3, 1, 0)));
    EXPECT_TRUE(canvas.Calls().empty());
}

TEST_F(MojiTest, ATextIsCulledOnlyWhenAllFourCornersAreOutside)
{
    BaseShow = 1;
    // Larger than the window, every corner outside it: not drawn.
    auto big = MakeMoji("AB", -200, -100, 300);
    big.X2 = 200;
    DrawMoji(canvas, big);
    EXPECT_TRUE(canvas.Calls().empty());
    // One corner inside: the start of the base line.
    auto corner = MakeMoji("AB", 140, 70, 10);
    corner.X2 = 160;
    DrawMoji(canvas, corner);
    EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(MojiTest, TinyTextIsItsBoxAlsoWhilePrinting)
{
    // The bitmap is 150 pixels high: below 0.375 pixels a text is a box.
    for (const bool printing : {false, true}) {
        canvas.ClearCalls();
        Printing = printing;
        // A clear brush and pen come first: the box gets pen colour 4 with a solid style but
        // leaves the brush as it found it.
        canvas.Brush = TBrush{RGB(9, 9, 9), bsClear};
        canvas.Pen.Style = psClear;
        // Both size limits in these tests are the bitmap height over 400: 150 gives 0.375, 4000
        // gives 10.
        auto rec = MakeMoji("ABC", 10.2, 20.2, 0.3, JwwEntityHead(4, 0, 0, 2));
        rec.X2 = 30.2;
        rec.Angle = 90; // the box's up side lies to the left
        DrawMoji(canvas, rec);
        const auto calls = canvas.Drawing();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].Name, "Polygon");
        // The base line runs from x 10.2 to X2 30.2, pixels 160..180, on row 75 - 20.2 = 54.8 →
        // 55; the height of 0.3, to the left at 90 degrees, rounds away, so opposite sides
        // coincide.
        EXPECT_EQ(calls[0].Points,
                  (TPts{{160, 55}, {180, 55}, {180, 55}, {160, 55}}));
        EXPECT_EQ(calls[0].Pen.Color, printing ? PrinterPen(4) : ScreenPen(4));
        EXPECT_EQ(calls[0].Pen.Style, psSolid);
        EXPECT_EQ(calls[0].Brush, (TBrush{RGB(9, 9, 9), bsClear}));
    }
    // At a larger zoom the same text is characters.
    canvas.ClearCalls();
    // Zoom 4 makes the height 1.2 pixels, above the limit.
    Zoom = 4;
    DrawMoji(canvas, MakeMoji("ABC", 10, 20, 0.3));
    EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(MojiTest, TinyTextBoxRunsThroughTheFourCorners)
{
    auto rec = MakeMoji("AB", 0, 0, 0.5);
    rec.X2 = 3;
    Zoom = 10;
    BmpSize[kSizeHeight] = 4000; // a limit of 10 pixels against 5
    DrawMoji(canvas, rec);
    const auto polys = canvas.Named("Polygon");
    ASSERT_EQ(polys.size(), 1u);
    // Corners in order: base-line start, base-line end, end raised by 0.5 × 10 = 5 pixels, start
    // raised.
    EXPECT_EQ(polys[0].Points, (TPts{{150, 75}, {180, 75}, {180, 70}, {150, 70}}));
    EXPECT_TRUE(Texts().empty());
    canvas.ClearCalls();
    BaseShow = 1;
    CurView = 0;
    DrawMoji(canvas, rec);
    ASSERT_EQ(canvas.Named("Polygon").size(), 1u);
    EXPECT_EQ(canvas.Named("Polygon")[0].Pen.Color, kGrey);
}

TEST_F(MojiTest, TheRendererDrawsDimensionsAndTextsAfterLinesAndBeforePoints)
{
    BaseShow = 0;
    // Printing leaves only entity calls, and BaseShow 0 adds no grey pass that would repeat them.
    Printing = true; // no background, outlines or frames
    TenArr = {JwwTen(1, 1)};
    MojiArr = {MakeMoji("T", 0, 10)};
    SunpouArr = {JwwSunpou(-20, -10, 20, -10, "D")};
    SenArr = {JwwSen(-20, 20, 20, 20)};
    DrawLayout(canvas);
    std::vector<std::string> names;
    for (const TCanvasCall& c : canvas.Drawing())
        names.push_back(c.Name + (c.Text.empty() ? "" : " " + c.Text));
    EXPECT_EQ(names, (std::vector<std::string>{"LineTo", "LineTo", "TextOut D", "TextOut T",
                                               "Ellipse"}));
}

TEST_F(MojiTest, LongFaceNamesAreCutToTheFaceNameField)
{
    auto rec = MakeMoji("A", 0, 0);
    rec.FontName = std::string(40, 'F');
    DrawMoji(canvas, rec);
    ASSERT_EQ(Texts().size(), 1u);
    // 31 of the 40 remain, one short of the 32-byte LOGFONT face field that ends in a terminator.
    EXPECT_EQ(Texts()[0].Font.Handle.LogFont().lfFaceName, std::string(31, 'F'));
}

TEST_F(MojiTest, TheCanvasKeepsTheLastCharactersFontAndAlignment)
{
    auto rec = MakeMoji("AB", 0, 0);
    rec.Head.Flags = 32;
    // DrawMoji leaves the last character's font and alignment on the canvas; with flags 32 the
    // alignment is TA_TOP.
    DrawMoji(canvas, rec);
    EXPECT_EQ(canvas.TextAlign(), TA_LEFT | TA_TOP);
    EXPECT_EQ(canvas.Font.Color, ScreenPen(3));
    EXPECT_EQ(canvas.Font.Handle.LogFont().lfHeight, 4);
}

// The bounding box of what was drawn on a recording canvas's own fill.
QRect InkOf(const RecordingCanvas& canvas)
{
    return InkBounds(canvas.Picture(), qRgb(1, 2, 3));
}

TEST_F(MojiTest, PixelsOfHorizontalAndVerticalCharacters)
{
    // 一 is a flat stroke: wide in a horizontal text, tall in a vertical one. The
    // cell of 40 x 40 pixels lies above the base line from (-100, -20); a vertical
    // text aligned at the top (flags 32) has it turned beyond the line's first cell.
    const struct {
        uint16_t flags;
        int cellLeft;
        bool tall;
    } cases[] = {{0, 0, false}, {0x60, 0, true}, {32, 40, true}};
    for (const auto& c : cases) {
        RecordingCanvas image{kBmpWidth, kBmpHeight};
        auto rec = MakeMoji(kOne, -100, -20, 40, JwwEntityHead(6));
        rec.Head.Flags = c.flags;
        DrawMoji(image, rec);
        const QRect ink = InkOf(image);
        ASSERT_FALSE(ink.isNull()) << c.flags;
        const TPoint origin = Px(-100, -20);
        // The ink must stay within the 40-pixel cell: from the origin column plus cellLeft, and no
        // higher than 40 rows above the base line.
        EXPECT_GE(ink.left(), origin.X + c.cellLeft) << c.flags;
        EXPECT_LE(ink.right(), origin.X + c.cellLeft + 40) << c.flags;
        EXPECT_GE(ink.top(), origin.Y - 40) << c.flags;
        EXPECT_LE(ink.bottom(), origin.Y) << c.flags;
        // A ratio above 3 tells the flat stroke's orientation apart.
        if (c.tall)
            EXPECT_GT(ink.height(), 3 * ink.width()) << c.flags;
        else
            EXPECT_GT(ink.width(), 3 * ink.height()) << c.flags;
    }
}

TEST_F(MojiTest, PixelsOfAnUnderlinedText)
{
    DrawMoji(canvas, MakeMoji("^_" + kFullBlank + "A", -100, -20, 30, JwwEntityHead(7)));
    const QRect ink = InkOf(canvas);
    ASSERT_FALSE(ink.isNull());
    // Only A is drawn, after the blank's advance: its underline is as wide as its
    // 15-pixel cell and lies in the cell's lowest part.
    const TPoint origin = Px(-70, -20);
    // A's cell, 30 / 2 = 15 wide, starts 30 units after the origin because the full-width blank
    // advances the full size.
    EXPECT_GE(ink.left(), origin.X);
    EXPECT_LE(ink.right(), origin.X + 16);
    // The row with the most pixels of colour 7 is taken as the underline; it must cover at least
    // 13 of the 15 columns and lie within the 7 rows above the base line.
    int widest = 0, widestRow = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        int run = 0;
        for (int x = ink.left(); x <= ink.right(); ++x)
            run += canvas.Pixel(x, y) == ScreenPen(7);
        if (run > widest) {
            widest = run;
            widestRow = y;
        }
    }
    EXPECT_GE(widest, 13);
    EXPECT_GT(widestRow, origin.Y - 8);
    EXPECT_LT(widestRow, origin.Y);
}

} // namespace
