/*
 * Draws one of three pictures by state, with an optional title over it. The setters store what
 * they get and ask for a redraw, and `shownPicture` makes the choice anew at each drawing. The
 * label is made on demand by `titleLabel`.
 */
#include "Widgets/Button.h"

#include "Render/DrawList.h"

namespace tumbix {

Button::Button(std::string normal, std::string pressed, std::string disabled)
{
    setTouchEnabled(true);
    setPictures(std::move(normal), std::move(pressed), std::move(disabled));
}

void Button::setPictures(std::string normal, std::string pressed, std::string disabled)
{
    setNormalPicture(std::move(normal));
    setPressedPicture(std::move(pressed));
    setDisabledPicture(std::move(disabled));
}

void Button::setNormalPicture(std::string path)
{
    // The old picture is kept for `followPicture`, which gets both. The other two setters only
    // redraw.
    const Picture before = std::exchange(normal_, Picture(std::move(path)));
    followPicture(before, normal_);
}

void Button::setPressedPicture(std::string path)
{
    pressed_ = Picture(std::move(path));
    redraw();
}

void Button::setDisabledPicture(std::string path)
{
    disabled_ = Picture(std::move(path));
    redraw();
}

const Picture& Button::shownPicture() const
{
    if (!isEnabled() || !bright_)
        return disabled_ ? disabled_ : normal_;
    return isPressed() && pressed_ ? pressed_ : normal_;
}

void Button::setBright(bool bright)
{
    bright_ = bright;
    redraw();
}

const std::string& Button::title() const
{
    // A reference is returned, so the empty text has to outlive the call.
    static const std::string none;
    return title_ ? title_->text() : none;
}

void Button::setTitle(std::string text)
{
    // An empty title on a button without a label stops here and makes none.
    if (text != title())
        titleLabel().setText(std::move(text));
}

Label& Button::titleLabel()
{
    // The caller can change the label through the reference, so the redraw is asked for in
    // advance.
    redraw();
    if (!title_)
        title_ = make<Label>();
    return *title_;
}

void Button::draw(DrawList& list, const Paint& paint) const
{
    const Picture& picture = shownPicture();
    // Only the normal picture gets the press look, since the others show their state themselves.
    // The title shares the look.
    const Paint look = picture.path() == normal_.path() ? pressLook(paint, bright_) : paint;
    picture.draw(list, look, Rect::of(size()), corners());
    if (title_)
        title_->drawWithin(list, look, size().center());
}

} // namespace tumbix
