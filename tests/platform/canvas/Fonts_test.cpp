/*
 * Tests how fonts are made from a TLogFont and how the canvas draws text with them, mostly by
 * looking at the ink that text leaves on a black test surface. Font fills in only the height,
 * width and face of a TLogFont, and the face is converted from UTF-8 to CP932. Draw turns that
 * TLogFont into a handle with CreateFontIndirect, draws one string in white with the given
 * alignment, and returns a copy of the picture. Ink gives the bounds of whatever differs from the
 * black ground. Most tests then compare those bounds, or pixel counts, between two fonts that
 * differ in one field.
 */
#include "platform/canvas/Canvas.h"
#include "platform/Cp932.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/QtCanvas.h"
#include "platform/canvas/TextDraw.h"
#include "tests/support/ImageCompare.h"
#include "tests/support/TestSurface.h"

#include <QFontDatabase>
#include <QPainter>
#include <gtest/gtest.h>

#include <limits>

using testsupport::CountPixels;
using testsupport::InkBounds;
using testsupport::SameImage;
using testsupport::TestSurface;

namespace {

const std::string kKuni = platform::Utf8ToCp932("国"); // a full-width character that fills its cell

// Every field other than height, width and face keeps the value TLogFont starts with, so each test
// changes only what it names.
TLogFont Font(int height, int width = 0, const char* faceUtf8 = "ＭＳ ゴシック")
{
    TLogFont lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfFaceName = platform::Utf8ToCp932(faceUtf8);
    return lf;
}

// Draws text with lf and alignment at (x, y) on a black surface and returns the picture.
QImage Draw(const TLogFont& lf, unsigned align, int x, int y, const std::string& text = kKuni, int size = 160)
{
    TestSurface s(size, size);
    s.Canvas->Font.Handle = CreateFontIndirect(lf);
    s.Canvas->Font.Color = clWhite;
    s.Canvas->SetTextAlign(align);
    s.Canvas->TextOut(x, y, text);
    // copy() gives the picture its own pixels, so it stays valid after the surface s is destroyed
    // at return.
    return s.Image.copy();
}

QRect Ink(const QImage& img)
{
    // The 0 passed here is the black the surface is filled with, so the bounds cover every drawn
    // pixel.
    return InkBounds(img, 0);
}

} // namespace

TEST(Fonts, PositiveHeightIsTheCellAndNegativeTheEm)
{
    const TFontHandle cell = CreateFontIndirect(Font(40));
    // A positive height sets the cell, so ascent plus descent comes to exactly the 40 that was
    // asked for.
    EXPECT_EQ(cell.Get()->Ascent + cell.Get()->Descent, 40);
    const QRect c = Ink(Draw(Font(40), TA_TOP, 20, 20));
    const QRect e = Ink(Draw(Font(-40), TA_TOP, 20, 20));
    // The cell holds ascent and descent, so the glyph is smaller than in an em of the same size.
    EXPECT_LT(c.height(), e.height());
    // This lower bound stops the test from passing on an empty or tiny glyph.
    EXPECT_GT(c.height(), 40 * 0.6);
    // In this face the cell is about 7 % taller than the em, so a 40-pixel em draws the glyph
    // about 1.07 times as tall as a 40-pixel cell does.
    EXPECT_NEAR(double(e.height()) / c.height(), 1.07, 0.05);
}

TEST(Fonts, TheLowestIntIsAHeightAndAnAngleAsItsNeighbours)
{
    // Negating this height would overflow int, so the test only checks that it gives the same em
    // as kLowest + 1.
    constexpr int kLowest = std::numeric_limits<int>::min();
    // The largest em, as the next height gives.
    EXPECT_EQ(CreateFontIndirect(Font(kLowest)).Get()->Face.pixelSize(),
              CreateFontIndirect(Font(kLowest + 1)).Get()->Face.pixelSize());
    // -214748364.8 degrees turn as -84.8 do.
    auto turned = [](int escapement) {
        TLogFont lf = Font(40);
        lf.lfEscapement = lf.lfOrientation = escapement;
        platform::TextItem item;
        item.Font = CreateFontIndirect(lf);
        item.Text = QStringLiteral("A");
        return platform::LayOutText(item).value().Transform;
    };
    // Escapement is in tenths of a degree: -2147483648 tenths is -214748364.8 degrees, and 596523
    // full turns of 360 leave -84.8, which is -848 tenths.
    const QTransform lowest = turned(kLowest), same = turned(-848);
    EXPECT_NEAR(lowest.m11(), same.m11(), 1e-6);
    EXPECT_NEAR(lowest.m12(), same.m12(), 1e-6);
    EXPECT_NEAR(lowest.m21(), same.m21(), 1e-6);
    EXPECT_NEAR(lowest.m22(), same.m22(), 1e-6);
}

