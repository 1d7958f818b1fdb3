#include "Programming/Core/ControlElements.h"

#include "AppShell/GlobalFunction.h"
#include "Core/Log.h"

namespace tumbix {
namespace {

constexpr float CaptionMargin = 40;
constexpr float LeastCaptionWidth = 160;
/// Between a leading icon and the word.
constexpr float IconGap = 12;

} // namespace

CaptionElement::CaptionElement(std::string_view type, std::string_view layout, std::string_view label)
    : ElementBase(type)
{
    initUI(layout, InputMap::Self, {});
    label_ = require<Label>(label);
}

void CaptionElement::refreshImgFrameSize()
{
    Widget* frame = getImgProgramFrame();
    const float text = label_->bounds().width;
    // A leading icon puts the word just after it; a word alone stands in the middle. Either way the block keeps its
    // least width, which is also the width of the place where a dropped block becomes the first.
    if (const Node* icon = frame->child("img_icon")) {
        const float left = icon->bounds().right() + IconGap;
        frame->setSize({std::max(left + text + CaptionMargin / 2, LeastCaptionWidth), frame->height()});
        label_->setX(left + text * label_->anchor().x);
    } else {
        frame->setSize({std::max(text + CaptionMargin, LeastCaptionWidth), frame->height()});
        label_->setX(frame->width() / 2);
    }
    setTouchRect(frame->bounds());
}

BreakElement::BreakElement() : CaptionElement(sElementTpye::BreakE, "BreakElementNode", "txt_loop")
{
    logDebug("BreakElement::initUI");
}

void BreakElement::resetProNextIndex()
{
    ElementBase* outer = this;
    while (outer->getElementType() != sElementTpye::LoopE && outer->getContainer())
        outer = outer->getContainer();
    const bool inLoop = outer->getElementType() == sElementTpye::LoopE;
    setJumps({inLoop ? outer->getPartner()->indexAfter() : outer->getLastElement()->getCurIndex(), 0});
    logDebug("BreakElement nextIndex = %d", jumps().next);
}

DeltaTimeElement::DeltaTimeElement() : ElementBase(sElementTpye::DeltaTimeE)
{
    initUI("DeltaTimeElementNode", InputMap::Default,
           {row::decoration("img_timeIcon"), row::operand(TimeKey, "btn_inputTimeBg", "1", row::secondsText)});
}

void DeltaTimeElement::setDeltaTime(float seconds)
{
    setValue(TimeKey, GlobalFunction::getMaxIntAndOneFloatToTime(seconds));
}

void DeltaTimeElement::getStatement()
{
    const Operand time = operand(TimeKey);
    statements().delay_100ms(time.tenths(), time.isVariable, jumps());
}

void DeltaTimeElement::becomePartner()
{
    ElementBase::becomePartner();
    entry(TimeKey).nodeWidget->setScale(0);
}

} // namespace tumbix
