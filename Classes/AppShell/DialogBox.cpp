/*
 * Puts a mask layer behind a localised layout and wires both of its buttons to remove the box.
 * Derived boxes find the layout's parts in the protected pointers once this constructor has run.
 */
#include "AppShell/DialogBox.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/LayerMask.h"

namespace tumbix {

DialogBox::DialogBox(const std::string& layoutName, TouchPhase closingPhase)
{
    addChild(make<LayerMask>());
    layout_ = addChild(GlobalFunction::loadLocalisedLayout(layoutName), 2);
    title_ = layout_->require<Label>("txt_title");
    cancelButton_ = layout_->require<Button>("btn_cancel");
    okButton_ = layout_->require<Button>("btn_OK");
    for (Button* button : {cancelButton_, okButton_}) {
        // The phase is captured by value because the handler outlives the constructor.
        button->onTouch([this, closingPhase](Widget&, TouchPhase phase) {
            if (phase == closingPhase)
                removeFromParent();
        });
    }
    AdaptUIManager::setScaleByScreeWidth(layout_, true);
    AdaptUIManager::setToScreenCentor(layout_);
}

} // namespace tumbix
