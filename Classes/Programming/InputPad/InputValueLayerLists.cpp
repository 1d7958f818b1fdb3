/*
 * Builds the pads whose buttons come from `choicesOf`, as a scrolling list or as a fixed grid.
 * Both ways first call `openChoices`, which shows the current choice and takes over its number,
 * and then pass the rows to `makeChoice`. A tap on a button goes to `showChoice` for the display
 * and to `choose` for what OK will write. On the `ShowMidiType` pad a label is the path of a
 * picture, and a sprite takes the place of the text.
 */
#include "Programming/InputPad/InputValueLayer.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/Constants.h"
#include "AppShell/GlobalFunction.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "Widgets/Button.h"
#include "Widgets/ListView.h"
#include "Widgets/ScrollBar.h"

namespace tumbix {
namespace {

constexpr Color Ink = Color::hex(0x1B2437);
constexpr float LabelMargin = 20;
constexpr Insets ButtonCorners{15, 15, 15, 15};
constexpr int GridColumns = 3;

constexpr char NotePictureName[] = "numImage";
constexpr int NotePictureZ = 10;

void addNotePicture(Node& parent, const std::string& path, Point position)
{
    Sprite* picture = parent.addChild(make<Sprite>(path), NotePictureZ);
    picture->setName(NotePictureName);
    // Drawn at the size of the pad's texts.
    picture->setPosition(position);
}

/// The middle of one of `count` equal parts of a length.
float middleOfPart(int index, int count, float length)
{
    // Three parts of a length of 300 have their middles at 50, 150 and 250.
    return (static_cast<float>(index) + 0.5F) * length / static_cast<float>(count);
}

} // namespace

// `fillList` divides by `rowsShown`, so a style meant for it must set that field. `initGeneralFun`
// may leave it at 0, as its buttons bring their own size.
struct InputValueLayer::RowStyle {
    std::string picture;
    float fontSize = 30;
    /// How many cells fill the list.
    float rowsShown = 0;
    int columns = 1;
    /// A button's size, as shares of its cell's.
    Size share = {};
};

void InputValueLayer::initSensorList()
{
    fillList("lv_sensor", {skinPath("Texture/ProgrammingUI/ElementUI/inputInputF.png"), 24, 3, 1, {0.6F, 0.75F}});
}

void InputValueLayer::initMusicList()
{
    const bool grid = showType_ == ShowPercussion;
    fillList("lv_musicType", {skinPath("Texture/ProgrammingUI/btn_actionS.png"),
                              30,
                              4,
                              grid ? GridColumns : 1,
                              {grid ? 0.32F : 0.6F, 0.8F}});
}

void InputValueLayer::fillList(std::string_view name, const RowStyle& style)
{
    auto* list = panel_->require<ListView>(name);
    const Size cellSize{list->width(), list->height() / style.rowsShown};
    const Size buttonSize{cellSize.width * style.share.width, cellSize.height * style.share.height};
    Panel* cell = nullptr;
    for (int index = 0; const PadChoice& choice : openChoices()) {
        const int column = index++ % style.columns;
        // A new cell starts whenever the column is back at 0: seven choices in three columns fill
        // cells of 3, 3 and 1.
        if (column == 0)
            cell = list->addItem(make<Panel>(cellSize));
        cell->addChild(makeChoice(choice, style, buttonSize))
            ->setPosition({middleOfPart(column, style.columns, cellSize.width), cellSize.height / 2});
    }
    // Comes last, when the list has its items.
    addScrollBar(*list);
}

void InputValueLayer::initGeneralFun()
{
    // The layout is the trigonometric pad's, whose first button lends its look.
    Node* grid = panel_->require("Panel_symbol");
    // The `Ref` keeps the button alive after the grid has dropped its children; its picture and
    // size are still read in the loop.
    const Ref<Button> model = &dynamic_cast<Button&>(*grid->children().at(0));
    grid->removeAllChildren();
    for (int index = 0; const PadChoice& choice : openChoices()) {
        // Rows are counted from the top while y grows upwards, hence the subtraction. The grid has
        // three rows as well as three columns: index 5 lands in column 2 of row 1, and nine
        // choices fill it.
        grid->addChild(makeChoice(choice, {model->normalPath()}, model->size()))
            ->setPosition({middleOfPart(index % GridColumns, GridColumns, grid->width()),
                           grid->height() - middleOfPart(index / GridColumns, GridColumns, grid->height())});
        ++index;
    }
}

std::vector<PadChoice> InputValueLayer::openChoices()
{
    PadChoices choices = choicesOf(showType_, *data_);
    // The picture has to exist before `showChoice`, which looks for it by name and would otherwise
    // write the path as text.
    if (showType_ == ShowMidiType) {
        showValue("");
        addNotePicture(*valueText_->parent(), {}, valueText_->position());
    }
    if (choices.shown)
        showChoice(*choices.shown);
    // With a preselected number, OK writes it even without a tap; without one, `newValue_` stays
    // unset.
    if (choices.selected)
        choose(*choices.selected);
    // A member of a local is not moved by itself on return, so without the move the rows would be
    // copied.
    return std::move(choices.rows);
}

Ref<Button> InputValueLayer::makeChoice(const PadChoice& choice, const RowStyle& style, Size size)
{
    auto button = make<Button>(style.picture);
    button->setCorners(ButtonCorners);
    button->setSize(size);
    button->setTag(choice.number);
    // The choice is captured by value, because the rows are gone once the loop that builds the
    // buttons ends.
    bind(*button, [this, choice] {
        showChoice(choice.label);
        choose(choice.number);
    });

    // The picture replaces the text label, and the path is not used as the button's name.
    if (showType_ == ShowMidiType) {
        addNotePicture(*button, choice.label, size.center());
        return button;
    }
    button->setName(choice.label);
    Label* label = button->addChild(make<Label>("", skinPath(BoldFont), style.fontSize));
    label->setTextColor(Ink);
    label->setPosition(size.center());
    GlobalFunction::setTextScaleByBgWidth(label, choice.label, LabelMargin);
    return button;
}

void InputValueLayer::showChoice(const std::string& label)
{
    // Looks beside the value text, so the pictures of the same name on the buttons are not found.
    if (auto* picture = valueText_->parent()->child<Sprite>(NotePictureName))
        picture->setPicture(label);
    else
        showValue(label);
}

void InputValueLayer::choose(int number)
{
    // A phone sensor is listed by its type, and read by its register id.
    const bool phone = showType_ == ShowPhoneSensor;
    if (phone)
        newType_ = std::to_string(number);
    // `newValue_` gets the register id for a phone sensor, while `newType_` keeps the number that
    // was listed.
    newValue_ = std::to_string(phone ? SensorTool::getRgsIdByPhoneType(number) : number);
}

void InputValueLayer::addScrollBar(ListView& list)
{
    // Whole rows fill a list, so nothing else would tell that there are more.
    Node* bar = panel_->require("scroll_bar");
    // Placed once by hand, as the listener acts only when the list scrolls.
    placeScrollBar(list, *bar);
    list.onScroll([&list, bar] { placeScrollBar(list, *bar); });
}

} // namespace tumbix
