/*
 * Builds the panel of a running program from the shared programming data: switches, rockers and
 * sliders for the controls that it reads, and texts for the screens that it writes. The number of
 * a control item decides its kind, and each widget takes a free place in the layout. Touches write
 * straight into the shared control map under the item's number. Values come back as events, which
 * look up the screen's text in mapScreenText_.
 */
#include "Programming/Editor/ProgrammingShowLayer.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/LayerMask.h"
#include "Core/Text.h"
#include "Programming/Core/ProgrammingData.h"
#include "Widgets/Button.h"
#include "Widgets/CheckBox.h"
#include "Widgets/Layout.h"
#include "Widgets/Slider.h"

namespace tumbix {
namespace {

// A rocker uses two items in a row, one for each of its buttons, so the second rocker starts two
// further on.
constexpr int SecondRockerItem = FirstRockerItem + 2;
constexpr int LastSliderItem = 19;
/// The slider runs from minus this to this, in steps.
constexpr int SliderReach = 100;
constexpr int SliderStep = 5;
/// From the slider's track to the tag that shows its value.
constexpr float TagDistance = 84;

/// Shares of the screen's width.
constexpr std::pair<const char*, float> Columns[] = {
    {"Screen_1", 0.167F}, {"Screen_2", 0.5F}, {"Screen_3", 0.833F}, {"Vir_1", 0.5F},
    {"Vir_2", 0.5F},      {"Vir_3", 0.5F},    {"Node_1", 0.167F},   {"Node_2", 0.833F},
};

void setControl(int item, int value)
{
    // Slider values from -100 to 100 and the 0 or 1 of the buttons all fit in a signed byte. The
    // index operator adds an item that the map does not hold yet.
    programmingData().getMapContainVirBtn()[item] = static_cast<int8_t>(value);
}

std::string switchPicture(const char* part)
{
    return skinPath(formatText("Texture/ProgrammingUI/switch-%s.png", part));
}

void showRocker(Node& rocker, int firstItem)
{
    rocker.setVisible(true);
    // One node serves both rockers and is turned a quarter for the second.
    rocker.setRotation(firstItem == SecondRockerItem ? -90 : 0);
    for (const int i : {0, 1}) {
        auto* button = rocker.require<Button>(formatText("Button_%d", i + 1));
        button->setTag(firstItem + i);
        button->onTouch([](Widget& sender, TouchPhase phase) {
            // Began writes 1 and the phases other than Moved write 0, so the control falls back
            // when the finger lifts, and sliding the finger changes nothing.
            if (phase != TouchPhase::Moved)
                setControl(sender.tag(), phase == TouchPhase::Began);
        });
    }
}

void showSlider(Node& holder, int item)
{
    holder.setVisible(true);
    auto* slider = holder.require<Slider>("Slider_1");
    // The slider counts from 0 to 200, with 100 in the middle standing for the value 0. The start
    // position is set before the callback is attached.
    slider->setMaxPercent(2 * SliderReach);
    slider->setPercent(SliderReach);

    // The slider stands upright, so its tag is turned back.
    Node* tag = slider->addChild(holder.require("Image_1"));
    tag->setRotation(90);
    tag->setPosition(slider->size().center() - Point{0, TagDistance});
    slider->onChange([=](int percent, TouchPhase) {
        // Integer division drops the value to a multiple of 5 before the shift: 137 becomes 135
        // and then 35, while 0 gives -100 and 200 gives 100. The tag's position uses the unrounded
        // percent, so it moves smoothly.
        const int value = percent / SliderStep * SliderStep - SliderReach;
        tag->setX(slider->width() * static_cast<float>(percent) / (2 * SliderReach));
        tag->require<Label>("Text_1")->setText(std::to_string(value));
        setControl(item, value);
    });
}

} // namespace

ProgrammingShowLayer::ProgrammingShowLayer()
{
    addChild(make<LayerMask>());
    layout_ = addChild(loadLayout(skinPath("Scene/ProgrammingScene/ProgrammingShowLayer.xml")), 1);
    addControls();
    for (const int screen : programmingData().getMapContainScreen())
        addScreen(screen);
    placeWidgets();
    listen(CallbackScreenVarValueEvent, [this](const Event& event) { onScreenVarValue(event); });
}

Node* ProgrammingShowLayer::takePlace(const std::string& prefix, int count)
{
    // Visibility is the record of what is taken, so these nodes have to be hidden in the layout
    // file to count as free.
    for (int i = 1; i <= count; ++i) {
        if (Node* place = layout_->require(prefix + std::to_string(i)); !place->isVisible()) {
            place->setVisible(true);
            return place;
        }
    }
    return nullptr;
}

void ProgrammingShowLayer::addControls()
{
    for (const auto& [item, value] : programmingData().getMapContainVirBtn()) {
        const bool isRocker = item == FirstRockerItem || item == SecondRockerItem;
        const bool isSlider = item >= FirstSliderItem && item <= LastSliderItem;
        // Rockers and sliders share two places, and an item that finds both taken gets no widget.
        // The place is taken only for these two kinds, so other items do not use one up.
        Node* place = isRocker || isSlider ? takePlace("Node_", 2) : nullptr;
        // The quotient is 0 for items from 0 up to just below FirstRockerItem. The second item of
        // a rocker matches no branch here, since showRocker has already given it a button.
        if (item / FirstRockerItem == 0)
            addSwitch(item);
        else if (place && isRocker)
            showRocker(*place->require("Rocker"), item);
        else if (place)
            showSlider(*place->require("Slider"), item);
    }
}

void ProgrammingShowLayer::addSwitch(int item)
{
    Node* place = takePlace("Vir_", 3);
    // Once all three places are taken, the last one is used again. Its title then names the latest
    // item, counted from 1, so item 0 reads as 1.
    place = place ? place : layout_->require("Vir_3");
    place->require<Label>("Vir_title")->setText(formatText("%s%d", tr("KeyBtn"), item + 1));

    Switch* control = place->addChild(make<Switch>(switchPicture("off"), switchPicture("on"), switchPicture("thumb")));
    control->setTag(item);
    control->addChild(make<Sprite>(switchPicture("mask")), -1)->setPosition(control->size().center());
    // Each word stands in the half that the thumb leaves free.
    Label* on = control->addChild(make<Label>("On", BoldFont, 28));
    Label* off = control->addChild(make<Label>("Off", BoldFont, 28));
    on->setPosition({control->width() * 0.3F, control->height() / 2});
    off->setPosition({control->width() * 0.7F, control->height() / 2});
    on->setVisible(false);
    control->onChange([=](bool checked) {
        on->setVisible(checked);
        off->setVisible(!checked);
        setControl(item, checked);
    });
}

void ProgrammingShowLayer::addScreen(int screen)
{
    Node* place = takePlace("Screen_", 3);
    place = place ? place : layout_->require("Screen_3");
    place->require<Label>("Screen_title")->setText(formatText("%s%d", tr("Screen"), screen));
    mapScreenText_[screen] = place->require<Label>("Screen_text");
}

void ProgrammingShowLayer::placeWidgets()
{
    AdaptUIManager::fitAndCenter(layout_);
    AdaptUIManager::setFillScreen(layout_->require("img_showBg"));
    for (const auto& [name, share] : Columns) {
        Node* node = layout_->require(name);
        node->setPosition(AdaptUIManager::getToLTInByRatio(node, share, -1, node->anchor()));
    }
}

void ProgrammingShowLayer::onScreenVarValue(const Event& event)
{
    const auto* report = event.payload<CallbackVarValue>();
    // Reports for screens without a text are dropped. The contains test must come first, as the
    // index operator would add a null label.
    if (report && mapScreenText_.contains(report->index))
        mapScreenText_[report->index]->setText(formatText("%.02f", report->value));
}

} // namespace tumbix
