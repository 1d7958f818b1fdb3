#pragma once

#include "Scene/Label.h"
#include "Widgets/CheckBox.h"
#include "Widgets/ListView.h"

/// What the settings pages put into their frame.
namespace tumbix::pageFrame {

/// For white texts, and for dark ones.
inline constexpr char BlueCard[] = "Texture/HelpSetSceneUI/card.png";
inline constexpr char WhiteCard[] = "Texture/Common/card.png";

/// Behind the rest of the box's content.
void addCard(Node& box, const char* picture, const Rect& area);
Label* addCaption(Node& box, const std::string& key, Point left, float fontSize = 34);
Sprite* addSeparator(Node& box, Point left);
CheckBox* addCheckBox(Node& box, Point right);

/// Adds a list with room for five rows to the frame's "Node_help".
ListView* addList(Node& help, float left);

} // namespace tumbix::pageFrame
