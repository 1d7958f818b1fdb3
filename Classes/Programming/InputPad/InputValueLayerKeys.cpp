/*
 * Sets up the pads whose keys are already in their layout: the decimal number, the pick of one
 * named button, and the loop. Each builder shows the stored value and binds the keys, and a tap
 * updates `newValue_` together with the shown text. The loop pad keeps its digits by kind and goes
 * through `onTouchLoopTap` after a digit as well as after a tab.
 */
#include "Programming/InputPad/InputValueLayer.h"

#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "Programming/Core/LoopElement.h"
#include "Programming/InputPad/KeyRules.h"
#include "Widgets/Button.h"

namespace tumbix {
namespace {

constexpr char LoopDigitPanel[] = "Panel_timeAndCount";

Button& loopTab(Node& panel, std::string_view kind)
{
    return *panel.require<Button>("btn_" + std::string(kind));
}

} // namespace

void InputValueLayer::initNumber()
{
    // `newValue_` is filled before the keys are bound, since their action dereferences it.
    showValue(newValue_.emplace(data_->dataValue));
    bindChildren("Panel_number",
                 [this](Widget& key) { showValue(*newValue_ = keyRules::typeDecimal(*newValue_, key.tag())); });
}

void InputValueLayer::initSymbol()
{
    // The comparison pad writes only after a tap.
    if (showType_ != ShowJudgementSy)
        newValue_ = data_->dataValue;
    initButtons("Panel_symbol");
}

void InputValueLayer::initMotor()
{
    initButtons("node_input");
}

// Shows the old value without making it the new one, so OK changes nothing before a tap unless the
// caller has set `newValue_`. In a name without "_", `npos + 1` wraps to 0 and the whole name is
// taken.
void InputValueLayer::initButtons(std::string_view holder)
{
    showValue(data_->dataValue);
    bindChildren(holder, [this](Widget& button) {
        // A button stands for what follows the first "_" of its name, or for the whole name.
        showValue(newValue_.emplace(button.name().substr(button.name().find('_') + 1)));
    });
}

void InputValueLayer::initLoop()
{
    for (const std::string_view kind : LoopKinds) {
        Button& tab = loopTab(*panel_, kind);
        GlobalFunction::setBtnTitleScaleByWidth(&tab, 0);
        bind(tab, [this, kind] { onTouchLoopTap(std::string(kind)); });
    }
    bindChildren(LoopDigitPanel, [this](Widget& key) { onTouchLoopNumber(key.tag()); });

    loopDigits_ = {{LoopTime, "0"}, {LoopCount, "0"}};
    const std::string kind = LoopElement::kindOf(data_->dataValue);
    // The infinite loop has no entry yet, so it and unknown kinds open the infinite tab.
    const bool limited = loopDigits_.contains(kind);
    if (limited)
        loopDigits_[kind] = LoopElement::numberOf(data_->dataValue);
    onTouchLoopTap(limited ? kind : LoopInfinite);
}

void InputValueLayer::onTouchLoopTap(const std::string& kind)
{
    // From `onTouchLoopNumber`, `kind` is `loopKind_` itself; assigning a string to itself is
    // harmless.
    loopKind_ = kind;
    for (const std::string_view each : LoopKinds)
        loopTab(*panel_, each).setEnabled(each != kind);
    panel_->require(LoopDigitPanel)->setVisible(kind != LoopInfinite);
    panel_->require("Panel_infinite")->setVisible(kind == LoopInfinite);
    showTitle(tr(kind));

    // For the infinite loop this adds an empty entry, so its value ends in "_".
    const std::string& digits = loopDigits_[kind];
    newValue_ = kind + "_" + digits;
    showValue(kind == LoopInfinite ? tr("Infinite") : kind == LoopTime ? digits + "s" : digits);
}

void InputValueLayer::onTouchLoopNumber(int key)
{
    if (loopKind_ == LoopInfinite)
        return;
    loopDigits_[loopKind_] = keyRules::typeWhole(loopDigits_[loopKind_], key);
    onTouchLoopTap(loopKind_);
}

} // namespace tumbix
