/*
 * Fills the editor's list of blocks and slides it in and out as tabs are tapped. A tab's touch
 * goes to onTouchChangeVar, which keeps the selected tab in curTouchBtn_ and starts a slide. When
 * another tab is chosen, the list first slides away, and showMenuElement refills it while it is
 * out of sight. A tab's tag is its place in elementGroups, so the groups must stand in the order
 * of the layout's tabs.
 */
#include "Programming/Editor/ElementPalette.h"

#include "AppShell/Constants.h"
#include "AppShell/GlobalFunction.h"
#include "Programming/Core/ElementBase.h"
#include "Programming/Core/ProgrammingCatalogues.h"

namespace tumbix {
namespace {

constexpr float SlideSpeed = 2500;
constexpr float BlockMargin = 20;
constexpr float BlockGap = 10;
constexpr float TitleMargin = 20;
/// Between the open list and the place that it leaves in view.
constexpr float LimitGap = 24;

using ElementGroup = std::vector<std::string_view>;

/// By the tab's tag.
std::vector<ElementGroup> elementGroups()
{
    using namespace sElementTpye;
    std::vector<ElementGroup> groups{
        {DeltaTimeE, MusicE, MidiE, MidiChordE, PercussionE, EMTimeE, EMAngleE, EMCircleE, VarShowE, EMMVTimeE},
        {VariableE,     ColorSensorE,    ColorSensorRGBE,  ColorSensorVTRGBE, ColorSensorNTRGBE,
         LaserSensorE,  FireSensorE,     CompassSensorE,   SixAxisSensorE,    SteeringSensorE,
         EMSensorE,     EMResetASensorE, TimerSensorE,     VirtualSensorE,    VTimeSensorE,
         VirBtnSensorE, MICSensorE,      RockerBtnSensorE, SliderBtnSensorE,  RecordSensorE},
        {ConContainE, ConditionE1, ConditionE2},
        {LoopE, BreakE},
        {VarAssignmentE, VarSelfAssignmentE, AssignmentE, RanAssignmentE, TrigE, Trig2E, GeneralFunE},
        {},
    };
    // These names go into the last group, which is left empty above for them, so that group has to
    // stay the last.
    for (const auto& [name, type] : ProgrammingCatalogues::getMapBoardS())
        groups.back().push_back(name);
    return groups;
}

/// The look of a pressed or selected tab lies on top of it, as its only child.
void addPressedLook(Button& tab)
{
    // The look covers the tab's own title, so the title is drawn again on it.
    Sprite* look = tab.addChild(make<Sprite>(tab.disabledPath()));
    look->setAnchor({});
    const Label& title = tab.titleLabel();
    Label* label = look->addChild(make<Label>(title.text(), title.style().font, title.style().fontSize));
    label->setScale(title.scale());
    label->setPosition(look->size().center() + title.position());
}

} // namespace

ElementPalette::ElementPalette(Node& layout)
    : lvMenuBg_(layout.require<ListView>("lv_elementMenu")), leastWidth_(lvMenuBg_->width())
{
    auto* tabs = layout.require<ListView>("lv_menu");
    for (int i = 0; i < tabs->itemCount(); ++i) {
        auto& tab = dynamic_cast<Button&>(*tabs->item(i));
        // The tags are set before the board tab is removed, so the other tabs keep their group
        // numbers and the board tab's tag still serves as its index below.
        tab.setTag(i);
        tab.onTouch([this, &tab](Widget&, TouchPhase phase) { onTouchChangeVar(tab, phase); });
        GlobalFunction::setBtnTitleScaleByWidth(&tab, TitleMargin);
    }
    if (!IsDevelopmentBoard)
        tabs->removeItem(tabs->require("btn_board")->tag());
    lvMenuBg_->setX(-lvMenuBg_->width());
}

void ElementPalette::onTouchChangeVar(Button& tab, TouchPhase phase)
{
    const bool selected = &tab == curTouchBtn_;
    if (phase == TouchPhase::Began && !selected) {
        addPressedLook(tab);
    } else if (phase == TouchPhase::Cancelled && !selected) {
        tab.removeAllChildren();
    } else if (phase == TouchPhase::Ended) {
        // Takes the look off the tab selected until now; a newly tapped tab keeps the one it got
        // at Began.
        if (curTouchBtn_)
            curTouchBtn_->removeAllChildren();
        curTouchBtn_ = selected ? nullptr : &tab;
        if (selected)
            lvMenuBg_->run(lvMenuMoveIn());
        else
            lvMenuMove(tab.tag());
    }
}

Action ElementPalette::lvMenuMoveIn()
{
    // Also drops a refill still waiting from an earlier tap, so that the latest tab fills the
    // list. The time follows the way left to go: from x -250 to -500 it is 250 / 2500 = 0.1
    // seconds.
    lvMenuBg_->stopAllActions();
    const Point hidden{-lvMenuBg_->width(), lvMenuBg_->position().y};
    return actions::moveTo((hidden - lvMenuBg_->position()).length() / SlideSpeed, hidden);
}

Action ElementPalette::lvMenuMoveOut() const
{
    return actions::moveTo(lvMenuBg_->width() / SlideSpeed, {0, lvMenuBg_->position().y});
}

void ElementPalette::lvMenuMove(int group)
{
    const auto refill = [this, group] {
        showMenuElement(group);
        // The refill may have changed the width, so the list is put back behind the edge before
        // the slide out is worked out.
        lvMenuBg_->setX(-lvMenuBg_->width());
        lvMenuBg_->run(lvMenuMoveOut());
    };
    lvMenuBg_->run(actions::sequence({lvMenuMoveIn(), actions::call(refill)}));
}

void ElementPalette::showMenuElement(int group)
{
    // The width of a block depends on the language and on the sensors' names, so the list is fitted to them.
    std::vector<Ref<ElementBase>> blocks;
    float width = leastWidth_;
    const std::vector<ElementGroup> groups = elementGroups();
    for (const std::string_view type : groups.at(group)) {
        if (const Ref<ElementBase> block = ElementBase::createWithType(type)) {
            blocks.push_back(block);
            width = std::max(width, std::ceil(block->getTouchRect().width) + 2 * BlockMargin);
        }
    }

    // The open list lies at x 0 of its parent.
    const Node& holder = *lvMenuBg_->parent();
    const float room = holder.toLocal(Point{rightLimit_ - LimitGap, 0}).x;
    // The least width wins over the room. With 500 wanted, 420 of room and a least width of 300,
    // the list is 420 wide, and a block of 460 is scaled by 380 / 460 below.
    width = std::max(std::min(width, room), leastWidth_);

    lvMenuBg_->removeAllItems();
    lvMenuBg_->setVisible(true);
    lvMenuBg_->setSize({width, lvMenuBg_->height()});
    for (const Ref<ElementBase>& block : blocks) {
        const Rect rect = block->getTouchRect();
        block->setScale(std::min(1.F, (width - 2 * BlockMargin) / std::ceil(rect.width)));
        const float height = rect.height * block->scale().y;
        const auto cell = make<Panel>(Size{width, height + BlockGap});
        // A block is scaled about its anchor, so its own origin is put in place.
        const Point origin{BlockMargin, height};
        block->setPosition(origin);
        // The first position shows where the block's origin lands, and the second makes up for the
        // miss. If the origin should be at y 80 but lands at 70, the position becomes 160 - 70 =
        // 90.
        block->setPosition(origin * 2 - block->localTransform().apply(Point{}));
        cell->addChild(block);
        block->setEventListenerSwallow(false);
        lvMenuBg_->addItem(cell);
    }
    lvMenuBg_->scrollToStart();
}

void ElementPalette::setLvMenuBgVisible(bool visible)
{
    if (curTouchBtn_)
        lvMenuBg_->setVisible(visible);
}

void ElementPalette::onTouchClearMenu()
{
    if (!curTouchBtn_)
        return;
    // The selection is dropped along with the look, so the next tap on the same tab opens it
    // afresh.
    std::exchange(curTouchBtn_, nullptr)->removeAllChildren();
    lvMenuBg_->removeAllItems();
    lvMenuBg_->setVisible(false);
}

} // namespace tumbix
