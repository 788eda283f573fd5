#pragma once
// A canvas device on a 32-bit QImage. One-pixel lines are walked here, pixel by
// pixel, with the original platform's rules (LineRaster.h), straight into the
// image; straight segments of wider pens are filled by our own rule (WideRaster.h),
// short ones replayed from stamps (WideStamp.h); everything else is painted by the
// QPainter it inherits.
#include "platform/canvas/PainterDevice.h"
#include "platform/canvas/WideRaster.h"
#include "platform/canvas/WideStamp.h"

#include <utility>
#include <vector>

namespace platform {

class ImageDevice : public PainterDevice {
public:
    // Paints on image while the device lives; image must outlive it.
    explicit ImageDevice(QImage& image);

    // Bitmaps count as screen surfaces of 96 pixels per inch.
    int DpiX() const override { return 96; }
    int DpiY() const override { return 96; }

    void SetClip(const QRegion* clip) override;

protected:
    void ThinPolyline(const TPoint* points, int count) override;
    void WideLine(TPoint from, TPoint to) override;
    void WidePolyline(const TPoint* points, int count) override;
    bool WideFigures(const CanvasPath& path) override;

private:
    // Whether the pen's segments are filled here rather than by Qt.
    bool OwnPen() const;
    // Adds the segment's stamp, or its spans; false when the rule cannot fill it.
    bool Collect(TPoint from, TPoint to);
    bool CollectSegments(const TPoint* points, int count);
    void ClearCollected();
    void PaintCollected();
    void XorCollected(uint32_t rgb);
    // Calls paint(first, end) on the pixels of row y from x0 to x1 within the clip.
    template <class Paint>
    void EachRun(int y, int x0, int x1, Paint paint);

    template <class Plot>
    void Walk(const TPoint* points, int count, Plot plot);

    QImage& image_;
    uchar* bits_ = nullptr; // null: not a format the walk can write
    qsizetype stride_ = 0;
    std::vector<QRect> rects_; // where pixels may go: the clip within the image
    RasterBox box_{};          // their bounding box
    std::vector<std::pair<TPoint, const Stamp*>> stamps_; // collected, kept for their storage
    std::vector<SpanRow> spans_;                          // collected likewise
};

} // namespace platform
