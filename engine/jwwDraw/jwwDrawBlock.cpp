#include "engine/jwwDraw/jwwDrawBlock.h"

#include "engine/jwwDraw/jwwDrawBlockChain.h"
#include "engine/jwwDraw/jwwDrawBlockXform.h"
#include "engine/jwwDraw/jwwDrawEnko.h"
#include "engine/jwwDraw/jwwDrawMoji.h"
#include "engine/jwwDraw/jwwDrawSen.h"

#include <cmath>
#include <vector>

namespace {

bool IsFinitePlacement(const TBlockPlacement& p)
{
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.ScaleX)
           && std::isfinite(p.ScaleY) && std::isfinite(p.Angle);
}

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
        for (auto i = static_cast<int64_t>(def.Count) - 1; i >= 0 && budget_.Take(); --i)
            DrawMember(no, static_cast<int32_t>(i));
        placements_.pop_back();
    }

private:
    // The innermost placement first: a nested reference's values are in the
    // coordinates of the definition that holds it.
    template <typename Rec, typename Xform>
    Rec Placed(Rec rec, Xform xform) const
    {
        for (auto p = placements_.rbegin(); p != placements_.rend(); ++p)
            xform(rec, *p);
        return rec;
    }

    // A copy of member i of definition no, fetched by the getter of its kind.
    template <typename Rec>
    static Rec Fetched(void (TJWWBlockList::*get)(int32_t, int32_t, Rec&) const, int32_t no, int32_t i)
    {
        Rec rec;
        (JwwBlockList->*get)(no, i, rec);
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
            DrawSen(canvas_, Placed(Fetched(&TJWWBlockList::GetSen, no, i), BlockXformSen));
            break;
        case kKindEnko:
            DrawEnko(canvas_, Placed(Fetched(&TJWWBlockList::GetEnko, no, i), BlockXformEnko), false);
            break;
        case kKindTen:
            DrawTen(canvas_, Placed(Fetched(&TJWWBlockList::GetTen, no, i), BlockXformTen));
            break;
        case kKindMoji:
            canvas_.Brush.Style = bsClear;
            DrawMoji(canvas_, Placed(Fetched(&TJWWBlockList::GetMoji, no, i), BlockXformMoji));
            break;
        case kKindSunpou: {
            const CDataSunpou dim = Fetched(&TJWWBlockList::GetSunpou, no, i);
            DrawSen(canvas_, Placed(dim.Sen, BlockXformSen));
            DrawMoji(canvas_, Placed(dim.Moji, BlockXformMoji));
            break;
        }
        case kKindSolid:
            DrawSolid(canvas_, Placed(Fetched(&TJWWBlockList::GetSolid, no, i), BlockXformSolid));
            canvas_.Brush.Style = bsClear;
            break;
        case kKindBlock:
            Draw(Fetched(&TJWWBlockList::GetBlock, no, i));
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
