#pragma once
// A surface of a script's kind: the canvas its commands are played on, and the
// picture where their pixels show, with how the canvas's coordinates map into it.
#include "tests/fuzz/canvas/CanvasScript.h"
#include "tests/fuzz/canvas/ScratchImage.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <memory>
#include <optional>

namespace fuzz::canvas {

class ScriptSurface {
public:
    // The picture is on slot's scratch buffer, filled with background.
    ScriptSurface(Surface kind, int width, int height, const SurfaceMap& map, QRgb background, Scratch slot);
    ~ScriptSurface();
    ScriptSurface(const ScriptSurface&) = delete;
    ScriptSurface& operator=(const ScriptSurface&) = delete;

    TCanvas& Canvas() { return recorder_ ? *recorder_ : *target_; }
    // After every command: a metafile plays back what the command recorded.
    void Show();
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }
    // Canvas coordinates into the picture's pixels.
    const QTransform& Map() const { return map_; }

private:
    QImage image_;
    QTransform map_;
    TRect place_;          // where a metafile is played back: Draw's corner, or StretchDraw's rectangle
    bool stretch_ = false;
    std::unique_ptr<QPainter> painter_; // the mapped painter's
    std::unique_ptr<TCanvas> target_;   // on the picture
    std::unique_ptr<TMetafile> played_;
    std::unique_ptr<TMetafileCanvas> recorder_;
    std::optional<QRegion> recordedClip_; // the clip the recording has selected so far
};

} // namespace fuzz::canvas
