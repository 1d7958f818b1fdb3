/*
 * Builds the cards for attached and phone sensors from layouts and fills them with data. An
 * attached sensor's card turns its type into a picture and a view builder through kindOf, and
 * pressing the open button builds that view and binds it to the sensor's current data. A phone
 * sensor's card asks SensorTool for its value again on a timer. The constructors load the layout
 * first, because the later steps look up nodes by name; initData must follow before the buttons
 * have a sensor to act on.
 */
#include "SensorView/SensorRows.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/LayerMask.h"
#include "AppShell/PopMenu.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "Scene/Stage.h"
#include "SensorView/BoardSensorLayer.h"
#include "SensorView/ReadingViews.h"
#include "Widgets/Layout.h"

#include <numeric>

namespace tumbix {
namespace {

constexpr int ExpansionBoard = 138;
constexpr int DialogZ = 1000;

// Gives each view class a plain function of one signature, so that a Kind can hold it as a
// function pointer.
template <class View>
Ref<ShowDataPhySensorLayer> build()
{
    return make<View>();
}

struct Kind {
    int type = 0;
    std::string picture;
    /// Null for a type without a live view.
    Ref<ShowDataPhySensorLayer> (*view)() = nullptr;
};

bool isModule(int type)
{
    return SensorTool::getInstance()->getMapBoardType()->contains(type);
}

// Modules are tested first, so a type in the board map gets BoardSensorLayer even if the table
// lists it too. A type found in neither place keeps its number, takes a default picture and has a
// null view.
Kind kindOf(int type)
{
    if (isModule(type))
        return {type, BoardSensorLayer::iconOf(type), build<BoardSensorLayer>};
    // The last row gives no view, so its card has a picture of its own but opens nothing.
    static const Kind Kinds[] = {
        {SensorLaser, "Texture/sensorScene/select_distance.png", build<LasterSensorLayer>},
        {SensorColor, "Texture/sensorScene/select_color.png", build<ColorSensorLayer>},
        {SensorFlame, "Texture/sensorScene/select_fire.png", build<FireSensorLayer>},
        {SensorCompass, "Texture/sensorScene/select_campass.png", build<CampassSensorLayer>},
        {SensorSixAxis, "Texture/sensorScene/select_tuoluoyi.png", build<AttitudeSensorLayer>},
        {SensorPK, "Texture/sensorScene/select_tuoluoyi.png", build<PKSensorLayer>},
        {SensorServo, "Texture/sensorScene/select_duoji.png", build<SteeringSensorLayer>},
        {ExpansionBoard, "Texture/sensorScene/select_board.png"},
    };
    const auto* kind = std::ranges::find(Kinds, type, &Kind::type);
    return kind == std::end(Kinds) ? Kind{type, "Texture/sensorScene/select_tuoluoyi.png"} : *kind;
}

/// The names of the two position pictures are crossed; what they show is not.
const char* phonePicture(int type)
{
    switch (type) {
    case PhoneLatitude: return "Texture/sensorScene/select_longitude.png";
    case PhoneTime: return "Texture/sensorScene/select_time.png";
    case PhoneSound: return "Texture/sensorScene/select_sound.png";
    // Takes in any type that has no case above, not just one kind of reading.
    default: return "Texture/sensorScene/select_latitude.png";
    }
}

void initUI(Node& row, const std::string& layout)
{
    Node* root = row.addChild(loadLayout(skinPath(layout)));
    row.setSize(root->size());
    root->setAnchor(Middle);
    root->setPosition(row.size().center());
}

// The label must already have a parent, as the margin is a share of the parent's width: 0.4 of a
// parent 300 wide passes 120.
void setFitted(Label* label, const std::string& text, float marginShare)
{
    GlobalFunction::setTextScaleByBgWidth(label, text, marginShare * label->parent()->width());
}

} // namespace

SensorPhysical::SensorPhysical()
{
    initUI(*this, "Scene/sensorScene/sensorNode1.xml");
    initClick();
    initIDClick();
}

void SensorPhysical::initClick()
{
    auto* button = require<Button>("btn_open");
    GlobalFunction::setBtnTitleScaleByWidth(button, tr("SeeupSensor"), 20);
    button->onClick([this] { openView(); });
}

void SensorPhysical::initIDClick()
{
    auto* button = require<Button>("btn_position");
    GlobalFunction::setBtnTitleScaleByWidth(button, tr("LookupSensor"), 20);
    // The id is read at the press, because initData sets it only after the constructor has
    // installed this handler.
    button->onClick([this] {
        // The dialog can outlive the card.
        const auto identify = [id = registerID_] { blueService().QueryCallfunc(id); };
        stage().scene()->addChild(PopMenu::notice("Please observe the sensor", identify), DialogZ);
    });
}

void SensorPhysical::initData(const Sensor& sensor)
{
    sensorType_ = sensor.type;
    registerID_ = sensor.registerId;
    require<Sprite>("sp_icon")->setPicture(skinPath(kindOf(sensor.type).picture));
    GlobalFunction::setTextScaleByBgWidth(require<Label>("txt_name"), sensor.sensorName, 80);
    require<Label>("txt_version")->setText(formatText("%s:%s", tr("sensor_version"), sensor.version));
    // A module has no use for the second button here, so the first moves halfway between them:
    // from x 100 and 300 to 200. Call this once per card, since a repeat would start from the
    // moved position and nothing shows the hidden button again.
    if (isModule(sensor.type)) {
        Node* open = require("btn_open");
        Node* identify = require("btn_position");
        open->setX(std::midpoint(open->position().x, identify->position().x));
        identify->setVisible(false);
    }
}

void SensorPhysical::openView() const
{
    const Kind kind = kindOf(sensorType_);
    if (!kind.view)
        return;
    auto* view = stage().scene()->addChild(kind.view());
    view->initData(*SensorTool::getInstance()->getSensorData(registerID_));
    // The mask is a child of the view, so it goes away with it; -1 puts it behind the layout.
    view->addChild(make<LayerMask>(), -1);
    view->setName(formatText("%s%d", SensorShowLayerPrefix, registerID_));
    view->setTag(SensorTool::LiveViewTag);
}

SensorVirtual::SensorVirtual()
{
    initUI(*this, "Scene/sensorScene/sensorNode2.xml");
    require("txt_name_0")->setVisible(false);
}

void SensorVirtual::initData(int type)
{
    sensorType_ = type;
    setFitted(require<Label>("txt_value"), SensorTool::getInstance()->getSensorValue(type), 0.4F);
    setFitted(require<Label>("txt_name"), SensorTool::getSensorNameByType(type, ""), 0.1F);
    require<Sprite>("sp_icon_0")->setPicture(skinPath(phonePicture(type)));
    // sensorType_ has to be set by now, as each tick reads it. A tick replaces just the text; the
    // width fit is worked out only here.
    timers().every("updateValue", 1, [this] { updateValue(); });
}

void SensorVirtual::updateValue()
{
    require<Label>("txt_value")->setText(SensorTool::getInstance()->getSensorValue(sensorType_));
}

} // namespace tumbix
