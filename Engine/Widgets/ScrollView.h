#pragma once

#include "Widgets/Panel.h"

namespace tumbix {

enum class Direction { Vertical, Horizontal, Both };

/// A clipping window on its `content`, to which the things to scroll are added. It starts at the top left and has
/// no scroll bar. It also sees the touches that its descendants swallow.
class ScrollView : public Panel {
public:
    explicit ScrollView(Size size = {}, Direction direction = Direction::Vertical);

    Direction direction() const { return direction_; }
    virtual void setDirection(Direction direction) { direction_ = direction; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool bounces() const { return bounces_; }

    /// The only child. Its position runs from (0, 0) to the view's size less its own.
    Node& content() const { return *content_; }
    /// Never smaller than the view. What was at the top left of the view stays there.
    void setContentSize(Size size);

    /// How far the view has been scrolled right and down from the top left.
    Point scrollOffset() const;
    /// Held to the content.
    void scrollTo(Point offset);
    void scrollToStart() { scrollTo({}); }
    void scrollToEnd() { scrollTo(range()); }
    /// After each change of the offset.
    void onScroll(std::function<void()> callback) { scrolled_ = std::move(callback); }

    /// The mouse wheel.
    void scrollBy(Point offset) { scrollTo(scrollOffset() + offset); }

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    bool watchesDescendants() const override { return true; }
    bool isGesturing() const override { return scrolling_; }
    void onResize() override;

private:
    Point range() const;
    Point held(Point offset) const;
    Point alongAxes(Point vector) const;
    void place(Point offset);
    void follow(const Touch& touch);
    void measureVelocity(float seconds);
    void coast(float seconds);

    Node* content_ = nullptr;
    std::function<void()> scrolled_;
    Size wanted_;
    Point offset_;
    /// Units a second, as an offset.
    Point velocity_;
    Point offsetLastFrame_;
    int finger_ = -1;
    Direction direction_;
    bool bounces_ = false;
    bool scrolling_ = false;
};

} // namespace tumbix
