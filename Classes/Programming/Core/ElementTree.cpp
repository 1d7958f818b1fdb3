/*
 * Flattens a tree of linked blocks into a list, with a stack of its own in place of recursion.
 * Sizing walks that list backwards, so a container is measured after everything inside it.
 */
#include "Programming/Core/ElementTree.h"

#include "Programming/Core/ElementBase.h"

namespace tumbix::ElementTree {

std::vector<ElementBase*> inOrder(ElementBase& first)
{
    std::vector<ElementBase*> blocks;
    std::vector<ElementBase*> pending{&first};
    while (!pending.empty()) {
        const ElementBase* block = blocks.emplace_back(pending.back());
        pending.pop_back();
        // Pushed in reverse, since the last one pushed is taken first: with branches A and B and a
        // follower N, the order is A, B, N.
        for (ElementBase* linked : {block->getNextElement(), block->getCenterElement2(), block->getCenterElement1()}) {
            if (linked)
                pending.push_back(linked);
        }
    }
    return blocks;
}

void refreshSize(ElementBase& first)
{
    const std::vector<ElementBase*> blocks = inOrder(first);
    std::for_each(blocks.rbegin(), blocks.rend(), [](ElementBase* block) {
        block->freshSelfElementSize(CopyCenter1);
        block->freshSelfElementSize(CopyCenter2);
    });
}

} // namespace tumbix::ElementTree
