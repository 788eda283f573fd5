// Dragging a view with the move tool over the 200,000-line drawing: 100 mouse
// moves through the main window's paint box, each erasing and drawing the moved
// frame and the segment from the start point; against its floor, the same XOR
// shapes drawn straight onto the paint box's screen image. A drag that rendered
// the drawing on a move would be thousands of times slower than its floor.
#include "bench/editor/BenchWindow.h"
#include "bench/render/BenchLines.h"
#include "editor/controls/ViewNodes.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "engine/jwwDraw/jwwDraw.h"
#include "tests/support/RenderFixture.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kMoves = 100;
const QPoint kStart(300, 300); // in the first quarter view, moved from here

// The main window on the drawing with its four views, the paint box 1200 x 800,
// view 1 current and selected in the tree, the move tool's start point taken.
class TDragWindow {
public:
    TDragWindow()
    {
        testsupport::ResetRenderState();
        UseBenchSettings();
        form_ = std::make_unique<TForm1>();
        Form1 = form_.get();
        ShowAtBenchSize(*form_);
        TPaintBox& box = *form_->PaintBox1;
        SenArr = BenchLines();
        SetUpLineLayout();
        BaseShow = 1;
        Zoom = 0;
        ResizeView(box);
        AddViewNodes();
        DrawLayout(form_->BackBmp->Canvas());
        box.Invalidate();
        WaitForPaint();
        form_->ChangeMoveExecute();
        Send(QEvent::MouseButtonPress, kStart, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, kStart, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }

    ~TDragWindow()
    {
        LayMode = 0;
        form_->Modified = false;
        form_.reset();
        Form1 = nullptr;
    }

    bool Ready() const
    {
        return HasBenchSize(*form_) && LayMode == 250 && Painted;
    }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        TPaintBox& box = *form_->PaintBox1;
        QMouseEvent e(type, QPointF(at), QPointF(box.mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(&box, &e);
    }

    TPaintBox& Box() { return *form_->PaintBox1; }

private:
    void AddViewNodes()
    {
        QTreeWidget& tree = *form_->TreeView1;
        form_->BaseNode = AddViewNode(tree, nullptr, QStringLiteral("base"));
        CLayMain& lay = Lays[0];
        for (int32_t v = 1; v <= lay.ViewHigh; ++v)
            AddViewNode(tree, form_->BaseNode, ViewNodeCaption(v, lay.Views[v].Name));
        tree.setCurrentItem(ViewNodeAt(tree, 1), 0, QItemSelectionModel::ClearAndSelect);
        lay.ViewIndex = 1;
    }

    std::unique_ptr<TForm1> form_;
};

// The mouse point of move i: a diagonal sweep away from the start and back.
QPoint MovePoint(int i)
{
    const int d = i < kMoves / 2 ? i : kMoves - i;
    return kStart + QPoint(4 * d, 3 * d);
}

void BM_DragView(benchmark::State& state)
{
    TDragWindow window;
    if (!window.Ready()) {
        state.SkipWithError("the paint box is not 1200 x 800, or the move tool has no start point");
        return;
    }
    for (auto _ : state)
        for (int i = 0; i < kMoves; ++i)
            window.Send(QEvent::MouseMove, MovePoint(i), Qt::NoButton, Qt::NoButton);
    // Nothing was rendered: the last render is still the one painted.
    if (!Painted || !RubberShown)
        state.SkipWithError("a move rendered the drawing or drew no band");
    state.counters["lines"] = kBenchLines;
    state.counters["moves"] = kMoves;
}

void BM_XorFrameOnly(benchmark::State& state)
{
    TDragWindow window;
    if (!window.Ready()) {
        state.SkipWithError("the paint box is not 1200 x 800, or the move tool has no start point");
        return;
    }
    TCanvas& canvas = window.Box().Canvas();
    const TPoint p{kStart.x(), kStart.y()};
    TPoint last = p;
    const auto band = [&](TPoint to) {
        DrawToolShape(canvas, p, to, kShapeMovedView, 1);
        DrawToolShape(canvas, p, to, kShapeSegment, 1);
    };
    for (auto _ : state)
        for (int i = 0; i < kMoves; ++i) {
            const QPoint m = MovePoint(i);
            band(last);
            last = {m.x(), m.y()};
            band(last);
        }
    state.counters["moves"] = kMoves;
}

} // namespace

BENCHMARK(BM_DragView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XorFrameOnly)->Unit(benchmark::kMillisecond);
