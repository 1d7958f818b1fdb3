/*
 * Builds scenes by type, puts them on the stage with a transition and keeps the visited types in a
 * history. replaceScene adds a type and returnScene drops one, and both leave the building to
 * show, which also adds the clip layer. popScene changes the history alone and leaves the stage as
 * it is. goForward, goBack and onBackKey are shorthands for the screens.
 */
#include "AppShell/GameSceneManager.h"

#include "AppShell/ClipLayer.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/ZBands.h"
#include "Core/Log.h"
#include "Services/Files.h"

namespace tumbix {
namespace {

Transition TransitionMoveOutR(float seconds)
{
    // For a visible width of 960 the horizontal offset is 959.5.
    return transitions::moveOut(seconds, {stage().visibleSize().width - 0.5F, 0}, easing::out(2));
}

} // namespace

void GameSceneManager::initData()
{
    files::addSearchPath(formatText("%simage/", files::writableFolder()));
    config().LoadingJson(ConfigFile);
    // Must follow the loading of the configuration, because the path of the text table is taken
    // from config().
    CultrureService::getInstance()->loadCurrentLanguage();
}

Scene* GameSceneManager::replaceScene(eGameSceneType type, eSceneChangeType change, float seconds)
{
    // Pushed before the scene is built, so code that reads history() during the build finds the
    // new type last. If no scene comes of it, the entry is taken off again.
    history_.push_back(type);
    Scene* scene = show(type, change, seconds);
    if (!scene)
        history_.pop_back();
    return scene;
}

Scene* GameSceneManager::returnScene(eSceneChangeType change, float seconds)
{
    if (history_.empty())
        return nullptr;
    history_.pop_back();
    // With the history 1, 17, 18 the entry 18 is dropped and 17 is built again, staying as the
    // last entry. With a single entry the history becomes empty and the home scene is shown
    // without being entered, so another return straight after it gives null.
    return show(history_.empty() ? SceneMain : history_.back(), change, seconds);
}

eGameSceneType GameSceneManager::popScene()
{
    // SceneNone tells the caller that nothing was taken. With 1, 17, 18 this gives 18 and leaves
    // 1, 17; a returnScene after that drops 17 and shows 1, so 17 is skipped.
    if (history_.size() < 2)
        return SceneNone;
    const eGameSceneType last = history_.back();
    history_.pop_back();
    return last;
}

Scene* GameSceneManager::show(eGameSceneType type, eSceneChangeType change, float seconds)
{
    const Ref<Scene> scene = getSceneByType(type);
    if (!scene) {
        logWarning("There is no scene of type %d", int(type));
        return nullptr;
    }
    // The layer is added before the stage gets the scene, so it is there from the first frame.
    addClipLayer(scene, type);
    stage().show(scene, getSceneChangeByScene(change, seconds));
    return scene;
}

void GameSceneManager::addClipLayer(Scene* scene, eGameSceneType type)
{
    if (type != SceneProgramming && type != SceneHandleMain && type != SceneManualBuild)
        scene->addChild(make<ClipLayer>(), FingerGuardZ);
}

Transition GameSceneManager::getSceneChangeByScene(eSceneChangeType change, float seconds)
{
    using namespace transitions;
    // The enumerators begin at 1, so a value such as 0 matches no case and falls through to the
    // empty Transition at the end. The corner fades pass the sum of two edges as their direction.
    switch (change) {
    case ChangeJumpZoom: return zoom(seconds, Zoom::Jump);
    case ChangeRadialCCW: return wipe(seconds, Wipe::CounterClockwise);
    case ChangeRadialCW: return wipe(seconds, Wipe::Clockwise);
    case ChangeProgressHorizontal: return wipe(seconds, Wipe::Horizontal);
    case ChangeProgressVertical: return wipe(seconds, Wipe::Vertical);
    case ChangeProgressInOut: return wipe(seconds, Wipe::InOut);
    case ChangeProgressOutIn: return wipe(seconds, Wipe::OutIn);
    case ChangeCrossFade: return crossFade(seconds);
    case ChangePageTurn: return wipe(seconds, Wipe::PageTurn);
    case ChangeFadeTR: return fadeTiles(seconds, Top + Right);
    case ChangeFadeBL: return fadeTiles(seconds, Bottom + Left);
    case ChangeFadeUp: return fadeTiles(seconds, Top);
    case ChangeFadeDown: return fadeTiles(seconds, Bottom);
    case ChangeTurnOffTiles: return fadeTiles(seconds, {});
    case ChangeSplitRows: return split(seconds, true);
    case ChangeSplitCols: return split(seconds, false);
    case ChangeShrinkGrow: return zoom(seconds, Zoom::ShrinkGrow);
    case ChangeRotoZoom: return zoom(seconds, Zoom::Rotate);
    case ChangeMoveInL: return moveIn(seconds, Left);
    case ChangeMoveInR: return moveIn(seconds, Right);
    case ChangeMoveInB: return moveIn(seconds, Bottom);
    case ChangeMoveInT: return moveIn(seconds, Top);
    case ChangeMoveOutR: return TransitionMoveOutR(seconds);
    case ChangeSlideInL: return slideIn(seconds, Left);
    case ChangeSlideInR: return slideIn(seconds, Right);
    case ChangeSlideInT: return slideIn(seconds, Top);
    case ChangeSlideInB: return slideIn(seconds, Bottom);
    }
    return {};
}

void goForward(eGameSceneType type)
{
    GameSceneManager::getInstance()->replaceScene(type, ChangeMoveInR, SceneChangeSeconds);
}

void goBack()
{
    GameSceneManager::getInstance()->returnScene(ChangeMoveOutR, SceneChangeSeconds);
}

void onBackKey(Node& node, std::function<void()> action)
{
    node.addKeyListener([action = std::move(action)](const KeyEvent& key) {
        // Acts on the release and not on the press, so that one stroke of the key runs the action
        // once.
        if (key.released && key.code == BackKey)
            action();
    });
}

} // namespace tumbix
