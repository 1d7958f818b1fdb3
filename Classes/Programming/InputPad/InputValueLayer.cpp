/*
 * Opens the pad that belongs to a show type, moves it in and out, and writes its result. `kindOf`
 * supplies the title, the layout and the build function; the constructor runs `initUI`, and
 * `onEnter` later starts the flight from the input to the middle of the screen. While the pad is
 * open, the builders and their buttons change just `newValue_` and `newType_`, and `onTouchOK`
 * copies these into `data_`. `exitAction` then sets `closing_`, which silences the buttons made
 * through `bind`, and removes the pad after its flight back.
 */
#include "Programming/InputPad/InputValueLayer.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/LayerMask.h"
#include "Core/Text.h"
#include "DataExchange/Bluetooth/Sensor.h"
#include "Programming/Core/ElementBase.h"
#include "Programming/Melody/ProgrammingMusicLayer.h"

namespace tumbix {
namespace {

constexpr float FlightSeconds = 0.2F;
constexpr float SmallScale = 0.1F;
constexpr float TitleWidth = 200;
/// Of the panel's width.
constexpr float ModuleTitleShare = 0.4F;
constexpr float BoxMargin = 20;
constexpr float LeastBoxWidth = 100;
constexpr float MostBoxWidth = 200;

/// A file of "Scene/ProgrammingScene/", and the names of two of its nodes.
struct PadLayout {
    const char* file = nullptr;
    const char* panel = nullptr;
    // Null for the variable pad, which shows its value in `nameBox_` instead; `valueText_` is then
    // null too.
    const char* valueText = nullptr;
};

constexpr PadLayout Number{"ImputNumberLayer", "img_imputNumberBg", "txt_number"};
constexpr PadLayout Variable{"InputVariableLayer", "img_inputVariableBg"};
constexpr PadLayout Motor{"InputEMLayer", "img_imputEMBg", "txt_EM"};
constexpr PadLayout Loop{"InputLoopLayer", "img_imputLoopBg", "txt_LoopInput"};
constexpr PadLayout Symbol{"InputSymbolLayer", "imputSymbolBg", "txt_input"};
constexpr PadLayout Trig{"InputTrigLayer", "imputSymbolBg", "txt_input"};
constexpr PadLayout Comparison{"InputJudgementSyLayer", "img_inputJudgementSy", "txt_symbolImput"};
constexpr PadLayout Sensors{"InputSensorLayer", "img_inputSensorBg", "txt_sensor"};
constexpr PadLayout Music{"ImputMusicTypeLayer", "img_imputMusicBg", "txt_input"};

/// The one title that is no text key.
constexpr std::string_view Midi = "MIDI";

} // namespace

// Layout and builder are separate, so that show types can share a layout and fill it differently,
// as `ShowTrig` and `ShowGeneralFun` do.
struct InputValueLayer::Kind {
    ImputShowType type;
    std::string_view title;
    PadLayout layout;
    void (InputValueLayer::*build)();
};

const InputValueLayer::Kind* InputValueLayer::kindOf(ImputShowType type)
{
    using Pad = InputValueLayer;
    // Static, because the caller gets a pointer into the table. `ShowMidiMusic` has no row, as it
    // opens the melody editor instead of a layout.
    static constexpr Kind Kinds[] = {
        {ShowNumber, "InputTitleNumber", Number, &Pad::initNumber},
        {ShowVariable, "InputTitleVariable", Variable, &Pad::initVariable},
        {ShowEM, "ElectricMachinery", Motor, &Pad::initMotor},
        {ShowEMV8, "ElectricMachineryV8", Motor, &Pad::initMotor},
        {ShowScreen, "Screen", Music, &Pad::initMusicList},
        {ShowLoop, "LoopInfinite", Loop, &Pad::initLoop},
        {ShowSymbol, "Symbol", Symbol, &Pad::initSymbol},
        {ShowTrig, "Trigonometric", Trig, &Pad::initSymbol},
        {ShowGeneralFun, "GeneralFun", Trig, &Pad::initGeneralFun},
        {ShowJudgementSy, "ConditionalSymbol", Comparison, &Pad::initSymbol},
        {ShowSensor, "Sensor", Sensors, &Pad::initSensorList},
        {ShowSensorType, "SensorType", Sensors, &Pad::initSensorList},
        {ShowPhoneSensor, "Sensor", Sensors, &Pad::initSensorList},
        {ShowRocker, "KeyRocker", Sensors, &Pad::initSensorList},
        {ShowSlider, "KeyBtnSlider", Sensors, &Pad::initSensorList},
        {ShowTimer, "VS0x32", Sensors, &Pad::initSensorList},
        {ShowTimerUnit, "TimerUnit", Sensors, &Pad::initSensorList},
        {ShowRecordingMode, "RecordingMode", Sensors, &Pad::initSensorList},
        {ShowMusicTypeType, "ProgrammingMusic", Music, &Pad::initMusicList},
        {ShowMusicType, "ProgrammingMusic", Music, &Pad::initMusicList},
        {ShowMidiTypeType, Midi, Music, &Pad::initMusicList},
        {ShowMidiType, Midi, Music, &Pad::initMusicList},
        {ShowMidiTones, Midi, Music, &Pad::initMusicList},
        {ShowMidiChord, Midi, Music, &Pad::initMusicList},
        {ShowPercussion, "Percussion", Music, &Pad::initMusicList},
        {ShowDataKeyName, "DevelopmentBoardType", Sensors, &Pad::initSensorList},
    };
    const auto* kind = std::ranges::find(Kinds, type, &Kind::type);
    return kind == std::end(Kinds) ? nullptr : kind;
}

Ref<InputValueLayer> InputValueLayer::createWithShowType(ImputShowType type, Node* input)
{
    // `initUI` dereferences the result of `kindOf` without a test, so a type without a row has to
    // be stopped here.
    return kindOf(type) || type == ShowMidiMusic ? make<InputValueLayer>(type, input) : nullptr;
}

// `input` must not be null, since its user object is read at once. It is held weakly and may
// vanish while the pad is open, whereas `data_` is held by a `Ref`.
InputValueLayer::InputValueLayer(ImputShowType type, Node* input)
    : showType_(type), input_(input), data_(input->userObject<ElementData>()), mask_(addChild(make<LayerMask>()))
{
    if (type == ShowMidiMusic)
        initMelodyEditor();
    else
        initUI();
}

// Runs again from `rebuild`, so whatever points into the layout is looked up anew here. The panel,
// the value text and the title come before the builder, which uses them.
void InputValueLayer::initUI()
{
    const Kind& kind = *kindOf(showType_);
    root_ =
        addChild(GlobalFunction::loadLocalisedLayout(formatText("Scene/ProgrammingScene/%s.xml", kind.layout.file)));
    panel_ = root_->require(kind.layout.panel);
    valueText_ = kind.layout.valueText ? panel_->require<Label>(kind.layout.valueText) : nullptr;

    const bool listsButtons = showType_ == ShowSensorType && parseInteger(data_->dataType) == PhoneButtons;
    showTitle(kind.title == Midi ? std::string(Midi) : tr(listsButtons ? "KeyBtn" : std::string(kind.title)));
    bind(*panel_->require<Widget>("btn_ok"), [this] { onTouchOK(); });
    (this->*kind.build)();
    // Fits the box even when the builder has shown no value, as a list without a current choice
    // does.
    if (valueText_)
        refreshInputNameSize(valueText_);
}

void InputValueLayer::initMelodyEditor()
{
    ProgrammingMusicLayer* editor = addChild(ProgrammingMusicLayer::create());
    editor->setElementData(data_);
    // Removes the pad directly: `exitAction` needs `panel_`, which stays null for the editor.
    bind(*editor->require<Widget>("cancelBtn"), [this] { removeFromParent(); });
    root_ = editor;
}

void InputValueLayer::bind(Widget& button, std::function<void()> action)
{
    button.onClick([this, action = std::move(action)] {
        // Tested at the tap, not at binding. A second OK during the flight out would otherwise
        // enter `exitAction` again, where `mask_` is already null.
        if (!closing_)
            action();
    });
}

void InputValueLayer::bindChildren(std::string_view holder, const std::function<void(Widget&)>& action)
{
    for (const Ref<Node>& child : panel_->require(holder)->children()) {
        // Throws `std::bad_cast` for a child that is no `Widget`, so a holder may contain nothing
        // else.
        auto& button = dynamic_cast<Widget&>(*child);
        // The button keeps this action itself, so the reference to it lasts as long as the action
        // does.
        bind(button, [action, &button] { action(button); });
    }
}

void InputValueLayer::showTitle(const std::string& text)
{
    auto* title = panel_->require<Label>("txt_title");
    title->setText(text);
    // A module's title gets a share of the panel: 320 on a panel 800 wide, against 200 for the
    // other titles.
    refreshTitleSize(title, showType_ == ShowDataKeyName ? panel_->width() * ModuleTitleShare : TitleWidth);
}

// Needs `valueText_`, so a pad whose layout names no value text must not call it.
void InputValueLayer::showValue(const std::string& text)
{
    valueText_->setText(text);
    refreshInputNameSize(valueText_);
}

void InputValueLayer::onTouchOK()
{
    // Without a new value, or once the input is gone, the data stays as it was and the pad just
    // closes.
    if (newValue_ && input_) {
        // A new type comes only from the phone sensor list; the other pads keep the old one. Both
        // fields are written before the block refreshes.
        data_->dataType = newType_.value_or(data_->dataType);
        data_->dataValue = *newValue_;
        data_->ownerElement->freshShow(std::string(data_->dataKey));
    }
    exitAction();
}

Point InputValueLayer::inputCentre() const
{
    // The panel's position counts in its parent's coordinates, so the input's centre is converted
    // to those. When the input is gone, the panel's own position makes it shrink on the spot.
    return input_ ? panel_->parent()->toLocal(input_->toWorld(input_->size().center())) : panel_->position();
}

void InputValueLayer::enterAction()
{
    if (!panel_)
        return;
    panel_->setPosition(inputCentre());
    const Point centre = AdaptUIManager::getToLBInByRatio(panel_, 0.5F, 0.5F, Middle);
    const Point scale = AdaptUIManager::setScaleByScreeWidth(panel_, true);
    // Set after the two helpers have been called, so that the flight starts at this scale whatever
    // they did to the panel.
    panel_->setScale(SmallScale);
    panel_->run(actions::parallel({actions::moveTo(FlightSeconds, centre), actions::scaleTo(FlightSeconds, scale)}));
}

void InputValueLayer::exitAction()
{
    // Set first, so that no bound button acts during the flight.
    closing_ = true;
    std::exchange(mask_, nullptr)->removeFromParent();
    const Action shrink =
        actions::parallel({actions::moveTo(FlightSeconds, inputCentre()), actions::scaleTo(FlightSeconds, SmallScale)});
    // Ends a flight in that is still running, which would otherwise pull against the flight out.
    panel_->stopAllActions();
    // The removal comes last in the sequence, as the panel must stay in the scene while it
    // shrinks.
    panel_->run(actions::sequence({shrink, actions::call([this] { removeFromParent(); })}));
}

void InputValueLayer::refreshInputNameSize(Label* text)
{
    Node* box = text->parent();
    if (!box)
        return;
    // A text 50 wide gets the least box, 100; one of 150 gets 170; one of 300 would need 320, gets
    // 200, and is fitted to 180.
    box->setSize({std::clamp(text->width() + BoxMargin, LeastBoxWidth, MostBoxWidth), box->height()});
    GlobalFunction::setScaleByWidth(text, box->width() - BoxMargin);
    text->setAnchor(Middle);
    text->setX(box->width() / 2);
}

void InputValueLayer::setTextSizeCenterPos(Node* node, Size size)
{
    // Height plays no part and the node is not moved: a node 400 wide gets the scale 0.25 for a
    // width of 100.
    if (node->width() > size.width)
        node->setScale(size.width / node->width());
}

void InputValueLayer::refreshTitleSize(Node* node, float width)
{
    GlobalFunction::setScaleByWidth(node, width);
}

} // namespace tumbix
