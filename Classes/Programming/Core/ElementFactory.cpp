/*
 * Makes blocks from their type names and opens the pads for their inputs. One table pairs type
 * names with functions that build the classes. createWithType, createFromJson and clone rely on
 * create, which looks the name up, builds the block, lets it read its JSON and then initialises
 * it. A name that the table lacks gives null instead of a block, so a caller with a name from a
 * saved program must be ready for that.
 */
#include "AppShell/Constants.h"
#include "Core/Log.h"
#include "Programming/Blocks/Action/FunctionElements.h"
#include "Programming/Blocks/Action/MidiElements.h"
#include "Programming/Blocks/Action/MotorElements.h"
#include "Programming/Blocks/Action/MusicElement.h"
#include "Programming/Blocks/Action/VarElements.h"
#include "Programming/Blocks/Action/VariableElement.h"
#include "Programming/Blocks/Sensor/BoardSensorElement.h"
#include "Programming/Blocks/Sensor/BusSensorElements.h"
#include "Programming/Blocks/Sensor/ColorElements.h"
#include "Programming/Blocks/Sensor/PanelElements.h"
#include "Programming/Blocks/Sensor/PhoneElements.h"
#include "Programming/Blocks/Sensor/RecordSensorElement.h"
#include "Programming/Blocks/Sensor/RobotElements.h"
#include "Programming/Core/AssignmentElement.h"
#include "Programming/Core/ConditionElement.h"
#include "Programming/Core/ControlElements.h"
#include "Programming/Core/CopyElement.h"
#include "Programming/Core/LoopElement.h"
#include "Programming/InputPad/InputValueLayer.h"
#include "Scene/Stage.h"

