#pragma once

#include "AppShell/DialogBox.h"
#include "Widgets/EditBox.h"

namespace tumbix {

/// Asks for one line of text.
class InputBoxLayer : public DialogBox {
public:
    static constexpr int Z = 200;

    InputBoxLayer();

    void setTitleString(const std::string& text);
    std::string getInputString() const { return input_->text(); }
    void setInputString(std::string text) { input_->setText(std::move(text)); }
    /// In characters; 20 at first.
    void setInputMaxLength(int characters) { input_->setMaxLength(characters); }

    /// A callback hears every phase of a touch, and closing the box is then up to it.
    void setCancelCallback(Widget::TouchCallback callback) { cancelButton_->onTouch(std::move(callback)); }
    void setOKCallback(Widget::TouchCallback callback) { okButton_->onTouch(std::move(callback)); }

private:
    EditBox* input_ = nullptr;
};

} // namespace tumbix
