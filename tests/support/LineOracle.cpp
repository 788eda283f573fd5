/*
 * Checks a line rasterizer against Qt's painter. Each case is turned into spans by the function
 * under test, and the spans are inked onto a white picture. Qt draws the same line with the given
 * cap, a round join and a clip to the box. The two pictures must then be equal. Every case runs
 * twice: once with the whole picture as the box, and once with a smaller rectangle that cuts the
 * lines.
 */
#include "tests/support/LineOracle.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace testsupport {
namespace {

constexpr QRgb kGround = 0xFFFFFFFFu;
constexpr QRgb kInk = 0xFF000000u;

QImage Ground()
{
    // Both ThroughSpans and ThroughQt start from this same 240 x 180 white picture, so the
    // pictures can differ only where ink falls.
    QImage image(240, 180, QImage::Format_RGB32);
    image.fill(kGround);
    return image;
}

QImage ThroughSpans(const std::vector<platform::SpanRow>& spans, const QRect& box)
{
    QImage image = Ground();
    for (const platform::SpanRow& s : spans) {
        // Every span must lie inside the box. X0 and X1 are both inclusive, so a span paints X1 -
        // X0 + 1 pixels.
        EXPECT_TRUE(s.Y >= box.top() && s.Y <= box.bottom() && s.X0 >= box.left() && s.X1 <= box.right());
        for (int x = s.X0; x <= s.X1; ++x)
            image.setPixel(x, s.Y, kInk);
    }
    return image;
}

QImage ThroughQt(const TLineCase& c, Qt::PenCapStyle cap, const QRect& box)
{
    QImage image = Ground();
    QPainter painter(&image);
    painter.setClipRect(box);
    painter.setPen(QPen(QColor(kInk), c.Width, Qt::SolidLine, cap, Qt::RoundJoin));
    painter.drawLine(QPoint(c.From.X, c.From.Y), QPoint(c.To.X, c.To.Y));
    return image;
}

} // namespace

const std::vector<TLineCase>& OracleLines()
{
    // Several cases have ends thousands of pixels outside the picture, so the rasterizer's
    // clipping is tested as well as its filling.
    static const std::vector<TLineCase> lines = {
        {{20, 30}, {200, 30}, 2},     {{200, 31}, {20, 32}, 3},       {{50, 10}, {50, 170}, 4},
        {{51, 170}, {52, 10}, 5},     {{10, 10}, {170, 170}, 2},      {{220, 15}, {60, 175}, 7},
        {{-500, 90}, {900, 97}, 3},   {{100, -3000}, {117, 3000}, 6}, {{5, 175}, {235, 160}, 16},
        {{-40, -40}, {300, 260}, 11}, {{30, 100}, {31, 20}, 9},       {{-2000, 1}, {2000, 179}, 2},
    };
    return lines;
}

void ExpectLinesAsQtDraws(const std::vector<TLineCase>& lines, Qt::PenCapStyle cap, const TSpansOf& spansOf)
{
    // The second box runs from (37, 41) to (166, 137). QRect's right() and bottom() are inclusive,
    // so the RasterBox passed below gets inclusive edges.
    const QRect boxes[] = {Ground().rect(), QRect(37, 41, 130, 97)};
    for (const QRect& box : boxes)
        for (const TLineCase& c : lines)
            EXPECT_TRUE(ThroughSpans(spansOf(c, {box.left(), box.top(), box.right(), box.bottom()}), box)
                        == ThroughQt(c, cap, box))
                << "width " << c.Width << " (" << c.From.X << "," << c.From.Y << ") (" << c.To.X << "," << c.To.Y
                << ") in " << box.left() << "," << box.top();
}

} // namespace testsupport
