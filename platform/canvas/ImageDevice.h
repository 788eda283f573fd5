#pragma once
// A canvas device on a 32-bit QImage. One-pixel lines are walked here, pixel by
// pixel, with the original platform's rules (LineRaster.h), straight into the
// image, short segments of wider pens are stamped with the pixels Qt paints for
// them (WideStamp.h) and the others rasterized as Qt does (WideSegment.h for round
// ends, FlatLine.h for flat ones); everything else is painted by the QPainter it
// inherits.
#include "platform/canvas/PainterDevice.h"
#include "platform/canvas/WideSegment.h"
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
    bool Stamping() const;
    bool UncutBox(TPoint from, TPoint to) const;
    const Stamp* StampOf(TPoint from, TPoint to) const;
    void PaintStamp(TPoint at, const Stamp& stamp);
    void FillRun(int y, int x0, int x1, uint32_t rgb);
    // Adds the spans of a segment no stamp holds; false when it cannot.
    bool StrokeLong(TPoint from, TPoint to);
    bool Unioning() const;
    // Adds the stamps of the segments of a polyline, or their spans when they are
    // long; false when one has neither. Joined segments are a union of round ones.
    bool CollectStamps(const TPoint* points, int count, bool joined);
    bool LoneSegments(const CanvasPath& path) const;
    void ClearCollected();
    void PaintCollected();

    template <class Plot>
    void Walk(const TPoint* points, int count, Plot plot);

    QImage& image_;
    uchar* bits_ = nullptr; // null: not a format the walk can write
    qsizetype stride_ = 0;
    std::vector<QRect> rects_; // where pixels may go: the clip within the image
    RasterBox box_{};          // their bounding box, where Qt's rasterizer works
    WideSegment segment_;
    std::vector<std::pair<TPoint, const Stamp*>> stamps_; // collected, kept for their storage
    std::vector<SpanRow> spans_;                          // collected likewise
};

} // namespace platform
