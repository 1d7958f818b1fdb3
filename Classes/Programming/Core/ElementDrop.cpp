/*
 * Finds the landing place of a dragged block, while it moves and when it is let go. Both preview
 * and commit search the program from the start block with the dragged block's top edge: statements
 * go through isContainAndAdd of the blocks visited, conditions and data blocks through findSlot,
 * whose Slot says what a drop would do. preview shows a ghost there; commit takes the ghost away
 * and links, uses up or refuses the block. One ghost serves a whole drag.
 */
#include "Programming/Core/ElementDrop.h"

#include "AppShell/GlobalFunction.h"
#include "Core/Log.h"

namespace tumbix {
namespace {

constexpr int SlotGhostZ = 10;

} // namespace

std::pair<Point, Point> ElementDrop::probe() const
{
    const Rect& rect = dragged_.getTouchRect();
    return {dragged_.toWorld(Point{rect.x, rect.top()}), dragged_.toWorld(Point{rect.right(), rect.top()})};
}

bool ElementDrop::touches(const Node& node, const Rect& rect) const
{
    const auto [a, b] = probe();
    return ElementBase::isContainPos(&node, rect, a, b);
}

bool ElementDrop::isDelete(const Node& area) const
{
    return touches(area, Rect::of(area.size()));
}

// A slot gets a ghost for `Place` alone: `Reset`, though commit accepts it, counts as nothing
// found here.
bool ElementDrop::preview(ElementBase& start)
{
    bool found = false;
    if (dragged_.getElementPosType() == PosStatement) {
        found = offerStatement(start, true);
    } else if (const Slot slot = findSlot(start); slot.effect == Slot::Place) {
        placeSlotGhost(slot);
        found = true;
    }
    if (!found)
        withdrawGhost();
    return found;
}

bool ElementDrop::commit(ElementBase& start)
{
    if (dragged_.getElementPosType() == PosStatement)
        return offerStatement(start, false);

    const Slot slot = findSlot(start);
    withdrawGhost();
    if (slot.effect == Slot::Reset) {
        // leaveHolder comes first: it clears the holder's link and lays its row out again, so an
        // input shows its own widget once more. Then both blocks go.
        slot.occupant->leaveHolder();
        slot.occupant->removeFromParent();
        dragged_.removeFromParent();
    } else if (slot.effect == Slot::Place && slot.input) {
        slot.holder->putIntoInput(*slot.input, dragged_);
    } else if (slot.effect == Slot::Place) {
        slot.holder->putIntoSlot(dragged_);
    } else if (slot.input && slot.occupant) {
        logDebug("----------------");
    }
    return slot.effect != Slot::Refuse;
}

bool ElementDrop::offerStatement(ElementBase& start, bool asGhost)
{
    // The target is sought with the ghost in place, as the user sees the program; only then does the ghost go.
    ElementBase* target = nullptr;
    const ElementBase::DropCallback callback = [&](ElementBase*& chain, eCopyPosType position) {
        if (asGhost)
            return placeStatementGhost(*target, chain, position);
        withdrawGhost();
        return false;
    };
    const std::pair<Point, Point> edge = probe();
    bool found = false;
    GlobalFunction::ergodicNormalElement(&start, [&](ElementBase* block) {
        target = block;
        found = block->isContainAndAdd(edge.first, edge.second, &dragged_, callback);
        return found;
    });
    return found;
}

bool ElementDrop::placeStatementGhost(const ElementBase& target, ElementBase*& chain, eCopyPosType position)
{
    if (ghost().isShownAt(&target, position))
        return true;
    // The old place must go first, since withdrawGhost also wipes the place that setShownAt
    // records.
    withdrawGhost();
    ghost().setShownAt(&target, position);
    chain = &ghost();
    return false;
}

ElementDrop::Slot ElementDrop::findSlot(ElementBase& start) const
{
    const bool isCondition = dragged_.getElementPosType() == PosCondition;
    std::optional<Slot> slot;
    GlobalFunction::ergodicNormalElement(&start, [&](ElementBase* block) {
        slot = isCondition ? conditionSlotAt(block) : inputAt(block);
        if (!slot && !isCondition && block->getConditionElement())
            slot = inputAt(block->getConditionElement());
        return slot.has_value();
    });
    // The first place touched ends the walk even if it refuses the block; with none touched, the
    // default Slot refuses too.
    return slot.value_or(Slot());
}

std::optional<ElementDrop::Slot> ElementDrop::inputAt(ElementBase* holder) const
{
    if (holder->isPartner())
        return std::nullopt;
    const std::string& type = dragged_.getElementType();
    for (const auto& [key, input] : holder->getMapDefaulNode()) {
        ElementBase* occupant = input->dropped;
        const Widget& widget = *input->nodeWidget;
        if (!input->shown ||
            !(occupant ? touches(*occupant, occupant->getTouchRect()) : touches(*widget.parent(), widget.bounds())))
            continue;
        if (occupant && input->data->dataType == type)
            return Slot{Slot::Reset, holder, input, occupant};
        // A filled input is judged by the drop types of the block in it, an empty one by its own.
        // An input made with takesVariable accepts VariableE; a type not in the set is refused.
        const ElementData* judge = occupant ? occupant->userObject<ElementData>() : input->data;
        return Slot{judge->mapDropType.contains(type) ? Slot::Place : Slot::Refuse, holder, input, occupant};
    }
    return std::nullopt;
}

std::optional<ElementDrop::Slot> ElementDrop::conditionSlotAt(ElementBase* holder) const
{
    ElementBase* occupant = holder->getConditionElement();
    const ElementBase* shown = occupant ? occupant : holder->getDefaultConElement();
    if (!shown || !touches(*shown, shown->getTouchRect()))
        return std::nullopt;
    const std::string& type = dragged_.getElementType();
    // With ConditionTrueE as the default and ConditionE1 in the slot, a ConditionTrueE resets it,
    // another ConditionE1 is refused and a ConditionE2 is placed.
    if (occupant && holder->getDefaultConElement()->getElementType() == type)
        return Slot{Slot::Reset, holder, nullptr, occupant};
    return Slot{shown->getElementType() == type ? Slot::Refuse : Slot::Place, holder, nullptr, occupant};
}

void ElementDrop::placeSlotGhost(const Slot& slot)
{
    const ElementBase* condition = slot.holder->getDefaultConElement();
    const Node* covered = slot.input ? static_cast<const Node*>(slot.input->nodeWidget) : condition;
    if (ghost().isShownAt(covered, CopyNowhere))
        return;
    // Centres are matched: with the middle at x 120 and the centre of the dragged block's touch
    // rectangle at 40, the ghost goes to 80. A widget's position is its middle already; a
    // condition's needs its rectangle's centre added.
    const Point middle = covered->position() + (slot.input ? Point() : condition->getTouchRect().center());
    ghost().setShownAt(covered, CopyNowhere);
    covered->parent()->addChild(&ghost(), SlotGhostZ)->setPosition(middle - dragged_.getTouchRect().center());
}

CopyElement& ElementDrop::ghost()
{
    // Made at first need and kept until discardGhost, so the picture shows the block as it was
    // then.
    if (!selfCopyElement_) {
        selfCopyElement_ = make<CopyElement>();
        selfCopyElement_->showPictureOf(dragged_);
    }
    return *selfCopyElement_;
}

void ElementDrop::withdrawGhost()
{
    if (!selfCopyElement_ || !selfCopyElement_->parent())
        return;
    GlobalFunction::removeSelfFromParentElement(selfCopyElement_, true);
    // Forgetting the place lets the ghost be put back there later; otherwise isShownAt would
    // report it as still showing.
    selfCopyElement_->setShownAt(nullptr, CopyNowhere);
}

void ElementDrop::discardGhost()
{
    withdrawGhost();
    selfCopyElement_ = nullptr;
}

} // namespace tumbix
