/*
 * Builds a block's row of inputs from a layout and a table, and keeps the row in shape as values
 * change and other blocks come and go. An input's value lives in an ElementData that its widget
 * carries as user object, where the pads write to it. A change then runs through freshShow, which
 * redraws the inputs, and changedData, which lays out the row again and then those of the blocks
 * around it. putIntoInput, putIntoSlot and leaveHolder keep the links between holder and held
 * block and end in changedData too.
 */
#include "Programming/Core/ElementBase.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/GlobalFunction.h"
#include "Core/Text.h"
#include "Widgets/Button.h"

namespace tumbix {
namespace {

constexpr int LayoutTag = 1000;
constexpr int DataBlockZ = 10;
constexpr float LabelMargin = 10;
constexpr float LeastInputWidth = 50;
constexpr char FixedInputPicture[] = "Texture/ProgrammingUI/ElementUI/btn_DisEnabled.png";

void refreshSwitch(ElementNode& input)
{
    auto* button = dynamic_cast<Button*>(input.nodeWidget);
    const bool off = input.data->dataValue == "0";
    // Swapping twice would undo itself, so the flag remembers which way round the pictures are:
    // going from "1" to "0" swaps them, and a second refresh at "0" does nothing.
    if (button && std::exchange(input.picturesSwapped, off) != off)
        button->setPictures(button->pressedPath(), button->normalPath());
}

/// Returns the width that the entry takes.
float placeEntry(const ElementNode& entry, float left)
{
    Widget& widget = *entry.nodeWidget;
    widget.setVisible(entry.shown && !entry.dropped);
    widget.setEnabled(!entry.dropped);
    if (entry.dropped)
        entry.dropped->setVisible(entry.shown);
    // A hidden entry takes no width, not even its spaces, so the row closes up.
    if (!entry.shown)
        return 0;

    left += entry.leftSpace;
    const float width = entry.dropped ? entry.dropped->getTouchRect().width : widget.width() * widget.scale().x;
    if (entry.dropped)
        entry.dropped->setPosition({left, widget.position().y + entry.dropped->getTouchRect().height / 2});
    else
        widget.setX(left + width / 2);
    // From left 100, with 5 on both sides and a widget 40 wide, the widget's middle goes to 125
    // and 50 is returned.
    return entry.leftSpace + width + entry.rightSpace;
}

} // namespace

void ElementBase::initUI(std::string_view layout, InputMap map, std::vector<RowEntry> table)
{
    const std::string path = "Scene/ProgrammingScene/ElementNode/" + std::string(layout) + ".xml";
    Node* root = addChild(GlobalFunction::loadLocalisedLayout(path));
    if (branchCountOf(elementType_) == 0)
        root->setTag(LayoutTag);
    imgProgramFrame_ = root->require<Widget>(root->children().empty() ? path : root->children().front()->name());
    touchRect_ = imgProgramFrame_->bounds();

    // The maps and the click handlers keep pointers to the entries, so the vector must not grow
    // past this and move them.
    vecElementNode_.reserve(table.size());
    for (RowEntry& line : table)
        addEntry(line, *root, line.map.value_or(map));
}

// A dragged block finds just the inputs filed in the default map, as ElementDrop looks through
// getMapDefaulNode. A decoration is not filed and has no data.
void ElementBase::addEntry(RowEntry& line, Node& layout, InputMap map)
{
    auto* widget = layout.require<Widget>(line.node);
    ElementNode& input = vecElementNode_.emplace_back(ElementNode{line.kind, std::string(line.key), widget});
    if (line.kind == EntryKind::Decoration)
        return;

    const auto data = make<ElementData>();
    data->dataKey = line.key;
    data->dataValue = std::move(line.value);
    data->ownerElement = this;
    data->dataType = std::move(line.dataType);
    if (line.takesVariable)
        data->mapDropType.emplace(sElementTpye::VariableE);
    input.data = data;
    input.text = std::move(line.text);
    input.changed = std::move(line.changed);
    input.states = line.states;
    (map == InputMap::Default ? mapDefaulNode_ : mapSelfNode_).emplace(input.nodeKey, &input);

    widget->setUserObject(data);
    // The block must see the touch too, to be dragged by any part of it.
    widget->setSwallowsTouches(false);
    widget->onClick([&input, pad = line.pad] { input.data->ownerElement->onTouchInput(input, pad); });
    if (auto* button = dynamic_cast<Button*>(widget); button && line.kind == EntryKind::Fixed) {
        button->setNormalPicture(skinPath(FixedInputPicture));
        button->setTouchEnabled(false);
    }
}

size_t ElementBase::entryIndex(std::string_view key) const
{
    for (size_t index = 0; index < vecElementNode_.size(); ++index) {
        const ElementNode& each = vecElementNode_[index];
        if ((each.data ? each.nodeKey : each.nodeWidget->name()) == key)
            return index;
    }
    throw std::logic_error(formatText("%s has no entry %s", elementType_, key));
}

void ElementBase::onTouchInput(ElementNode& input, ImputShowType pad)
{
    // Inputs answer on a placed block alone, not in the palette, in a drag or on a loose block.
    if (curState_ != StatePlaced)
        return;
    if (input.kind == EntryKind::Toggle || input.kind == EntryKind::Switch) {
        // With states "0" and "1", "0" becomes "1"; a value that is neither becomes "0".
        input.data->dataValue = input.states[input.data->dataValue == input.states[0] ? 1 : 0];
        freshShow(input.nodeKey);
    } else {
        openPad(pad, *input.nodeWidget);
    }
}

void ElementBase::freshShow(const std::string& key)
{
    const auto edited = std::ranges::find(vecElementNode_, key, &ElementNode::nodeKey);
    const bool known = edited != vecElementNode_.end();
    // Runs before the redraw, so that what it changes in other inputs is shown as well.
    if (known && edited->changed)
        edited->changed();
    // One input may change how the others read, so all are redrawn; but a sensor is chosen anew only by its own pad.
    for (ElementNode& input : vecElementNode_) {
        if (input.kind != EntryKind::Device || input.nodeKey == key)
            refreshInput(input);
    }
    changedData();
}

void ElementBase::refreshData()
{
    for (ElementNode& input : vecElementNode_)
        refreshInput(input);
    changedData();
}

void ElementBase::refreshInput(ElementNode& input)
{
    // A decoration has no data, and nothing to refresh.
    if (!input.data)
        return;
    const auto& children = input.nodeWidget->children();
    auto* label = children.empty() ? nullptr : dynamic_cast<Label*>(children.front().get());
    if (input.kind == EntryKind::Switch) {
        refreshSwitch(input);
    } else if (label && input.kind == EntryKind::Device) {
        GlobalFunction::RefreshSensorType(this, input.nodeWidget, parseInteger(input.data->dataType));
    } else if (label) {
        label->setText(input.text ? input.text(*input.data) : input.data->dataValue);
        refreshNodeSize(input.nodeWidget, label);
    }
}

void ElementBase::refreshNodeSize(Node* button, Node* label)
{
    // A label 30 wide at scale 1 gives 40 and is raised to 50; one 60 wide gives 70.
    button->setSize({std::max(label->width() * label->scale().x + LabelMargin, LeastInputWidth), button->height()});
    label->setX(button->width() / 2);
}

void ElementBase::changedData()
{
    // Works outwards, since a holder's row is laid out with the touch rectangles of the blocks in
    // it, which must be up to date. A partner ends the walk.
    for (ElementBase* block = this; block && !block->isPartner_; block = block->holder_)
        block->refreshImgFrameSize();
}

void ElementBase::refreshImgFrameSize()
{
    if (!imgProgramFrame_)
        return;
    float width = 0;
    for (const ElementNode& each : vecElementNode_) {
        if (each.nodeWidget != imgProgramFrame_)
            width += placeEntry(each, width);
    }
    // A frame that is itself the only input has been sized to its label.
    if (width > 0)
        imgProgramFrame_->setSize({width, imgProgramFrame_->height()});
    touchRect_ = imgProgramFrame_->bounds();
}

void ElementBase::putIntoInput(ElementNode& input, ElementBase& block)
{
    if (input.dropped)
        input.dropped->removeFromParent();
    input.dropped = input.nodeWidget->parent()->addChild(&block, DataBlockZ);
    block.holder_ = this;
    // leaveHolder finds the input again by this key, so the block must carry an ElementData.
    block.userObject<ElementData>()->dataKey = input.nodeKey;
    block.setAllCurState(curState_);
    changedData();
}

void ElementBase::putIntoSlot(ElementBase& condition)
{
    if (conditionElement_)
        conditionElement_->removeFromParent();
    conditionElement_ = defaultConElement_->parent()->addChild(&condition);
    condition.holder_ = this;
    condition.setAllCurState(curState_);
    changedData();
}

void ElementBase::leaveHolder()
{
    // Cleared at once, so a second call does nothing. The block stays a child of its old parent
    // node; the caller moves or removes it.
    ElementBase* holder = std::exchange(holder_, nullptr);
    if (!holder)
        return;
    if (getElementPosType() == PosData)
        holder->entry(std::exchange(userObject<ElementData>()->dataKey, {})).dropped = nullptr;
    else
        holder->conditionElement_ = nullptr;
    holder->changedData();
}

} // namespace tumbix
