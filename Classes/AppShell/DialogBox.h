#pragma once

#include "Scene/Layer.h"
#include "Widgets/Button.h"

namespace tumbix {

/// A modal box from a layout with "txt_title", "btn_cancel" and "btn_OK". The caller adds it.
class DialogBox : public Layer {
protected:
    /// Both buttons close the box when a touch on them reaches this phase, until they get callbacks of their own.
    DialogBox(const std::string& layoutName, TouchPhase closingPhase);

    Node* layout_ = nullptr;
    Label* title_ = nullptr;
    Button* cancelButton_ = nullptr;
    Button* okButton_ = nullptr;
};

} // namespace tumbix
