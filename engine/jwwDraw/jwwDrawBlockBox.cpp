#include "engine/jwwDraw/jwwDrawBlockBox.h"

#include "engine/jwwDraw/jwwDrawArc.h"
#include "engine/jwwDraw/jwwDrawBlockChain.h"
#include "engine/jwwunit/jwwunit.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

void AddPoint(TBlockExtent& e, double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y)) {
        e.Bounded = false;
        return;
    }
    if (e.Empty) {
        e.Anchors = {x, y, x, y};
        e.Empty = false;
        return;
    }
    e.Anchors = {std::min(e.Anchors.X1, x), std::min(e.Anchors.Y1, y), std::max(e.Anchors.X2, x),
                 std::max(e.Anchors.Y2, y)};
}

void AddReach(TBlockExtent& e, double scaled, double fixed = 0)
{
    if (!std::isfinite(scaled) || !std::isfinite(fixed)) {
        e.Bounded = false;
        return;
    }
    e.Scaled = std::max(e.Scaled, std::fabs(scaled));
    e.Fixed = std::max(e.Fixed, std::fabs(fixed));
}

void AddSen(TBlockExtent& e, const CDataSen& s)
{
    AddPoint(e, s.X1, s.Y1);
    AddPoint(e, s.X2, s.Y2);
}

// The box corners of a text are its base line's ends and those moved up by SizeY.
void AddMoji(TBlockExtent& e, const CDataMoji& m)
{
    AddPoint(e, m.X1, m.Y1);
    AddPoint(e, m.X2, m.Y2);
    AddReach(e, m.SizeY);
}

// How far an arc's figures reach from its centre: Outer grows with its radius, Inner
// with a ring's inner radius. An ellipse lies within its larger half axis of the centre,
// a segment within its tangents' crossing, and the inner ellipse of a constant-width
// ring within the inner radius plus the outer ellipse's two half axes.
struct TArcSpan {
    double Outer = 0;
    double Inner = 0;
};

TArcSpan ArcSpan(const CDataEnko& a)
{
    const double flat = std::max(1.0, std::fabs(a.Flatness));
    const double spread = a.ArcKind == kEvenRing ? 1 + std::fabs(a.Flatness) : flat;
    return {std::fabs(a.Radius) * spread * ArcFigureScale(a),
            std::isfinite(a.Radius2) ? std::fabs(a.Radius2) * flat : 0};
}

// A placement scales the radius, not a ring's inner radius.
void AddEnko(TBlockExtent& e, const CDataEnko& a)
{
    const TArcSpan span = ArcSpan(a);
    AddPoint(e, a.CX, a.CY);
    AddReach(e, span.Outer, span.Inner);
}

// A circle solid holds centre, radius, flatness and, for styles 105 and 106, an
// inner radius that its placement scales.
void AddSolid(TBlockExtent& e, const CDataSolid& s)
{
    AddPoint(e, s.X1, s.Y1);
    if (s.Head.PenStyle < kFirstCircleSolid) {
        AddPoint(e, s.X2, s.Y2);
        AddPoint(e, s.X3, s.Y3);
        AddPoint(e, s.X4, s.Y4);
    } else if (const std::optional<CDataEnko> arc = CircleSolidArc(s)) {
        const TArcSpan span = ArcSpan(*arc);
        AddReach(e, span.Outer + span.Inner);
    }
}

double LargerScale(const TBlockPlacement& p)
{
    return std::max(std::fabs(p.ScaleX), std::fabs(p.ScaleY));
}

TDRect PlacedBox(const TDRect& b, const TBlockPlacement& p)
{
    double xs[] = {b.X1, b.X2, b.X2, b.X1};
    double ys[] = {b.Y1, b.Y1, b.Y2, b.Y2};
    for (int i = 0; i < 4; ++i)
        BlockPlacePoint(xs[i], ys[i], p);
    return {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
            *std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4)};
}

// The extents of one content of the block list, each worked out when first asked for.
class TExtentTable {
public:
    const TBlockExtent& Of(uint32_t blockNo)
    {
        if (!JwwBlockList)
            return kNothing;
        if (stamp_ != JwwBlockList->Stamp()) {
            extents_.clear();
            stamp_ = JwwBlockList->Stamp();
        }
        return Lookup(blockNo);
    }

private:
    // A definition reached again inside itself, or too deep, is not bounded: the
    // drawing skips it there but may draw it where it is reached otherwise.
    const TBlockExtent& Lookup(uint32_t blockNo)
    {
        if (const auto found = extents_.find(blockNo); found != extents_.end())
            return found->second;
        if (!chain_.Admits(blockNo))
            return kUnbounded;
        const TBlockChain::TLink link(chain_, blockNo);
        return extents_.emplace(blockNo, Computed(blockNo)).first->second;
    }

