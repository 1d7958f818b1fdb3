#pragma once

#include <vector>

namespace tumbix {

class ElementBase;

/// A block with the blocks that follow it and those in their branches; not the blocks in inputs and slots.
namespace ElementTree {

/// Depth first: a block, its first branch, its second branch, the rest of its chain. Statements and the blocks of a
/// file are numbered in this order.
std::vector<ElementBase*> inOrder(ElementBase& first);

/// Fits every container to its branches, the innermost first.
void refreshSize(ElementBase& first);

} // namespace ElementTree
} // namespace tumbix
