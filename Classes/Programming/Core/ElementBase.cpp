/*
 * Finishes new blocks and works out where others hang on them or land on them. Positions come from
 * the touch rectangle: y grows upwards and a frame lies below its block's origin, so offsets to
 * the next block are normally negative. A drop test compares that rectangle with the dragged edge
 * in world space, and a hit splices the chain in.
 */
#include "Programming/Core/ElementBase.h"

#include "Programming/Core/ElementDrag.h"
#include "Programming/Core/ElementTree.h"

namespace tumbix {

ElementBase::ElementBase(std::string_view type) : elementType_(type)
{
    setHangsDown(true);
}

ElementBase::~ElementBase() = default;

void ElementBase::init()
{
    if (const Ref<ElementBase> partner = createWithType(partnerTypeOf(elementType_))) {
        partner->becomePartner();
        attach(*partner, CopyAfter);
    }
    // The start block counts as placed at once and gets no drag handler; a block without a frame
    // gets none either.
    if (elementType_ == sElementTpye::BeginE)
        curState_ = StatePlaced;
    else if (imgProgramFrame_)
        drag_ = std::make_unique<ElementDrag>(*this);
}

void ElementBase::becomePartner()
{
    isPartner_ = true;
    removeListeners();
    drag_.reset();
    // With this box the block after the partner lies where the partner does.
    touchRect_ = {0, -NextOverlap, 0, 0};
    if (imgProgramFrame_)
        imgProgramFrame_->parent()->setVisible(false);
}

void ElementBase::setDefaultConElement(Node& slot, const Ref<ElementBase>& condition)
{
    defaultConElement_ = slot.addChild(condition);
    condition->holder_ = this;
    // Without listeners and drag handler, the default condition can be neither tapped nor picked
    // up.
    condition->removeListeners();
    condition->drag_.reset();
}

void ElementBase::setAllCurState(eElementState state)
{
    std::vector<ElementBase*> blocks = ElementTree::inOrder(*this);
    // The list grows during the loop, so it is walked by index: push_back may invalidate
    // iterators. Blocks found in inputs and slots are thus searched in their turn.
    for (size_t i = 0; i < blocks.size(); ++i) {
        ElementBase& block = *blocks[i];
        block.curState_ = state;
        for (const ElementNode& input : block.vecElementNode_) {
            if (input.dropped)
                blocks.push_back(input.dropped);
        }
        for (ElementBase* condition : {block.conditionElement_, block.defaultConElement_}) {
            if (condition)
                blocks.push_back(condition);
        }
    }
}

void ElementBase::setEventListenerSwallow(bool swallows)
{
    if (drag_)
        drag_->setSwallows(swallows);
}

Point ElementBase::getNextElementPos() const
{
    // A frame 60 high has its bottom at -60, so the next block starts at -51.5.
    return {touchRect_.x, touchRect_.y + NextOverlap};
}

float ElementBase::getAllHeight() const
{
    float bottom = 0;
    // Each block is placed relative to the one before it, so the offsets add up: two such frames
    // give 103.
    for (const ElementBase* block = this; block; block = block->nextElement_)
        bottom += block->getNextElementPos().y;
    return std::abs(bottom);
}

void ElementBase::freshProElementSize(int branch)
{
    // Inner containers come first, because an outer one measures the chain that holds them.
    for (ElementBase* block = this; block; block = block->container_) {
        block->freshSelfElementSize(branch);
        branch = block->branch_;
    }
}

bool ElementBase::isContainPos(const Node* node, const Rect& rect, Point a, Point b)
{
    return node->toWorld(rect).touches(Rect::between(a, b));
}

eCopyPosType ElementBase::dropAreaAt(Point a, Point b) const
{
    return imgProgramFrame_ && !isPartner_ && isContainPos(this, touchRect_, a, b) ? CopyAfter : CopyNowhere;
}

bool ElementBase::isContainAndAdd(Point a, Point b, ElementBase* chain, const DropCallback& callback)
{
    const eCopyPosType position = dropAreaAt(a, b);
    // The callback must not be empty. It may replace the chain through its reference, and when it
    // returns true nothing is inserted here, yet the result still reports the hit.
    if (position != CopyNowhere && !callback(chain, position))
        insertChain(*chain, position);
    return position != CopyNowhere;
}

} // namespace tumbix
