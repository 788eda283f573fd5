#pragma once
// Tree-node data that counts how many of its kind are alive, so that a test sees
// when a tree frees what its nodes own.
#include "platform/TreeView.h"

namespace testsupport {

class TCountedData : public TTreeNodeData {
public:
    explicit TCountedData(int& alive) : alive_(alive) { ++alive_; }
    ~TCountedData() override { --alive_; }

private:
    int& alive_;
};

} // namespace testsupport
