/*
 * Builds the frame around the handle's two screens: it lays the ground, loads the shared layout,
 * and hands back one corner button for the caller to wire.
 */
#include "Handle/HandleFrame.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PageFrame.h"

namespace tumbix {

Button* addHandleFrame(Node& screen, std::string_view cornerButton, const std::function<void()>& back)
{
    pageFrame::addGround(screen);
    Node* root = screen.addChild(GlobalFunction::loadLocalisedLayout("Scene/HandleScene/HandleMainScene.xml"), 2);
    AdaptUIManager::fitAndCenter(root);
    pageFrame::placeTitle(root->require("Image_7"));

    auto* backButton = root->require<Button>("back");
    pageFrame::placeBack(backButton);
    backButton->onClick(back);
    onBackKey(screen, back);

    // The layout holds both corner buttons, and the one not asked for is hidden. The comparison is
    // by text, since cornerButton is a string_view.
    for (const char* name : {"Button_2", "Button_3"})
        root->require(name)->setVisible(name == cornerButton);
    auto* corner = root->require<Button>(cornerButton);
    corner->setPosition(AdaptUIManager::getToRTInByDis(corner, 40, 30, AnchorRightTop));
    return corner;
}

} // namespace tumbix
