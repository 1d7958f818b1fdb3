#pragma once

#include "Scene/Node.h"

/// What the pages with a back button and a title plate have in common.
namespace tumbix::pageFrame {

inline constexpr char CommonLayout[] = "Scene/helpSetScene/HelpSetScene.xml";
inline constexpr char TitlePlate[] = "Texture/HelpSetSceneUI/spmenu.png";

/// Adds a layout of the skin to the page, fitted and centred, and returns its root. A sprite that covers the screen
/// takes the place of its "help_bg"; its "back" moves to the screen's corner and runs `back`.
Node* addLayout(Node& page, const std::string& layout, std::function<void()> back);

/// Moves a title plate to the top middle of the screen.
void placeTitle(Node* plate);

/// Adds a plate with this text to a layout's root, and places it.
void addTitle(Node& root, const std::string& text);

} // namespace tumbix::pageFrame
