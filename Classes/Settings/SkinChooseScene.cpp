#include "Settings/SkinChooseScene.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CubeCrossPlatform.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/PageFrame.h"

namespace tumbix {

SkinChooseScene::SkinChooseScene()
{
    pageFrame::addGround(*this);
    addKeyListener([](const KeyEvent& key) {
        if (key.released && !config().takeDialogMark())
            goForward(SceneMain);
    });
    NetRequest::getInstance()->setSkinChoose(this);
}

void SkinChooseScene::deleteSkinbyId(const std::string& skinId)
{
    if (!skinList_ || CubeCrossPlatform::getInstance()->isNetWorkReach() == CubeCrossPlatform::NoNetwork)
        return;
    for (const Skin& skin : config().getSkinVector()) {
        if (Node* item = skin.id == skinId ? skinList_->content().childByTag(skin.number) : nullptr)
            item->removeFromParent();
    }
    skinList_->layOutItems();
}

void SkinChooseScene::onExit()
{
    unregister();
    config().SaveConfigJson(ConfigFile);
}

void SkinChooseScene::unregister() const
{
    if (NetRequest* client = NetRequest::findInstance(); client && client->getSkinChoose() == this)
        client->setSkinChoose(nullptr);
}

} // namespace tumbix
