/*
 * Serves the running program from the phone's side, in both directions. A request frame is
 * answered over Bluetooth with its register id and three value bytes, taken from the phone's
 * sensors, its clock or the on-screen controls in `controls_`. A report frame is unpacked into a
 * float and raised as an event. The notices left in `notices_` are shown one by one, each closing
 * into the next.
 */
#include "Programming/Core/ProgrammingData.h"

#include "AppShell/Constants.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PopMenu.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "Programming/Core/ProgrammingStatement.h"
#include "Scene/Stage.h"

namespace tumbix {
namespace {

/// The register ids of the phone's values.
enum RequestKind : uint8_t { Longitude = 0, Latitude = 1, TimeOfDay = 2, SoundLevel = 7, Control = 9 };

constexpr size_t RequestKindOffset = 4;
constexpr size_t ControlItemOffset = 6;

constexpr size_t ScreenOffset = 4;
constexpr size_t ReportKindOffset = 5;
constexpr size_t ValueOffset = 6;
constexpr size_t ExtraOffset = 11;
constexpr uint8_t VariableReport = 2;

/// By `ProgrammingShowType`.
constexpr const char* NoticeKeys[] = {"IOSLightShow", "NoRecordShow"};

void answer(uint8_t kind, std::array<uint8_t, 3> value)
{
    blueService().sendBytes(ProgrammingStatement::getGPSVirtualSensor(kind, value));
}

void answerNumber(uint8_t kind, double value)
{
    // Splits the number into a whole part and hundredths, so 121.47 goes out as 0, 121, 47.
    answer(kind, ProgrammingStatement::floatChangeChar(static_cast<float>(value)));
}

} // namespace

void ProgrammingData::RequestVirtualSensorCommand(const Frame& frame) const
{
    const SensorTool& phone = *SensorTool::getInstance();
    switch (const uint8_t kind = frame[RequestKindOffset]) {
    case Longitude: return answerNumber(kind, parseNumber(phone.gpslongitude()));
    case Latitude: return answerNumber(kind, parseNumber(phone.gpslatitude()));
    case SoundLevel: return answerNumber(kind, parseNumber(phone.soundSend()));
    case TimeOfDay: {
        // One reading, or 13:59:59 could go out as 13:00:00.
        const std::tm now = SensorTool::localTime();
        return answer(kind, {uint8_t(now.tm_hour), uint8_t(now.tm_min), uint8_t(now.tm_sec)});
    }
    case Control:
        // An item that is not in the map gets no answer at all, not a zero.
        if (const auto control = controls_.find(frame[ControlItemOffset]); control != controls_.end())
            answerNumber(kind, control->second);
        return;
    default: logDebug("RequestVirtualSensorCommand default"); GlobalFunction::logByte(frame);
    }
}

void ProgrammingData::CallbackValue(const Frame& frame)
{
    if (frame[ReportKindOffset] != VariableReport)
        return;
    const uint8_t* bytes = &frame[ValueOffset];
    const float value = GlobalFunction::getfloatByChar(bytes[0], bytes[1], bytes[2], bytes[3], bytes[4]);
    raiseEvent(CallbackScreenVarValueEvent, CallbackVarValue{frame[ScreenOffset], frame[ExtraOffset], value});
}

void ProgrammingData::showProNote(Node* node, const std::function<void()>& done)
{
    // The chain of notices ends here, and `done` runs at once if none was collected.
    if (notices_.empty())
        return done();
    Node* parent = node ? node : stage().scene();
    // Taking the notice out before it is shown leaves one fewer for the next call. The enum value
    // is the index, so `NoticeKeys` must keep the enum's order.
    const char* key = NoticeKeys[notices_.extract(notices_.begin()).value()];
    // The callback holds a plain pointer, so the parent has to outlive the whole chain.
    parent->addChild(PopMenu::notice(key, [parent, done] { programmingData().showProNote(parent, done); }), PopMenu::Z);
}

} // namespace tumbix
