#pragma once
// The paint box that the render benchmarks fit their views to: 1200 x 800, so
// the off-screen bitmap is 3600 x 2400.
#include "engine/jwwDrawView.h"

constexpr int kPaintWidth = 1200;
constexpr int kPaintHeight = 800;

class TBenchPaintBox : public TViewPaintBox {
public:
    int Width() const override { return kPaintWidth; }
    int Height() const override { return kPaintHeight; }
    void Invalidate() override {}
};
