/*
 * Lets the user pick a direction and change how each motor turns for it. initUI loads the panels
 * that initDate wires, so it runs first. A tap on a row goes through selectRow to showMotors,
 * whose buttons open a RockerEditorLayer; that writes to the shared table and reports the value
 * back for the button's title. Edits stay in memory until saveAndLeave stores them.
 */
#include "Handle/HandleEditorLayer.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PopMenu.h"
#include "AppShell/ZuBaseLayer.h"
#include "Core/Log.h"
#include "Handle/DataProcessing.h"
#include "Handle/HandleFrame.h"
#include "Handle/RockerEditorLayer.h"
#include "Services/Settings.h"

namespace tumbix {
namespace {

/// Stored as true once the editor has been opened.
constexpr char OpenedKey[] = "ResetMotor";
constexpr int PanelZ = 3;

constexpr std::array DirectionKeys{"Upward", "Down", "Turn left", "Turn right"};
constexpr std::array ChoiceKeys{"Undefined",         "Motor A forward",   "Motor A inversion",
                                "Motor B forward",   "Motor B inversion", "Motor C forward",
                                "Motor C inversion", "Motor D forward",   "Motor D inversion"};

// Handed to addHandleFrame as the back action, so the button and the key both store the table
// before the scene changes.
void saveAndLeave()
{
    handleTable().SaveFile();
    goBack();
}

void swapPictures(Button& button)
{
    button.setPictures(button.pressedPath(), button.normalPath());
}

/// A motor's button has the motor's number as its tag. A stored value may be any int.
void showChoice(Button& motor, int64_t value)
{
    // Value 0 stays 0 for each motor; other values move up by two titles per motor. Motor 3 with
    // value 2 gives 2 + 2 * 2 = 6, "Motor C inversion". The sum is 64-bit so that a large stored
    // int cannot overflow it.
    const int64_t code = value == 0 ? 0 : value + 2 * (int64_t{motor.tag()} - 1);
    motor.setTitle(HandleEditorLayer::getBtnStringFree(code));
    GlobalFunction::setBtnTitleScaleByWidth(&motor, 20);
}

} // namespace

Ref<Scene> HandleEditorLayer::createScene()
{
    auto scene = makeSceneWith<HandleEditorLayer>();
    scene->addChild(make<ZuBaseLayer>(), 2);
    return scene;
}

HandleEditorLayer::HandleEditorLayer()
{
    if (Settings& settings = *Settings::getInstance(); !settings.getBool(OpenedKey)) {
        settings.setBool(OpenedKey, true);
        handleTable().ResetMotor();
    }
    initUI();
    initDate();
}

std::string HandleEditorLayer::getTextString(int direction)
{
    // A direction outside 1 to 4 gets the name of the first one.
    return tr(DirectionKeys[direction >= 1 && direction <= HandleDirectionCount ? direction - 1 : HandleUp]);
}

std::string HandleEditorLayer::getBtnStringFree(int64_t code)
{
    // A code below 0 or above 8, which an odd stored value can give, reads as an unused motor.
    if (code >= 0 && code < std::ssize(ChoiceKeys))
        return tr(ChoiceKeys[code]);
    logDebug("string == %s", tr(ChoiceKeys[0]));
    return tr(ChoiceKeys[0]);
}

void HandleEditorLayer::initUI()
{
    addHandleFrame(*this, "Button_3", saveAndLeave)->onClick([this] { run(actions::after(0.1F, askToReset)); });

    editorPanel_ = addChild(GlobalFunction::loadLocalisedLayout("Scene/HandleScene/HandleEditorLayer.xml"), PanelZ);
    AdaptUIManager::fitAndCenter(editorPanel_);
    motorPanel_ = editorPanel_->require("Image_3");
    motorPanel_->setVisible(false);
    motorPanel_->setPosition(AdaptUIManager::getToRTInByRatio(motorPanel_, 0, 0.6F, AnchorRightCenter));
}

void HandleEditorLayer::initDate()
{
    for (int direction = 1; direction <= HandleDirectionCount; ++direction) {
        editorPanel_->require<Label>(formatText("Text_%d", direction))->setText(getTextString(direction));
        auto* row = editorPanel_->require<Button>(formatText("Button_%d", direction));
        row->setTag(direction);
        row->onClick([this, row] { selectRow(*row); });
    }
}

void HandleEditorLayer::selectRow(Button& row)
{
    // The old row gets its pictures back before selectedRow_ changes. A second tap on the same row
    // thus leaves nothing selected and hides the motors.
    if (selectedRow_)
        swapPictures(*selectedRow_);
    selectedRow_ = selectedRow_ == &row ? nullptr : &row;
    motorPanel_->setVisible(selectedRow_ != nullptr);
    if (selectedRow_) {
        swapPictures(row);
        showMotors(row.tag());
    }
}

void HandleEditorLayer::showMotors(int direction)
{
    for (int motor = 1; motor <= MotorCount; ++motor) {
        auto* button = motorPanel_->require<Button>(formatText("btn_%d", motor));
        // The tag must be set before showChoice, which works out the title from it.
        button->setTag(motor);
        showChoice(*button, handleTable().choice(direction - 1, motor));
        button->onClick([this, button, direction, motor] {
            const auto chosen = [button](int value) { showChoice(*button, value); };
            addChild(make<RockerEditorLayer>(direction, motor, chosen), PanelZ);
        });
    }
}

void HandleEditorLayer::askToReset()
{
    // Captures nothing of this layer, which the new scene replaces. The constructor of the new
    // layer reads the titles afresh.
    const auto reset = [] {
        handleTable().ResetMotor();
        stage().show(createScene());
    };
    stage().scene()->addChild(PopMenu::question("The reset handle", reset), PopMenu::Z);
}

} // namespace tumbix
