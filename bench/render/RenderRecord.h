#pragma once
// What one render drew, kept as the render benchmarks' floors replay it: the
// background, the one-pixel segments already in pixels and cut to the clip
// rectangles they reach, and the texts as ready glyph runs. Replaying it draws
// the same pixels by the cheapest obvious means, without the render's work.
#include "platform/canvas/Canvas.h"
#include "platform/canvas/TextDraw.h"

#include <QImage>
#include <QRegion>

#include <functional>
#include <vector>

class TRenderRecord {
public:
    // Records Render drawing on a canvas of width x height.
    TRenderRecord(int width, int height, const std::function<void(TCanvas&)>& render);

    // Paints the recorded picture on image (32 bits a pixel, of the recorded size):
    // the background, then the segments, then the texts.
    void Replay(QImage& image) const;

    size_t Segments() const { return segments_.size(); }
    size_t GlyphRuns() const { return texts_.size(); }
    // Drawing that the replay leaves out: fills but the first, wide strokes, images.
    int Unreplayed() const { return unreplayed_; }

    struct TSegment {
        TPoint A, B;
        QRect Bounds;
        uint32_t Rgb;
        bool Xor;
    };
    struct TText {
        platform::TextLayout Layout;
        int Clip; // index into clips_, -1 for none
    };

private:
    friend class TRecordingDevice;
    uint32_t back_ = 0xFFFFFFFFu;
    bool backSet_ = false;
    int unreplayed_ = 0;
    std::vector<TSegment> segments_;
    std::vector<TText> texts_;
    std::vector<QRegion> clips_;
};
