// Canvas commands from any bytes (CanvasScript.h), on the bitmap and on Qt's painter
// alone: clips of every kind selected and removed, pens of every width, end and mode,
// lines, paths, fills and texts, with coordinates as large as an int holds. Nothing
// may fault; while a clip is selected no command may change a pixel outside it, and
// while none is, a figure in copy mode paints all it paints on a fresh surface.
#include "platform/canvas/QtCanvas.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/canvas/CanvasScript.h"

#include <QImage>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

using fuzz::canvas::Op;
using fuzz::canvas::ScriptReader;
using fuzz::canvas::Surface;

namespace {

constexpr QRgb kBackground = 0xFF5A7896;
// Enough for any order of clips and figures; few enough for the sanitizers' pace.
constexpr int kMaxCommands = 64;

std::unique_ptr<TCanvas> CanvasOn(QImage& image, Surface surface)
{
    return surface == Surface::Painter ? platform::CreatePaintDeviceCanvas(image) : platform::CreateImageCanvas(image);
}

// Whether every pixel that after changed from before lies in clip.
bool ChangedOnlyWithin(const QImage& before, const QImage& after, const TRegion& clip)
{
    const size_t rowBytes = size_t(after.width()) * sizeof(QRgb);
    for (int y = 0; y < after.height(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* is = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        if (std::memcmp(was, is, rowBytes) == 0)
            continue;
        for (int x = 0; x < after.width(); ++x)
            if (was[x] != is[x] && !clip.Contains(x, y))
                return false;
    }
    return true;
}

// Whether every pixel that fresh shows over the background shows the same in image.
bool ShowsAllOf(const QImage& image, const QImage& fresh)
{
    for (int y = 0; y < fresh.height(); ++y) {
        const auto* is = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* shown = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
        for (int x = 0; x < fresh.width(); ++x)
            if (shown[x] != kBackground && is[x] != shown[x])
                return false;
    }
    return true;
}

// A figure whose pixels follow from the canvas's pen and brush alone: text, whose
// glyphs may be blended, and commands that draw nothing are left out.
bool PlainFigure(Op op, const TCanvas& c)
{
    const bool figure = op == Op::Line || op == Op::Polyline || op == Op::Path || op == Op::Shape;
    return figure && c.Pen.Mode == pmCopy;
}

// The next command of script played on a fresh surface of the same kind, with c's pen and brush.
QImage OnFreshSurface(ScriptReader script, const TCanvas& c)
{
    QImage image(c.Width(), c.Height(), QImage::Format_RGB32);
    image.fill(kBackground);
    const std::unique_ptr<TCanvas> fresh = CanvasOn(image, script.SurfaceKind());
    fresh->Pen = c.Pen;
    fresh->Brush = c.Brush;
    script.PlayNext(*fresh);
    return image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::StartQt();
    ScriptReader script(std::string_view(reinterpret_cast<const char*>(data), size));
    QImage image(script.Width(), script.Height(), QImage::Format_RGB32);
    image.fill(kBackground);
    const std::unique_ptr<TCanvas> canvas = CanvasOn(image, script.SurfaceKind());
    for (int i = 0; i < kMaxCommands; ++i) {
        const std::optional<TRegion> clip = script.Clip();
        const QImage before = clip ? image.copy() : QImage();
        const bool plain = !clip && PlainFigure(script.NextOp(), *canvas);
        const ScriptReader next = script;
        if (!script.PlayNext(*canvas))
            break;
        if (clip)
            fuzz::Check(ChangedOnlyWithin(before, image, *clip), "a command drew outside the selected clip");
        else if (plain)
            fuzz::Check(ShowsAllOf(image, OnFreshSurface(next, *canvas)),
                        "with no clip a figure left out what it paints on a fresh surface");
    }
    return 0;
}
