#pragma once
// The script's byte format, shared by the writer and the reader.
#include "tests/fuzz/canvas/CanvasScript.h"

namespace fuzz::canvas::coding {

// A coordinate's first byte: below kWide a small value itself, shifted by kSmallLow;
// from kWide 16 bits follow, from kLong 32.
constexpr int kSmallLow = -32;
constexpr unsigned kWide = 0xC0;
constexpr unsigned kLong = 0xF0;

// Pen flags.
constexpr unsigned kGeometric = 1, kFlat = 2, kXor = 4, kClearPen = 8;
// Path flags: the end in the low three bits.
constexpr unsigned kEndBits = 7, kFlatten = 8, kCapture = 16;
// Polygon clip flags; without a rectangle only for polygons of at most kMaxUnboundedRows rows.
constexpr unsigned kWinding = 1, kUnbounded = 2;
constexpr int kMaxUnboundedRows = 2048;
// Font flags.
constexpr unsigned kItalic = 1, kUnderline = 2, kStrikeOut = 4, kShiftJis = 8;
// Picture flags.
constexpr unsigned kStretch = 1;

constexpr int kMaxPoints = 8;
constexpr int kMaxText = 16;
constexpr int kMaxFigures = 16;
constexpr int kMaxRects = 4;
constexpr int kMaxFace = 40; // longer than a face name may be, to reach its cut
constexpr int kMaxPicture = 64;
constexpr int kWeightUnit = 4; // a font's weight byte counts in fours

// How many points a figure takes: Least, and with a count byte Step more for each of
// Choices - 1 further counts.
struct FigurePoints {
    int Least;
    int Step;
    int Choices;
};

constexpr FigurePoints PointsOf(Figure kind)
{
    switch (kind) {
    case Figure::Polyline:
    case Figure::Polygon: return {2, 1, kMaxPoints - 1};
    case Figure::PolyBezier: return {4, 3, 2};
    case Figure::PolyBezierTo: return {3, 3, 2};
    case Figure::Arc:
    case Figure::ArcTo:
    case Figure::Chord:
    case Figure::Pie: return {4, 0, 1};
    case Figure::Line:
    case Figure::Rectangle:
    case Figure::Ellipse:
    case Figure::Region: return {2, 0, 1};
    case Figure::Close: return {0, 0, 1};
    default: return {1, 0, 1}; // a move, a line's end, a text's reference point
    }
}

inline bool Small(int32_t v)
{
    return v >= kSmallLow && v < kSmallLow + int32_t(kWide);
}

} // namespace fuzz::canvas::coding
