/*
 * Turns the touches on one block into a drag. Moves first decide on a pick-up, by one rule in the
 * palette and another on the canvas; from then on they move the block. A pick-up stores the block
 * in the host and sets StateDragging, and by these two later events find the drag under way.
 * Lifting the finger hands the block to ElementDrop and then clears the host, while a cancelled
 * touch leaves the drag open.
 */
#include "Programming/Core/ElementDrag.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/GlobalFunction.h"
#include "Programming/Core/ElementHost.h"

namespace tumbix {
namespace {

// In the palette a block is picked up by a long press; a finger that has moved up or down this far is scrolling.
constexpr char LongPressTimer[] = "touchSchedulTime";
constexpr float LongPressSeconds = 0.2F;
constexpr float ScrollDistance = 20;

// On the canvas it is picked up at this move event, unless the finger has come this far by then.
constexpr int PickUpMove = 5;
constexpr float SwipeDistance = 50;

} // namespace

ElementDrag::ElementDrag(ElementBase& block)
    : block_(block), drop_(block), eventListenerTouchMove_(block.addTouchListener())
{
    eventListenerTouchMove_->swallows = true;
    eventListenerTouchMove_->began = [this](const Touch& touch) { return onElementTouchBegan(touch); };
    eventListenerTouchMove_->moved = [this](const Touch& touch) { onElementTouchMoved(touch); };
    eventListenerTouchMove_->ended = [this](const Touch&) { onElementTouchEnded(); };
    eventListenerTouchMove_->cancelled = [this](const Touch&) { onElementTouchCancelled(); };
}

bool ElementDrag::onElementTouchBegan(const Touch& touch)
{
    const bool hit = block_.toWorld(block_.getTouchRect()).contains(touch.location);
    if (!hit || !block_.isShown() || !block_.isUnclippedAt(touch.location) || !ElementHost::current())
        return false;
    touchMoveDistance_ = 0;
    touchMoveCount_ = 0;
    isLongPressReady_ = false;
    if (block_.getCurState() == StateMenu)
        block_.timers().once(LongPressTimer, LongPressSeconds, [this] { isLongPressReady_ = true; });
    return true;
}

// A block picked up with its chain gives the chain its state, so a touch on a follower is passed
// on to the drag of the block that the host holds.
ElementDrag* ElementDrag::activeDrag() const
{
    const ElementHost* host = ElementHost::current();
    const bool dragged = host && host->draggedElement && block_.getCurState() == StateDragging;
    return dragged ? host->draggedElement->getDrag() : nullptr;
}

void ElementDrag::onElementTouchMoved(const Touch& touch)
{
    if (ElementDrag* drag = activeDrag())
        drag->follow(touch);
    else if (block_.getCurState() == StateMenu)
        moveInPalette(touch);
    else
        moveOnCanvas(touch);
}

void ElementDrag::onElementTouchEnded()
{
    block_.timers().cancel(LongPressTimer);
    if (ElementHost* host = ElementHost::current())
        host->setLvMenuBgVisible(true);
    if (ElementDrag* drag = activeDrag())
        drag->release();
}

// Host and block state stay as they are, so a later touch on the block goes straight on with
// follow and release.
void ElementDrag::onElementTouchCancelled()
{
    block_.timers().cancel(LongPressTimer);
    if (ElementDrag* drag = activeDrag())
        drag->drop_.withdrawGhost();
}

void ElementDrag::moveInPalette(const Touch& touch)
{
    touchMoveDistance_ += std::abs(touch.delta().y);
    // The first move after the long press uses the flag up, whatever it decides: with 25 already
    // covered, this touch can no longer pick the block up.
    if (!std::exchange(isLongPressReady_, false) || touchMoveDistance_ >= ScrollDistance)
        return;
    ElementHost& host = *ElementHost::current();
    abandon(host);

    ElementBase* replacement = block_.parent()->addChild(block_.clone());
    replacement->setPosition(block_.position());
    replacement->setScale(block_.scale());
    replacement->setEventListenerSwallow(false);

    // Taken before the scale changes, in the block's own units, so the point that was touched
    // stays under the finger.
    const Point grabbed = block_.toLocal(touch.location);
    // The palette may show a wide block smaller.
    block_.setScale(1);
    Node* canvas = host.getNodeProgrammingBg();
    canvas->addChild(&block_)->setPosition(canvas->toLocal(touch.location) - grabbed);
    setSwallows(true);
    startDrag(host);
}

void ElementDrag::moveOnCanvas(const Touch& touch)
{
    if (touchMoveCount_ >= PickUpMove)
        return;
    touchMoveDistance_ += touch.delta().length();
    // Moves one to four just add up, and the fifth decides: five moves of 8 make 40 and pick up,
    // five of 12 make 60 and do not. The count then stays at 5, which shuts out the rest of the
    // touch.
    if (++touchMoveCount_ < PickUpMove || touchMoveDistance_ >= SwipeDistance)
        return;
    ElementHost& host = *ElementHost::current();
    abandon(host);

    // By its left half a block takes the rest of its chain along; by its right half it leaves alone.
    if (touch.location.x < block_.toWorld(block_.getTouchRect()).center().x)
        GlobalFunction::removeFromParentElement(&block_, false);
    else
        GlobalFunction::removeSelfFromParentElement(&block_, false);
    block_.leaveHolder();
    // Read before startDrag overwrites the state: a loose block was greyed by leaveLoose and gets
    // its colour back.
    if (block_.getCurState() == StateLoose)
        GlobalFunction::setNodeGLProgramColor(&block_, MyGLProgram::ColorNormal, true);
    startDrag(host);
}

void ElementDrag::startDrag(ElementHost& host)
{
    host.draggedElement = &block_;
    host.setLvMenuBgVisible(false);
    host.getNodeDeleteElement()->setVisible(true);
    block_.setAllCurState(StateDragging);
}

void ElementDrag::follow(const Touch& touch)
{
    ElementHost& host = *ElementHost::current();
    const Point scale = AdaptUIManager::getTrueScale(host.getNodeProgrammingBg());
    // At a canvas scale of 0.5, a finger move of 10 shifts the block by 20 canvas units.
    block_.setPosition(block_.position() + Point{touch.delta().x / scale.x, touch.delta().y / scale.y});
    // A place that would take the block wins over the delete area, which is tested only when
    // preview finds none.
    if (!drop_.preview(*host.getNodeBeginElement()) && drop_.isDelete(*host.getNodeDeleteElement()))
        host.startDeleteAction();
    else
        host.stopDeleteAction();
}

void ElementDrag::release()
{
    ElementHost& host = *ElementHost::current();
    const bool taken = drop_.commit(*host.getNodeBeginElement());
    endDrag(host);
    if (!taken && drop_.isDelete(*host.getNodeDeleteElement()))
        block_.removeFromParent();
    else if (!taken)
        leaveLoose();
}

void ElementDrag::abandon(ElementHost& host)
{
    // endDrag clears the host's pointer, so the block is kept in a local for leaveLoose.
    if (const ElementBase* block = host.draggedElement) {
        block->getDrag()->endDrag(host);
        block->getDrag()->leaveLoose();
    }
}

void ElementDrag::endDrag(ElementHost& host)
{
    drop_.discardGhost();
    // A finger that is still down must not pick the block up again.
    touchMoveCount_ = PickUpMove;
    host.draggedElement = nullptr;
    host.setLvMenuBgVisible(true);
    host.getNodeDeleteElement()->setVisible(false);
    host.stopDeleteAction();
}

void ElementDrag::leaveLoose()
{
    block_.setAllCurState(StateLoose);
    GlobalFunction::setNodeGLProgramColor(&block_, MyGLProgram::ColorGrey, true);
}

} // namespace tumbix
