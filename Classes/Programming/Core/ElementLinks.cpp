/*
 * Joins and separates blocks while keeping four things in step: the forward links, the back links,
 * the container with its branch, and the widget tree. The first block of a branch has no previous
 * block and finds its way up through its container. The other methods make each new link through
 * attach. Containers are resized last, once the links are right.
 */
#include "Programming/Core/ElementBase.h"

namespace tumbix {

ElementBase* ElementBase::getLastElement()
{
    ElementBase* last = this;
    while (last->nextElement_)
        last = last->nextElement_;
    return last;
}

ElementBase*& ElementBase::linkAt(eCopyPosType position)
{
    // A reference to the link itself, so callers can read, replace or clear it; at() throws for a
    // position that is no branch.
    return position == CopyAfter ? nextElement_ : centerElements_.at(position - CopyCenter1);
}

void ElementBase::setAllContainer(ElementBase* container, int branch)
{
    // All the blocks of a chain agree, so a chain that stays in its branch costs nothing.
    if (container_ == container && branch_ == branch)
        return;
    for (ElementBase* block = this; block; block = block->nextElement_) {
        block->container_ = container;
        block->branch_ = branch;
    }
}

void ElementBase::attach(ElementBase& chain, eCopyPosType position)
{
    const bool after = position == CopyAfter;
    linkAt(position) = addChild(&chain);
    chain.proElement_ = after ? this : nullptr;
    chain.setAllContainer(after ? container_ : this, after ? branch_ : position);
    chain.setPosition(after ? getNextElementPos() : getCenterElementPos(position));
}

void ElementBase::insertChain(ElementBase& chain, eCopyPosType position)
{
    // Behind a block with a hidden partner, the new chain goes after the partner, so the pair
    // stays together.
    ElementBase& anchor = position == CopyAfter && getPartner() ? *getPartner() : *this;
    // Must be read before attach overwrites this link.
    ElementBase* follower = anchor.linkAt(position);
    chain.setAllCurState(curState_);
    anchor.attach(chain, position);
    if (follower)
        chain.getLastElement()->attach(*follower, CopyAfter);
    if (chain.container_)
        chain.container_->freshProElementSize(chain.branch_);
}

void ElementBase::cutAbove()
{
    if (proElement_)
        std::exchange(proElement_, nullptr)->nextElement_ = nullptr;
    else if (container_)
        container_->linkAt(eCopyPosType(branch_)) = nullptr;
    // Needs the container, so it comes before the container is cleared.
    if (container_)
        container_->freshProElementSize(branch_);
    setAllContainer(nullptr, 0);
}

void ElementBase::cutOut()
{
    ElementBase& last = getPartner() ? *getPartner() : *this;
    // Unlinked first, so that clearing the container below reaches only the block and its partner.
    ElementBase* follower = std::exchange(last.nextElement_, nullptr);
    if (!follower)
        return cutAbove();

    if (proElement_) {
        std::exchange(proElement_, nullptr)->attach(*follower, CopyAfter);
    } else if (container_) {
        container_->attach(*follower, eCopyPosType(branch_));
    } else {
        // Positions are relative to the block above, so they are summed: a block at (100, 200),
        // its partner at (0, -80) and the follower at (0, -30) give (100, 90).
        const Point place = position() + (&last == this ? Point() : last.position()) + follower->position();
        follower->proElement_ = nullptr;
        parent()->addChild(follower)->setPosition(place);
    }
    if (container_)
        container_->freshProElementSize(branch_);
    setAllContainer(nullptr, 0);
}

} // namespace tumbix
