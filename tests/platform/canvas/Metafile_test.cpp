#include "platform/canvas/Canvas.h"
#include "platform/Cp932.h"
#include "tests/support/ImageCompare.h"
#include "tests/support/TestSurface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

using testsupport::InkBounds;
using testsupport::SameImage;
using testsupport::TestSurface;

namespace {

constexpr int W = 90, H = 70;
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// A bit of everything the renderer does, kept 10 pixels off the right and bottom.
void Scene(TCanvas& c)
{
    c.Pen.Color = clWhite;
    c.Brush = TBrush{RGB(0, 128, 255), bsSolid};
    c.Rectangle(2, 2, 30, 20);
    c.Ellipse(34, 2, 60, 24);
    c.Pie(2, 24, 30, 50, 30, 37, 16, 24);
    c.Brush.Style = bsClear;
    c.Pen.Width = 3;
    c.MoveTo(62, 4);
    c.LineTo(78, 40);
    c.Pen = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 2, RGB(255, 0, 0));
    c.BeginPath();
    c.MoveTo(34, 30);
    c.LineTo(60, 30);
    c.EndPath();
    c.StrokePath();
    c.BeginPath();
    c.MoveTo(34, 26);
    c.LineTo(44, 22);
    c.LineTo(54, 27);
    c.EndPath();
    c.StrokePath();
    c.Pen = TPen{};
    const TPoint zig[] = {{36, 58}, {44, 52}, {52, 58}, {60, 52}};
    c.Polyline(zig, 4);
    c.Pen.Color = RGB(0, 255, 0);
    const TRegion clip = CreateRectRgn(34, 34, 56, 56);
    c.SelectClipRgn(&clip);
    c.Ellipse(30, 30, 70, 70);
    c.SelectClipRgn(nullptr);
    c.Pen.Mode = pmXor;
    c.MoveTo(0, 45);
    c.LineTo(75, 45);
    c.Pen.Mode = pmCopy;
    c.Brush = TBrush{RGB(200, 200, 0), bsSolid};
    c.PaintRgn(CreateRectRgn(62, 50, 78, 58));
    TLogFont lf;
    lf.lfHeight = 14;
    lf.lfWidth = 7;
    c.Font.Handle = CreateFontIndirect(lf);
    c.Font.Color = RGB(255, 255, 0);
    c.SetTextAlign(TA_BOTTOM | TA_LEFT);
    c.TextOut(4, 60, platform::Utf8ToCp932("図A"));
}

QImage Direct()
{
    TestSurface s(W, H);
    Scene(*s.Canvas);
    return s.Image.copy();
}

void Record(TMetafile& mf)
{
    TMetafileCanvas c(mf);
    Scene(c);
}

} // namespace

TEST(Metafile, ReplayAtTheOriginEqualsDirectDrawing)
{
    TMetafile mf(W, H);
    Record(mf);
    TestSurface s(W, H);
    s.Canvas->Draw(0, 0, mf);
    EXPECT_TRUE(SameImage(Direct(), s.Image, "metafile-replay"));
}

TEST(Metafile, ReplayAtAnOffsetIsTheSamePictureMoved)
{
    TMetafile mf(W, H);
    Record(mf);
    TestSurface s(W, H);
    s.Canvas->Draw(7, 5, mf);
    EXPECT_TRUE(SameImage(Direct().copy(0, 0, W - 7, H - 5), s.Image.copy(7, 5, W - 7, H - 5), "metafile-offset"));
}

TEST(Metafile, ReplayStaysInTheTargetsClipAndRestoresItsState)
{
    TMetafile mf(W, H);
    Record(mf);
    TestSurface s(W, H);
    const TRegion clip = CreateRectRgn(0, 0, 40, H);
    s.Canvas->SelectClipRgn(&clip);
    s.Canvas->Pen.Color = RGB(255, 0, 255);
    s.Canvas->Draw(0, 0, mf);
    EXPECT_LE(InkBounds(s.Image, 0).right(), 39);
    s.Canvas->SelectClipRgn(nullptr);
    s.Canvas->MoveTo(80, 65);
    s.Canvas->LineTo(89, 65);
    EXPECT_EQ(s.At(85, 65), 0xFF00FFu);
}

// A filled rectangle of a metafile scaled into the target's rectangle, also into one
// as wide as an int's range.
TEST(Metafile, StretchDrawScalesIntoTheRectangle)
{
    struct TStretchCase {
        const char* Name;
        int Side;      // the metafile's
        TRect Filled;  // in the metafile
        TRect Into;
        QRect Ink;     // on a 50 by 50 surface
    };
    const TStretchCase cases[] = {
        {"doubled", 20, {2, 2, 10, 10}, {0, 0, 40, 40}, QRect(4, 4, 16, 16)},
        {"across the int range", 2, {0, 0, 2, 2}, {kIntMin, kIntMin, kIntMax, kIntMax}, QRect(0, 0, 50, 50)},
    };
    for (const TStretchCase& c : cases) {
        TMetafile mf(c.Side, c.Side);
        {
            TMetafileCanvas m(mf);
            m.Pen.Style = psClear;
            m.Brush = TBrush{clWhite, bsSolid};
            m.Rectangle(c.Filled.Left, c.Filled.Top, c.Filled.Right, c.Filled.Bottom);
        }
        TestSurface s(50, 50);
        s.Canvas->StretchDraw(c.Into, mf);
        EXPECT_EQ(InkBounds(s.Image, 0), c.Ink) << c.Name;
    }
}

