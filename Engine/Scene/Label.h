#pragma once

#include "Render/TextBlock.h"
#include "Scene/Widget.h"

namespace tumbix {

/// A text, white at first. Its size always follows its text and style. It takes touches only after `setTouchEnabled`.
class Label : public Widget {
public:
    explicit Label(std::string text = {}, std::string font = {}, float fontSize = 20);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setFont(std::string font);
    void setFontSize(float fontSize);
    /// With a width the text wraps; a side of 0 follows the text.
    void setBox(Size box);
    void setAlignment(Align horizontal, Align vertical = Align::Center);
    /// A text wider than this is set in a smaller size, so that it fits; 0 for no limit.
    void setMaxWidth(float width);

    Color textColor() const { return textColor_; }
    /// The alpha counts. The node's own colour tints it further.
    void setTextColor(Color color);

    /// For a widget that owns a label that is not its child: draws it as if it were one, moved by `offset`.
    void drawWithin(DrawList& list, const Paint& outer, Point offset) const;

protected:
    void draw(DrawList& list, const Paint& paint) const override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    TextBlock block_;
    Color textColor_;
    float maxWidth_ = 0;
};

} // namespace tumbix
