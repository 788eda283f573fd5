#pragma once
// The block tree: under a root "BlockTree", one node per block reference of the
// main list, captioned with the short name of its definition and carrying the
// reference's placement; below each node the references inside its definition,
// and so on down. A reference whose definition is already expanded higher up,
// one deeper than kMaxBlockDepth, or one past kMaxBlockTreeNodes gets no node.
#include "engine/jwwunit/jwwunit.h"
#include "platform/TreeView.h"

#include <cstdint>
#include <string>

// Reference nodes one tree holds at most. A drawing has hundreds or a few
// thousand references; definitions that each refer twice to the next one would
// ask for 2^32 nodes. The tree beyond the cap is left out.
constexpr int64_t kMaxBlockTreeNodes = 100'000;

// A node's reference: insertion point (in the enclosing definition's coordinates
// for a nested one), rotation in radians, scales and the definition's number.
class TBlockNodeData : public TTreeNodeData {
public:
    TBlockNodeData(int32_t BlockNo, const CDataBlock& Ref);

    double BaseX = 0;
    double BaseY = 0;
    double Angle = 0;
    double ScaleX = 0;
    double ScaleY = 0;
    int32_t BlockNo = 0;
};

// The caption of a definition name: its text before the first "@@" (an "@" that
// ends a double-byte character does not count); empty when it holds no "@@".
std::string BlockNameOf(const std::string& Name);

// Rebuilds Tree from the main list's references and JwwBlockList: the old nodes go
// with their data, the levels are sorted by caption once and everything is
// expanded. The tree stays in update mode during the build.
void MakeBlockTree(TTreeView& Tree);