namespace tumbix {
namespace {

using namespace sElementTpye;

struct BlockMaker {
    std::string_view type;
    Ref<ElementBase> (*create)(std::string_view type);
};

/// A class that serves several type names takes the name.
template <class T>
Ref<ElementBase> build([[maybe_unused]] std::string_view type)
{
    // Chosen at compile time for each class: BoardSensorElement stands in the table under six
    // names, so it needs to be told which one it is. Giving another class a constructor that takes
    // a string_view switches it to the first branch.
    if constexpr (std::is_constructible_v<T, std::string_view>)
        return make<T>(type);
    else
        return make<T>();
}

// A new block type needs a line here, or isBlockType denies it and neither clone nor
// createFromJson can build it. If a name stood here twice, the first line would win.
constexpr BlockMaker BlockMakers[] = {
    // Control
    {BeginE, build<BeginElement>},
    {ProgrammingEndE, build<ProgrammingEndElement>},
    {CopyE, build<CopyElement>},
    {DeltaTimeE, build<DeltaTimeElement>},
    {BreakE, build<BreakElement>},
    {LoopE, build<LoopElement>},
    {LoopEndE, build<LoopEndElement>},
    {ConditionE1, build<ConditionElement1>},
    {ConditionE2, build<ConditionElement2>},
    {ConditionTrueE, build<TrueElement>},
    {ConContainE, build<ConContainElement>},
    {AssignmentE, build<AssignmentElement>},
    {VariableE, build<VariableElement>},

    // Motion, music and maths
    {EMTimeE, build<EMTimeElement>},
    {EMMVTimeE, build<EMMVTimeElement>},
    {EMAngleE, build<EMAngleElement>},
    {EMCircleE, build<EMCircleElement>},
    {MusicE, build<MusicElement>},
    {MidiE, build<MidiElement>},
    {MidiChordE, build<MidiChordElement>},
    {PercussionE, build<PercussionElement>},
    {TrigE, build<TrigElement>},
    {Trig2E, build<TrigElement2>},
    {GeneralFunE, build<GeneralFunElement>},
    {RanAssignmentE, build<RanAssignmentElement>},
    {VarAssignmentE, build<VarAssignmentElement>},
    {VarSelfAssignmentE, build<VarSelfAssignmentElement>},
    {VarShowE, build<VarShowElement>},

    // Sensors and modules
    {LaserSensorE, build<LaserSensorElement>},
    {FireSensorE, build<FireSensorElement>},
    {CompassSensorE, build<CompassSensorElement>},
    {SixAxisSensorE, build<SixAxisSensorElement>},
    {SteeringSensorE, build<SteeringSensorElement>},
    {PKSensorE, build<PKSensorElement>},
    {ColorSensorE, build<ColorSensorElement>},
    {ColorSensorRGBE, build<ColorSensorRGBElement>},
    {ColorSensorNTRGBE, build<ColorSensorNTRGBElement>},
    {ColorSensorVTRGBE, build<ColorSensorVTRGBElement>},
    {EMSensorE, build<EMSensorElement>},
    {EMResetASensorE, build<EMResetASensorElement>},
    {MICSensorE, build<MICSensorElement>},
    {TimerSensorE, build<TimerSensorElement>},
    {RecordSensorE, build<RecordSensorElement>},
    {VirtualSensorE, build<VirtualSensorElement>},
    {VTimeSensorE, build<VTimeSensorElement>},
    {VirBtnSensorE, build<VirBtnSensorElement>},
    {SliderBtnSensorE, build<SliderBtnSensorElement>},
    {RockerBtnSensorE, build<RockerBtnSensorElement>},
    {RockerBtnSensor2E, build<RockerBtnSensorElement2>},
    {HumitureSE, build<BoardSensorElement>},
    {PhotosensitiveSE, build<BoardSensorElement>},
    {TouchSE, build<BoardSensorElement>},
    {BuzzerSE, build<BoardSensorElement>},
    {RGBSE, build<BoardSensorElement>},
    {NixieTubeSE, build<BoardSensorElement>},
};

const BlockMaker* makerOf(std::string_view type)
{
    // Compares the `type` member of the lines in turn; reaching the end becomes null, which
    // isBlockType turns into false.
    const auto* maker = std::ranges::find(BlockMakers, type, &BlockMaker::type);
    return maker == std::end(BlockMakers) ? nullptr : maker;
}

} // namespace

bool ElementBase::isBlockType(std::string_view type)
{
    return makerOf(type);
}

Ref<ElementBase> ElementBase::createWithType(std::string_view type)
{
    return create(type, {});
}

Ref<ElementBase> ElementBase::createFromJson(JsonView object)
{
    // Without a type name the lookup is made with an empty string. The whole object is passed on,
    // so the block reads its values from the same object as its type name.
    Ref<ElementBase> block = create(object[TypeNameKey].text().value_or(""), object);
    logDebug(block ? "element->initRapidjson success" : "element->initRapidjson fail");
    return block;
}

Ref<ElementBase> ElementBase::create(std::string_view type, JsonView object)
{
    const BlockMaker* maker = makerOf(type);
    if (!maker)
        return nullptr;
    Ref<ElementBase> block = maker->create(type);
    // The order matters: init runs on a block that has already read its values.
    block->initRapidjson(object);
    block->init();
    return block;
}

// Carries over the type and nothing else: values, position and scale are not copied, and
// moveInPalette sets the last two itself. The start block gives null, so it cannot be doubled.
Ref<ElementBase> ElementBase::clone() const
{
    if (elementType_ == ConContainE)
        logDebug("ConContainElement::clone");
    return elementType_ == BeginE ? nullptr : createWithType(elementType_);
}

void ElementBase::openPad(ImputShowType pad, Widget& input)
{
    // The pad gets the widget, whose user object is the ElementData that it writes to. When no
    // layer is made for `pad`, nothing opens.
    if (const auto layer = InputValueLayer::createWithShowType(pad, &input))
        stage().scene()->addChild(layer, InputValueLayer::Z);
}

} // namespace tumbix
