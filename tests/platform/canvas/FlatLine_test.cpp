#include "platform/canvas/FlatLine.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>

using platform::RasterBox;

namespace {

constexpr QRgb kGround = 0xFFFFFFFFu;
constexpr QRgb kInk = 0xFF000000u;

QImage Ground()
{
    QImage image(240, 180, QImage::Format_RGB32);
    image.fill(kGround);
    return image;
}

QImage ThroughSpans(TPoint from, TPoint to, int width, const QRect& box)
{
    QImage image = Ground();
    std::vector<platform::SpanRow> spans;
    EXPECT_TRUE(platform::FlatLineSpans(from, to, width, {box.left(), box.top(), box.right(), box.bottom()}, spans));
    for (const platform::SpanRow& s : spans) {
        EXPECT_TRUE(s.Y >= box.top() && s.Y <= box.bottom() && s.X0 >= box.left() && s.X1 <= box.right());
        for (int x = s.X0; x <= s.X1; ++x)
            image.setPixel(x, s.Y, kInk);
    }
    return image;
}

QImage ThroughQt(TPoint from, TPoint to, int width, const QRect& box)
{
    QImage image = Ground();
    QPainter painter(&image);
    painter.setClipRect(box);
    painter.setPen(QPen(QColor(kInk), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawLine(QPoint(from.X, from.Y), QPoint(to.X, to.Y));
    return image;
}

struct TCase {
    TPoint From, To;
    int Width;
};

// Level, upright and slanted lines, inside and cut at the clip, which the engine
// cuts before it fills them.
TEST(FlatLine, FillsWhatQtFills)
{
    const TCase cases[] = {
        {{20, 30}, {200, 30}, 2},   {{200, 31}, {20, 32}, 3},     {{50, 10}, {50, 170}, 4},
        {{51, 170}, {52, 10}, 5},   {{10, 10}, {170, 170}, 2},    {{220, 15}, {60, 175}, 7},
        {{-500, 90}, {900, 97}, 3}, {{100, -3000}, {117, 3000}, 6}, {{5, 175}, {235, 160}, 16},
        {{-40, -40}, {300, 260}, 11}, {{30, 100}, {31, 20}, 9},   {{40, 60}, {44, 61}, 8},
    };
    const QRect boxes[] = {Ground().rect(), QRect(37, 41, 130, 97)};
    for (const QRect& box : boxes)
        for (const TCase& c : cases)
            EXPECT_TRUE(ThroughSpans(c.From, c.To, c.Width, box) == ThroughQt(c.From, c.To, c.Width, box))
                << "width " << c.Width << " (" << c.From.X << "," << c.From.Y << ") (" << c.To.X << "," << c.To.Y
                << ") in " << box.left() << "," << box.top();
}

TEST(FlatLine, PaintsNothingForNoLengthAndLeavesWhatItCannotFollow)
{
    const RasterBox box{0, 0, 99, 99};
    std::vector<platform::SpanRow> spans;
    EXPECT_TRUE(platform::FlatLineSpans({10, 10}, {10, 10}, 3, box, spans));
    EXPECT_TRUE(spans.empty());
    EXPECT_FALSE(platform::FlatLineSpans({platform::kWideSegmentCoordLimit + 1, 10}, {10, 10}, 3, box, spans));
}

} // namespace
