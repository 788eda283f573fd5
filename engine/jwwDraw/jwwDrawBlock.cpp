#include "engine/jwwDraw/jwwDrawBlock.h"

#include "engine/jwwDraw/jwwDrawBlockBox.h"
#include "engine/jwwDraw/jwwDrawBlockChain.h"
#include "engine/jwwDraw/jwwDrawBlockXform.h"
#include "engine/jwwDraw/jwwDrawEnko.h"
#include "engine/jwwDraw/jwwDrawMoji.h"
#include "engine/jwwDraw/jwwDrawRules.h"
#include "engine/jwwDraw/jwwDrawSen.h"

#include <vector>

namespace {

// One reference being drawn with the references that enclose it.
class TBlockDrawer {
public:
    TBlockDrawer(TCanvas& canvas, TBlockBudget& budget) : canvas_(canvas), budget_(budget) {}

    void Draw(const CDataBlock& ref)
    {
        const TBlockPlacement placement = PlacementOf(ref);
        if (!chain_.Admits(ref.BlockNo) || !IsFinitePlacement(placement))
            return;
        const auto no = static_cast<int32_t>(ref.BlockNo);
        CDataList def;
        JwwBlockList->GetBlockDef(no, def);
        const TBlockChain::TLink link(chain_, ref.BlockNo);
        placements_.push_back(placement);
        if (MayBeDrawn(ref.BlockNo)) {
            for (auto i = static_cast<int64_t>(def.Count) - 1; i >= 0 && budget_.Take(); --i)
                DrawMember(no, static_cast<int32_t>(i));
        }
        placements_.pop_back();
    }

private:
    // Whether the definition, placed by the chain, can reach the area being drawn
    // with half the widest pen; one that cannot is skipped without placing its members.
    bool MayBeDrawn(uint32_t blockNo) const
    {
        const TBlockExtent& extent = BlockExtentOf(blockNo);
        if (extent.Empty && extent.Bounded)
            return false;
        const std::optional<TDRect> box = PlacedExtentBox(extent, placements_);
        const double pen = WidestPenReach();
        return !box || BoxMayBeDrawn(box->X1 - pen, box->Y1 - pen, box->X2 + pen, box->Y2 + pen);
    }

    // The innermost placement first: a nested reference's values are in the
    // coordinates of the definition that holds it.
    template <typename Rec, typename Xform>
    Rec Placed(Rec rec, Xform xform) const
    {
        for (auto p = placements_.rbegin(); p != placements_.rend(); ++p)
            xform(rec, *p);
        return rec;
    }

    void DrawMember(int32_t no, int32_t i)
    {
        // A definition whose count runs past the members that exist (two definitions
        // of one number) draws the members it has: a drawing never stops a render.
        if (!JwwBlockList->HasItem(no, i))
            return;
        switch (JwwBlockList->GetKind(no, i)) {
        case kKindSen:
            DrawSen(canvas_, Placed(FetchedMember(&TJWWBlockList::GetSen, no, i), BlockXformSen));
            break;
        case kKindEnko:
            DrawEnko(canvas_, Placed(FetchedMember(&TJWWBlockList::GetEnko, no, i), BlockXformEnko), false);
            break;
        case kKindTen:
            DrawTen(canvas_, Placed(FetchedMember(&TJWWBlockList::GetTen, no, i), BlockXformTen));
            break;
        case kKindMoji:
            canvas_.Brush.Style = bsClear;
            DrawMoji(canvas_, Placed(FetchedMember(&TJWWBlockList::GetMoji, no, i), BlockXformMoji));
            break;
        case kKindSunpou: {
            const CDataSunpou dim = FetchedMember(&TJWWBlockList::GetSunpou, no, i);
            DrawSen(canvas_, Placed(dim.Sen, BlockXformSen));
            DrawMoji(canvas_, Placed(dim.Moji, BlockXformMoji));
            break;
        }
        case kKindSolid:
            DrawSolid(canvas_, Placed(FetchedMember(&TJWWBlockList::GetSolid, no, i), BlockXformSolid));
            canvas_.Brush.Style = bsClear;
            break;
        case kKindBlock:
            Draw(FetchedMember(&TJWWBlockList::GetBlock, no, i));
            break;
        default:
            break;
        }
    }

    TCanvas& canvas_;
    TBlockBudget& budget_;
    TBlockChain chain_;
    std::vector<TBlockPlacement> placements_; // the outermost first
};

} // namespace

void DrawBlock(TCanvas& Canvas, const CDataBlock& Ref, TBlockBudget& Budget)
{
    if (JwwBlockList)
        TBlockDrawer(Canvas, Budget).Draw(Ref);
}
