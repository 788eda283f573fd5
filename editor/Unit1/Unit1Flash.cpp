/*
 * Flashes view frames straight onto the paint box's screen canvas. ViewFrameOnScreen turns a
 * rectangle view's cut frame, with the view's offset, into paint-box pixels. Each flash draws the
 * frames, pauses through FlashPause, then takes them away. FlashFramesFilled leaves the removal to
 * a repaint from the off-screen bitmap. FlashFrameXor draws its frame a second time in XOR mode,
 * which undoes the first drawing.
 */
#include "editor/Unit1/Unit1Flash.h"

#include "editor/Unit1/LayoutViews.h"
#include "editor/controls/PaintBox.h"
#include "editor/Unit1/Unit1.h"
#include "editor/Unit1/Unit1Gesture.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"

#include <chrono>
#include <thread>

namespace {

// Only views whose ClipKind equals this get a frame.
constexpr int32_t kClipRectangle = 1;

void DrawFrame(TCanvas& canvas, const TRect& r)
{
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

// The thread pauses while the flash is up, so it is shown at once; a repaint
// that was pending is done first, so that it cannot wipe the flash.
TCanvas& FlashCanvas(TForm1& form)
{
    form.PaintBox1->repaint();
    return form.PaintBox1->Canvas();
}

} // namespace

void SleepFor(int Ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(Ms));
}

// Can be replaced, so a flash can run without the thread sleeping.
std::function<void(int Ms)> FlashPause = SleepFor;

std::optional<TRect> ViewFrameOnScreen(const TForm1& Form, int32_t ViewNo)
{
    const CLayMain* lay = CurrentLayout();
    if (!lay || ViewNo < 1 || !ViewExists(*lay, ViewNo) || lay->Views[ViewNo].ClipKind != kClipRectangle)
        return std::nullopt;
    const CLayCount& view = lay->Views[ViewNo];
    const CLayShikaku& cut = lay->Shikaku[ViewNo];
    const int w = Form.PaintBox1->width(), h = Form.PaintBox1->height();
    // The offset is added in X and taken off in Y, as everywhere on the sheet.
    const TPoint a = PaperToPaintBox(w, h, {cut.X1 + view.OffsetX, cut.Y1 - view.OffsetY});
    const TPoint b = PaperToPaintBox(w, h, {cut.X2 + view.OffsetX, cut.Y2 - view.OffsetY});
    return TRect{a.X, a.Y, b.X, b.Y};
}

void FlashFramesFilled(TForm1& Form, const std::vector<int32_t>& Views)
{
    if (Views.empty())
        return;
    TCanvas& canvas = FlashCanvas(Form);
    // The pen is the one the last shape left on the screen's canvas.
    canvas.Pen.Mode = pmCopy;
    canvas.Brush = TBrush{static_cast<TColor>(GrayColor), bsSolid};
    for (int32_t v : Views)
        if (const auto frame = ViewFrameOnScreen(Form, v))
            DrawFrame(canvas, *frame);
    // The frames are pushed to the screen before the pause; the Invalidate afterwards lets the
    // bitmap cover them.
    Form.PaintBox1->repaint();
    FlashPause(kFlashMs);
    Form.PaintBox1->Invalidate();
}

void FlashFrameXor(TForm1& Form, int32_t ViewNo)
{
    const auto frame = ViewFrameOnScreen(Form, ViewNo);
    if (!frame)
        return;
    TCanvas& canvas = FlashCanvas(Form);
    const auto grey = static_cast<TColor>(GrayColor);
    canvas.Pen = TPen{grey, 1, psSolid, pmXor};
    canvas.Brush = TBrush{grey, bsSolid};
    DrawFrame(canvas, *frame);
    Form.PaintBox1->repaint();
    FlashPause(kFlashMs);
    // The same XOR drawing a second time restores the pixels it changed.
    DrawFrame(canvas, *frame);
    Form.PaintBox1->repaint();
}
