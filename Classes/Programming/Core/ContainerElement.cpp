/*
 * Shapes a block around its branches and decides where a dragged chain lands. When a branch
 * changes, its side bar is resized first, then the touch rectangle is measured again, and last the
 * blocks below are moved to match. Branch numbers start at 1, so a branch's parts lie at its
 * number minus 1.
 */
#include "Programming/Core/ContainerElement.h"

namespace tumbix {
namespace {

constexpr float BranchIndent = 29.5F;
constexpr float FirstOverlap = 11;
constexpr float ElseOverlap = 8;
constexpr float EmptyBranchHeight = 30;
constexpr float LabelLeft = 18;
constexpr float LabelGap = 30;

} // namespace

void ContainerElement::findBars(const std::string& prefix, std::string_view label)
{
    branches_.push_back({getImgProgramFrame(), require(prefix + "4"), FirstOverlap});
    if (branchCountOf(getElementType()) == 2)
        branches_.push_back({require(prefix + "2"), require(prefix + "5"), ElseOverlap});
    bottomBar_ = require(prefix + "3");
    label_ = require<Label>(label);
}

Rect ContainerElement::boxOf(const Node& bar) const
{
    Rect box = bar.bounds();
    // Each step applies one parent's transform, up to but not including this block, so the result
    // suits the positions of its child blocks.
    for (const Node* node = bar.parent(); node && node != this; node = node->parent())
        box = node->localTransform().apply(box);
    return box;
}

void ContainerElement::refreshTouchRect()
{
    const Rect top = boxOf(*branches_.front().bar);
    setTouchRect(Rect::between(boxOf(*bottomBar_).origin(), {top.right(), top.top()}));
}

Point ContainerElement::getNextElementPos() const
{
    return getTouchRect().origin() - Point{0, 1};
}

Point ContainerElement::getCenterElementPos(int branch) const
{
    const Branch& parts = branches_.at(branch - CopyCenter1);
    return boxOf(*parts.bar).origin() + Point{BranchIndent, parts.overlap};
}

void ContainerElement::fitBars(float middleWidth, float leastWidth)
{
    // The middle is centred, so the label's room counts on both sides. With a label of 20 and a
    // middle of 300, the width is 300 + 2 * (20 + 18 + 30) = 436; a middle of 120 gives 256, and
    // the least width wins.
    const float text = label_->width() * label_->scale().x;
    const float width = std::max(middleWidth + 2 * (text + LabelLeft + LabelGap), leastWidth);
    for (const Branch& branch : branches_)
        branch.bar->setSize({width, branch.bar->height()});
    bottomBar_->setSize({width, bottomBar_->height()});
    label_->setX(text * label_->anchor().x + LabelLeft);
    refreshTouchRect();
}

void ContainerElement::freshSelfElementSize(int branch)
{
    // Branch 0 means that the change came after this block, which leaves its own size alone.
    if (branch < CopyCenter1 || branch > std::ssize(branches_))
        return;
    const Branch& parts = branches_[branch - CopyCenter1];
    const ElementBase* head = headOf(branch);
    // A chain 100 high in the first branch gives a side of 100 - 11 = 89, as its head already
    // reaches 11 into the bar.
    parts.side->setSize({parts.side->width(), head ? head->getAllHeight() - parts.overlap : EmptyBranchHeight});
    refreshTouchRect();
    if (ElementBase* second = getCenterElement2())
        second->setPosition(getCenterElementPos(CopyCenter2));
    if (ElementBase* next = getNextElement())
        next->setPosition(getNextElementPos());
}

eCopyPosType ContainerElement::dropAreaAt(Point a, Point b) const
{
    const auto isHit = [&](const Node* bar) { return isContainPos(bar->parent(), bar->bounds(), a, b); };
    // Branch bars are tested from the top and the bottom bar last, so an edge that touches several
    // goes to the uppermost.
    for (size_t i = 0; i < branches_.size(); ++i) {
        if (isHit(branches_[i].bar))
            return eCopyPosType(CopyCenter1 + i);
    }
    return isHit(bottomBar_) ? CopyAfter : CopyNowhere;
}

int ContainerElement::indexOfBranch(int branch) const
{
    return headOf(branch) ? indexOf(headOf(branch)) : indexAfter();
}

} // namespace tumbix
