/*
 * Moves a clicked paper point onto the first notable point found within a square of five bitmap
 * pixels around it. SnapPoint builds one TSnapSearch and passes it to walks that run in a fixed
 * order: paper corners, then the current layout's view corners, clipped line crossings and drawing
 * points. Each walk returns at the first candidate that Take accepts, and the || chains stop
 * there, so the search order decides between candidates, not their distance. ViewEnd keeps every
 * walk inside the layout's arrays.
 */
#include "engine/UnitSnap.h"

#include "engine/UnitClip.h"
#include "engine/UnitFunc/UnitFunc.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwunit/jwwunit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct TViewRect {
    double XMin, YMin, XMax, YMax;
};

// The search of one click: the first candidate within the tolerance square wins.
class TSnapSearch {
public:
    TSnapSearch(double x, double y, double tolerance) : x_(x), y_(y), t_(tolerance) {}

    // The test uses a square, not a circle: with tolerance 0.5, (10.4, 10.4) is taken for a click
    // at (10, 10) because both gaps are 0.4.
    bool Take(double cx, double cy)
    {
        if (std::fabs(x_ - cx) > t_ || std::fabs(y_ - cy) > t_)
            return false;
        found_ = TDPoint{cx, cy};
        return true;
    }
    bool Inside(const TViewRect& r) const
    {
        return PointOutside(x_, y_, r.XMin, r.YMin, r.XMax, r.YMax) == kClipInside;
    }
    const std::optional<TDPoint>& Found() const { return found_; }

private:
    double x_, y_, t_;
    std::optional<TDPoint> found_;
};

// Views 1 .. ViewHigh that all the layout's view arrays hold.
size_t ViewEnd(const CLayMain& lay)
{
    // A ViewHigh of 2 gives an end of 3, which is then cut to the shortest array; a negative
    // ViewHigh gives 0, so no view is walked.
    const size_t high = lay.ViewHigh < 0 ? 0 : static_cast<size_t>(lay.ViewHigh) + 1;
    return std::min({high, lay.Views.size(), lay.Shikaku.size(), lay.ViewShow.size()});
}

// A view's cut-out moved by its offset onto the paper.
TViewRect PaperRect(const CLayMain& lay, size_t i)
{
    const CLayCount& v = lay.Views[i];
    const CLayShikaku& s = lay.Shikaku[i];
    // X adds OffsetX while Y subtracts OffsetY, the same shift SnapDrawingPoints applies to the
    // points.
    return {s.X1 + v.OffsetX, s.Y1 - v.OffsetY, s.X2 + v.OffsetX, s.Y2 - v.OffsetY};
}

bool SnapPaperCorners(TSnapSearch& search)
{
    // The sheet is centred on (0, 0): a paper 420 wide and 297 high has its corners at (±210,
    // ±148.5).
    const double w = PaperSize[kSizeWidth] / 2, h = PaperSize[kSizeHeight] / 2;
    return search.Take(w, h) || search.Take(w, -h) || search.Take(-w, h) || search.Take(-w, -h);
}

bool SnapViewCorners(TSnapSearch& search, const CLayMain& lay)
{
    // View 0 is skipped, and a view's corners are offered whether or not it is shown.
    for (size_t i = 1; i < ViewEnd(lay); ++i) {
        const TViewRect r = PaperRect(lay, i);
        if (search.Take(r.XMin, r.YMin) || search.Take(r.XMin, r.YMax)
            || search.Take(r.XMax, r.YMin) || search.Take(r.XMax, r.YMax))
            return true;
    }
    return false;
}

// One edge line, given by two of its points.
bool SnapEdgeCrossing(TSnapSearch& search, const double (&cut)[4], double ex1, double ey1,
                      double ex2, double ey2)
{
    double cx = 0, cy = 0;
    // A crossing counts only when it lies within the clipped segment's X and Y spans; an edge
    // parallel to the segment gives none.
    return LineCross(cx, cy, cut[0], cut[1], cut[2], cut[3], ex1, ey1, ex2, ey2) == 1
           && InRangeEps(cx, cut[0], cut[2]) && InRangeEps(cy, cut[1], cut[3])
           && search.Take(cx, cy);
}

bool SnapLineCrossings(TSnapSearch& search, const CLayMain& lay)
{
    for (size_t i = 1; i < ViewEnd(lay); ++i) {
        if (!lay.ViewShow[i])
            continue;
        const CLayCount& v = lay.Views[i];
        const TViewRect r = PaperRect(lay, i);
        for (const CDataSen& sen : SenArr) {
            double cut[4] = {sen.X1 + v.OffsetX, sen.Y1 - v.OffsetY, sen.X2 + v.OffsetX,
                             sen.Y2 - v.OffsetY};
            // A line lying wholly outside the view is skipped; otherwise cut now holds only its
            // part inside the view.
            if (ClipSegment(cut[0], cut[1], cut[2], cut[3], r.XMin, r.YMin, r.XMax, r.YMax)
                == kClipRejected)
                continue;
            if (SnapEdgeCrossing(search, cut, r.XMin, r.YMin, r.XMin, r.YMax)
                || SnapEdgeCrossing(search, cut, r.XMin, r.YMin, r.XMax, r.YMin)
                || SnapEdgeCrossing(search, cut, r.XMax, r.YMin, r.XMax, r.YMax)
                || SnapEdgeCrossing(search, cut, r.XMin, r.YMax, r.XMax, r.YMax))
                return true;
        }
    }
    return false;
}

bool SnapDrawingPoints(TSnapSearch& search, const CLayMain& lay)
{
    for (size_t j = 0; j < ViewEnd(lay); ++j) {
        if (!lay.ViewShow[j])
            continue;
        double dx = 0, dy = 0;
        // View 0 offers its points unshifted, with no rectangle test; every other view offers
        // points only when the click itself lies inside that view's paper rectangle.
        if (j > 0) {
            if (!search.Inside(PaperRect(lay, j)))
                continue;
            dx = lay.Views[j].OffsetX;
            dy = lay.Views[j].OffsetY;
        }
        for (const CDataTen& ten : TenArr)
            if (search.Take(ten.X + dx, ten.Y - dy))
                return true;
    }
    return false;
}

bool SnapLayout(TSnapSearch& search)
{
    // Without a current layout, only the paper corners can snap.
    const CLayMain* lay = CurrentLayout();
    return lay
           && (SnapViewCorners(search, *lay) || SnapLineCrossings(search, *lay)
               || SnapDrawingPoints(search, *lay));
}

} // namespace

bool SnapPoint(double& X, double& Y)
{
    // Without a zoom there is no pixel to measure the tolerance in.
    if (!(Zoom > 0))
        return false;
    // The tolerance is five pixels in paper millimetres: a Zoom of 2 pixels per mm gives 2.5 mm.
    TSnapSearch search(X, Y, 5 / Zoom);
    if (!SnapPaperCorners(search) && !SnapLayout(search))
        return false;
    // Found is set here, since a walk returns true only after Take succeeds.
    X = search.Found()->X;
    Y = search.Found()->Y;
    return true;
}
