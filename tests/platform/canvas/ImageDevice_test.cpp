#include "platform/canvas/CanvasPath.h"
#include "platform/canvas/ImageDevice.h"
#include "platform/canvas/WideRaster.h"
#include "platform/canvas/WideStamp.h"
#include "tests/support/PenOracle.h"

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

// The stroke painted through the device, by the rule pixel by pixel, and by Qt's
// own painter.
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

// XOR flips each painted pixel once, however many segments meet there.
QImage ThroughRule(const TStroke& s)
{
    QImage image = Ground();
    const QRegion clip = s.Clip == TClip::None ? QRegion(image.rect()) : ClipOf(s.Clip);
    QImage mask(image.size(), QImage::Format_RGB32);
    mask.fill(0);
    const QRgb ink = platform::ToQColor(s.Pen.Color).rgb();
    testsupport::PaintOracle(mask, s.Points, s.Pen.Width, s.Pen.EndCap == pecFlat, ink, clip);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (mask.pixel(x, y) == ink)
                image.setPixel(x, y, s.Pen.Mode == pmXor ? (image.pixel(x, y) ^ ink) | 0xFF000000u : ink);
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

// Random strokes of short segments, most of them stamped, anywhere on the image and
// across its edges, a few segments of zero length among them, some in XOR.
std::vector<TStroke> RandomStrokes(int count, int maxPoints, int maxWidth, bool flatToo, bool xorToo = false)
{
    std::mt19937 rng(20261216);
    std::uniform_int_distribution<int> x(-30, 170), y(-30, 140), step(-platform::kStampReach, platform::kStampReach),
        points(2, maxPoints), width(2, maxWidth), coin(0, 3);
    std::vector<TStroke> strokes;
    for (int i = 0; i < count; ++i) {
        TStroke s{WidePen(width(rng), flatToo && coin(rng) == 0, xorToo && coin(rng) == 0 ? pmXor : pmCopy),
                  {{x(rng), y(rng)}},
                  TClip(coin(rng) % 3)};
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
// start there and a third end there, so that their ends are seen.
std::vector<TStroke> RandomLongSegments(int count)
{
    std::mt19937 rng(20261217);
    std::uniform_int_distribution<int> x(-40, 180), y(-40, 150), length(platform::kStampReach + 1, 4000),
        narrow(2, platform::kStampMaxWidth), any(2, platform::kWideRasterMaxWidth), kind(0, 7),
        far(-1000000, 1000000);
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
        const int width = kind(rng) == 0 ? any(rng) : narrow(rng);
        strokes.push_back({WidePen(width, kind(rng) == 0), {from, {from.X + v.X, from.Y + v.Y}}, TClip(kind(rng) % 3)});
    }
    return strokes;
}

void ExpectAsTheRulePaints(const std::vector<TStroke>& strokes)
{
    int differing = 0;
    for (const TStroke& s : strokes) {
        if (ThroughDevice(s) != ThroughRule(s) && ++differing <= 5)
            ADD_FAILURE() << "not as the rule paints it: " << Describe(s);
    }
    EXPECT_EQ(differing, 0) << "of " << strokes.size();
}

TEST(ImageDevice, WideSegmentsPaintTheRule)
{
    ExpectAsTheRulePaints(RandomStrokes(2000, 2, platform::kStampMaxWidth, true));
    ExpectAsTheRulePaints(RandomLongSegments(2000));
}

// Round pens join their segments by their round ends: a polyline is their union.
TEST(ImageDevice, RoundPolylinesPaintTheUnionOfTheirSegments)
{
    ExpectAsTheRulePaints(RandomStrokes(1500, 9, platform::kStampMaxWidth, false, true));
    std::vector<TStroke> polylines = RandomLongSegments(1500);
    std::mt19937 rng(20261218);
    std::uniform_int_distribution<int> step(-2 * platform::kStampReach, 2 * platform::kStampReach), points(1, 6),
        width(2, platform::kWideRasterMaxWidth);
    for (TStroke& s : polylines) {
        s.Pen = WidePen(width(rng), false, step(rng) % 4 == 0 ? pmXor : pmCopy);
        for (int n = points(rng); n > 0; --n) {
            const TPoint last = s.Points.back();
            s.Points.push_back({last.X + step(rng), last.Y + step(rng)});
        }
    }
    ExpectAsTheRulePaints(polylines);
}

// Paths of three figures each, taken in turn from the strokes and stroked with the
// pen and clip of the first: the union of the figures' segments.
void ExpectPathsAsTheRulePaints(const std::vector<TStroke>& figures, bool flat)
{
    int differing = 0;
    for (size_t i = 0; i + 3 < figures.size(); i += 3) {
        platform::CanvasPath path;
        path.Begin();
        TStroke all = figures[i];
        all.Pen = WidePen(all.Pen.Width, flat);
        QImage expected = Ground();
        for (size_t f = i; f < i + 3; ++f) {
            path.StartFigure(figures[f].Points.front());
            for (size_t k = 1; k < figures[f].Points.size(); ++k)
                path.AddLine(figures[f].Points[k]);
            path.EndFigure();
            TStroke figure = all;
            figure.Points = figures[f].Points;
            const QImage own = ThroughRule(figure);
            for (int y = 0; y < own.height(); ++y)
                for (int x = 0; x < own.width(); ++x)
                    if (own.pixel(x, y) != kGround)
                        expected.setPixel(x, y, own.pixel(x, y));
        }
        path.End();
        QImage ours = Ground();
        {
            ImageDevice device(ours);
            device.SetPen(all.Pen);
            if (all.Clip != TClip::None)
                device.SetClip(&ClipOf(all.Clip));
            device.StrokePath(path);
        }
        if (ours != expected && ++differing <= 5)
            ADD_FAILURE() << "not as the rule paints it, the first of three figures: " << Describe(all);
    }
    EXPECT_EQ(differing, 0);
}

// A path of several figures, as dashes come: each figure the union of its segments.
TEST(ImageDevice, RoundPathsPaintTheUnionOfTheirFigures)
{
    ExpectPathsAsTheRulePaints(RandomStrokes(3000, 5, 7, false), false);
}

// A path of lone segments of a flat pen, as dashes of a straight line come.
TEST(ImageDevice, FlatDashesPaintTheRule)
{
    std::vector<TStroke> dashes = RandomLongSegments(2000);
    const std::vector<TStroke> shorter = RandomStrokes(2000, 2, platform::kStampMaxWidth, false);
    dashes.insert(dashes.end(), shorter.begin(), shorter.end());
    ExpectPathsAsTheRulePaints(dashes, true);
}

// What the rule leaves is painted by Qt: joins of flat pens, pens wider than the rule
// takes, and ends beyond its reach.
TEST(ImageDevice, WideStrokesTheRuleLeavesAreQts)
{
    const int far = platform::kWideRasterReach + 1;
    const TStroke cases[] = {
        {WidePen(4, true), {{10, 10}, {60, 20}, {40, 90}}, TClip::Views},
        {WidePen(5, true, pmXor), {{10, 10}, {60, 20}, {40, 90}}},
        {WidePen(3, true), {{10, 10}, {60, 20}, {60, 20}, {10, 10}}},
        {WidePen(platform::kWideRasterMaxWidth + 1, false), {{20, 20}, {40, 70}}},
        {WidePen(platform::kWideRasterMaxWidth + 1, true), {{20, 20}, {90, 70}, {20, 100}}},
        {WidePen(4, false), {{far, 5}, {20, 90}}},
        {WidePen(3, true), {{-far, 50}, {far, 60}}, TClip::Rect},
    };
    for (const TStroke& s : cases)
        EXPECT_TRUE(ThroughDevice(s) == ThroughQt(s)) << Describe(s);
}

} // namespace
