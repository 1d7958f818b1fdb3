#pragma once

#include "Scene/Label.h"
#include "Scene/Sprite.h"

namespace tumbix {

/// Its pictures and title are not among its children. Without a pressed picture of its own it darkens when pressed,
/// and without a disabled one it fades.
class Button : public PictureWidget {
public:
    explicit Button(std::string normal = {}, std::string pressed = {}, std::string disabled = {});

    void setPictures(std::string normal, std::string pressed = {}, std::string disabled = {});
    void setNormalPicture(std::string path);
    void setPressedPicture(std::string path);
    void setDisabledPicture(std::string path);
    const std::string& normalPath() const { return normal_.path(); }
    const std::string& pressedPath() const { return pressed_.path(); }
    const std::string& disabledPath() const { return disabled_.path(); }
    const Picture& shownPicture() const;

    /// A button that is not bright looks disabled, but still works.
    void setBright(bool bright);

    const std::string& title() const;
    void setTitle(std::string text);
    /// For the title's font, colour, opacity and scale. Its position is its offset from the button's middle. A button
    /// makes its label when first asked for it, since most have no title.
    Label& titleLabel();

protected:
    void draw(DrawList& list, const Paint& paint) const override;

private:
    Picture normal_;
    Picture pressed_;
    Picture disabled_;
    Ref<Label> title_;
    bool bright_ = true;
};

} // namespace tumbix
