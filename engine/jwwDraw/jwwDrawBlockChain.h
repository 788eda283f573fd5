#pragma once
// The chain of block definitions being expanded, outermost first, which keeps a
// definition that refers to itself (directly or through others) from recursing
// without end and bounds the nesting; and the fetch of one member by its kind.
#include "engine/jwwunit/jwwunit.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t kMaxBlockDepth = 32; // a reference of the main list is at depth 1

class TBlockChain {
public:
    // Whether a reference to BlockNo may be expanded inside the chain: its
    // definition is not being expanded already, and the depth limit is not reached.
    bool Admits(uint32_t BlockNo) const
    {
        return blocks_.size() < kMaxBlockDepth
               && std::find(blocks_.begin(), blocks_.end(), BlockNo) == blocks_.end();
    }

    // BlockNo's definition is being expanded for the link's life.
    class TLink {
    public:
        TLink(TBlockChain& Chain, uint32_t BlockNo) : chain_(Chain) { chain_.blocks_.push_back(BlockNo); }
        ~TLink() { chain_.blocks_.pop_back(); }
        TLink(const TLink&) = delete;
        TLink& operator=(const TLink&) = delete;

    private:
        TBlockChain& chain_;
    };

private:
    std::vector<uint32_t> blocks_;
};

// A copy of member I of definition BlockNo, fetched by the getter of its kind.
template <typename Rec>
Rec FetchedMember(void (TJWWBlockList::*Get)(int32_t, int32_t, Rec&) const, int32_t BlockNo, int32_t I)
{
    Rec rec;
    (JwwBlockList->*Get)(BlockNo, I, rec);
    return rec;
}
