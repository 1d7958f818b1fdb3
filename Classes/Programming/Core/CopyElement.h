#pragma once

#include "Programming/Core/ElementBase.h"

namespace tumbix {

/// The ghost: a translucent picture of the dragged block where it would land. In a chain it takes as much room.
class CopyElement : public ElementBase {
public:
    CopyElement() : ElementBase(sElementTpye::CopyE) {}

    void showPictureOf(ElementBase& dragged)
    {
        constexpr uint8_t Opacity = 150;
        elementHeight_ = dragged.getAllHeight();
        addChild(make<Mirror>(&dragged))->setOpacity(Opacity);
    }

    Point getNextElementPos() const override { return {0, -elementHeight_}; }

    /// Whether it is linked after or into this block, or covers this input or condition.
    bool isShownAt(const Node* place, eCopyPosType position) const
    {
        return addToElement_ == place && copyPostype_ == position;
    }
    void setShownAt(const Node* place, eCopyPosType position)
    {
        addToElement_ = place;
        copyPostype_ = position;
    }

private:
    const Node* addToElement_ = nullptr;
    eCopyPosType copyPostype_ = CopyNowhere;
    float elementHeight_ = 0;
};

} // namespace tumbix
