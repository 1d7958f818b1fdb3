#include "DataExchange/Bluetooth/BlueconnectScene.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PopMenu.h"
#include "AppShell/ZBands.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "Scene/Stage.h"

namespace tumbix {
namespace {

constexpr int Lights = 6;
constexpr int LightActionTag = 101;
constexpr int HandshakeActionTag = 102;
constexpr float FlashSeconds = 1.F / 6;
constexpr char LinkPromptName[] = "linkPrompt";
constexpr char SearchName[] = "search";

PopMenu* openLinkPrompt()
{
    return stage().scene()->find<PopMenu>(LinkPromptName);
}

} // namespace

BlueconnectScene::BlueconnectScene(bool overlay) : isBlueconnectLayer_(overlay)
{
    setName(SearchName);
    if (overlay)
        setGlobalZ(LinkGlobalZ);
    initUI();
}

bool BlueconnectScene::isOpen()
{
    const Scene* scene = stage().scene();
    return scene && scene->find<BlueconnectScene>(SearchName) != nullptr;
}

void BlueconnectScene::open(Node& parent, int z)
{
    if (!isOpen())
        parent.addChild(make<BlueconnectScene>(), z);
}

void BlueconnectScene::openScene()
{
    if (!isOpen())
        goForward(SceneBlueconnect);
}

void BlueconnectScene::offer(Node& parent, int promptZ, int overlayZ, const std::string& textKey)
{
    // A lost link is heard by the link and by the screen that it stops; the child needs to hear of it once.
    // Over the search the question would only lead to a second one: the phone reports a drop when an attempt fails.
    // A question asked a moment after the touch that needed the robot would come too late once the robot is back.
    if (openLinkPrompt() || isOpen() || blueService().getIsShakeHands())
        return;
    const auto search = [&parent, overlayZ] { open(parent, overlayZ); };
    PopMenu* question = tell(parent, PopMenu::question(textKey, search), promptZ);
    // Once the robot is back, "Yes" would open the search for a robot that is there.
    question->listen("deviceShakeHandle", [question](const Event&) { question->dismiss(); });
}

PopMenu* BlueconnectScene::tell(Node& parent, const Ref<PopMenu>& prompt, int z)
{
    if (PopMenu* open = openLinkPrompt())
        open->removeFromParent();
    prompt->setName(LinkPromptName);
    prompt->setGlobalZ(LinkGlobalZ);
    return parent.addChild(prompt, z);
}

void BlueconnectScene::offerSoon(Node& parent, int promptZ)
{
    parent.run(actions::after(0.1F, [&parent, promptZ] { offer(parent, promptZ, 10); }));
}

void BlueconnectScene::initUI()
{
    // The key must not also act on the screen behind an overlay.
    addKeyListener([this](KeyEvent& key) {
        key.stopped = key.code == BackKey;
        if (key.stopped && key.released)
            close();
    });
    addChild(make<LayerMask>());
    auto* background = addChild(make<Sprite>(skinPath("Texture/Common/page.png")), -2);
    background->setAnchor({});
    Node* root = addChild(GlobalFunction::loadLocalisedLayout("Scene/bluetoothScene/bluetoothScene.xml"));

    panel_ = root->require("blueBg");
    showState(Searching, "Not connected");
    panel_->require<Button>("Button_1")->onClick([this] { close(); });
    auto* back = root->require<Button>("Button_3");
    back->onClick([this] { close(); });
    refreshButton_ = panel_->require<Button>("Button_2");
    refreshButton_->onClick([this] { searchAgain(); });

    AdaptUIManager::fitAndCenter(root);
    AdaptUIManager::setFillScreen(background);
    back->setPosition(AdaptUIManager::getToLTInByDis(back, 40, 30, AnchorLeftTop));
}

void BlueconnectScene::showState(State state, const std::string& textKey)
{
    for (const State group : {Idle, Searching, Connecting, Connected})
        panel_->require(formatText("Node_%d", int(group)))->setVisible(group == state);
    panel_->require<Label>("Text_1")->setText(tr(textKey));
}

void BlueconnectScene::onTransitionFinished()
{
    blueService().enableBluetooth();
    blueService().resetVariable();
    listen("deviceShakeHandle", [this](const Event&) { Application_eventDeviceShakeHandleCallfunc(); });
    listen("deviceDisconnected", [this](const Event&) { onLinkLost(); });
    refreshCallback();
}

void BlueconnectScene::refreshCallback(bool guarded)
{
    showState(Searching, "searching");
    Node* spinner = panel_->require("Image_3");
    spinner->setRotation(0);
    spinner->stopAllActions();
    spinner->run(actions::forever(actions::rotateBy(1, 90)));
    blueService().enableBluetooth();
    if (!std::exchange(isOnclick_, false))
        return;

    if (guarded && !touchGuard_) {
        touchGuard_ = addChild(make<LayerMask>(), 200);
        touchGuard_->setBgOpacity(0);
    }
    blueService().disconnect();
    timers().once("scan", 0.1F, [this] {
        blueService().scan();
        if (touchGuard_)
            std::exchange(touchGuard_, nullptr)->removeFromParent();
    });
}

void BlueconnectScene::searchAgain()
{
    restartSearch(true);
    setRefreshEnabled(false);
    timers().once("refeshAble", 2, [this] { setRefreshEnabled(true); });
}

void BlueconnectScene::restartSearch(bool guarded)
{
    isOnclick_ = true;
    blueService().stopScan();
    stopAllActions();
    refreshCallback(guarded);
    stopLightAction();
}

void BlueconnectScene::setRefreshEnabled(bool enabled)
{
    refreshButton_->setEnabled(enabled);
    GlobalFunction::setNodeGLProgramColor(refreshButton_, enabled ? MyGLProgram::ColorNormal : MyGLProgram::ColorGrey,
                                          true);
}

void BlueconnectScene::Application_eventDeviceShakeHandleCallfunc()
{
    const auto showConnecting = [this] {
        showState(Connecting, "Connecting");
        addAction();
    };
    run(actions::sequence({actions::after(0.1F, showConnecting), actions::after(2, [this] { finishConnecting(); })}),
        HandshakeActionTag);
}

void BlueconnectScene::onLinkLost()
{
    // The phone stops looking once it has tried a robot, so whatever the screen showed, a spinner would go on
    // searching for nothing, and "Connecting" would stand over a link that has gone. A scan that is due comes after
    // the drop anyway. Otherwise the search starts again once the link has been reset, so that nothing is asked of
    // the phone for the link that it has lost; a link that has come up since is left to its own handshake.
    if (timers().isRunning("scan"))
        return;
    timers().once("linkLost", 0, [this] {
        if (!blueService().getIsConnected() && !blueService().getIsShakeHands())
            restartSearch(false);
    });
}

void BlueconnectScene::finishConnecting()
{
    if (!blueService().getIsShakeHands()) {
        restartSearch(false);
        return;
    }
    // A link that flickered has started a second wait, which would go home once more.
    leave();
    showState(Connected, "connected");
    if (isBlueconnectLayer_)
        removeFromParent();
    else
        goForward(SceneMain);
}

Node* BlueconnectScene::light(int index) const
{
    return panel_->require(formatText("Sprite_%d", index + 1));
}

void BlueconnectScene::addAction()
{
    using namespace actions;
    for (int i = 0; i < Lights; ++i) {
        const Action again = i == Lights - 1 ? call([this] { addAction(); }) : Action();
        light(i)->run(sequence({delay(2 * FlashSeconds * static_cast<float>(i)), fadeTo(0, 255), delay(FlashSeconds),
                                fadeTo(0, 51), delay(FlashSeconds), again}),
                      LightActionTag);
    }
}

void BlueconnectScene::stopLightAction()
{
    for (int i = 0; i < Lights; ++i)
        light(i)->stopAllActions();
}

void BlueconnectScene::leave()
{
    // A scan that has not started yet, or a search that a drop restarts, must not start behind the user's back: a full
    // screen stays on stage while it slides out. Nor does a handshake's wait.
    timers().cancelAll();
    stopListening("deviceShakeHandle");
    stopListening("deviceDisconnected");
    stopAllActions();
}

void BlueconnectScene::close()
{
    leave();
    blueService().stopScan();
    blueService().disconnect();
    blueService().setIsConnected(false);
    blueService().setIsShakeHands(false);
    if (isBlueconnectLayer_)
        removeFromParent();
    else
        goBack();
}

void BlueconnectScene::updateOnce()
{
    goForward(SceneMain);
    blueService().stopScan();
    blueService().disconnect();
}

} // namespace tumbix
