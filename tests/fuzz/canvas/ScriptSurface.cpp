/*
 * Builds a canvas of the script's kind over a scratch picture and keeps the map from canvas
 * coordinates to the picture's pixels. The plain painter and the image kinds draw straight into
 * the picture, and the mapped painter draws into it through a QPainter with a world transform. The
 * metafile kind sends commands to a recorder instead, and Show plays each command's part back onto
 * the picture, drawn or stretched into a place worked out from the map. The picture shows a
 * metafile command only once Show follows it.
 */
#include "tests/fuzz/canvas/ScriptSurface.h"

#include "platform/canvas/Metafile.h"
#include "platform/canvas/QtCanvas.h"

#include <algorithm>

namespace fuzz::canvas {
namespace {

// A shift far beyond any surface, yet one that no size or scale overflows.
constexpr int kMaxShift = 1 << 30;

TPoint Bounded(TPoint p)
{
    return {std::clamp(p.X, -kMaxShift, kMaxShift), std::clamp(p.Y, -kMaxShift, kMaxShift)};
}

QTransform PainterMap(const SurfaceMap& m)
{
    // Translate, then rotate, then scale, so a point is scaled first, then turned, then shifted.
    // Turn counts 256ths of a full turn, so 64 is 90 degrees, and scales count 32nds, so 32 is one
    // to one.
    const TPoint shift = Bounded(m.Shift);
    QTransform t;
    t.translate(shift.X, shift.Y);
    t.rotate(m.Turn * 360.0 / 256);
    t.scale(m.ScaleX / 32.0, m.ScaleY / 32.0);
    return t;
}

// StretchDraw's rectangle for the map's scale; Draw's corner when it does not scale.
TRect PlaybackPlace(const SurfaceMap& m, int width, int height)
{
    const TPoint at = Bounded(m.Shift);
    // Scales in 32nds: width 100 at scale 48 gives 150 pixels. The clamped shift keeps the sum
    // within int.
    return {at.X, at.Y, at.X + width * m.ScaleX / 32, at.Y + height * m.ScaleY / 32};
}

} // namespace

ScriptSurface::ScriptSurface(Surface kind, int width, int height, const SurfaceMap& map, QRgb background,
                             Scratch slot)
    : image_(ScratchImage(slot, width, height))
{
    // The picture is filled before any canvas is made on it, since the scratch buffer still holds
    // what an earlier input left.
    image_.fill(background);
    switch (kind) {
    case Surface::Painter: target_ = platform::CreatePaintDeviceCanvas(image_); break;
    case Surface::MappedPainter:
        map_ = PainterMap(map);
        // painter_ is declared before target_, so it is destroyed after the canvas made on it.
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setWorldTransform(map_);
        target_ = platform::CreatePainterCanvas(*painter_);
        break;
    case Surface::Metafile: {
        place_ = PlaybackPlace(map, width, height);
        stretch_ = map.Scales();
        // When stretching, each axis scales by the place's size over the picture's, then shifts to
        // the place's corner; width 100 in a place 150 wide scales x by 1.5. Otherwise the map
        // only shifts.
        map_ = stretch_ ? QTransform(double(place_.Width()) / width, 0, 0, double(place_.Height()) / height,
                                   place_.Left, place_.Top)
                      : QTransform::fromTranslate(place_.Left, place_.Top);
        target_ = platform::CreateImageCanvas(image_);
        played_ = std::make_unique<TMetafile>(width, height);
        // recorder_ is declared after played_, so it is destroyed before the metafile it records
        // into.
        recorder_ = std::make_unique<TMetafileCanvas>(*played_);
        break;
    }
    default: target_ = platform::CreateImageCanvas(image_); break;
    }
}

ScriptSurface::~ScriptSurface() = default;

void ScriptSurface::Show()
{
    if (!recorder_)
        return;
    const auto taken = static_cast<platform::MetafileRecorder&>(recorder_->Device()).Take();
    // A command that recorded nothing is not played back, and recordedClip_ stays as it was.
    if (taken->Ops.empty())
        return;
    // The command's part of the recording, after the clip that the recording has selected.
    auto part = std::make_shared<platform::MetafileRecord>(*taken);
    part->Ops.push_front(platform::op::Clip{recordedClip_});
    // The prepended clip takes recordedClip_'s old value; only after that does recordedClip_ move
    // on to the last clip this part selects, ready for the next Show.
    for (const platform::MetafileOp& o : taken->Ops)
        if (const auto* clip = std::get_if<platform::op::Clip>(&o))
            recordedClip_ = clip->Value;
    // A fresh metafile of the same size carries only this command's part.
    TMetafile shown(played_->Width(), played_->Height());
    shown.Data().Record = std::move(part);
    if (stretch_)
        target_->StretchDraw(place_, shown);
    else
        target_->Draw(place_.Left, place_.Top, shown);
}

} // namespace fuzz::canvas
