#pragma once
// Dashed lines drawn dash by dash: a figure laid into the canvas's path is
// captured, cut into figures at its move-to points, and every dash of every
// figure is stroked as a short polyline with a geometric pen. Dash lengths are
// the pattern's values in units of the pen width: on, off, on, off ...,
// wrapping round, so an odd count swaps on and off with every pass.
#include "platform/canvas/Canvas.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class EPathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void RaisePathError(const std::string& Msg);

// A captured path; Count is 0 or -1 when the canvas held no usable path.
struct TPathInfo {
    int32_t Count = 0;
    std::vector<TPoint> Points;       // device pixels
    std::vector<unsigned char> Types; // PT_MOVETO, PT_LINETO, PT_BEZIERTO, | PT_CLOSEFIGURE
};

// Kind: 0 move-to, 1 line-to, 2 Bézier point; Close: the point closes its figure.
struct TPathPoint {
    int32_t X = 0;
    int32_t Y = 0;
    uint8_t Kind = 0;
    bool Close = false;
};

// One entity's path: filled once from the canvas, drawn once. Copying copies it.
class TPath {
public:
    TPathInfo Info;

    void LoadFromCanvas(TCanvas& Canvas);
    int32_t GetCount() const { return Info.Count; }
    // Raises EPathError for an index outside 0 .. Count - 1; a type without
    // move, line or curve bits leaves Pt.Kind as it was.
    void GetPoint(int32_t Index, TPathPoint& Pt) const;
    // Every figure of two or more points dashed by Pattern, a closed figure along
    // its closing segment too, the pattern starting afresh at each figure. The
    // path must be flattened: curve points count as corners.
    void DrawPattern(TCanvas& Canvas, TColor Color, int32_t Width,
                     std::span<const double> Pattern, bool FlatCap) const;

private:
    bool IsMoveTo(int32_t Index) const;
};

// Whether the walk can draw Pattern at Width (0 or less counts as 1): values
// finite and not negative, and one pass of the pattern at least a pixel long.
// Callers draw a line solid when it cannot.
bool IsDrawablePattern(std::span<const double> Pattern, int32_t Width);

// One polyline dashed by Pattern with a geometric pen of Color and Width (0 or
// less counts as 1), flat or round caps, round joins; the canvas pen is restored
// afterwards, also on an error. A pattern that is not drawable raises EPathError
// before the canvas is touched. Dashes wholly outside the canvas grown by the pen
// are not stroked, and runs of them are stepped over by whole periods, so the walk
// costs the corners plus the dashes that can show, however long the polyline.
void DrawPatternPolyline(std::span<const TPoint> Points, TCanvas& Canvas, TColor Color,
                         int32_t Width, std::span<const double> Pattern, bool FlatCap);
