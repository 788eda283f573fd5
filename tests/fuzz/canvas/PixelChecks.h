#pragma once
// The harness's pixel checks, at the cost of a row compare where nothing changed:
// a copy of the picture kept up to date finds what a command changed, and a fresh
// surface is set back to its background only where a figure painted.
#include <QImage>
#include <QRegion>
#include <QTransform>

#include <vector>

namespace fuzz::canvas {

// The pixels of a picture that a clip lets through, row by row as sorted runs: the
// clip's rectangles mapped into the picture, each grown by margin pixels. A map that
// only shifts by whole pixels needs none; any other rounds the clip's edges, which a
// margin of two covers.
class ClipRows {
public:
    ClipRows(const QRegion& clip, const QTransform& map, int width, int height);
    // Whether every pixel of row y where was and is differ lies within the clip.
    bool Covers(int y, const QRgb* was, const QRgb* is) const;

private:
    struct Run {
        int Y, First, End; // [First, End) of row Y
        bool operator<(const Run& o) const { return Y != o.Y ? Y < o.Y : First < o.First; }
    };

    int width_;
    std::vector<Run> runs_;      // by row, then from left to right, none overlapping
    std::vector<size_t> starts_; // each row's first run; one more for the end
};

// A copy of a picture, brought up to date after every command.
class Shadow {
public:
    explicit Shadow(const QImage& image);
    // Whether every pixel of image that changed since the last call lies within clip
    // (none: anywhere); the copy takes the changes in.
    bool ChangedOnlyWithin(const QImage& image, const ClipRows* clip);

private:
    QImage copy_;
};

// Whether every pixel that fresh shows over background shows the same in image;
// fresh is background again afterwards.
bool ShowsAllOf(const QImage& image, QImage& fresh, QRgb background);

} // namespace fuzz::canvas
