/*
 * Turns a scene type into a new scene by way of a constant table that pairs each type with a
 * function. `getSceneByType` searches the table and calls the function it finds. A new screen
 * needs its header included and a row in the table.
 */
#include "AppShell/GameSceneManager.h"
#include "AppShell/Home/MainScene.h"
#include "AppShell/StartScene.h"
#include "DataExchange/Bluetooth/BlueconnectScene.h"
#include "Firmware/FirmwareUpdateScene.h"
#include "Firmware/SystemUpdateScene.h"
#include "Handle/HandleEditorLayer.h"
#include "Handle/HandleMainScene.h"
#include "Manual/ManualBuildLayer.h"
#include "Manual/ManualChooseScene.h"
#include "Manual/ManualPageScene.h"
#include "Programming/Editor/ProSelectScene.h"
#include "Programming/Editor/ProgrammingScene.h"
#include "Programming/Game/AgainstScene.h"
#include "SensorView/SensorScene.h"
#include "Settings/AboutUsScene.h"
#include "Settings/FAQScene.h"
#include "Settings/HelpsetScene.h"
#include "Settings/LanguageSetScene.h"
#include "Settings/MoveEngineScene.h"
#include "Settings/SeniorsetScene.h"
#include "Settings/SoundSetScene.h"

namespace tumbix {
namespace {

// Holds a plain function pointer, so the table can be constant and no scene is built until its row
// is chosen. The functions take no arguments; a scene that needs data has to get it some other
// way.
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

// The order of the rows is free as long as no type appears twice, since the search stops at the
// first match.
constexpr SceneMaker SceneMakers[] = {
    // Shell
    {SceneMain, MainScene::createScene},
    {SceneStart, StartScene::createScene},

    // Link
    {SceneBlueconnect, BlueconnectScene::createScene},

    // Programming
    {SceneProSelect, build<ProSelectScene>},
    {SceneProgramming, build<ProgrammingScene>},
    {SceneAgainst, AgainstScene::createScene},

    // Sensors
    {SceneSensor, build<SensorScene>},

    // Handle
    {SceneHandleMain, HandleMainScene::createScene},
    {SceneHandleEditor, HandleEditorLayer::createScene},

    // Manuals
    {SceneManualChoose, ManualChooseScene::createScene},
    {SceneManualPage, ManualPageScene::createScene},
    {SceneManualBuild, ManualBuildLayer::createScene},

    // Firmware
    {SceneSystemUpdate, SystemUpdateScene::createScene},
    {SceneFirmwareUpdate, FirmwareUpdateScene::createScene},

    // Settings
    {SceneHelpset, HelpsetScene::createScene},
    {SceneLanguageSet, LanguageSetScene::createScene},
    {SceneLanguageSwitch, LanguageSwitchScene::createScene},
    {SceneSoundSet, SoundSetScene::createScene},
    {SceneSeniorset, SeniorsetScene::createScene},
    {SceneAboutUs, AboutUsScene::createScene},
    {SceneVersioninformation, VersioninformationScene::createScene},
    {SceneMoveEngine, MoveEngineScene::createScene},
    {SceneFAQ, FAQScene::createScene},
};

} // namespace

// Returns null for a type without a row, so callers must be ready for that.
Ref<Scene> GameSceneManager::getSceneByType(eGameSceneType type)
{
    const auto* maker = std::ranges::find(SceneMakers, type, &SceneMaker::type);
    // The end of the table is tested first because it points to no row whose function could be
    // called.
    return maker == std::end(SceneMakers) ? nullptr : maker->create();
}

} // namespace tumbix
