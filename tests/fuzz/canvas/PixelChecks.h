#pragma once
// The harness's pixel checks, at the cost of a few compares of long stretches of pixels
// where nothing changed: a copy of the picture taken when a clip is selected finds what a
// command changed outside it, and a fresh surface is set back to its background only
// where a figure painted. The pictures are scratch pictures, whose rows follow one
// another, so that a stretch runs on from one row into the next.
#include <QImage>
#include <QRegion>
#include <QTransform>

#include <optional>
#include <vector>

namespace fuzz::canvas {

// The pixels of a picture that a clip lets through, as sorted spans of its pixels taken
// row after row: the clip's rectangles mapped into the picture, each grown by margin
// pixels. A map that only shifts by whole pixels needs none; any other rounds the clip's
// edges, which a margin of two covers.
class ClipPixels {
public:
    ClipPixels(const QRegion& clip, const QTransform& map, int width, int height);
    // Whether every pixel that the clip leaves out is the same in was and is, pictures of
    // the clip's size.
    bool SameOutside(const QImage& was, const QImage& is) const;
    // Whether the clip lets every pixel of the picture through.
    bool CoversAll() const;
    // Copies the pixels that the clip lets through from one picture of its size to another.
    void CopyWithin(const QImage& from, QImage& to) const;

private:
    struct Span {
        size_t First, End; // [First, End) of the pixels in row order
        bool operator<(const Span& o) const { return First < o.First; }
    };

    size_t pixels_;
    std::vector<Span> spans_; // in order, none overlapping or touching
};

// The clip selected on a picture, and the picture as it was when the clip was selected:
// what the clip leaves out must stay so. With no clip any change is allowed, and
// nothing is copied or compared.
class Shadow {
public:
    explicit Shadow(const QImage& image);
    // The clip for the commands from now on, in the picture's pixels; none: anywhere. The
    // copy is brought up to date only where the last clip let changes through, so that it
    // holds only while no change outside the clip was found.
    void Select(std::optional<ClipPixels> clip, const QImage& image);
    // Whether every pixel of image that changed since the clip was selected lies within it.
    bool ChangedOnlyWithin(const QImage& image) const;

private:
    QImage copy_;
    std::optional<ClipPixels> clip_; // only one that leaves pixels out
};

// Whether every pixel that fresh shows over background shows the same in image;
// fresh is background again afterwards.
bool ShowsAllOf(const QImage& image, QImage& fresh, QRgb background);

} // namespace fuzz::canvas
