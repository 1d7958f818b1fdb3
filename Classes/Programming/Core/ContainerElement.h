#pragma once

#include "Programming/Core/ElementBase.h"

namespace tumbix {

/// A block with one or two branches. Each branch hangs from a bar and has a side bar that grows with it and carries
/// the bars below down. A chain dropped on a branch's bar heads that branch; one on the bottom bar follows the block.
class ContainerElement : public ElementBase {
public:
    Point getNextElementPos() const override;
    Point getCenterElementPos(int branch) const override;
    void freshSelfElementSize(int branch) override;

protected:
    using ElementBase::ElementBase;

    /// After `initUI`. The bars are named `prefix` and a number: 1 top, 2 else, 3 bottom, 4 and 5 the sides.
    void findBars(const std::string& prefix, std::string_view label);
    /// Makes the bars wide enough for the label on either side of what lies in the top bar's middle.
    void fitBars(float middleWidth, float leastWidth);
    /// The index of the branch's first statement, or of what runs after the block when the branch is empty.
    int indexOfBranch(int branch) const;
    eCopyPosType dropAreaAt(Point a, Point b) const override;

private:
    struct Branch {
        Node* bar = nullptr;
        Node* side = nullptr;
        /// How far the branch's first block reaches up into the bar's box.
        float overlap = 0;
    };

    ElementBase* headOf(int branch) const { return branch == CopyCenter1 ? getCenterElement1() : getCenterElement2(); }
    /// A bar's box in the block's own space.
    Rect boxOf(const Node& bar) const;
    void refreshTouchRect();

    std::vector<Branch> branches_;
    Node* bottomBar_ = nullptr;
    Label* label_ = nullptr;
};

} // namespace tumbix
