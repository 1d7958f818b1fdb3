/*
 * Builds the home screen and leads on from it to other scenes. The constructor lays out the
 * scrolling cards and the page dots; entering adds the layout, the banner and the button handlers,
 * and then shows the state of the link. One feature table drives both the cards and the layout's
 * hidden buttons. While entered, the scene is registered with AppUpdate, and a released key leads
 * to a delayed question about leaving.
 */
#include "AppShell/Home/MainScene.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/AppUpdate.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PopMenu.h"
#include "AppShell/StarAniLayer.h"
#include "AppShell/ZuBaseLayer.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Http/NetRequest.h"
#include "Firmware/ProgressLayer.h"

namespace tumbix {
namespace {

// One row makes a card and also wires the layout button of the same feature, so both lead to the
// same scene.
struct Feature {
    const char* picture;
    const char* pressedPicture;
    const char* textKey;
    /// Its hidden button in the layout.
    const char* buttonName;
    eGameSceneType scene;
};

constexpr Feature Features[] = {
    {"Texture/MainSceneUI/bg_sensorS.png", "Texture/MainSceneUI/bg_sensorS_click.png", "Sensor", "btn_sensorS",
     SceneSensor},
    {"Texture/MainSceneUI/bg_programmingS.png", "Texture/MainSceneUI/bg_programmingS_click.png", "Programm",
     "btn_programmingS", SceneProSelect},
    {"Texture/MainSceneUI/bg_manualS.png", "Texture/MainSceneUI/manual_click.png", "manual", "btn_manualS",
     SceneManualChoose},
    {"Texture/MainSceneUI/main_handle.png", "Texture/MainSceneUI/main_handle.png", "handle", "btn_ handleS",
     SceneHandleMain},
};

constexpr char LeavePromptName[] = "popscene";
constexpr uint8_t BrightDot = 225;
constexpr uint8_t DimDot = 45;

// The cell is 65 wider and 20 higher than its button, which leaves a gap between neighbours in the
// list. The caption may be at most 24 narrower than the button, so that long translations stay
// inside it.
Ref<Widget> makeCard(const Feature& feature)
{
    auto cell = make<Widget>();
    auto* button = cell->addChild(make<Button>(skinPath(feature.picture), skinPath(feature.pressedPicture)));
    button->setAnchor({0, 0});
    button->onClick([scene = feature.scene] { goForward(scene); });

    auto* caption = cell->addChild(make<Label>(tr(feature.textKey), BoldFont, 36));
    caption->setPosition({button->width() / 2, 150});
    caption->setMaxWidth(button->width() - 24);
    cell->setSize({button->width() + 65, button->height() + 20});
    return cell;
}

} // namespace

Ref<Scene> MainScene::createScene()
{
    auto scene = makeSceneWith<MainScene>();
    scene->addChild(make<ZuBaseLayer>(), 10);
    return scene;
}

MainScene::MainScene()
{
    NetRequest::getInstance()->sensorAllPushRequest();
    addMainListview(std::size(Features));
}

// The count indexes the feature table, so it must not exceed the table's size. The list's visible
// width is that count times the width of one picture, not the sum of the cards; the difference is
// what can be scrolled.
void MainScene::addMainListview(int count)
{
    const Size unit = Picture(skinPath("Texture/ManualSceneUI/Manual_suit.png")).size();
    list_ = addChild(make<ListView>(Size{unit.width * float(count), unit.height + 40}, Direction::Horizontal), 3);
    list_->setBounces(true);
    list_->setAnchor(Middle);
    list_->setPosition(VisibleRect::center() + Point{35, -40});
    AdaptUIManager::setMinScale(list_, true);
    for (int index = 0; index < count; ++index)
        list_->addItem(makeCard(Features[index]))->setTag(index);

    for (Sprite*& dot : dots_)
        dot = addChild(make<Sprite>(skinPath("Texture/MainSceneUI/point.png")), 10);
    dots_[0]->setPosition(VisibleRect::bottom() + Point{-15, 50});
    dots_[1]->setPosition(VisibleRect::bottom() + Point{15, 50});
    list_->onScroll([this] { showPageDots(); });
    // No scroll has happened yet, so the dots get their first state here.
    showPageDots();
}

double MainScene::GetListviewPercent(const ListView* list)
{
    if (!list)
        return 0;
    const float range = list->content().width() - list->width();
    // Scrolling on moves the content to negative x: with a range of 400 and x at -100 the quotient
    // is 25 in size, so the result is 75. Pulling past the left end lowers the result too, because
    // the sign is dropped.
    return range > 0 ? std::trunc(100 - std::abs(list->content().position().x / range * 100)) : 100;
}

void MainScene::showPageDots()
{
    // Exactly 50 already counts as the second page, and so does 50.25, which GetListviewPercent
    // truncates to 50.
    const bool firstPage = GetListviewPercent(list_) > 50;
    dots_[0]->setOpacity(firstPage ? BrightDot : DimDot);
    dots_[1]->setOpacity(firstPage ? DimDot : BrightDot);
}

void MainScene::onEnter()
{
    // This has to come first: showLink uses the button, the label and the banner that are created
    // here.
    initUI();
    showLink(blueService().getIsShakeHands());
    AppUpdate::getInstance()->setCurmainScene(this);
}

// Clears the registration only while it still points to this scene, so that AppUpdate does not
// keep a scene that has left.
void MainScene::onExit()
{
    // When one home scene follows another, the new one has registered by now.
    if (AppUpdate* update = AppUpdate::findInstance(); update && update->getCurmainScene() == this)
        update->setCurmainScene(nullptr);
}

void MainScene::initUI()
{
    // The language is loaded before the localised layout and the translated texts that follow.
    CultrureService::getInstance()->loadCurrentLanguage();
    Node* root = addChild(GlobalFunction::loadLocalisedLayout("Scene/MainScene/MainScene.xml"));
    addBanner();

    bluetoothButton_ = root->require<Button>("btn_bluetooth");
    auto* help = root->require<Button>("btn_help");
    auto* settings = root->require<Button>("btn_setting");
    bluetoothButton_->onClick([this] { onTouchBluetooth(); });
    help->onClick(onTouchHelp);
    settings->onClick([] { goForward(SceneHelpset); });
    for (const Feature& feature : Features)
        root->require<Button>(feature.buttonName)->onClick([scene = feature.scene] { goForward(scene); });

    AdaptUIManager::fitAndCenter(root);
    AdaptUIManager::setMinScale(banner_, true);
    AdaptUIManager::setFillScreen(root->require("bg"));
    bluetoothButton_->setPosition(AdaptUIManager::getToLTInByDis(bluetoothButton_, 40, 30, AnchorLeftTop));
    help->setPosition(AdaptUIManager::getToRTInByDis(help, 170, 30, AnchorRightTop));
    settings->setPosition(AdaptUIManager::getToRTInByDis(settings, 40, 30, AnchorRightTop));
    if (VersionDivision == 0)
        addTestVersionLabel(*root);

    addKeyListener([this](const KeyEvent& key) {
        if (key.released)
            onKeyReleased();
    });
}

void MainScene::addTestVersionLabel(Node& root)
{
    auto* label = root.addChild(make<Label>("内测版app", BoldFont, 40), 100);
    label->setTextColor(Black);
    label->setAnchor({0.5F, 1});
    label->setPosition(AdaptUIManager::getToWorldPosDis(label, 0, -135, VisibleRect::top(), AnchorTopCenter));
}

void MainScene::onTouchHelp()
{
    logDebug("volumeCallfunc");
    stage().show(ProgressLayer::createScene(FirmwareProgress),
                 GameSceneManager::getSceneChangeByScene(ChangeMoveInB, SceneChangeSeconds));
}

void MainScene::onKeyReleased()
{
    // The tests stop at the first that fails, so the dialog mark is not asked for while a firmware
    // prompt is up.
    if (!firmwarePromptShown_ && !config().takeDialogMark() && !child(LeavePromptName))
        run(actions::after(0.1F, [this] { askToLeave(); }));
}

void MainScene::askToLeave()
{
    // Two quick keys both get this far.
    if (child(LeavePromptName))
        return;
    // The checks above and in onKeyReleased look for this name, which keeps a second question from
    // being added.
    addChild(PopMenu::question("leave", [] { stage().quit(); }), PopMenu::Z)->setName(LeavePromptName);
}

Action MainScene::generateAction(float seconds, Point scale)
{
    return actions::parallel({actions::scaleTo(seconds, scale), actions::fadeIn(seconds)});
}

void MainScene::initStar(Node* node)
{
    node->addChild(StarAniLayer::create(node));
}

// Needs batteryImage_, which is set when the scene is entered, so it must not be called earlier.
void MainScene::addAction()
{
    for (int number = 3; number <= 5; ++number) {
        Node* cell = batteryImage_->require(formatText("Image_%d", number));
        cell->run(actions::sequence({actions::fadeIn(0), actions::delay(1.F / 6)}));
    }
}

} // namespace tumbix
