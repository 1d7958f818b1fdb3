#pragma once

#include "Widgets/Button.h"

/// What the pages with a back button and a title plate have in common.
namespace tumbix::pageFrame {

inline constexpr char CommonLayout[] = "Scene/helpSetScene/HelpSetScene.xml";
inline constexpr char TitlePlate[] = "Texture/HelpSetSceneUI/spmenu.png";
inline constexpr char Separator[] = "Texture/line.png";
inline constexpr float RowPitch = 102;
inline constexpr float RowFontSize = 34;

/// Adds a layout of the skin to the page, fitted and centred, and returns its root. A sprite that covers the screen
/// takes the place of its "help_bg"; its "back" moves to the screen's corner and runs `back`.
Node* addLayout(Node& page, const std::string& layout, std::function<void()> back);

/// Moves a title plate to the top middle of the screen.
void placeTitle(Node* plate);

/// Adds a plate with this text to a layout's root, and places it.
void addTitle(Node& root, const std::string& text);

/// Adds a picture of the skin that covers the screen.
Sprite* addGround(Node& page, const std::string& picture = "Texture/Common/page.png");

/// Moves a back button to the screen's top left corner.
void placeBack(Node* button);

/// Keeps every touch that the node's descendants leave from all that lies behind it.
TouchListener* swallowTouches(Node& node);

/// Frames a settings page: the common layout, with the text of this key as its title, swallowing every touch.
/// Unless `back` is given, the back button removes the page. Returns "box", which takes the page's content.
Node* addPage(Node& page, const std::string& titleKey, std::function<void()> back = {});

/// Moves a page's box to where one narrow column of rows stands in the middle of the screen.
void centerColumn(Node& box);

/// Adds a row's button "bg", with its title, arrow and separator, to a box that has been through `centerColumn`.
Button* addRow(Node& box, int index, const std::string& title);

/// The same parts side by side in an item for a list.
Ref<Widget> makeListRow(const std::string& title);

} // namespace tumbix::pageFrame
