/*
 * Covers the screen with a picture over white and, one second later, asks the scene manager for
 * `SceneMain` with a half-second fade. The wait is an action run on the picture.
 */
#include "AppShell/StartScene.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/GameSceneManager.h"
#include "Scene/Sprite.h"

namespace tumbix {

StartScene::StartScene()
{
    constexpr float ShownSeconds = 1;
    constexpr float FadeSeconds = 0.5F;

    addChild(make<ColorLayer>(White));
    auto* picture = addChild(make<Sprite>(skinPath("Texture/pageback.png")), 1);
    AdaptUIManager::setFillScreen(picture);
    picture->run(actions::after(
        ShownSeconds, [] { GameSceneManager::getInstance()->replaceScene(SceneMain, ChangeFadeTR, FadeSeconds); }));
}

} // namespace tumbix
