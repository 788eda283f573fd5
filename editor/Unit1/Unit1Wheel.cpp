// The wheel zooms the sheet about the point under the mouse, one notch a step.
#include "editor/Unit1/Unit1.h"

#include "editor/controls/PaintBox.h"
#include "engine/UnitGvar.h"
#include "engine/jwwDraw/jwwDrawZoom.h"

#include <QApplication>

namespace {

// towardsUser: the wheel turned towards the user, which zooms in unless the
// setting reverses it. MousePos: the event's screen point, the cursor's.
void WheelStep(TForm1& form, bool towardsUser, TPoint MousePos, bool& Handled)
{
    // Queued events, a paint or a further notch among them, come first.
    QApplication::processEvents();
    RubberShown = false;
    TPaintBox& box = *form.PaintBox1;
    const QPoint p = box.mapFromGlobal(QPoint(MousePos.X, MousePos.Y));
    const int w = box.width(), h = box.height();
    if (form.BackBmp && 0 < p.x() && p.x() < w && 0 < p.y() && p.y() < h) {
        Handled = true;
        const TPoint d{w / 2 - p.x(), h / 2 - p.y()};
        if (towardsUser != WheelReversed())
            ZoomInAt(form.BackBmp->Canvas(), d);
        else
            ZoomOutAt(form.BackBmp->Canvas(), d);
        box.Invalidate();
    }
    TransformShown = false;
}

} // namespace

void TForm1::FormMouseWheelDown(QObject*, TShiftState, TPoint MousePos, bool& Handled)
{
    WheelStep(*this, true, MousePos, Handled);
}

void TForm1::FormMouseWheelUp(QObject*, TShiftState, TPoint MousePos, bool& Handled)
{
    WheelStep(*this, false, MousePos, Handled);
}
