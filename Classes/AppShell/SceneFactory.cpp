#include "AppShell/GameSceneManager.h"
#include "AppShell/Home/MainScene.h"
#include "AppShell/StartScene.h"
#include "DataExchange/Bluetooth/BlueconnectScene.h"
#include "Handle/HandleEditorLayer.h"
#include "Handle/HandleMainScene.h"
#include "Manual/ManualBuildLayer.h"
#include "Manual/ManualChooseScene.h"
#include "Manual/ManualPageScene.h"
#include "Programming/Editor/ProSelectScene.h"
#include "Programming/Editor/ProgrammingScene.h"

namespace tumbix {
namespace {

struct SceneMaker {
    eGameSceneType type;
    Ref<Scene> (*create)();
};

/// For a screen whose class is the scene itself.
template <class T>
Ref<Scene> build()
{
    return make<T>();
}

constexpr SceneMaker SceneMakers[] = {
    // Shell
    {SceneMain, MainScene::createScene},
    {SceneStart, StartScene::createScene},

    // Link
    {SceneBlueconnect, BlueconnectScene::createScene},

    // Programming
    {SceneProSelect, build<ProSelectScene>},
    {SceneProgramming, build<ProgrammingScene>},
    // TODO(wire): SceneAgainst

    // Sensors
    // TODO(wire): SceneSensor

    // Handle
    {SceneHandleMain, HandleMainScene::createScene},
    {SceneHandleEditor, HandleEditorLayer::createScene},

    // Manuals
    {SceneManualChoose, ManualChooseScene::createScene},
    {SceneManualPage, ManualPageScene::createScene},
    {SceneManualBuild, ManualBuildLayer::createScene},

    // Firmware
    // TODO(wire): SceneSystemUpdate, SceneFirmwareUpdate

    // Settings
};

} // namespace

Ref<Scene> GameSceneManager::getSceneByType(eGameSceneType type)
{
    const auto* maker = std::ranges::find(SceneMakers, type, &SceneMaker::type);
    return maker == std::end(SceneMakers) ? nullptr : maker->create();
}

} // namespace tumbix
