#pragma once

#include "Widgets/Panel.h"

namespace tumbix {

/// Covers a cell of a list: shrinks the cell while it is pressed and reports a short tap, and lets the list scroll.
class TouchLayout : public Panel {
public:
    static Ref<TouchLayout> create() { return make<TouchLayout>(); }

    /// The sender that the callback gets; without one, the layout itself.
    Widget* getTouchWidget() const { return touchWidget_; }
    void setTouchWidget(Widget* widget) { touchWidget_ = widget; }
    TouchCallback getTouchEndedCallback() const { return tapped_; }
    void setTouchEndedCallback(TouchCallback callback) { tapped_ = std::move(callback); }

    void changeTouchListener();

protected:
    void onEnter() override;

private:
    /// Often the cell, which owns this layout.
    Weak<Widget> touchWidget_;
    TouchCallback tapped_;
};

} // namespace tumbix
