#pragma once
// Points and rectangles on paper, in millimetres (origin at the sheet's centre, Y upward).

struct TDPoint {
    double X = 0;
    double Y = 0;
    friend bool operator==(const TDPoint&, const TDPoint&) = default;
};

// X1, Y1 the lower left corner, X2, Y2 the upper right one.
struct TDRect {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    friend bool operator==(const TDRect&, const TDRect&) = default;
};
