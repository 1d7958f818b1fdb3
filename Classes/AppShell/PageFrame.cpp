#include "AppShell/PageFrame.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/GlobalFunction.h"
#include "Widgets/Button.h"
#include "Widgets/Layout.h"

namespace tumbix::pageFrame {

Node* addLayout(Node& page, const std::string& layout, std::function<void()> back)
{
    Node* root = page.addChild(loadLayout(skinPath(layout)), 1);
    AdaptUIManager::fitAndCenter(root);

    auto* ground = root->require<Sprite>("help_bg");
    ground->setPassesOpacity(false);
    ground->setOpacity(0);
    AdaptUIManager::setFillScreen(page.addChild(make<Sprite>(ground->path())));

    auto* button = root->require<Button>("back");
    button->setPosition(AdaptUIManager::getToLTInByDis(button, 40, 30, AnchorLeftTop));
    button->onClick(std::move(back));
    return root;
}

void placeTitle(Node* plate)
{
    plate->setPosition(AdaptUIManager::getToLTInByDis(plate, 800, 40, AnchorLeftTop));
    AdaptUIManager::setToHorizontalCentor(plate);
}

void addTitle(Node& root, const std::string& text)
{
    Sprite* plate = root.addChild(make<Sprite>(skinPath(TitlePlate)));
    plate->setAnchor({0.5F, 1});
    Label* label = plate->addChild(make<Label>(text, BoldFont, 34));
    label->setPosition(plate->size().center());
    GlobalFunction::setScaleByWidth(label, plate->width() - 5);
    placeTitle(plate);
}

} // namespace tumbix::pageFrame
