/*
 * Tests of TBitmap. A new bitmap is white RGB32 at 96 dpi and reads pixels out of range as
 * invalid. Colours read back in RGB order, resizing keeps the same canvas and pen but drops the
 * clip and the path, and an empty bitmap ignores drawing until it grows.
 */
#include "platform/canvas/Canvas.h"
#include "platform/canvas/QtCanvas.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(Bitmap, IsWhiteRgb32At96Dpi)
{
    TBitmap bmp(30, 20);
    EXPECT_EQ(bmp.Width(), 30);
    EXPECT_EQ(bmp.Height(), 20);
    EXPECT_EQ(bmp.Pixel(0, 0), clWhite);
    // x = 30 is one past the last column of a bitmap 30 pixels wide.
    EXPECT_EQ(bmp.Pixel(30, 0), CLR_INVALID);
    EXPECT_EQ(bmp.Pixel(-1, 5), CLR_INVALID);
    EXPECT_EQ(platform::BitmapImage(bmp).format(), QImage::Format_RGB32);
    EXPECT_EQ(bmp.Canvas().DpiX(), 96);
    EXPECT_EQ(bmp.Canvas().Width(), 30);
}

TEST(Bitmap, PixelReadsTheColourAsRedInTheLowByte)
{
    TBitmap bmp(4, 4);
    bmp.Canvas().Pen.Color = RGB(10, 20, 30);
    bmp.Canvas().MoveTo(0, 1);
    bmp.Canvas().LineTo(4, 1);
    EXPECT_EQ(bmp.Pixel(2, 1), RGB(10, 20, 30));
    // GetRValue takes the low byte of the colour, which is where red 10 sits.
    EXPECT_EQ(GetRValue(bmp.Pixel(2, 1)), 10);
}

TEST(Bitmap, ResizingKeepsTheCanvasButDropsPictureClipAndPath)
{
    TBitmap bmp(10, 10);
    TCanvas& canvas = bmp.Canvas();
    canvas.Pen.Color = RGB(1, 2, 3);
    const TRegion clip = CreateRectRgn(0, 0, 2, 2);
    canvas.SelectClipRgn(&clip);
    canvas.BeginPath();
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 5);
    canvas.EndPath();
    bmp.SetSize(40, 30);
    EXPECT_EQ(&bmp.Canvas(), &canvas);
    EXPECT_EQ(canvas.Width(), 40);
    // -1 means there is no path: SetSize dropped the one ended before it.
    EXPECT_EQ(canvas.GetPath(nullptr, nullptr, 0), -1);
    EXPECT_EQ(canvas.Pen.Color, RGB(1, 2, 3));
    canvas.MoveTo(0, 20);
    canvas.LineTo(40, 20);
    // A full-width line on row 20, outside the old 2 by 2 clip, still paints, so the clip is gone
    // too.
    EXPECT_EQ(bmp.Pixel(39 - 1, 20), RGB(1, 2, 3));
}

TEST(Bitmap, AnEmptyBitmapDrawsNothingAndCanGrow)
{
    TBitmap bmp(0, 0);
    bmp.Canvas().MoveTo(0, 0);
    bmp.Canvas().LineTo(5, 5);
    bmp.Canvas().Rectangle(0, 0, 4, 4);
    bmp.Canvas().TextOut(0, 0, "x");
    EXPECT_EQ(bmp.Width(), 0);
    bmp.SetSize(5, 5);
    bmp.Canvas().Brush.Color = clBlack;
    bmp.Canvas().Rectangle(0, 0, 5, 5);
    EXPECT_EQ(bmp.Pixel(2, 2), clBlack);
}
