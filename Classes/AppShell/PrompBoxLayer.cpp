/*
 * Fills and rearranges a prompt whose parts come from a layout file. Hiding a part moves its
 * counterpart to the background's position, so the prompt stays balanced.
 */
#include "AppShell/PrompBoxLayer.h"

#include "AppShell/GlobalFunction.h"

namespace tumbix {
namespace {

constexpr float TextMargin = 380;

} // namespace

PrompBoxLayer::PrompBoxLayer() : DialogBox("Scene/PublicUI/PrompBoxLayer.xml", TouchPhase::Ended) {}

void PrompBoxLayer::setTitleString(const std::string& text)
{
    GlobalFunction::setTextScaleByBgWidth(title_, text, TextMargin);
}

void PrompBoxLayer::showSetTxtContent2(const std::string& text)
{
    list_->setVisible(false);
    text_->setVisible(true);
    GlobalFunction::setTextScaleByBgWidth(text_, text, TextMargin);
}

void PrompBoxLayer::hideTitle()
{
    title_->setVisible(false);
    list_->setPosition(background_->position());
}

void PrompBoxLayer::hideLvContent()
{
    list_->setVisible(false);
    title_->setPosition(background_->position());
}

// Takes the number itself, not a digit character: 1 hides the cancel button and centres the other,
// 2 the reverse, while '1' is 49 and changes nothing.
void PrompBoxLayer::hideBtn(char which)
{
    if (which != 1 && which != 2)
        return;
    (which == 1 ? cancelButton_ : okButton_)->setVisible(false);
    (which == 1 ? okButton_ : cancelButton_)->setX(background_->position().x);
}

} // namespace tumbix
