/*
 * Keeps a text and its style, and turns them into a `TextBlock` that `draw` hands to the draw
 * list. Setters that affect the layout finish with `layOut`, which also keeps the node's size in
 * step; the text colour is applied only when drawing and needs just a redraw.
 */
#include "Scene/Label.h"

#include "Render/DrawList.h"

namespace tumbix {

Label::Label(std::string text, std::string font, float fontSize)
    : text_(std::move(text)), style_{std::move(font), fontSize}
{
    layOut();
}

void Label::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    layOut();
}

void Label::setStyle(TextStyle style)
{
    style_ = std::move(style);
    layOut();
}

void Label::setFont(std::string font)
{
    style_.font = std::move(font);
    layOut();
}

void Label::setFontSize(float fontSize)
{
    style_.fontSize = fontSize;
    layOut();
}

void Label::setBox(Size box)
{
    style_.box = box;
    layOut();
}

void Label::setAlignment(Align horizontal, Align vertical)
{
    style_.horizontal = horizontal;
    style_.vertical = vertical;
    layOut();
}

void Label::setMaxWidth(float width)
{
    maxWidth_ = width;
    layOut();
}

void Label::setTextColor(Color color)
{
    if (std::exchange(textColor_, color) != color)
        redraw();
}

void Label::layOut()
{
    block_ = text_.empty() ? TextBlock() : TextBlock(text_, style_);
    // At font size 20, a block 300 wide with a limit of 200 is set again at floor(13.33) = 13.
    // `style_` keeps the 20, so a shorter text later returns to it.
    if (maxWidth_ > 0 && block_.size().width > maxWidth_) {
        TextStyle smaller = style_;
        smaller.fontSize = std::max(1.F, std::floor(style_.fontSize * maxWidth_ / block_.size().width));
        block_ = TextBlock(text_, smaller);
    }
    setSize(text_.empty() ? style_.box : block_.size());
    // Needed even after `setSize`, which does nothing when a new text happens to have the old
    // size.
    redraw();
}

void Label::draw(DrawList& list, const Paint& paint) const
{
    if (!text_.empty())
        list.addText(block_, {paint.transform, paint.color * textColor_});
}

void Label::drawWithin(DrawList& list, const Paint& outer, Point offset) const
{
    if (isVisible()) {
        const Transform transform = outer.transform * Transform::translation(offset) * localTransform();
        draw(list, {transform, outer.color * color().withAlpha(opacity())});
    }
}

} // namespace tumbix
