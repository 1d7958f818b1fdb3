/*
 * Takes program blocks out of their chains, walks the blocks linked to one another and ties a
 * block's input to an attached sensor. The two removals differ only in the cut they hand to
 * takeAway. The sensor functions share chooseSensor and keep the type and the register id as text
 * in the input's ElementData.
 */
#include "AppShell/GlobalFunction.h"

#include "AppShell/CultrureService.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "Programming/Core/ElementBase.h"
#include "Programming/Core/ElementHost.h"

namespace tumbix {
namespace {

void takeAway(ElementBase& block, void (ElementBase::*cut)(), bool detach)
{
    // The place on screen has to be read before the cut, while the block still hangs in its chain.
    // It is turned into canvas coordinates at the end; a detached block needs no place.
    const Point place = detach ? Point() : block.toWorld(Point());
    (block.*cut)();
    if (detach) {
        block.detach();
        return;
    }
    Node* canvas = ElementHost::current()->getNodeProgrammingBg();
    canvas->addChild(&block)->setPosition(canvas->toLocal(place));
}

/// The attached sensor of the type that has this register id, or else the first of the type.
const Sensor* chooseSensor(int type, const std::string& registerId)
{
    const Sensor* chosen = nullptr;
    for (const Sensor& sensor : *SensorTool::getInstance()->getSensorList()) {
        // The first sensor of the type is taken as a fallback, and a later one replaces it only if
        // its id matches. With ids 3 and 5, "5" ends at 5, while "9" stays at 3.
        if (sensor.type == type && (!chosen || std::to_string(sensor.registerId) == registerId))
            chosen = &sensor;
    }
    return chosen;
}

} // namespace

ElementBase* GlobalFunction::getLastElement(ElementBase* block)
{
    return block ? block->getLastElement() : nullptr;
}

void GlobalFunction::ergodicNormalElement(ElementBase* block, const std::function<bool(ElementBase*)>& visitor)
{
    // A null block gives an empty queue, so the visitor is not called at all.
    std::vector<ElementBase*> queue(block ? 1 : 0, block);
    for (size_t next = 0; next < queue.size() && !visitor(queue[next]); ++next) {
        // The links are read after the visit, so the visitor must leave the block alive.
        const ElementBase& seen = *queue[next];
        for (ElementBase* linked : {seen.getNextElement(), seen.getCenterElement1(), seen.getCenterElement2()}) {
            if (linked)
                queue.push_back(linked);
        }
    }
}

void GlobalFunction::removeFromParentElement(ElementBase* block, bool detach)
{
    takeAway(*block, &ElementBase::cutAbove, detach);
}

void GlobalFunction::removeSelfFromParentElement(ElementBase* block, bool detach)
{
    takeAway(*block, &ElementBase::cutOut, detach);
}

void GlobalFunction::RefreshSensorType(ElementBase* block, Node* input, int type)
{
    std::string& value = input->userObject<ElementData>()->dataValue;
    const Sensor* sensor = chooseSensor(type, value);
    // The value is a reference into the input's data, so this stores the choice there; -1 stands
    // for no sensor.
    value = std::to_string(sensor ? sensor->registerId : -1);
    block->setSentenceCount(sensor ? 1 : 0);

    // The input's first child must be a Label: the list must not be empty, and another type makes
    // the cast throw.
    auto& label = dynamic_cast<Label&>(*input->children().front());
    label.setText(sensor ? sensor->sensorName : tr("NoSensor"));
    ElementBase::refreshNodeSize(input, &label);
}

void GlobalFunction::defaultSensorType(Node* input, int type)
{
    auto* data = input->userObject<ElementData>();
    data->dataType = std::to_string(type);
    // The empty id equals no number's text, so the first sensor of the type is taken. Without one
    // the old value stays.
    if (const Sensor* sensor = chooseSensor(type, {}))
        data->dataValue = std::to_string(sensor->registerId);
}

int GlobalFunction::getSpareReg(int& registerId)
{
    constexpr int LastRegister = 39;
    // The exchange returns the old id while it writes 39 in its place: 45 returns 45 and becomes
    // 39, whereas 12 returns 0 and stays 12.
    return registerId < LastRegister ? 0 : std::exchange(registerId, LastRegister);
}

} // namespace tumbix
