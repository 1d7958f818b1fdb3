/*
 * Assembles a dialog from a mask and a panel in the constructor, after which `create` adds the
 * buttons. Clicks end in `choose` and outside closing in `dismiss`; both go through `chosen_`, so
 * whichever comes first shuts out the other. The `setIsCanelExit` mark in the configuration is
 * raised for a question and lowered for a notice, and cancelling or dismissing a question lowers
 * it again, while confirming leaves it raised.
 */
#include "AppShell/PopMenu.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/LayerMask.h"
#include "Widgets/ScrollView.h"

namespace tumbix {
namespace {

constexpr int Front = 10;
constexpr Color TextColor = Black.withAlpha(204);
// The greatest height at which the body, set in size 22, still counts as a single line.
constexpr float OneLineHeight = 29;

} // namespace

// Describes one button. It is copied into the click handler and outlives `create`, so `picture`
// must point to a string literal or something that lives as long.
struct PopMenu::Choice {
    const char* picture;
    /// A share of the panel's width.
    float x;
    int tag;
    int z;
    bool clearsMark = false;
};

// With a count other than 1 or 2 the dialog gets no button, the mark stays as it was and the
// callbacks are dropped.
Ref<PopMenu> PopMenu::create(const std::string& title, const std::string& text, const std::string& confirmTitle,
                             const std::string& cancelTitle, int buttons, Callback confirm, Callback cancel)
{
    auto dialog = make<PopMenu>(title, text);
    if (buttons == 1) {
        config().setIsCanelExit(false);
        dialog->addButton({"Texture/ok.png", 0.5F, FirstButtonTag, 0}, confirmTitle, std::move(confirm));
    } else if (buttons == 2) {
        config().setIsCanelExit(true);
        // Tells `dismiss` that this dialog raised the mark and has to lower it.
        dialog->isQuestion_ = true;
        dialog->addButton({"Texture/cancel.png", 0.28F, FirstButtonTag, Front, true}, cancelTitle, std::move(cancel));
        dialog->addButton({"Texture/ok.png", 0.72F, ConfirmButtonTag, Front}, confirmTitle, std::move(confirm));
    }
    return dialog;
}

Ref<PopMenu> PopMenu::notice(const std::string& textKey, Callback confirm)
{
    return create(tr("prompt"), tr(textKey), tr("Yes"), "", 1, std::move(confirm));
}

Ref<PopMenu> PopMenu::question(const std::string& textKey, Callback confirm, Callback cancel)
{
    return create(tr("prompt"), tr(textKey), tr("Yes"), tr("Cancel"), 2, std::move(confirm), std::move(cancel));
}

// The panel must exist before the body and the title, which measure themselves against it. Fitting
// comes last and treats panel and contents as one.
PopMenu::PopMenu(const std::string& title, const std::string& text)
{
    addChild(make<LayerMask>(), Front);
    panel_ = addChild(Sprite::nineSlice(skinPath("Texture/PromptBox.png")), Front);
    panel_->setTag(PanelTag);
    addBody(text);
    addTitle(title);
    AdaptUIManager::fitAndCenter(panel_);
}

void PopMenu::addBody(const std::string& text)
{
    const auto body = make<Label>(text, RegularFont, 22);
    body->setTag(BodyTag);
    body->setTextColor(TextColor);
    // Fixes the width and leaves the height to the wrapped text. It has to precede the test for
    // one line, which reads that height.
    body->setBox({0.75F * panel_->width(), 0});
    const bool oneLine = body->height() <= OneLineHeight;
    body->setAlignment(oneLine ? Align::Center : Align::Start);

    // The window is as high as the text, up to 0.4 of the panel. In a panel 300 high the limit is
    // 120: a text of 80 fits whole, one of 200 has to be scrolled.
    const Size window{body->width(), std::min(body->height(), 0.4F * panel_->height())};
    auto* view = panel_->addChild(make<ScrollView>(window));
    view->setPosition(panel_->size().center() - window.center());
    view->setBounces(!oneLine);
    view->setContentSize(body->size());
    view->content().addChild(body, Front)->setPosition(body->size().center());
}

void PopMenu::addTitle(const std::string& title)
{
    auto* label = panel_->addChild(make<Label>(title, BoldFont, 34), Front);
    label->setTag(TitleTag);
    label->setTextColor(TextColor);
    label->setBox({300, 150});
    label->setAlignment(Align::Center);
    label->setPosition(panel_->size().center() + Point{0, 130});
}

// Places the button by shares of the panel. In a panel 500 wide, a question's buttons stand at x
// 140 and 360.
void PopMenu::addButton(const Choice& choice, const std::string& title, Callback action)
{
    auto* button = panel_->addChild(make<Button>(skinPath(choice.picture), skinPath(choice.picture)), choice.z);
    button->setTag(choice.tag);
    button->setPosition({choice.x * panel_->width(), 0.05F * panel_->height()});
    button->titleLabel().setStyle({BoldFont, 20});
    button->titleLabel().setTextColor(Black);
    button->titleLabel().setOpacity(178);
    button->setTitle(title);
    button->onClick([this, choice, action = std::move(action)] { choose(choice, action); });
}

void PopMenu::choose(const Choice& choice, const Callback& action)
{
    // A second click, or a click on the other button while the action is still waiting, ends here.
    if (std::exchange(chosen_, true))
        return;
    // Lowered before the action runs, so a cancel action already finds the mark down.
    if (choice.clearsMark)
        config().setIsCanelExit(false);
    // The removal is queued behind the action, so the dialog still exists while its action runs.
    if (action)
        run(actions::sequence({actions::call(action), actions::removeSelf()}));
    else
        removeFromParent();
}

void PopMenu::dismiss()
{
    // After a click this does nothing: the queued action still runs, and the sequence closes the
    // dialog itself.
    if (std::exchange(chosen_, true))
        return;
    if (isQuestion_)
        config().setIsCanelExit(false);
    removeFromParent();
}

void PopMenu::PopleftBtnClick(Widget& sender, TouchPhase phase)
{
    if (auto* button = dynamic_cast<Button*>(&sender); button && phase != TouchPhase::Cancelled)
        button->titleLabel().setTextColor(phase == TouchPhase::Began ? Color{220, 38, 38} : Black);
}

} // namespace tumbix
