#include "platform/canvas/CanvasPath.h"
#include "platform/canvas/ImageDevice.h"
#include "platform/canvas/WideStamp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using platform::ImageDevice;

namespace {

constexpr QRgb kGround = 0xFF5A7896;
constexpr TColor kInk = RGB(200, 30, 60);

// Wide pens as the device makes them: round joins, flat ends only for geometric pens
// that ask for them.
TPen WidePen(int width, bool flat, TPenMode mode = pmCopy)
{
    TPen pen;
    pen.Color = kInk;
    pen.Width = width;
    pen.Mode = mode;
    pen.Geometric = flat;
    pen.EndCap = flat ? pecFlat : pecRound;
    return pen;
}

QPen QtPen(const TPen& pen)
{
    return QPen(QColor(GetRValue(pen.Color), GetGValue(pen.Color), GetBValue(pen.Color)), pen.Width,
                Qt::SolidLine, pen.EndCap == pecFlat ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
}

enum class TClip { None, Rect, Views };

struct TStroke {
    TPen Pen;
    std::vector<TPoint> Points; // two: a line; more: a polyline
    TClip Clip = TClip::None;
};

// One view's clip, and two views'.
const QRegion& ClipOf(TClip clip)
{
    static const QRegion rect(15, 12, 90, 70);
    static const QRegion views = QRegion(10, 8, 70, 50) + QRegion(90, 30, 40, 70);
    return clip == TClip::Rect ? rect : views;
}

QImage Ground()
{
    QImage image(140, 110, QImage::Format_RGB32);
    image.fill(kGround);
    return image;
}

// The stroke painted through the device, and by Qt's own painter.
QImage ThroughDevice(const TStroke& s)
{
    QImage image = Ground();
    ImageDevice device(image);
    device.SetPen(s.Pen);
    if (s.Clip != TClip::None)
        device.SetClip(&ClipOf(s.Clip));
    if (s.Points.size() == 2)
        device.Line(s.Points[0], s.Points[1]);
    else
        device.Polyline(s.Points.data(), int(s.Points.size()));
    return image;
}

QImage ThroughQt(const TStroke& s)
{
    QImage image = Ground();
    QPainter painter(&image);
    painter.setPen(QtPen(s.Pen));
    if (s.Pen.Mode == pmXor)
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    if (s.Clip != TClip::None)
        painter.setClipRegion(ClipOf(s.Clip));
    if (s.Points.size() == 2) {
        painter.drawLine(QPoint(s.Points[0].X, s.Points[0].Y), QPoint(s.Points[1].X, s.Points[1].Y));
    } else {
        QPainterPath path;
        path.moveTo(s.Points[0].X, s.Points[0].Y);
        for (size_t i = 1; i < s.Points.size(); ++i)
            path.lineTo(s.Points[i].X, s.Points[i].Y);
        painter.strokePath(path, painter.pen());
    }
    return image;
}

std::string Describe(const TStroke& s)
{
    std::string d = "width " + std::to_string(s.Pen.Width) + (s.Pen.EndCap == pecFlat ? " flat" : " round")
        + (s.Clip == TClip::Rect ? " in a rectangle" : s.Clip == TClip::Views ? " in views" : "") + ":";
    for (const TPoint& p : s.Points)
        d += " (" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
    return d;
}

// Random strokes of short segments, the ones that are stamped, anywhere on the
// image and across its edges, a few segments of zero length among them.
std::vector<TStroke> RandomStrokes(int count, int maxPoints, int minWidth, int maxWidth, bool flatToo)
{
    std::mt19937 rng(20261216);
    std::uniform_int_distribution<int> x(-30, 170), y(-30, 140), step(-platform::kStampReach, platform::kStampReach),
        points(2, maxPoints), width(minWidth, maxWidth), coin(0, 3);
    std::vector<TStroke> strokes;
    for (int i = 0; i < count; ++i) {
        TStroke s{WidePen(width(rng), flatToo && coin(rng) == 0), {{x(rng), y(rng)}}, TClip(coin(rng) % 3)};
        const int n = points(rng);
        while (int(s.Points.size()) < n) {
            const TPoint last = s.Points.back();
            s.Points.push_back(coin(rng) == 0 && n > 2 ? last : TPoint{last.X + step(rng) / 2, last.Y + step(rng) / 2});
        }
        strokes.push_back(s);
    }
    return strokes;
}

// Random long segments, all of them through or near the image (but a few far
// beyond it), in any direction, straight along an axis and at 45° too; a third
// start there and a third end there, so that their caps are seen.
std::vector<TStroke> RandomLongSegments(int count)
{
    std::mt19937 rng(20261217);
    std::uniform_int_distribution<int> x(-40, 180), y(-40, 150), length(platform::kStampReach + 1, 4000),
        width(2, platform::kStampMaxWidth), kind(0, 7), far(-1000000, 1000000);
    std::uniform_real_distribution<double> angle(0, 6.283185307179586), along(0, 1);
    std::vector<TStroke> strokes;
    for (int i = 0; i < count; ++i) {
        const int n = length(rng), k = kind(rng);
        const double a = angle(rng);
        const int sx = std::cos(a) < 0 ? -1 : 1, sy = std::sin(a) < 0 ? -1 : 1;
        const TPoint v = k == 0 ? TPoint{sx * n, 0}
            : k == 1            ? TPoint{0, sy * n}
            : k == 2            ? TPoint{sx * n, sy * n}
                                : TPoint{int(std::lround(n * std::cos(a))), int(std::lround(n * std::sin(a)))};
        const TPoint through = k == 7 ? TPoint{far(rng), far(rng)} : TPoint{x(rng), y(rng)};
        const int end = kind(rng) % 3;
        const double t = end == 0 ? 0 : end == 1 ? 1 : along(rng);
        const TPoint from{through.X - int(std::lround(t * v.X)), through.Y - int(std::lround(t * v.Y))};
        strokes.push_back({WidePen(width(rng), kind(rng) == 0), {from, {from.X + v.X, from.Y + v.Y}},
                           TClip(kind(rng) % 3)});
    }
    return strokes;
}

void ExpectAsQtPaints(const std::vector<TStroke>& strokes)
{
    int differing = 0;
    for (const TStroke& s : strokes) {
        if (ThroughDevice(s) != ThroughQt(s) && ++differing <= 5)
            ADD_FAILURE() << "not as Qt paints it: " << Describe(s);
    }
    EXPECT_EQ(differing, 0) << "of " << strokes.size();
}

TEST(ImageDevice, WideSegmentsPaintWhatQtPaints)
{
    ExpectAsQtPaints(RandomStrokes(3000, 2, 2, platform::kStampMaxWidth, true));
}

TEST(ImageDevice, WidePolylinesPaintWhatQtPaints)
{
    ExpectAsQtPaints(RandomStrokes(3000, 9, 2, 7, true));
}

TEST(ImageDevice, LongWideSegmentsPaintWhatQtPaints)
{
    ExpectAsQtPaints(RandomLongSegments(3000));
}

// Polylines of long and short segments: round pens that paint them as the union of
// their segments, and wider ones that Qt paints.
TEST(ImageDevice, LongWidePolylinesPaintWhatQtPaints)
{
    std::vector<TStroke> polylines = RandomLongSegments(3000);
    std::mt19937 rng(20261218);
    std::uniform_int_distribution<int> step(-2 * platform::kStampReach, 2 * platform::kStampReach), points(1, 6),
        width(2, 7);
    for (TStroke& s : polylines) {
        s.Pen.Width = width(rng);
        for (int n = points(rng); n > 0; --n) {
            const TPoint last = s.Points.back();
            s.Points.push_back({last.X + step(rng), last.Y + step(rng)});
        }
    }
    ExpectAsQtPaints(polylines);
}

// Paths of three figures each, taken in turn from the strokes and stroked with the
// pen and clip of the first, through the device and by Qt's painter.
void ExpectPathsAsQtPaints(const std::vector<TStroke>& figures, bool flat)
{
    int differing = 0;
    for (size_t i = 0; i + 3 < figures.size(); i += 3) {
        platform::CanvasPath path;
        path.Begin();
        for (size_t f = i; f < i + 3; ++f) {
            path.StartFigure(figures[f].Points.front());
            for (size_t k = 1; k < figures[f].Points.size(); ++k)
                path.AddLine(figures[f].Points[k]);
            path.EndFigure();
        }
        path.End();
        TStroke s = figures[i];
        s.Pen = WidePen(s.Pen.Width, flat);
        QImage ours = Ground();
        {
            ImageDevice device(ours);
            device.SetPen(s.Pen);
            if (s.Clip != TClip::None)
                device.SetClip(&ClipOf(s.Clip));
            device.StrokePath(path);
        }
        QImage qts = Ground();
        {
            QPainter painter(&qts);
            if (s.Clip != TClip::None)
                painter.setClipRegion(ClipOf(s.Clip));
            painter.strokePath(path.Outline(), QtPen(s.Pen));
        }
        if (ours != qts && ++differing <= 5)
            ADD_FAILURE() << "not as Qt paints it, the first of three figures: " << Describe(s);
    }
    EXPECT_EQ(differing, 0);
}

// A path of several figures, as dashes come: its figures' pixels, each figure
// the union of its segments.
TEST(ImageDevice, WidePathsPaintWhatQtPaints)
{
    ExpectPathsAsQtPaints(RandomStrokes(4000, 5, 2, 7, false), false);
}

// A path of lone segments of a flat pen, as dashes of a straight line come: Qt
// draws it line by line; a figure of more segments leaves the path to Qt.
TEST(ImageDevice, FlatDashesPaintWhatQtPaints)
{
    std::vector<TStroke> dashes = RandomLongSegments(3000);
    const std::vector<TStroke> shorter = RandomStrokes(3000, 3, 2, platform::kStampMaxWidth, false);
    dashes.insert(dashes.end(), shorter.begin(), shorter.end());
    ExpectPathsAsQtPaints(dashes, true);
}

// What is not stamped is rasterized as Qt does or still painted by it: long
// segments, pens wider than the stamps, XOR, segments a stamp cannot hold, and
// polylines joined to a segment from far away.
TEST(ImageDevice, WideStrokesBeyondTheStampsAreQts)
{
    const TStroke cases[] = {
        {WidePen(2, false), {{-40, 5}, {180, 100}}},
        {WidePen(3, true), {{5, 100}, {130, 2}}, TClip::Views},
        {WidePen(platform::kStampMaxWidth + 3, false), {{20, 20}, {40, 70}}},
        {WidePen(2, false, pmXor), {{10, 10}, {30, 20}, {20, 40}, {25, 12}}},
        {WidePen(3, false, pmXor), {{10, 60}, {40, 90}}},
        {WidePen(2, false), {{10, 10}, {30, 20}, {120, 100}, {100, 104}}},
        {WidePen(2, false), {{10, 10}, {10, 10}}},
        {WidePen(4, false), {{1 << 30, 5}, {(1 << 30) + 20, 9}}},
        {WidePen(2, false), {{39302, -214689}, {27, 44}, {-99, 131}}, TClip::Views},
    };
    ExpectAsQtPaints(std::vector<TStroke>(std::begin(cases), std::end(cases)));
}

} // namespace
