#include "Settings/HelpsetScene.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/PageFrame.h"
#include "AppShell/PopMenu.h"
#include "AppShell/ZBands.h"
#include "AppShell/ZuBaseLayer.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/BlueconnectScene.h"
#include "Firmware/SystemUpdateScene.h"
#include "Settings/AboutUsScene.h"
#include "Settings/LanguageSetScene.h"
#include "Settings/PageParts.h"
#include "Settings/SeniorsetScene.h"
#include "Settings/SoundSetScene.h"
#include "Widgets/EditBox.h"

namespace tumbix {
namespace {

template <class Page, int Z = 100>
void openPage()
{
    stage().scene()->addChild(make<Page>(), Z);
}

struct Row {
    const char* key;
    /// Null for the row that has no page.
    void (*open)();
};

constexpr Row Rows[] = {
    {"LanguageSet", openPage<LanguageSetScene>}, {"SoundSet", openPage<SoundSetScene>},
    {"Advanced Set", openPage<SeniorsetScene>},  {"System Set", openPage<SystemUpdateScene, 30>},
    {"About us", openPage<AboutUsScene>},        {"Restore", nullptr},
};

void addNameBox(Node& panel, float y, const std::string& placeholder)
{
    EditBox* box = panel.addChild(make<EditBox>(Size{280, 86}, skinPath("Texture/HelpSetSceneUI/editbox.png")), 5);
    box->setAnchor({});
    box->setPosition({800, y});
    box->label().setFontSize(32);
    box->label().setTextColor({102, 102, 102});
    box->setPlaceholder(placeholder);
}

} // namespace

Ref<Scene> HelpsetScene::createScene()
{
    auto scene = makeSceneWith<HelpsetScene>();
    scene->addChild(make<ZuBaseLayer>(), 10);
    return scene;
}

HelpsetScene::HelpsetScene()
{
    Node* root = pageFrame::addLayout(*this, pageFrame::CommonLayout, goBack);
    pageFrame::addTitle(*root, tr("setHelp"));
    onBackKey(*this);

    Node* hiddenUserPanel = root->require("Node_user");
    addNameBox(*hiddenUserPanel, 370, "Tumbo");
    addNameBox(*hiddenUserPanel, 270, "My Robot");

    const float left = Picture(skinPath(pageFrame::Separator)).size().width / 2 + 25;
    ListView* list = pageFrame::addList(*root->require("Node_help"), left);
    for (const Row& row : Rows)
        list->addItem(pageFrame::makeListRow(tr(row.key)));
    list->onItemTouch([this](int row, TouchPhase phase) { listViewCallback(row, phase); });
}

void HelpsetScene::listViewCallback(int row, TouchPhase phase)
{
    if (phase != TouchPhase::Ended || row < 0 || row >= std::ssize(Rows))
        return;
    if (Rows[row].open)
        Rows[row].open();
    else
        buttonListener();
}

void HelpsetScene::buttonListener()
{
    if (!blueService().getIsShakeHands())
        return BlueconnectScene::offerSoon(*this, OverScreenZ);
    addChild(PopMenu::question("Restore the factory", [] { blueService().restoreFacetoyMode(1); }), PopMenu::Z);
}

} // namespace tumbix
