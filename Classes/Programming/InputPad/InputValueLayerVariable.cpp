/*
 * Builds the pad on which a variable is picked, added or removed. It shows one button for each
 * variable of the program and a last one, "+", that opens a box for a new name. A tap on a name
 * puts it into `nameBox_` and `newValue_`. Adding and removing go to the program's data at once,
 * without waiting for OK, and a success calls `rebuild`, which starts again from the value in
 * `data_`.
 */
#include "Programming/InputPad/InputValueLayer.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/InputBoxLayer.h"
#include "AppShell/PopMenu.h"
#include "Programming/Core/ProgrammingData.h"
#include "Widgets/ListView.h"

namespace tumbix {
namespace {

constexpr int Columns = 4;
constexpr float RowsShown = 3;
constexpr float FontSize = 30;
constexpr float LabelMargin = 20;
constexpr int NameLength = 4;
constexpr int NoticeZ = 300;

/// Tells the user, on `node`, why a change was not made.
bool succeeded(VariableStore::Change change, const char* refusalKey, Node& node)
{
    using enum VariableStore::Change;
    // A refusal is explained by the caller's key; another failure gets the store's own message.
    if (change != Done)
        node.addChild(PopMenu::notice(change == Refused ? refusalKey : VariableStore::NotSavedKey), NoticeZ);
    return change == Done;
}

} // namespace

void InputValueLayer::initVariable()
{
    nameBox_ = panel_->require<EditBox>("tf_inputVariable");
    nameBox_->setText(newValue_.emplace(data_->dataValue));
    bind(*panel_->require<Widget>("btn_ac"), [this] { onTouchRemoveVar(); });

    std::vector<Ref<Button>> buttons;
    for (const auto& [name, code] : programmingData().getMapLocalVar())
        buttons.push_back(makeVariableButton(name));
    // An empty optional marks the "+" button, so even a variable called "+" would remain a name.
    buttons.push_back(makeVariableButton(std::nullopt));

    auto* list = panel_->require<ListView>("lv_variable");
    Panel* row = nullptr;
    for (int index = 0; const Ref<Button>& button : buttons) {
        const int column = index++ % Columns;
        // Eight variables and the "+" make nine buttons, in rows of 4, 4 and 1.
        if (column == 0)
            row = list->addItem(make<Panel>(Size{list->width(), list->height() / RowsShown}));
        // The outer buttons touch the row's edges: with a row of 500 and buttons of 80 the step is
        // 140, and the centres are at 40, 180, 320 and 460.
        const float step = (row->width() - button->width()) / (Columns - 1);
        row->addChild(button)->setPosition(
            {button->width() / 2 + static_cast<float>(column) * step, row->height() / 2});
    }
    addScrollBar(*list);
}

Ref<Button> InputValueLayer::makeVariableButton(const std::optional<std::string>& name)
{
    auto button = make<Button>(skinPath("Texture/ProgrammingUI/variableCircle.png"));
    Label* label = button->addChild(make<Label>("", "", FontSize));
    label->setTextColor(nameBox_->label().textColor());
    label->setPosition(button->size().center());
    GlobalFunction::setTextScaleByBgWidth(label, name.value_or("+"), LabelMargin);
    if (name) {
        button->setName(*name);
        // The name is captured by value, since the argument is a temporary that ends with the
        // call.
        bind(*button, [this, name] { nameBox_->setText(newValue_.emplace(*name)); });
    } else {
        bind(*button, [this] { onTouchAddVariable(); });
    }
    return button;
}

void InputValueLayer::onTouchRemoveVar()
{
    // What is removed is the name now in the box; after a refusal the pad stays as it is.
    if (succeeded(programmingData().removeVariable(nameBox_->text()), "DoNotRemoveVar", *this))
        rebuild();
}

void InputValueLayer::onTouchAddVariable()
{
    InputBoxLayer* box = addChild(make<InputBoxLayer>(), InputBoxLayer::Z);
    box->setInputString("Var");
    box->setTitleString(tr("EnterVarName"));
    box->setInputMaxLength(NameLength);
    box->setOKCallback([this, box](Widget&, TouchPhase phase) {
        // The callback receives the phase of the touch, and the name is taken just once, at its
        // end.
        if (phase == TouchPhase::Ended)
            addVariable(*box);
    });
}

void InputValueLayer::addVariable(InputBoxLayer& box)
{
    const std::string name = box.getInputString();
    // After an empty or refused name the box stays open with a notice, so that the user can
    // correct it.
    if (name.empty()) {
        box.addChild(PopMenu::notice("VarNameNotNull"), NoticeZ);
    } else if (succeeded(programmingData().addVariable(name), "SameVar", box)) {
        box.removeFromParent();
        rebuild();
    }
}

// `onEnter` does not run again, so the new panel is scaled and centred here, without a flight. The
// mask is no part of `root_` and remains.
void InputValueLayer::rebuild()
{
    root_->removeFromParent();
    initUI();
    AdaptUIManager::setScaleByScreeWidth(panel_, true);
    AdaptUIManager::setToScreenCentor(panel_);
}

} // namespace tumbix
