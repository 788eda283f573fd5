#pragma once
// The canvas's current path as the original platform keeps it: integer device
// points with point types, cut into figures at their move-to points.
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Flatten.h"

#include <QPainterPath>
#include <QPolygon>

#include <vector>

namespace platform {

class CanvasPath {
public:
    // Recording: between BeginPath and EndPath; Ready: ended and not yet used up.
    bool Recording() const { return stage_ == Stage::Recording; }
    bool Ready() const { return stage_ == Stage::Ready; }

    void Begin(); // discards what there was
    void End();   // a recording path becomes ready
    void Clear();

    // A figure of its own (polyline, polygon, rectangle, ellipse, arc ...).
    void StartFigure(TPoint p);
    // Goes on with the current figure, or starts one at the current position.
    void ContinueFrom(TPoint current);
    void AddLine(TPoint p);
    void AddBezier(TPoint c1, TPoint c2, TPoint p);
    void CloseFigure();
    // The next ContinueFrom starts a new figure (after a move or a figure of its own).
    void EndFigure() { figureOpen_ = false; }

    // Curves become straight segments through integer points, cut for window as
    // FlattenCubic does.
    void Flatten(const QRectF* window = nullptr, Cut cut = Cut::Large);

    const std::vector<TPoint>& Points() const { return points_; }
    const std::vector<unsigned char>& Types() const { return types_; }

    // The figures as drawn by the pen: open figures stay open.
    QPainterPath Outline() const;
    // Every figure starts with a move and is open and straight: polylines as they stand.
    bool OpenStraight() const;
    // The figures as filled: all closed, even-odd.
    QPainterPath Area() const;
    // The figures flattened for window as Flatten does, one polygon each; as they are
    // filled, not walked, every curve is cut for the window.
    std::vector<QPolygon> Polygons(const QRectF* window = nullptr) const;

private:
    enum class Stage { None, Recording, Ready };
    QPainterPath Build(bool closeAll) const;
    void Push(TPoint p, unsigned char type);

    Stage stage_ = Stage::None;
    bool figureOpen_ = false;
    std::vector<TPoint> points_;
    std::vector<unsigned char> types_;
};

} // namespace platform
