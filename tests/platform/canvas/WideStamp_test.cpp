#include "platform/canvas/WideStamp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using TPixels = std::vector<std::pair<int, int>>; // (y, x), sorted

constexpr QRgb kGround = 0xFFFFFFFFu;
constexpr int kAt = 90; // where the segments start, far from the picture's edges

TPixels StampPixels(const platform::Stamp& stamp)
{
    TPixels pixels;
    for (const platform::StampRun& r : stamp)
        for (int x = r.X0; x <= r.X1; ++x)
            pixels.push_back({kAt + r.DY, kAt + x});
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}

TPixels QtPixels(QImage& image, int dx, int dy, int width, bool flatCap)
{
    image.fill(kGround);
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, width, Qt::SolidLine, flatCap ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPoint(kAt, kAt), QPoint(kAt + dx, kAt + dy));
    }
    TPixels pixels;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != kGround)
                pixels.push_back({y, x});
    }
    return pixels;
}

TEST(WideStamps, AreLearntOncePerShape)
{
    platform::WideStamps stamps;
    const platform::Stamp* first = stamps.Find(7, -3, 2, false);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->empty());
    EXPECT_EQ(stamps.Find(7, -3, 2, false), first);
    EXPECT_NE(stamps.Find(7, -3, 2, true), first);
    EXPECT_EQ(stamps.Find(platform::kStampReach + 1, 0, 2, false), nullptr);
    EXPECT_EQ(stamps.Find(0, 0, platform::kStampMaxWidth + 1, false), nullptr);
    EXPECT_TRUE(stamps.Find(0, 0, 2, false)->empty());
}

// Every short shape of every width and cap, and the longer ones on a coarser grid,
// against Qt's own painting of the segment elsewhere in a picture.
TEST(WideStamps, PaintWhatQtPaintsForTheSameSegment)
{
    platform::WideStamps stamps;
    QImage image(2 * kAt, 2 * kAt, QImage::Format_RGB32);
    struct TGrid {
        int Reach, Step;
    };
    for (const TGrid grid : {TGrid{10, 1}, TGrid{platform::kStampReach, 8}})
        for (int width = 2; width <= platform::kStampMaxWidth; ++width)
            for (const bool flatCap : {false, true})
                for (int dy = -grid.Reach; dy <= grid.Reach; dy += grid.Step)
                    for (int dx = -grid.Reach; dx <= grid.Reach; dx += grid.Step)
                        ASSERT_EQ(StampPixels(*stamps.Find(dx, dy, width, flatCap)),
                                  QtPixels(image, dx, dy, width, flatCap))
                            << "width " << width << (flatCap ? " flat" : " round") << " (" << dx << "," << dy << ")";
}

} // namespace
