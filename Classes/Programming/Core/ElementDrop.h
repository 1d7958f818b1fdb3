#pragma once

#include "Programming/Core/CopyElement.h"

namespace tumbix {

/// Finds where a dragged block would land: the first place of the program, level by level from the start block, that
/// its top edge touches.
class ElementDrop {
public:
    explicit ElementDrop(ElementBase& dragged) : dragged_(dragged) {}

    /// Shows the ghost there. False, with the ghost withdrawn, when there is no such place or it refuses the block.
    bool preview(ElementBase& start);
    /// Puts the block there. True when it has been linked in or used up.
    bool commit(ElementBase& start);
    /// Whether the block's top edge touches the delete area.
    bool isDelete(const Node& area) const;

    void withdrawGhost();
    void discardGhost();

private:
    /// An input or a condition slot that the block touches.
    struct Slot {
        /// `Reset`: a block of the slot's own kind removes what lies there, and goes with it.
        enum Effect { Refuse, Reset, Place };

        Effect effect = Refuse;
        ElementBase* holder = nullptr;
        /// Null for a condition slot.
        ElementNode* input = nullptr;
        ElementBase* occupant = nullptr;
    };

    std::pair<Point, Point> probe() const;
    bool touches(const Node& node, const Rect& rect) const;
    /// Offers the block to each block of the program, until one of them has a drop area that it touches.
    bool offerStatement(ElementBase& start, bool asGhost);
    bool placeStatementGhost(const ElementBase& target, ElementBase*& chain, eCopyPosType position);

    Slot findSlot(ElementBase& start) const;
    std::optional<Slot> inputAt(ElementBase* holder) const;
    std::optional<Slot> conditionSlotAt(ElementBase* holder) const;
    void placeSlotGhost(const Slot& slot);
    CopyElement& ghost();

    ElementBase& dragged_;
    Ref<CopyElement> selfCopyElement_;
};

} // namespace tumbix
