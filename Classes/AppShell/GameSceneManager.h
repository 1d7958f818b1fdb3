#pragma once

#include "Scene/Stage.h"

namespace tumbix {

enum eGameSceneType : int {
    SceneNone = 0,
    SceneMain = 1,
    SceneProSelect = 2,
    SceneHelpset = 3,
    SceneLanguageSet = 4,
    SceneSoundSet = 5,
    SceneMoveEngine = 6,
    SceneSeniorset = 7,
    SceneSystemUpdate = 8,
    SceneAboutUs = 9,
    SceneVersioninformation = 10,
    SceneBlueconnect = 11,
    SceneLanguageSwitch = 12,
    SceneProgramming = 13,
    SceneFirmwareUpdate = 14,
    SceneStart = 16,
    SceneSensor = 17,
    SceneFAQ = 18,
    SceneHandleMain = 19,
    SceneHandleEditor = 20,
    SceneManualChoose = 21,
    SceneManualPage = 22,
    SceneManualBuild = 23,
    SceneAgainst = 24,
};

/// Any other value switches at once.
enum eSceneChangeType : int {
    ChangeJumpZoom = 1,
    ChangeRadialCCW,
    ChangeRadialCW,
    ChangeProgressHorizontal,
    ChangeProgressVertical,
    ChangeProgressInOut,
    ChangeProgressOutIn,
    ChangeCrossFade,
    ChangePageTurn,
    ChangeFadeTR,
    ChangeFadeBL,
    ChangeFadeUp,
    ChangeFadeDown,
    ChangeTurnOffTiles,
    ChangeSplitRows,
    ChangeSplitCols,
    ChangeShrinkGrow,
    ChangeRotoZoom,
    ChangeMoveInL,
    ChangeMoveInR,
    ChangeMoveInB,
    ChangeMoveInT,
    ChangeMoveOutR,
    ChangeSlideInL,
    ChangeSlideInR,
    ChangeSlideInT,
    ChangeSlideInB,
};

inline constexpr float SceneChangeSeconds = 0.15F;

/// Switches screens by type and remembers the way back. Every visit builds its screen afresh.
class GameSceneManager : public Singleton<GameSceneManager> {
public:
    /// Loads the configuration and the texts, once, at launch.
    void initData();

    /// Null, with nothing changed, for a type that builds no scene.
    Scene* replaceScene(eGameSceneType type, eSceneChangeType change, float seconds);
    /// Rebuilds the screen before this one, or the home scene when there is none. Null when the history is empty.
    Scene* returnScene(eSceneChangeType change, float seconds);
    /// Takes the last entry off the history, unless it is the only one.
    eGameSceneType popScene();
    const std::vector<eGameSceneType>& history() const { return history_; }

    static Ref<Scene> getSceneByType(eGameSceneType type);
    static Transition getSceneChangeByScene(eSceneChangeType change, float seconds);
    /// Lets one finger act at a time, except on the screens that are made for two.
    static void addClipLayer(Scene* scene, eGameSceneType type);

private:
    static Scene* show(eGameSceneType type, eSceneChangeType change, float seconds);

    std::vector<eGameSceneType> history_;
};

/// The app's usual switches: forward moves in from the right, back moves out to the right.
void goForward(eGameSceneType type);
void goBack();

/// Runs `action` whenever the back key is released while `node` is on stage.
void onBackKey(Node& node, std::function<void()> action = goBack);

} // namespace tumbix
