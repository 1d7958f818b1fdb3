#pragma once

#include "Programming/Core/ElementBase.h"
#include "Scene/Stage.h"

namespace tumbix {

/// What dragged blocks need of the editor, which is the running scene while there are blocks.
class ElementHost {
public:
    static ElementHost* current() { return dynamic_cast<ElementHost*>(stage().scene()); }

    /// The canvas, whose children head the chains; the delete area; the start block.
    virtual Node* getNodeProgrammingBg() const = 0;
    virtual Node* getNodeDeleteElement() const = 0;
    virtual ElementBase* getNodeBeginElement() const = 0;
    virtual void setLvMenuBgVisible(bool visible) = 0;
    /// The basket blinks while letting go would delete the block.
    virtual void startDeleteAction() = 0;
    virtual void stopDeleteAction() = 0;

    /// One block is dragged at a time. It stays so after a cancelled touch, until a new one takes it on.
    Weak<ElementBase> draggedElement;

protected:
    ~ElementHost() = default;
};

} // namespace tumbix
