#pragma once

#include "Widgets/Button.h"

namespace tumbix {

/// Makes a titled button, and can play a flourish over a button once.
class LevelButton : public Node {
public:
    static Ref<LevelButton> create() { return make<LevelButton>(); }

    /// The caller adds the button.
    Button* createBUtton(std::string normal, std::string pressed, std::string title, Point position);
    /// Shows "1.png", "2.png"... for as many frames as "buttonPlist.plist" lists.
    void addSpriteF(Button* button);

private:
    Ref<Button> button_;
    bool animated_ = false;
};

} // namespace tumbix