    TBlockExtent Computed(uint32_t blockNo)
    {
        const auto no = static_cast<int32_t>(blockNo);
        CDataList def;
        JwwBlockList->GetBlockDef(no, def);
        TBlockExtent e;
        for (uint32_t i = 0; i < def.Count && e.Bounded; ++i) {
            const auto member = static_cast<int32_t>(i);
            if (JwwBlockList->HasItem(no, member))
                AddMember(e, no, member);
        }
        return e;
    }

    void AddMember(TBlockExtent& e, int32_t no, int32_t i)
    {
        switch (JwwBlockList->GetKind(no, i)) {
        case kKindSen:
            AddSen(e, FetchedMember(&TJWWBlockList::GetSen, no, i));
            break;
        case kKindEnko:
            AddEnko(e, FetchedMember(&TJWWBlockList::GetEnko, no, i));
            break;
        case kKindTen: {
            const CDataTen t = FetchedMember(&TJWWBlockList::GetTen, no, i);
            AddPoint(e, t.X, t.Y);
            break;
        }
        case kKindMoji:
            AddMoji(e, FetchedMember(&TJWWBlockList::GetMoji, no, i));
            break;
        case kKindSunpou: {
            const CDataSunpou d = FetchedMember(&TJWWBlockList::GetSunpou, no, i);
            AddSen(e, d.Sen);
            AddMoji(e, d.Moji);
            break;
        }
        case kKindSolid:
            AddSolid(e, FetchedMember(&TJWWBlockList::GetSolid, no, i));
            break;
        case kKindBlock:
            AddNested(e, FetchedMember(&TJWWBlockList::GetBlock, no, i));
            break;
        default:
            break;
        }
    }

    void AddNested(TBlockExtent& e, const CDataBlock& ref)
    {
        const TBlockPlacement p = PlacementOf(ref);
        if (!IsFinitePlacement(p)) // drawn nowhere
            return;
        const TBlockExtent& nested = Lookup(ref.BlockNo);
        if (!nested.Bounded) {
            e.Bounded = false;
            return;
        }
        if (nested.Empty)
            return;
        const TDRect box = PlacedBox(nested.Anchors, p);
        AddPoint(e, box.X1, box.Y1);
        AddPoint(e, box.X2, box.Y2);
        AddReach(e, nested.Scaled * LargerScale(p), nested.Fixed);
    }

    static constexpr TBlockExtent kNothing{};
    static constexpr TBlockExtent kUnbounded{false, true, {}, 0, 0};

    uint64_t stamp_ = 0;
    TBlockChain chain_;
    std::unordered_map<uint32_t, TBlockExtent> extents_; // its entries stay put
};

} // namespace

const TBlockExtent& BlockExtentOf(uint32_t BlockNo)
{
    static TExtentTable table;
    return table.Of(BlockNo);
}

std::optional<TDRect> PlacedExtentBox(const TBlockExtent& Extent,
                                      const std::vector<TBlockPlacement>& Placements)
{
    if (!Extent.Bounded)
        return std::nullopt;
    TDRect box = Extent.Anchors;
    double reach = Extent.Scaled;
    for (auto p = Placements.rbegin(); p != Placements.rend(); ++p) {
        box = PlacedBox(box, *p);
        reach *= LargerScale(*p);
    }
    // A margin for the rounding of the corners, which are placed apart from the members.
    const double size = std::max({std::fabs(box.X1), std::fabs(box.Y1), std::fabs(box.X2),
                                  std::fabs(box.Y2)});
    reach += Extent.Fixed + 1e-9 * (1 + size);
    const TDRect out{box.X1 - reach, box.Y1 - reach, box.X2 + reach, box.Y2 + reach};
    if (!std::isfinite(out.X1) || !std::isfinite(out.Y1) || !std::isfinite(out.X2)
        || !std::isfinite(out.Y2))
        return std::nullopt;
    return out;
}
