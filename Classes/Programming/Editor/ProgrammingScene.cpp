/*
 * Builds the block editor's screen and answers its buttons for zooming, clearing and resetting the
 * view, plus the basket's blinking while a block may be deleted. The constructor loads the layout,
 * creates the begin block, places the widgets and then lets a robot that is already running a
 * program switch the run button over. Blocks live as child nodes of the canvas node, so clearing,
 * zooming and walking the program all work on that one tree. Bluetooth events reach the scene
 * through listeners, which pass them to the methods that start or end the running look.
 */
#include "Programming/Editor/ProgrammingScene.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/Constants.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "Programming/Core/ElementDrag.h"
#include "Programming/Core/ProgrammingData.h"
#include "Programming/Editor/ProgramCanvas.h"

namespace tumbix {
namespace {

constexpr float FirstScale = 1.5F;
constexpr double ZoomStep = 0.2;
/// Where the zoom buttons zoom to, in shares of the screen.
constexpr Point ScalePivot{0.6F, 0.5F};

constexpr int BlinkTag = 100;
constexpr float BlinkSeconds = 0.2F;

} // namespace

// layout_ is declared before the other members, so it is loaded before palette_ and before the
// default initialisers in the class that look up the canvas, the basket and the run button in it.
// Declared later, it would be read before it is set.
ProgrammingScene::ProgrammingScene()
    : layout_(addChild(GlobalFunction::loadLocalisedLayout("Scene/ProgrammingScene/ProgrammingScene.xml"))),
      palette_(*layout_), fileSavePath_(programFolder())
{
    initUI();
    placeWidgets();
    // This gives the run button its idle picture and title. It comes before showReportedRun, which
    // may turn them to the running look at once.
    setRunning(false);
    showReportedRun();

    addMultiTouchListener([this](TouchPhase phase, std::span<const Touch> touches) {
        if (phase == TouchPhase::Moved)
            programCanvas::followFingers(*nodeProgrammingBg_, touches);
    });
    // The key acts once, or a second press would open a second save dialog.
    onBackKey(*this, [this] {
        if (!std::exchange(backKeyUsed_, true))
            readyToSavaFile();
    });
    listen(FinishCardByteCommandEvent, [this](const Event&) { removeDownloadCodeLayer(); });
    listen("deviceDisconnected", [this](const Event&) { endRunning(); });
    listen(ModeReportEvent, [this](const Event&) { showReportedRun(); });
}

ProgrammingScene::~ProgrammingScene()
{
    ProgrammingStatement::deleteProgrammingStatement();
    ProgrammingData::deleteProgrammingData();
}

void ProgrammingScene::initUI()
{
    const auto bind = [this](const char* name, std::function<void()> action) {
        layout_->require<Button>(name)->onClick(std::move(action));
    };
    bind("btn_return", [this] { readyToSavaFile(); });
    bind("btn_more", [this] { initMoreMenu(); });
    bind("btn_start", [this] { onTouchBegin(); });
    bind("btn_add", [this] { zoomBy(ZoomStep); });
    bind("btn_minus", [this] { zoomBy(-ZoomStep); });
    bind("btn_resetPos", [this] { nodeProgrammingBg_->setPosition(bgLayoutPos_); });
    bind("btn_clear", [this] { onTouchClear(); });

    // Saving and running dereference nodeBeginElement_ unconditionally, so the begin block has to
    // exist from here on.
    nodeBeginElement_ = nodeProgrammingBg_->addChild(ElementBase::createWithType(sElementTpye::BeginE));
    nodeProgrammingBg_->setScale(FirstScale);
}

void ProgrammingScene::placeWidgets()
{
    using Adapt = AdaptUIManager;
    const auto place = [](Node* node, auto where, float x, float y, eAnchorPointType anchor) {
        node->setPosition(where(node, x, y, anchor));
    };
    Adapt::fitAndCenter(layout_);
    Adapt::setFillScreen(layout_->require("bg"));

    place(layout_->require("btn_return"), Adapt::getToLTInByDis, 40, 30, AnchorLeftTop);
    place(layout_->require("btn_more"), Adapt::getToRTInByDis, 40, 30, AnchorRightTop);
    for (const char* name : {"btn_resetPos", "btn_clear", "btn_start", "btn_pre", "btn_next", "btn_add", "btn_minus"})
        place(layout_->require(name), Adapt::getToRBInByDis, 20, -1, AnchorRightBottom);
    place(runButton_, Adapt::getToRBInByRatio, -1, 0.04F, AnchorRightBottom);
    place(nodeProgrammingBg_, Adapt::getToLBInByRatio, 0.55F, -1, AnchorLeftBottom);

    Node* tabs = layout_->require("img_menuBg");
    Node* list = layout_->require("Panel_elementMenu");
    place(tabs, Adapt::getToLTInByDis, blueService().getLiuHaiPixel(), 150, AnchorLeftTop);
    place(list, Adapt::getToLTInByDis, -1, 150, AnchorLeftTop);
    // The list's x from its own placement is replaced by the right edge of the tabs, so the tabs
    // must be placed first. The palette's limit likewise needs the canvas node at its final place.
    list->setX(tabs->bounds().right());
    palette_.setRightLimit(nodeProgrammingBg_->toWorld(Point{}).x);

    // The width is set before the strip is placed, and the basket is then centred in the new size.
    Adapt::setWorldConentSize(nodeDeleteElement_, {stage().visibleSize().width, nodeDeleteElement_->height()});
    place(nodeDeleteElement_, Adapt::getToLTInByRatio, 0.5F, 0, AnchorTopCenter);
    basket_->setPosition(nodeDeleteElement_->size().center());
}

void ProgrammingScene::zoomBy(double step)
{
    const float scale = nodeProgrammingBg_->scale().x;
    // The sign of the step picks the limit to test. The test uses the scale before the step: from
    // 1.5 the buttons ask for 1.7 or 1.3.
    if (step > 0 ? scale < programCanvas::MostScale : scale > programCanvas::LeastScale)
        programCanvas::zoom(*nodeProgrammingBg_, static_cast<float>(scale + step), VisibleRect::at(ScalePivot));
}

void ProgrammingScene::onTouchClear()
{
    // The drag ends first, since the loop may remove the very block that it holds.
    ElementDrag::abandon(*this);
    // The loop runs over a copy because removeFromParent changes the list of children. Blocks
    // linked below the begin block are its descendants, not direct children of the canvas, so they
    // stay with it.
    for (const Ref<Node>& chain : std::vector(nodeProgrammingBg_->children())) {
        if (chain != nodeBeginElement_)
            chain->removeFromParent();
    }
}

void ProgrammingScene::ergodicActiveElement(const std::function<bool(ElementBase*)>& visitor) const
{
    constexpr int MostLevels = 200;
    // A block's node is a child of the block that links to it, so a level is a depth in the scene.
    std::map<const Node*, int> levels;
    GlobalFunction::ergodicNormalElement(nodeBeginElement_, [&](ElementBase* block) {
        // The begin block's parent is not in the map and counts as 0, which puts the begin block
        // at level 1. This needs parents to be visited before their children. A block at level 200
        // still reaches the visitor; the first one at 201 ends the walk without being shown to it.
        const int level = levels[block] = levels[block->parent()] + 1;
        return level > MostLevels || visitor(block);
    });
}

void ProgrammingScene::startDeleteAction()
{
    // A repeated call while the basket blinks leaves the running action alone instead of starting
    // it over.
    if (basket_->isRunningAction(BlinkTag))
        return;
    using namespace actions;
    basket_->run(forever(sequence({tintTo(BlinkSeconds, {255, 0, 0}), tintTo(BlinkSeconds, White)})), BlinkTag);
}

void ProgrammingScene::stopDeleteAction()
{
    basket_->stopAction(BlinkTag);
    // The action can stop halfway through a tint, so the plain colour is put back by hand.
    basket_->setColor(White);
}

} // namespace tumbix
