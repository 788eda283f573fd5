#include "engine/jwwDraw/jwwDrawTree.h"

#include "engine/jwwDraw/jwwDrawBlockChain.h"
#include "platform/Cp932.h"

#include <memory>

namespace {

constexpr char kRootCaption[] = "BlockTree";

CDataList DefinitionOf(uint32_t blockNo)
{
    CDataList def;
    if (JwwBlockList)
        JwwBlockList->GetBlockDef(static_cast<int32_t>(blockNo), def);
    return def;
}

// Ref's node under parent, then the references inside Ref's definition, the last
// member first.
void AddBlockNode(TTreeView& tree, TTreeNode& parent, const CDataBlock& ref, TBlockChain& chain)
{
    if (!chain.Admits(ref.BlockNo))
        return;
    const CDataList def = DefinitionOf(ref.BlockNo);
    const auto no = static_cast<int32_t>(ref.BlockNo);
    TTreeNode* node = tree.AddChildObject(parent, BlockNameOf(def.Name),
                                          std::make_unique<TBlockNodeData>(no, ref));
    const TBlockChain::TLink link(chain, ref.BlockNo);
    for (auto i = static_cast<int64_t>(def.Count) - 1; i >= 0; --i) {
        const auto member = static_cast<int32_t>(i);
        if (!JwwBlockList->HasItem(no, member) || JwwBlockList->GetKind(no, member) != kKindBlock)
            continue;
        CDataBlock nested;
        JwwBlockList->GetBlock(no, member, nested);
        AddBlockNode(tree, *node, nested, chain);
    }
}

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
    TBlockChain chain;
    for (const CDataBlock& ref : BlockArr)
        AddBlockNode(Tree, *root, ref, chain);
    Tree.AlphaSort();
    Tree.FullExpand();
}
