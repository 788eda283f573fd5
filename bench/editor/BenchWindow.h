#pragma once
// The main window as the editor's benchmarks drive it: shown, sized so that its
// paint box is the benchmarks' 1200 x 800, and waited on until it has painted.
#include "bench/render/BenchPaintBox.h"
#include "editor/controls/PaintBox.h"
#include "editor/Unit1/Unit1.h"
#include "engine/UnitGvar.h"

#include <QApplication>
#include <QWindow>

// Shows Form and gives its paint box kPaintWidth x kPaintHeight.
inline void ShowAtBenchSize(TForm1& Form)
{
    Form.show();
    for (int i = 0; i < 1000 && !(Form.windowHandle() && Form.windowHandle()->isExposed()); ++i)
        QApplication::processEvents();
    Form.resize(Form.size() + QSize(kPaintWidth, kPaintHeight) - Form.PaintBox1->size());
    QApplication::processEvents();
}

inline bool HasBenchSize(const TForm1& Form)
{
    return Form.PaintBox1->width() == kPaintWidth && Form.PaintBox1->height() == kPaintHeight;
}

// Runs the event loop until the paint box has shown the last render.
inline void WaitForPaint()
{
    for (int i = 0; i < 1000 && !Painted; ++i)
        QApplication::processEvents();
}
