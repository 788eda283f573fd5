#include "platform/canvas/CanvasPath.h"
#include "platform/canvas/ImageDevice.h"
#include "tests/platform/canvas/ScaledWidget.h"
#include "tests/support/PenOracle.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QRegion>
#include <QTransform>

#include <functional>
#include <vector>

using platform::CanvasPath;
using platform::ImageDevice;

namespace {

using TFigure = std::vector<TPoint>;

struct TPathCase {
    const char* Name;
    std::vector<TFigure> Figures;
    bool Close = false; // the last figure closed
    bool Curve = false; // a curve after the last figure
};

CanvasPath MakePath(const TPathCase& c)
{
    CanvasPath path;
    path.Begin();
    for (const TFigure& f : c.Figures) {
        path.StartFigure(f.front());
        for (size_t i = 1; i < f.size(); ++i)
            path.AddLine(f[i]);
        if (c.Close && &f == &c.Figures.back())
            path.CloseFigure();
        else
            path.EndFigure();
    }
    if (c.Curve) {
        path.StartFigure({5, 5});
        path.AddBezier({30, 0}, {40, 40}, {10, 35});
    }
    path.End();
    return path;
}

struct TPenCase {
    const char* Name;
    TPen Pen;
    bool Clipped = false;
};

constexpr QRgb kGrey = 0xFF5A7896;

struct TMapCase {
    const char* Name;
    QTransform Map;
};

const QRegion& TwoViews()
{
    static const QRegion clip = QRegion(3, 2, 20, 30) + QRegion(26, 10, 15, 12);
    return clip;
}

QImage Grey()
{
    QImage image(48, 40, QImage::Format_RGB32);
    image.fill(kGrey);
    return image;
}

// The picture of path stroked on a grey image, by StrokePath or through its outline.
QImage Stroked(const CanvasPath& path, const TPenCase& pen, bool throughOutline)
{
    QImage image = Grey();
    ImageDevice device(image);
    device.SetPen(pen.Pen);
    const QRegion& clip = TwoViews();
    if (pen.Clipped)
        device.SetClip(&clip);
    if (throughOutline)
        device.Shape(QPainterPath(), path.Outline());
    else
        device.StrokePath(path);
    return image;
}

TEST(PainterDevice, StrokePathPaintsTheOutlinesPixels)
{
    const TPathCase paths[] = {
        {"one segment", {{{2, 3}, {40, 17}}}},
        {"steep, backwards", {{{30, 38}, {27, 1}}}},
        {"a polyline", {{{1, 1}, {20, 9}, {20, 30}, {44, 36}, {3, 38}}}},
        {"repeated points", {{{4, 4}, {4, 4}, {25, 30}, {25, 30}, {25, 30}, {40, 2}}}},
        {"a point alone", {{{9, 9}}}},
        {"only a repeated point", {{{9, 9}, {9, 9}}}},
        {"dashes", {{{1, 20}, {9, 20}}, {{13, 20}, {21, 21}}, {{25, 22}, {33, 23}}, {{37, 24}, {45, 25}}}},
        {"a lone move between", {{{2, 2}, {12, 30}}, {{30, 30}}, {{20, 5}, {45, 5}}}},
        {"beyond the image", {{{-30, -20}, {80, 60}, {60, -40}}}},
        {"beyond the walk's range", {{{-(1 << 30), 10}, {1 << 30, 30}}}},
        {"closed", {{{5, 5}, {40, 8}, {20, 35}}}, true},
        {"with a curve", {{{2, 30}, {40, 30}}}, false, true},
        {"empty", {}},
    };
    const TPenCase pens[] = {
        {"one pixel", {RGB(250, 10, 10), 1}},
        {"zero width", {RGB(10, 250, 10), 0}},
        {"XOR", {RGB(200, 100, 50), 1, psSolid, pmXor}},
        {"clipped", {RGB(250, 250, 10), 1}, true},
        {"XOR clipped", {RGB(20, 220, 220), 1, psSolid, pmXor}, true},
        {"clear", {RGB(250, 250, 250), 1, psClear}},
    };
    for (const TPathCase& p : paths) {
        const CanvasPath path = MakePath(p);
        for (const TPenCase& pen : pens)
            EXPECT_EQ(Stroked(path, pen, false), Stroked(path, pen, true)) << p.Name << ", " << pen.Name;
    }
}

// The figures' union by the wide pen's rule.
QImage ByTheRule(const TPathCase& p, const TPenCase& pen)
{
    QImage image = Grey();
    for (const TFigure& f : p.Figures)
        testsupport::PaintOracle(image, f, pen.Pen.Width, pen.Pen.EndCap == pecFlat,
                                 platform::ToQColor(pen.Pen.Color).rgb(), pen.Clipped ? TwoViews() : QRegion());
    return image;
}

// Wide pens stroke open straight paths by their own rule, round pens figures of any
// length, flat ones figures of one segment; closed figures, curves, joins of flat
// pens and ends beyond the rule's reach are stroked as their outline is, by Qt.
TEST(PainterDevice, StrokePathOfWidePensTakesTheRuleWhereItHolds)
{
    const TPenCase flat{"two pixels, flat", {RGB(250, 0, 250), 2, psSolid, pmCopy, true, pecFlat}};
    const TPenCase round{"three pixels, round", {RGB(0, 0, 250), 3, psSolid, pmCopy, true, pecRound}, true};
    struct TCase {
        TPathCase Path;
        const TPenCase& Pen;
        bool Rule;
    };
    const TPathCase polyline{"a polyline", {{{1, 1}, {20, 9}, {20, 30}, {44, 36}, {3, 38}}}};
    const TPathCase dashes{"dashes", {{{1, 20}, {9, 20}}, {{13, 20}, {21, 21}}, {{25, 22}, {33, 23}}}};
    const TPathCase repeated{"repeated points", {{{4, 4}, {4, 4}, {25, 30}, {25, 30}}, {{30, 2}, {44, 9}}}};
    const TPathCase closed{"closed", {{{5, 5}, {40, 8}, {20, 35}}}, true};
    const TPathCase curve{"with a curve", {{{2, 30}, {40, 30}}}, false, true};
    const TPathCase far{"beyond the rule's reach", {{{-(1 << 30), 10}, {1 << 30, 30}}}};
    const TCase cases[] = {
        {polyline, round, true}, {dashes, round, true},  {repeated, round, true}, {closed, round, false},
        {curve, round, false},   {far, round, false},    {dashes, flat, true},    {repeated, flat, true},
        {polyline, flat, false}, {closed, flat, false},  {far, flat, false},
    };
    for (const TCase& c : cases) {
        const QImage stroked = Stroked(MakePath(c.Path), c.Pen, false);
        EXPECT_TRUE(stroked == (c.Rule ? ByTheRule(c.Path, c.Pen) : Stroked(MakePath(c.Path), c.Pen, true)))
            << c.Path.Name << ", " << c.Pen.Name;
    }
}

TEST(PainterDevice, OnlyOpenStraightFiguresArePolylinesAsTheyStand)
{
    EXPECT_TRUE(MakePath({"empty", {}}).OpenStraight());
    EXPECT_TRUE(MakePath({"two figures", {{{1, 1}, {5, 5}}, {{7, 7}, {9, 1}}}}).OpenStraight());
    EXPECT_FALSE(MakePath({"closed", {{{1, 1}, {5, 5}, {9, 1}}}, true}).OpenStraight());
    EXPECT_FALSE(MakePath({"curve", {{{1, 1}, {5, 5}}}, false, true}).OpenStraight());
}

// What Qt paints after pens changed back and forth without painting, and after text
// and images, which set the painter's pen and mode for themselves, as on a device
// that was just given the pen.
TEST(PainterDevice, QtPaintsWithTheLastPenWhateverCameBetween)
{
    const TPen red{RGB(250, 10, 10), 7};
    const TPen thin{RGB(10, 10, 250), 1};
    const TPen xorWide{RGB(40, 200, 90), 3, psSolid, pmXor};
    const TPen copyWide{RGB(40, 200, 90), 3}; // looks as xorWide does, but for the mode
    const TPen flat{RGB(200, 0, 200), 9, psSolid, pmCopy, true, pecFlat};
    QImage tile(80, 30, QImage::Format_RGB32);
    tile.fill(qRgb(250, 250, 0));
    platform::TextItem text;
    text.Color = RGB(0, 120, 0);
    text.At = QPointF(20, 14);
    text.Text = QStringLiteral("Ab");
    using TStep = std::function<void(ImageDevice&)>;
    // Rings across the image's middle, each step's apart from the others but where
    // the picture, the text and the line lie.
    const auto ring = [](int x) {
        return [x](ImageDevice& d) {
            QPainterPath path;
            path.addEllipse(QRectF(x, 12, 14, 22));
            d.Shape(QPainterPath(), path);
        };
    };
    const auto line = [](ImageDevice& d) { d.Line({2, 36}, {110, 3}); };
    struct TStepCase {
        std::vector<TPen> PensBefore; // set one after the other, the last one holds
        TStep Step;
    };
    const TStepCase steps[] = {
        {{red, thin, red}, ring(4)},
        {{thin}, [&](ImageDevice& d) { d.Text(text); }},
        {{xorWide}, [&](ImageDevice& d) { d.Image(QRect(20, 8, 80, 30), tile); }},
        {{xorWide}, ring(22)},
        {{copyWide}, ring(40)},
        {{red, xorWide}, ring(58)},
        {{xorWide}, [&](ImageDevice& d) { d.Text(text); }},
        {{thin, xorWide}, ring(76)},
        {{xorWide, thin, flat}, line},
        {{flat, red, flat}, ring(94)},
    };
    QImage kept(116, 40, QImage::Format_RGB32), fresh = kept;
    kept.fill(qRgb(90, 120, 150));
    fresh.fill(qRgb(90, 120, 150));
    {
        ImageDevice device(kept);
        device.SetBrush({clWhite, bsClear});
        for (const TStepCase& c : steps) {
            for (const TPen& pen : c.PensBefore)
                device.SetPen(pen);
            c.Step(device);
        }
    }
    for (const TStepCase& c : steps) {
        ImageDevice device(fresh);
        device.SetBrush({clWhite, bsClear});
        device.SetPen(c.PensBefore.back());
        c.Step(device);
    }
    EXPECT_EQ(kept, fresh);
}

// A clip removed from a painter that maps its coordinates lets everything through,
// wherever the map puts the device's pixels.
TEST(PainterDevice, AClipRemovedFromAMappedPainterLetsAllThrough)
{
    const TMapCase maps[] = {
        {"shrunk", QTransform::fromScale(0.25, 0.25)},
        {"grown and shifted", QTransform::fromScale(3, 2).translate(-40, -30)},
        {"turned", QTransform().translate(50, 0).rotate(40)},
    };
    const QRegion clip(0, 0, 60, 60);
    const TPen wide{RGB(250, 10, 10), 5, psSolid, pmCopy, true, pecFlat};
    const TPoint corner[] = {{0, 0}, {200, 390}, {390, 0}};
    // A line within the clip, then lines across the whole image.
    const auto draw = [&](platform::PainterDevice& d, bool clipped) {
        if (clipped)
            d.SetClip(&clip);
        d.Line({10, 10}, {40, 30});
        if (clipped)
            d.SetClip(nullptr);
        d.Line({-100, 300}, {400, -100});
        d.SetPen(wide);
        d.Polyline(corner, 3);
    };
    for (const TMapCase& m : maps) {
        QImage removed(100, 100, QImage::Format_RGB32), never = removed;
        removed.fill(kGrey);
        never.fill(kGrey);
        for (QImage* image : {&removed, &never}) {
            QPainter painter(image);
            painter.setTransform(m.Map);
            platform::PainterDevice device(painter);
            draw(device, image == &removed);
        }
        EXPECT_TRUE(removed == never) << m.Name;
    }
}

int Painted(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// A clip removed where the device's size does not bound its pixels lets everything
// through: a picture being recorded is as large as what it holds so far.
TEST(PainterDevice, AClipRemovedWhereTheDeviceSizeIsNoBoundLetsAllThrough)
{
    const QRegion clip(0, 0, 2, 2);
    const QRgb red = qRgb(250, 10, 10);
    // Clip, removal and a fill of the whole logical area.
    const auto draw = [&](QPainter& painter, QSize area) {
        platform::PainterDevice device(painter);
        device.SetClip(&clip);
        device.SetClip(nullptr);
        painter.fillRect(QRect(QPoint(0, 0), area), QColor(red));
    };
    {
        QPicture picture;
        {
            QPainter painter(&picture);
            draw(painter, {100, 100});
        }
        QImage played(100, 100, QImage::Format_RGB32);
        played.fill(kGrey);
        QPainter painter(&played);
        picture.play(&painter);
        painter.end();
        EXPECT_EQ(Painted(played, red), 100 * 100) << "a recorded picture";
    }
    const QSize widget(60, 40);
    const QImage shown = testsupport::PaintedWidget(widget, kGrey, [&](QPainter& p) { draw(p, widget); });
    EXPECT_EQ(Painted(shown, red), 180 * 120) << "a widget at three screen pixels to one";
}

// A clip that a mapping painter carries far beyond its device lets through only what it
// covers there: Qt once wrapped a rectangle carried beyond an int's range round into
// view, and led the long edges of a turned one astray by pixels.
TEST(PainterDevice, AClipMappedFarBeyondTheDeviceLetsThroughOnlyWhatItCovers)
{
    constexpr int kFar = 1 << 30;
    const QTransform grown(45 / 32.0, 0, 0, 145 / 32.0, 15, 5);
    const QTransform turned(1.15485, 0.478354, -0.287013, 0.69291, 120, -21);
    struct TFarClipCase {
        const char* Name;
        QTransform Map;
        QRect Clip;
        bool Shows;
    };
    const TFarClipCase cases[] = {
        {"far above, grown", grown, QRect(QPoint(-31, -kFar), QPoint(72, -32)), false},
        {"from far above into view, grown", grown, QRect(QPoint(-kFar / 2, -kFar), QPoint(kFar / 2, 9)), true},
        {"far left, turned a quarter", QTransform().translate(50, 50).rotate(90).scale(3, 3),
         QRect(QPoint(-kFar, -kFar / 2), QPoint(-40, kFar / 2)), false},
        {"a million units long into view, turned", turned, QRect(QPoint(-25, -1000000), QPoint(-1, 43)), true},
        {"from far above into view, turned", turned, QRect(QPoint(-25, -kFar), QPoint(-1, 43)), true},
    };
    const QRgb red = qRgb(250, 10, 10);
    for (const TFarClipCase& c : cases) {
        QImage image(160, 100, QImage::Format_RGB32);
        image.fill(kGrey);
        {
            QPainter painter(&image);
            painter.setTransform(c.Map);
            platform::PainterDevice device(painter);
            const QRegion clip(c.Clip);
            device.SetClip(&clip);
            device.SetBrush(TBrush{RGB(250, 10, 10), bsSolid});
            device.FillRegion(QRegion(c.Map.inverted().mapRect(QRect(0, 0, 160, 100)).adjusted(-5, -5, 5, 5)));
        }
        // Every painted pixel's centre lies within the clip grown by a unit.
        const QRectF within = QRectF(c.Clip).adjusted(-1, -1, 1, 1);
        const QTransform back = c.Map.inverted();
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                outside += image.pixel(x, y) == red && !within.contains(back.map(QPointF(x + 0.5, y + 0.5)));
        EXPECT_EQ(outside, 0) << c.Name;
        EXPECT_EQ(Painted(image, red) > 0, c.Shows) << c.Name;
    }
}

// A wide pen that the painter's map leaves narrower than a pixel paints in its own
// colour, as one pixel does, never translucent: a figure drawn twice looks as drawn once.
TEST(PainterDevice, APenMappedNarrowerThanAPixelPaintsInItsColour)
{
    const TMapCase maps[] = {
        {"shrunk", QTransform::fromScale(0.125, 0.125)},
        {"flattened and turned", QTransform().translate(48, 50).rotate(281.25).scale(7 / 32.0, 1 / 32.0)},
    };
    const TPen pen{RGB(0, 200, 80), 3, psSolid, pmCopy, true, pecRound};
    const TPoint zig[] = {{-200, -300}, {100, 200}, {300, -100}, {-300, 100}};
    for (const TMapCase& m : maps) {
        QImage once(100, 100, QImage::Format_RGB32), twice = once;
        for (QImage* image : {&once, &twice}) {
            image->fill(kGrey);
            QPainter painter(image);
            painter.setTransform(m.Map);
            platform::PainterDevice device(painter);
            device.SetPen(pen);
            for (int i = image == &twice ? 2 : 1; i > 0; --i) {
                device.Polyline(zig, 4);
                device.Line({-400, 0}, {400, 10});
            }
        }
        const int painted = Painted(once, qRgb(0, 200, 80));
        EXPECT_GT(painted, 50) << m.Name;
        EXPECT_EQ(Painted(once, kGrey) + painted, 100 * 100) << m.Name;
        EXPECT_TRUE(once == twice) << m.Name;
    }
}

} // namespace