struct AlignCase {
    const char* Name;
    int Escapement;
    unsigned Align;
    QRect Cell; // where the character cell must lie, for a 40-pixel cell at (80, 80)
};

class TextAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, PutsTheCellOnTheReferencePointInTheRotatedFrame)
{
    const AlignCase& c = GetParam();
    // A width of 20 makes a full-width character 40 wide, so with the 40 height every case's cell
    // is a 40 by 40 square.
    TLogFont lf = Font(40, 20);
    lf.lfEscapement = lf.lfOrientation = c.Escapement;
    const QRect ink = Ink(Draw(lf, c.Align, 80, 80));
    ASSERT_FALSE(ink.isNull());
    EXPECT_TRUE(c.Cell.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    // The glyph fills most of its cell across the base line.
    const int across = c.Escapement == 0 ? ink.height() : ink.width();
    EXPECT_GT(across, 26);
}

// For example, bottom_right at (80, 80) puts the cell's bottom right corner on the point, so the
// cell spans 40 to 80 on both axes.
INSTANTIATE_TEST_SUITE_P(
    ZeroAndNinetyDegrees, TextAlignment,
    ::testing::Values(AlignCase{"top_left", 0, TA_TOP | TA_LEFT, QRect(80, 80, 40, 40)},
                      AlignCase{"bottom_left", 0, TA_BOTTOM | TA_LEFT, QRect(80, 40, 40, 40)},
                      AlignCase{"bottom_right", 0, TA_BOTTOM | TA_RIGHT, QRect(40, 40, 40, 40)},
                      AlignCase{"top_center", 0, TA_TOP | TA_CENTER, QRect(60, 80, 40, 40)},
                      // At 90 degrees the base line runs up the screen and the cell's bottom lies to the left.
                      AlignCase{"up_bottom_left", 900, TA_BOTTOM | TA_LEFT, QRect(40, 40, 40, 40)},
                      AlignCase{"up_top_left", 900, TA_TOP | TA_LEFT, QRect(80, 40, 40, 40)}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Fonts, BaselineAlignmentSitsBetweenTopAndBottom)
{
    const TFontHandle f = CreateFontIndirect(Font(40));
    const QRect top = Ink(Draw(Font(40), TA_TOP, 20, 100));
    const QRect base = Ink(Draw(Font(40), TA_BASELINE, 20, 100));
    // TA_BASELINE puts the base line, not the top of the cell, on y, so the same glyph lies
    // exactly Ascent pixels higher.
    EXPECT_EQ(top.top() - base.top(), int(f.Get()->Ascent));
}

TEST(Fonts, WidthScalesTheGlyphsHorizontally)
{
    const QRect narrow = Ink(Draw(Font(40, 10), TA_TOP, 10, 10));
    const QRect wide = Ink(Draw(Font(40, 30), TA_TOP, 10, 10));
    // Widths of 10 and 30 should scale the ink by about 3; the height does not depend on the
    // width.
    EXPECT_NEAR(double(wide.width()) / narrow.width(), 3.0, 0.3);
    EXPECT_EQ(wide.height(), narrow.height());
    // The average width is half the em: that width draws as the face's own.
    EXPECT_TRUE(SameImage(Draw(Font(-40, 20), TA_TOP, 10, 10), Draw(Font(-40, 0), TA_TOP, 10, 10), "font-own-width"));
}

TEST(Fonts, AFullWidthCharacterAdvancesTwiceTheWidth)
{
    const std::string two = kKuni + kKuni;
    const QRect one = Ink(Draw(Font(40, 25), TA_TOP, 10, 10));
    const QRect both = Ink(Draw(Font(40, 25), TA_TOP, 10, 10, two));
    // At width 25 a full-width character advances 50, so the second one's right edge lies about 50
    // pixels past the first's.
    EXPECT_NEAR(both.right() - one.right(), 50, 1);
}

TEST(Fonts, WeightItalicUnderlineAndStrikeOutShow)
{
    const TLogFont plain = Font(40);
    const int plainInk = CountPixels(Draw(plain, TA_TOP, 20, 20), 0xFFFFFF);
    TLogFont bold = plain, italic = plain, under = plain, strike = plain;
    bold.lfWeight = FW_BOLD;
    italic.lfItalic = true;
    under.lfUnderline = true;
    strike.lfStrikeOut = true;
    // Bold must add more than 15 % of white pixels to count as bolder.
    EXPECT_GT(CountPixels(Draw(bold, TA_TOP, 20, 20), 0xFFFFFF), plainInk * 1.15);
    EXPECT_GT(Ink(Draw(italic, TA_TOP, 20, 20)).width(), Ink(Draw(plain, TA_TOP, 20, 20)).width());
    EXPECT_GT(Ink(Draw(under, TA_TOP, 20, 20)).bottom(), Ink(Draw(plain, TA_TOP, 20, 20)).bottom());
    EXPECT_GT(CountPixels(Draw(strike, TA_TOP, 20, 20), 0xFFFFFF), plainInk);
}

// The rows where two pictures differ.
std::pair<int, int> ChangedRows(const QImage& a, const QImage& b)
{
    // Both stay -1 when the pictures are equal. The loop leaves a row at its first difference,
    // since the row is already counted. Both pictures must be the same size as a.
    int first = -1, last = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
    return {first, last};
}

TEST(Fonts, UnderlineLiesBelowTheGlyphsAndStrikeOutAcrossThemInsideTheCell)
{
    TLogFont under = Font(40), strike = Font(40);
    under.lfUnderline = true;
    strike.lfStrikeOut = true;
    const QImage plain = Draw(Font(40), TA_TOP, 20, 20, "Abc");
    const QRect glyphs = Ink(plain);
    const auto [underTop, underBottom] = ChangedRows(plain, Draw(under, TA_TOP, 20, 20, "Abc"));
    EXPECT_GT(underTop, glyphs.bottom());
    // The cell spans rows 20 to 59, so the underline must end inside it.
    EXPECT_LT(underBottom, 20 + 40);
    const auto [strikeTop, strikeBottom] = ChangedRows(plain, Draw(strike, TA_TOP, 20, 20, "Abc"));
    // The strike-out must lie below the top quarter of the glyphs and end above their bottom.
    EXPECT_GT(strikeTop, glyphs.top() + glyphs.height() / 4);
    EXPECT_LT(strikeBottom, glyphs.bottom());
}

TEST(Fonts, UsualWindowsFacesDrawWithTheJapaneseFaces)
{
    const QImage gothic = Draw(Font(40, 0, "IPAGothic"), TA_TOP, 10, 10);
    const QImage mincho = Draw(Font(40, 0, "IPAMincho"), TA_TOP, 10, 10);
    // The two faces must draw differently, or the comparisons below could not tell gothic from
    // mincho.
    EXPECT_TRUE(gothic != mincho);
    // Each of these names draws like the gothic face, including the empty name and a face that
    // does not exist.
    for (const char* face : {"ＭＳ ゴシック", "MS Gothic", "ms gothic", "ＭＳ ｺﾞｼｯｸ", "", "NoSuchFace"})
        EXPECT_TRUE(SameImage(gothic, Draw(Font(40, 0, face), TA_TOP, 10, 10), "face-gothic")) << face;
    for (const char* face : {"ＭＳ 明朝", "MS Mincho"})
        EXPECT_TRUE(SameImage(mincho, Draw(Font(40, 0, face), TA_TOP, 10, 10), "face-mincho")) << face;
    // The proportional faces only need to draw something; their pictures are not compared.
    for (const char* face : {"ＭＳ Ｐゴシック", "MS PGothic"})
        EXPECT_FALSE(Ink(Draw(Font(40, 0, face), TA_TOP, 10, 10)).isNull()) << face;
}

TEST(Fonts, AnInstalledFaceWithoutJapaneseGlyphsFallsBack)
{
    if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
        GTEST_SKIP() << "no face without Japanese glyphs installed";
    // The glyph comes from a Japanese face, in the cell of the face asked for.
    const QRect ink = Ink(Draw(Font(40, 0, "DejaVu Sans"), TA_TOP, 10, 10));
    ASSERT_FALSE(ink.isNull());
    // The glyph keeps the 40-pixel cell at (10, 10) even though it comes from another face.
    EXPECT_TRUE(QRect(10, 10, 40, 40).contains(ink));
    EXPECT_GT(ink.height(), 20);
}

TEST(Fonts, TextIsTransparentInTheFontColourAndIgnoresThePenMode)
{
    TestSurface s(80, 60, qRgb(0, 0, 255));
    s.Canvas->Font.Handle = CreateFontIndirect(Font(40));
    s.Canvas->Font.Color = RGB(255, 0, 0);
    s.Canvas->Pen.Mode = pmXor;
    s.Canvas->TextOut(10, 10, kKuni + "A");
    const int red = CountPixels(s.Image, 0xFF0000), blue = CountPixels(s.Image, 0x0000FF);
    EXPECT_GT(red, 100);
    // When every pixel is exactly red or exactly blue, no pixel got a blended or xored colour, so
    // the text ignores pmXor and has no smoothed edge.
    EXPECT_EQ(red + blue, 80 * 60);
}

TEST(Fonts, CreatedFontsAreCachedAndOutliveTheCache)
{
    const TLogFont lf = Font(33, 12);
    const TFontHandle a = CreateFontIndirect(lf);
    // Asking again for the same TLogFont returns the same font object.
    EXPECT_EQ(CreateFontIndirect(lf).Get(), a.Get());
    for (int i = 0; i < int(platform::kFontCacheSize) + 10; ++i)
        CreateFontIndirect(Font(10 + i % 200, i / 200 + 1));
    EXPECT_EQ(a.LogFont(), lf);
    EXPECT_FALSE(Ink(Draw(a.LogFont(), TA_TOP, 10, 10)).isNull());
}

TEST(Fonts, FaceNamesAreCutTo31BytesOnACharacterBoundary)
{
    TLogFont lf = Font(20);
    lf.lfFaceName = platform::Utf8ToCp932("アイウエオカキクケコサシスセソタチツテト"); // 40 bytes
    // Twenty double-byte characters make 40 bytes. Cutting at 31 would split the sixteenth
    // character, so only 15 whole ones, 30 bytes, remain.
    EXPECT_EQ(CreateFontIndirect(lf).LogFont().lfFaceName.size(), 30u);
    lf.lfFaceName = "A" + lf.lfFaceName;
    // With "A" in front, the 31st byte ends a character, so all 31 bytes stay.
    EXPECT_EQ(CreateFontIndirect(lf).LogFont().lfFaceName.size(), 31u);
}

TEST(Fonts, ANullFontDrawsWithTheDefaultFont)
{
    TestSurface s(60, 40);
    s.Canvas->Font.Color = clWhite;
    s.Canvas->TextOut(2, 2, "Ab");
    const QRect ink = Ink(s.Image);
    EXPECT_FALSE(ink.isNull());
    // With no font handle set, text still draws, and its ink ends within 16 pixels of y = 2.
    EXPECT_LE(ink.bottom(), 2 + 16);
}

// A text that a metafile's playback stretches along one axis and flattens along the
// other, or flattens to nothing, draws only within its band: Qt once handed such a
// glyph to a rasterizer that overflowed, and then read the glyph it did not get.
TEST(Fonts, AStretchedAndFlattenedTextDrawsWithinItsBand)
{
    struct TBandCase {
        const char* Name;
        TRect Into;
        int Escapement;
    };
    const TBandCase cases[] = {
        {"ten thousand times wider, as many times flatter", {0, 20, 1000000, 21}, 0},
        {"flattened to nothing", {0, 20, 1000000, 20}, 0},
        {"turned, then flattened to nothing", {0, 20, 30, 20}, 900},
        {"a hundred thousand times taller, as many times narrower", {20, 0, 21, 1 << 30}, 0},
    };
    for (const TBandCase& c : cases) {
        // Each case plays back a 100 by 10000 metafile: the first band is 1000000 wide and 1 high,
        // so the text is 10000 times wider and 10000 times flatter.
        TMetafile mf(100, 10000);
        {
            TMetafileCanvas m(mf);
            TLogFont lf = Font(16);
            lf.lfEscapement = lf.lfOrientation = c.Escapement;
            m.Font.Handle = CreateFontIndirect(lf);
            m.Font.Color = clWhite;
            m.TextOut(0, 0, platform::Utf8ToCp932("国A") + "\x82");
        }
        TestSurface s(60, 60);
        s.Canvas->StretchDraw(c.Into, mf);
        const QRect ink = Ink(s.Image);
        const QRect band(QPoint(c.Into.Left, c.Into.Top), QPoint(c.Into.Right, c.Into.Bottom));
        // Either nothing is drawn or the ink stays within one pixel of the band.
        EXPECT_TRUE(ink.isNull() || band.adjusted(-1, -1, 1, 1).contains(ink)) << c.Name;
    }
}

// A text on a painter that maps the canvas's coordinates is drawn where the map puts it.
TEST(Fonts, TextOnAMappingPainterFollowsTheMap)
{
    const auto drawn = [](const QTransform& map, TPoint at) {
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(0);
        QPainter painter(&image);
        painter.setTransform(map);
        const auto canvas = platform::CreatePainterCanvas(painter);
        canvas->Font.Handle = CreateFontIndirect(Font(20));
        canvas->Font.Color = clWhite;
        canvas->TextOut(at.X, at.Y, kKuni);
        return image;
    };
    // A painter moved by (30, 20) plus a point at (10, 10) must give the same picture as an
    // unmoved painter and a point at (40, 30).
    EXPECT_TRUE(SameImage(drawn({}, {40, 30}), drawn(QTransform::fromTranslate(30, 20), {10, 10}), "text_mapped_shifted"));
    const QRect plain = Ink(drawn({}, {10, 10})), doubled = Ink(drawn(QTransform::fromScale(2, 2), {10, 10}));
    EXPECT_NEAR(doubled.left(), 2 * plain.left(), 2);
    // The small tolerances allow for rounding in the doubled glyph.
    EXPECT_NEAR(doubled.width(), 2 * plain.width(), 3);
}
