#pragma once

#include "Scene/Node.h"

namespace tumbix {

/// A node that can be pressed. Its anchor starts in the middle.
///
/// It takes a touch when it is touch enabled, and it and its ancestors are shown and enabled. A release outside it
/// is a cancel, and so is a scroll of a list that it lies in.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget& sender, TouchPhase phase)>;

    Widget();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    /// On from the start.
    void setSwallowsTouches(bool swallows);

    /// Each replaces the one before. A click is a touch that ends on the widget; it comes after the touch callback.
    void onTouch(TouchCallback callback);
    void onClick(std::function<void()> callback);

    bool isPressed() const { return pressed_; }
    /// The touch that it holds or held last.
    const Touch& touch() const;

protected:
    virtual bool hitTest(Point world) const;
    /// For a widget's own reaction, before the callbacks.
    virtual void handleTouch(TouchPhase /*phase*/, const Touch& /*touch*/) {}
    /// Whether `handleTouch` also gets the touches that descendant widgets swallow.
    virtual bool watchesDescendants() const { return false; }
    /// Whether the touch has become a gesture of this widget, such as a scroll, that its descendants must give up.
    virtual bool isGesturing() const { return false; }
    /// False for a widget that follows the finger wherever it goes.
    virtual bool yieldsToGestures() const { return true; }

private:
    struct Press;

    Press& press();
    bool beginPress(const Touch& touch);
    void continuePress(TouchPhase phase, const Touch& touch);
    void report(TouchPhase phase);
    void setPressed(bool pressed);

    std::shared_ptr<Press> press_;
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool pressed_ = false;
};

} // namespace tumbix
