#include "Manual/ManualPromptLayer.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/VisibleRect.h"
#include "Core/Text.h"
#include "Manual/ManualBuildLayer.h"
#include "Services/Settings.h"
#include "Widgets/Button.h"
#include "Widgets/Layout.h"

namespace tumbix {
namespace {

constexpr float FadeSeconds = 0.6F;
constexpr float SwipeSeconds = 0.8F;
constexpr float SlideSeconds = 0.25F;
constexpr float SkipDelay = 0.3F;
constexpr float ToolBarSlide = 104;

constexpr std::array StepTexts{"About sliding can switch the page",
                               "Slide your finger or double click on the screen, zoom page",
                               "Click on the screen wake function keys"};

Node* fadeIn(Node* node)
{
    node->setOpacity(0);
    node->run(actions::fadeIn(FadeSeconds));
    return node;
}

Action glide(float seconds, Point to, Easing curve)
{
    return actions::ease(actions::moveTo(seconds, to), std::move(curve));
}

} // namespace

ManualPromptLayer::ManualPromptLayer() : shade_(addChild(make<ColorLayer>(Black.withAlpha(204))))
{
    TouchListener* listener = addTouchListener();
    listener->swallows = true;
    listener->began = [](const Touch&) { return true; };
    listener->ended = [this](const Touch&) { setStep(); };
    addSkipButton();
    setStep();
}

void ManualPromptLayer::onEnter()
{
    Settings::getInstance()->setBool("manualAlreadyIntroduce", true);
}

void ManualPromptLayer::addSkipButton()
{
    Button* skip = addChild(make<Button>(skinPath("btn_transparent.png")));
    skip->setSize({skip->width() * 2, skip->height() * 2});
    skip->setTitle(tr("skip"));
    skip->titleLabel().setFont(RegularFont);
    skip->titleLabel().setFontSize(22);
    skip->titleLabel().setOpacity(127);
    skip->setPosition(VisibleRect::rightBottom() + Point{-60, 40});
    skip->onTouch([this](Widget&, TouchPhase) { run(actions::after(SkipDelay, [this] { removeFromParent(); })); });
}

Node* ManualPromptLayer::toolBar() const
{
    const auto* viewer = ancestor<ManualBuildLayer>();
    return viewer ? viewer->getHideNode() : nullptr;
}

void ManualPromptLayer::setStep()
{
    if (step_ == Finished)
        return;
    if (stepNode_)
        std::exchange(stepNode_, nullptr)->removeFromParent();
    step_ = static_cast<STEPS>(step_ + 1);
    if (step_ == Finished) {
        if (Node* bar = toolBar())
            bar->run(actions::moveTo(SlideSeconds, {0, ToolBarSlide}));
        removeFromParent();
        return;
    }
    stepNode_ = addChild(loadLayout(formatText("instruction_manual%d.xml", static_cast<int>(step_))));
    stepNode_->setPosition(VisibleRect::center());
    changeAction(step_);
}

void ManualPromptLayer::changeAction(STEPS step)
{
    auto* text = stepNode_->require<Label>("Text_1");
    text->setText(tr(StepTexts.at(step - Swiping)));
    fadeIn(text);

    if (step == Swiping) {
        const Action swipe = actions::sequence(
            {glide(SwipeSeconds, {-112, -92}, easing::sineIn), glide(SwipeSeconds, {248, -92}, easing::sineInOut)});
        Node* hand = fadeIn(stepNode_->require("Image_2"));
        hand->run(actions::after(FadeSeconds, [hand, swipe] { hand->run(actions::forever(swipe)); }));
    } else if (step == Zooming) {
        text->setBox({361, 0});
        fadeIn(stepNode_->require("Image_1"));
    } else {
        stepNode_->require("Image_1")->setVisible(false);
        fadeIn(stepNode_->require("Image_2"))
            ->run(actions::sequence(
                {glide(FadeSeconds, {29, -90}, easing::sineInOut), actions::call([this] { uncoverToolBar(); })}));
    }
}

void ManualPromptLayer::uncoverToolBar()
{
    stepNode_->require("Image_1")->setVisible(true);
    Node* bar = toolBar();
    if (!bar)
        return;
    bar->run(actions::moveTo(SlideSeconds, {}));
    bar->setZ(1025);
    shade_->run(actions::moveTo(SlideSeconds, {0, -ToolBarSlide}));
}

} // namespace tumbix
