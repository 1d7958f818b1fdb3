#pragma once

#include "Scene/Label.h"
#include "Scene/Sprite.h"

namespace tumbix {

/// One line of text entry. A tap gives it the keyboard; the host ends the editing on the return key or a touch
/// anywhere else.
class EditBox : public PictureWidget {
public:
    explicit EditBox(Size size = {}, std::string background = {});

    const std::string& text() const { return text_; }
    /// Raises nothing, and is not held to the maximum length.
    void setText(std::string text);
    void setPlaceholder(std::string text);
    void setBackgroundPicture(std::string path);
    /// For the font, size and colour.
    Label& label() { return *label_; }
    void setAlignment(Align alignment) { alignment_ = alignment; }
    /// In characters; 0 for no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    void setDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }

    void onEditingBegan(std::function<void()> callback) { began_ = std::move(callback); }
    void onTextChanged(std::function<void(const std::string&)> callback) { changed_ = std::move(callback); }
    void onEditingEnded(std::function<void()> callback) { ended_ = std::move(callback); }

    // For the host's keyboard.

    /// The box that has the keyboard, and the one that had it last; null when there is none.
    static EditBox* focused();
    static EditBox* lastFocused();
    void beginEditing();
    /// Appends what the box accepts of the text.
    void type(std::string_view text);
    void replaceText(std::string_view text);
    void deleteBackward();
    void endEditing();

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    void draw(DrawList& list, const Paint& paint) const override;
    void onExit() override;

private:
    void edit(std::u32string kept, std::string_view typed);
    void refresh();

    std::string text_;
    std::string placeholder_;
    Picture background_;
    Ref<Label> label_;
    std::function<void()> began_;
    std::function<void(const std::string&)> changed_;
    std::function<void()> ended_;
    int maxLength_ = 0;
    Align alignment_ = Align::Start;
    bool digitsOnly_ = false;
    bool caretShown_ = false;
};

} // namespace tumbix
