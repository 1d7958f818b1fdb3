/*
 * Draws a colour and then a picture over it, both filling the panel. The setters ask for a redraw,
 * the colour only if it changed, and a fully transparent colour adds no rectangle.
 */
#include "Widgets/Panel.h"

#include "Render/DrawList.h"

namespace tumbix {

Panel::Panel(Size size)
{
    setAnchor({});
    setSize(size);
}

void Panel::setBackgroundColor(Color color)
{
    if (std::exchange(background_, color) != color)
        redraw();
}

void Panel::setBackgroundPicture(std::string path)
{
    picture_ = Picture(std::move(path));
    redraw();
}

void Panel::draw(DrawList& list, const Paint& paint) const
{
    if (background_.alpha > 0)
        list.addRect(Rect::of(size()), {paint.transform, paint.color * background_});
    picture_.draw(list, paint, Rect::of(size()), corners());
}

} // namespace tumbix
