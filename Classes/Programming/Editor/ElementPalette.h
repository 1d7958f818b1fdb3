#pragma once

#include "Widgets/Button.h"
#include "Widgets/ListView.h"

#include <limits>

namespace tumbix {

/// The editor's column of tabs, and the list of blocks that slides out from behind it.
class ElementPalette {
public:
    /// Takes over "lv_menu" and "lv_elementMenu" of the editor's layout.
    explicit ElementPalette(Node& layout);
    ElementPalette(const ElementPalette&) = delete;
    ElementPalette& operator=(const ElementPalette&) = delete;

    /// The open list ends a little before this x on the screen, so that it leaves the canvas's opening place in view;
    /// a block too wide for it is shown smaller.
    void setRightLimit(float worldX) { rightLimit_ = worldX; }
    /// Does nothing while no tab is selected.
    void setLvMenuBgVisible(bool visible);
    /// Deselects the tab, and empties and hides the list.
    void onTouchClearMenu();

private:
    void onTouchChangeVar(Button& tab, TouchPhase phase);
    void lvMenuMove(int group);
    /// The slides behind the tabs and out from there.
    Action lvMenuMoveIn();
    Action lvMenuMoveOut() const;
    void showMenuElement(int group);

    ListView* lvMenuBg_ = nullptr;
    Button* curTouchBtn_ = nullptr;
    float leastWidth_ = 0;
    float rightLimit_ = std::numeric_limits<float>::infinity();
};

} // namespace tumbix
