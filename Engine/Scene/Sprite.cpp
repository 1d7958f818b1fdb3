/*
 * Draws a picture stretched over a widget's box and keeps that box in step with the picture.
 * `setPicture` swaps the picture first, then lets `followPicture` compare the old and new sizes to
 * decide whether the widget resizes.
 */
#include "Scene/Sprite.h"

#include "Render/DrawList.h"

namespace tumbix {

Picture::Picture(std::string path) : path_(std::move(path))
{
    if (!path_.empty())
        texture_ = TextureCache::getInstance()->get(path_);
}

void Picture::draw(DrawList& list, const Paint& paint, const Rect& area, const Insets& corners) const
{
    if (texture_)
        list.addPicture(texture_, area, corners, paint);
}

void Picture::drawAround(DrawList& list, const Paint& paint, Point middle) const
{
    draw(list, paint, Rect::between(middle - size().center(), middle + size().center()));
}

Paint PictureWidget::pressLook(Paint paint, bool bright) const
{
    constexpr Color PressedTint{215, 215, 215};
    constexpr Color DisabledFade = White.withAlpha(120);
    // Disabled or not bright wins over pressed; the two looks never combine.
    if (!isEnabled() || !bright)
        paint.color = paint.color * DisabledFade;
    else if (isPressed())
        paint.color = paint.color * PressedTint;
    return paint;
}

void PictureWidget::setCorners(Insets corners)
{
    corners_ = corners;
    redraw();
}

void PictureWidget::followPicture(const Picture& before, const Picture& after)
{
    // A 100 by 50 widget showing a 100 by 50 picture takes the next picture's size; one stretched
    // to 200 by 50 keeps its own. A widget of no size takes the new size even with corners set.
    if (size() == Size() || (size() == before.size() && corners_ == Insets()))
        setSize(after.size());
    redraw();
}

Sprite::Sprite(std::string path)
{
    setPicture(std::move(path));
}

Ref<Sprite> Sprite::nineSlice(std::string path)
{
    auto sprite = make<Sprite>(std::move(path));
    const auto [width, height] = sprite->size();
    // A 90 by 60 picture gets insets of 30 and 20. Once they are set, later pictures no longer
    // resize the sprite.
    sprite->setCorners({width / 3, height / 3, width / 3, height / 3});
    return sprite;
}

void Sprite::setPicture(std::string path)
{
    const Picture before = std::exchange(picture_, Picture(std::move(path)));
    followPicture(before, picture_);
}

void Sprite::draw(DrawList& list, const Paint& paint) const
{
    picture_.draw(list, paint, Rect::of(size()), corners());
}

} // namespace tumbix
