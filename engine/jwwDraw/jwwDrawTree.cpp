#include "engine/jwwDraw/jwwDrawTree.h"

#include "engine/jwwDraw/jwwDrawBlockChain.h"
#include "platform/Cp932.h"

#include <map>
#include <memory>
#include <vector>

namespace {

constexpr char kRootCaption[] = "BlockTree";

CDataList DefinitionOf(uint32_t blockNo)
{
    CDataList def;
    if (JwwBlockList)
        JwwBlockList->GetBlockDef(static_cast<int32_t>(blockNo), def);
    return def;
}

// One build of the tree: the chain of definitions being expanded, the nodes
// left to add, and the references inside each definition met so far.
class TBlockTreeBuild {
public:
    explicit TBlockTreeBuild(TTreeView& tree) : tree_(tree) {}

    // Ref's node under parent, then the references inside Ref's definition, the
    // last member first.
    void AddBlockNode(TTreeNode& parent, const CDataBlock& ref)
    {
        if (nodesLeft_ == 0 || !chain_.Admits(ref.BlockNo))
            return;
        --nodesLeft_;
        const CDataList def = DefinitionOf(ref.BlockNo);
        const auto no = static_cast<int32_t>(ref.BlockNo);
        TTreeNode* node = tree_.AddChildObject(parent, BlockNameOf(def.Name),
                                               std::make_unique<TBlockNodeData>(no, ref));
        const TBlockChain::TLink link(chain_, ref.BlockNo);
        for (const CDataBlock& nested : NestedReferences(ref.BlockNo, def.Count))
            AddBlockNode(*node, nested);
    }

private:
    // Looked up once per definition, so that a node costs its children only, not
    // every member of its definition again.
    const std::vector<CDataBlock>& NestedReferences(uint32_t blockNo, uint32_t count)
    {
        auto [found, isNew] = nested_.try_emplace(blockNo);
        if (!isNew)
            return found->second;
        const auto no = static_cast<int32_t>(blockNo);
        for (auto i = static_cast<int64_t>(count) - 1; i >= 0; --i) {
            const auto member = static_cast<int32_t>(i);
            if (!JwwBlockList->HasItem(no, member) || JwwBlockList->GetKind(no, member) != kKindBlock)
                continue;
            JwwBlockList->GetBlock(no, member, found->second.emplace_back());
        }
        return found->second;
    }

    TTreeView& tree_;
    TBlockChain chain_;
    int64_t nodesLeft_ = kMaxBlockTreeNodes;
    std::map<uint32_t, std::vector<CDataBlock>> nested_; // by block number; its nodes stay put
};

} // namespace

TBlockNodeData::TBlockNodeData(int32_t BlockNo, const CDataBlock& Ref)
    : BaseX(Ref.X), BaseY(Ref.Y), Angle(Ref.Angle), ScaleX(Ref.ScaleX), ScaleY(Ref.ScaleY),
      BlockNo(BlockNo)
{
}

std::string BlockNameOf(const std::string& Name)
{
    for (size_t i = 0; i + 1 < Name.size(); ++i) {
        if (Name[i] == '@' && Name[i + 1] == '@')
            return Name.substr(0, i);
        if (platform::IsCp932LeadByte(static_cast<unsigned char>(Name[i])))
            ++i;
    }
    return {};
}

void MakeBlockTree(TTreeView& Tree)
{
    const TTreeUpdateScope update(Tree);
    Tree.Clear();
    TTreeNode* root = Tree.Add(kRootCaption);
    TBlockTreeBuild build(Tree);
    for (const CDataBlock& ref : BlockArr)
        build.AddBlockNode(*root, ref);
    Tree.AlphaSort();
    Tree.FullExpand();
}