// A recorded line whose end the replay maps beyond an int's range keeps its course
// across the surface.
TEST(Metafile, ALineMappedBeyondTheIntRangeKeepsItsCourse)
{
    TMetafile mf(10, 10);
    {
        TMetafileCanvas c(mf);
        c.Pen.Color = clWhite;
        c.MoveTo(0, 0);
        c.LineTo(20, 20);
    }
    TestSurface s(50, 50);
    s.Canvas->StretchDraw(TRect{0, 0, kIntMax, kIntMax}, mf);
    EXPECT_EQ(InkBounds(s.Image, 0), QRect(0, 0, 50, 50));
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(s.At(i, i), 0xFFFFFFu) << i;
    EXPECT_EQ(s.At(0, 49), 0u);
}

// A recorded clip far off the surface stays off it when the replay maps it beyond an
// int's range, and what it clips shows nowhere.
TEST(Metafile, AClipMappedBeyondTheIntRangeStaysOffTheSurface)
{
    struct TFarClipCase {
        const char* Name;
        TRect Clip; // in the metafile, whose side is 10
        TRect Into;
    };
    const TFarClipCase cases[] = {
        {"far above, grown 200 times", {-3, -1073741824, 14, -1}, {0, 0, 2000, 2000}},
        {"far left, grown 200 times", {-1073741824, -3, -1, 14}, {0, 0, 2000, 2000}},
        {"across the int range", {kIntMin, kIntMin, -1, -1}, {0, 0, kIntMax, kIntMax}},
    };
    for (const TFarClipCase& c : cases) {
        TMetafile mf(10, 10);
        {
            TMetafileCanvas m(mf);
            const TRegion clip = CreateRectRgn(c.Clip.Left, c.Clip.Top, c.Clip.Right, c.Clip.Bottom);
            m.SelectClipRgn(&clip);
            m.Pen.Style = psClear;
            m.Brush = TBrush{clWhite, bsSolid};
            m.Rectangle(-5, -5, 15, 15);
        }
        TestSurface s(50, 50);
        s.Canvas->StretchDraw(c.Into, mf);
        EXPECT_TRUE(InkBounds(s.Image, 0).isEmpty()) << c.Name;
    }
}

// A recorded bitmap that the replay stretches beyond an int's range shows the part of
// it that falls on the surface, each of its pixels in its place: its quadrants meet at
// (25, 25), whether one of its pixels is a few million device pixels wide or a billion.
TEST(Metafile, ABitmapStretchedBeyondTheIntRangeShowsItsPartInPlace)
{
    constexpr int kHalf = (1 << 30) - (1 << 21); // a multiple of every half-width below
    const QRgb quadrants[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    for (const int side : {2, 1024}) {
        TBitmap bitmap(side, side);
        for (int q = 0; q < 4; ++q) {
            const int x = q % 2 * side / 2, y = q / 2 * side / 2;
            bitmap.Canvas().Brush = TBrush{TColor(qRed(quadrants[q]) | qGreen(quadrants[q]) << 8 | qBlue(quadrants[q]) << 16), bsSolid};
            bitmap.Canvas().PaintRgn(CreateRectRgn(x, y, x + side / 2, y + side / 2));
        }
        TMetafile mf(side, side);
        {
            TMetafileCanvas m(mf);
            m.Draw(0, 0, bitmap);
        }
        TestSurface s(50, 50);
        s.Canvas->StretchDraw(TRect{25 - kHalf, 25 - kHalf, 25 + kHalf, 25 + kHalf}, mf);
        int wrong = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                if (std::abs(x - 25) > 1 && std::abs(y - 25) > 1)
                    wrong += s.At(x, y) != quadrants[(x > 25) + 2 * (y > 25)];
        EXPECT_EQ(wrong, 0) << side;
    }
}

TEST(Metafile, RecordingIsCompleteWhenItsCanvasGoes)
{
    TMetafile mf(10, 10);
    TestSurface s(10, 10);
    {
        TMetafileCanvas c(mf);
        EXPECT_EQ(c.Width(), 10);
        EXPECT_EQ(c.DpiX(), 96);
        c.Pen.Color = clWhite;
        c.Brush = TBrush{clWhite, bsSolid};
        c.Rectangle(0, 0, 10, 10);
        s.Canvas->Draw(0, 0, mf);
        EXPECT_TRUE(InkBounds(s.Image, 0).isNull());
    }
    s.Canvas->Draw(0, 0, mf);
    EXPECT_EQ(InkBounds(s.Image, 0), QRect(0, 0, 10, 10));
}

TEST(Metafile, AMetafileDrawnIntoAnotherIsRecordedToo)
{
    TMetafile inner(W, H), outer(W, H);
    Record(inner);
    {
        TMetafileCanvas c(outer);
        c.Draw(0, 0, inner);
    }
    TestSurface s(W, H);
    s.Canvas->Draw(0, 0, outer);
    EXPECT_TRUE(SameImage(Direct(), s.Image, "metafile-nested"));
}
