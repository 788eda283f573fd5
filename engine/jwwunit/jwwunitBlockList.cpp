/*
 * Keeps the block definitions in file order and all of their members in one flat list. Each member
 * is stored as a kind code plus its index in that kind's store. A block number's members start at
 * the running sum of the Counts of every definition added before its first definition. Lookups add
 * the member number to that offset and check the result against the members held.
 */
#include "engine/jwwunit/jwwunit.h"

#include "platform/ListError.h"

uint64_t TJWWBlockList::NextStamp()
{
    static uint64_t last = 0;
    return ++last;
}

void TJWWBlockList::Clear()
{
    *this = TJWWBlockList{};
}

void TJWWBlockList::AddBlockDef(const CDataList& Def)
{
    stamp_ = NextStamp();
    // The first definition of a number fixes its offset at the current CountSum; a later one with
    // the same number only moves Last. Example: definition 7 with Count 3, then 9 with Count 2:
    // 9's members start at 3, and CountSum becomes 5.
    auto [place, isNew] = Places.try_emplace(Def.BlockNo, TDefPlace{CountSum, Defs.size()});
    if (!isNew)
        place->second.Last = Defs.size();
    Defs.push_back(Def);
    CountSum += Def.Count;
}

void TJWWBlockList::GetBlockDef(int32_t BlockNo, CDataList& Def) const
{
    if (BlockNo < 0)
        return;
    auto place = Places.find(static_cast<uint32_t>(BlockNo));
    if (place != Places.end())
        Def = Defs[place->second.Last];
}

uint8_t TJWWBlockList::GetKind(int32_t BlockNo, int32_t I) const
{
    return Kinds[ItemPosition(BlockNo, I)];
}

const CDataList& TJWWBlockList::DefAt(int32_t i) const
{
    if (i < 0 || static_cast<size_t>(i) >= Defs.size())
        throw platform::EListError(i);
    return Defs[i];
}

int64_t TJWWBlockList::RawPosition(int32_t BlockNo, int32_t I) const
{
    // A negative or unknown block number counts from CountSum, so its positions lie at or past the
    // sum of all definitions' Counts.
    uint64_t offset = CountSum;
    if (BlockNo >= 0) {
        auto place = Places.find(static_cast<uint32_t>(BlockNo));
        if (place != Places.end())
            offset = place->second.Offset;
    }
    return static_cast<int64_t>(offset) + I;
}

bool TJWWBlockList::HasItem(int32_t BlockNo, int32_t I) const
{
    const int64_t position = RawPosition(BlockNo, I);
    return position >= 0 && static_cast<uint64_t>(position) < Kinds.size();
}

size_t TJWWBlockList::ItemPosition(int32_t BlockNo, int32_t I) const
{
    if (!HasItem(BlockNo, I))
        throw platform::EListError(RawPosition(BlockNo, I));
    return static_cast<size_t>(RawPosition(BlockNo, I));
}
