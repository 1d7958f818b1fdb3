/*
 * Runs a game screen in which two buttons and a rocker feed a program's controls, while two bars
 * and a counter show what the program reports. Input goes through setControl into the shared
 * control map, which onEnter first sets back for some items. Output arrives as screen value
 * events, and the screen's number decides whether the counter or the bars change.
 */
#include "Programming/Game/AgainstScene.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/Constants.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/LayerMask.h"
#include "Core/Text.h"
#include "Programming/Core/ProgrammingData.h"

namespace tumbix {
namespace {

constexpr int LayoutZ = 2;
constexpr int BarScreen = 1;
constexpr int CountScreen = 2;
/// Each of the two bars shows this much.
constexpr float BarRange = 50;

/// In the order of their control items.
constexpr std::array RockerSides{RockerUp, RockerDown, RockerLeft, RockerRight};

/// A control that the program does not read stays unknown.
void setControl(int item, bool on)
{
    auto& controls = programmingData().getMapContainVirBtn();
    if (const auto control = controls.find(item); control != controls.end())
        control->second = on ? 1 : 0;
}

} // namespace

AgainstScene::AgainstScene(bool isOpenedAsScene)
    : layout_(addChild(GlobalFunction::loadLocalisedLayout("Scene/AppleAgainst/Against.xml"), LayoutZ))
{
    // The layout's z of 2 keeps it above the mask, although the mask is added later.
    addChild(make<LayerMask>());
    // Opened as a scene, it has to be replaced by the main scene. Opened as a layer over another
    // scene, it just removes itself.
    layout_->require<Widget>("btn_back")->onClick([this, isOpenedAsScene] {
        if (isOpenedAsScene)
            GameSceneManager::getInstance()->replaceScene(SceneMain, ChangeMoveInR, SceneChangeSeconds);
        else
            removeFromParent();
    });
    // onTouchBtn takes the control item from the button's tag. The tags are not set here, so they
    // have to come with the layout and match the item numbers.
    for (const char* name : {"Button_2", "Button_3"})
        layout_->require<Widget>(name)->onTouch(onTouchBtn);
    placeWidgets();
    addRocker();
    addEventCustom();
}

void AgainstScene::onEnter()
{
    initProgammingData();
}

void AgainstScene::placeWidgets()
{
    using Adapt = AdaptUIManager;
    Adapt::fitAndCenter(layout_);
    Adapt::setFillScreen(layout_->require("Image_1"));
    const auto place = [this](const char* name, auto position, float x, float y, Adapt::BoxPoint point) {
        Node* node = layout_->require(name);
        node->setPosition(position(node, x, y, point));
    };
    place("againstRobot", Adapt::getToLTInByRatio, 0.5F, -1, Middle);
    place("Image_3", Adapt::getToLTInByRatio, 0.5F, 0.05F, AnchorTopCenter);
    place("btn_back", Adapt::getToLTInByDis, 40, 30, AnchorLeftTop);
    place("Image_2", Adapt::getToRTInByDis, 40, 30, AnchorRightTop);
    place("Button_2", Adapt::getToRBInByDis, 40, 250, AnchorRightBottom);
    place("Button_3", Adapt::getToRBInByDis, 80, 50, AnchorRightBottom);
}

void AgainstScene::addRocker()
{
    HRocker* rocker = layout_->addChild(HRocker::createHRocker(skinPath("Texture/AppleAgainstUI/btn_direction.png"),
                                                               skinPath("Texture/AppleAgainstUI/sp_direction.png")),
                                        LayoutZ);
    // With the anchor at its lower left corner, the rocker can sit flush in the corner of the
    // screen.
    rocker->setAnchor({});
    rocker->setPosition(AdaptUIManager::getToLBInByDis(rocker, 0, 0, AnchorLeftBottom));
    rocker->rockerCallback = [](RockerDirection direction) {
        // Each callback writes all four sides, so a side that the rocker has left goes back to 0.
        // If the direction leans up and right, the four items from FirstRockerItem on become 1, 0,
        // 0, 1.
        for (int item = FirstRockerItem; const RockerDirection side : RockerSides)
            setControl(item++, HRocker::leansTo(direction, side));
    };
    // The callback is set before the rocker starts, so it is there for the first direction.
    rocker->startRocker();
}

void AgainstScene::onTouchBtn(Widget& sender, TouchPhase phase)
{
    // A finger that moves on the button changes nothing. Began sets the control to 1, and the
    // remaining phases set it to 0.
    if (phase != TouchPhase::Moved)
        setControl(sender.tag(), phase == TouchPhase::Began);
}

void AgainstScene::initProgammingData()
{
    // The four items go to 0 on entering, so a value left from earlier use does not act at once.
    // Items missing from the map are skipped by setControl.
    for (const int item : {0, 1, FirstSliderItem, FirstSliderItem + 1})
        setControl(item, false);
}

void AgainstScene::addEventCustom()
{
    listen(CallbackScreenVarValueEvent, [this](const Event& event) { onScreenVarValue(event); });
}

void AgainstScene::onScreenVarValue(const Event& event)
{
    const auto* report = event.payload<CallbackVarValue>();
    if (report && report->index == CountScreen) {
        txtCount_->setText(formatText("%.0f", report->value));
    } else if (report && report->index == BarScreen) {
        // The first bar covers 0 to 50 and the second 50 to 100. A value of 30 gives 60 and -40
        // percent, and 75 gives 150 and 50, so setPercent is also handed numbers outside 0 to 100.
        loadingBar1_->setPercent(report->value / BarRange * 100);
        loadingBar2_->setPercent((report->value - BarRange) / BarRange * 100);
    }
}

} // namespace tumbix
