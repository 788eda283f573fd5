#pragma once
// Block references: every member of the referenced definition, last member first,
// placed by the reference and by each reference that encloses it, then drawn by
// the routine of its kind exactly as an entity of the main list (each with its own
// head; the reference's head is not used). A dimension inside a block is drawn as
// its plain line and text. A reference whose definition is already being drawn
// higher up the chain, or one deeper than kMaxBlockDepth, or one whose placement
// is not finite, draws nothing; one whose placed definition cannot reach the area
// being drawn is skipped without placing its members (engine/jwwDraw/jwwDrawBlockBox.h).
#include "engine/jwwunit/jwwunit.h"
#include "platform/canvas/Canvas.h"

#include <cstdint>

// Block members that one render may place, nested references included. A large
// sheet (thousands of references of a few hundred members, drawn in several
// views) places well under a million; definitions that each refer twice to the
// next one would place 2^32 at 32 levels, far longer than anyone waits.
constexpr int64_t kBlockPlacementBudget = 4'000'000;

// The placements left to one render. Once it is spent every further member is
// skipped quietly: the render finishes with what it has drawn.
class TBlockBudget {
public:
    explicit TBlockBudget(int64_t Placements = kBlockPlacementBudget) : left_(Placements) {}

    // Takes one placement; false once none is left.
    bool Take()
    {
        if (left_ <= 0)
            return false;
        --left_;
        return true;
    }

private:
    int64_t left_;
};

// A reference of the main list, its members taken from Budget.
void DrawBlock(TCanvas& Canvas, const CDataBlock& Ref, TBlockBudget& Budget);
