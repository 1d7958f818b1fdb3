/*
 * Plays the phone for the app: it answers calls by name and carries bytes between the app and the
 * simulated robot. What the app asks comes in through call, and what the phone has to tell goes
 * out through `reports`. Once a frame, advance moves the robot on, tells of a drop and hands over
 * the packets. The flag linked_ holds what the app was last told, and can lag behind the robot
 * until tellDrop compares the two.
 */
#include "Common/DesktopPhone.h"

#include "Common/Unzip.h"
#include "Core/MainThread.h"
#include "Scene/Label.h"
#include "Scene/Sprite.h"
#include "Scene/Stage.h"

namespace tumbix {
namespace {

constexpr auto RobotName = "Tumbix robot";
constexpr auto RobotAddress = "02:00:00:00:00:01";
constexpr float ToastSeconds = 2.5F;

} // namespace

DesktopPhone::DesktopPhone(sim::Robot* robot) : appVersion(TUMBIX_VERSION), robot_(robot)
{
    setHostCalls(this);
}

DesktopPhone::~DesktopPhone()
{
    setHostCalls(nullptr);
}

// An unknown name gives nullopt, while a command without an answer gives an empty HostValue. A
// missing argument or one of another type throws.
std::optional<HostValue> DesktopPhone::call(const HostMethod& method, const std::vector<HostValue>& arguments)
{
    // Built anew on each call, so a change to a public field such as soundLevel shows in the next
    // answer.
    const std::map<std::string_view, HostValue> answers{
        {"isBluetoothEnable", true},         {"enableBluetooth", {}},
        {"isLocationEnable", locationOn},    {"isHaveNotch", notch},
        {"getLongitudeValue", longitude},    {"getLatitudeValue", latitude},
        {"getAudioSensorValue", soundLevel}, {"getLocalVersionNumber", appVersion}};
    if (method.name.starts_with("writeDataToDevice"))
        return write(std::get<std::vector<uint8_t>>(arguments.at(0)), method.name.ends_with("ForResult"));
    if (answers.contains(method.name))
        return answers.at(method.name);

    if (method.name == "scanLeDevice")
        scan(std::get<bool>(arguments.at(0)));
    else if (method.name == "disconnect")
        linkDown();
    else if (method.name == "unzip")
        unzipInBackground(std::get<std::string>(arguments.at(0)), std::get<std::string>(arguments.at(1)));
    else if (method.name == "showToast")
        showToast(std::get<std::string>(arguments.at(0)));
    else
        return std::nullopt;
    return HostValue();
}

void DesktopPhone::scan(bool start)
{
    // The shared pointer is a token for this scan. Stopping, scanning again or destroying the
    // phone lets it expire, and the posted call then returns before it touches `this`. Without a
    // robot there is no token, so nothing is found.
    scan_ = start && robot_ ? std::make_shared<bool>() : nullptr;
    postToMainThread([this, scan = std::weak_ptr(scan_)] {
        if (scan.expired() || linked_)
            return;
        reports->foundedDeviceChanged(RobotName);
        linkUp();
    });
}

void DesktopPhone::linkUp()
{
    tellDrop();
    linked_ = true;
    if (robot_)
        robot_->connect();
    reports->deviceConnected(RobotName, RobotAddress);
    reports->didDiscoverCharacteristicsForService(1);
    reports->didDiscoverCharacteristicsForService(2);
}

void DesktopPhone::linkDown()
{
    // Cleared before the report, so that a call made from within it finds the phone unlinked.
    linked_ = false;
    if (robot_)
        robot_->disconnect();
    reports->deviceDisconnected();
}

void DesktopPhone::tellDrop()
{
    if (linked_ && robot_ && !robot_->isConnected())
        linkDown();
}

void DesktopPhone::advance(double seconds)
{
    if (!robot_)
        return;
    // A fault is recorded and the frame goes on, so a drop and waiting packets are still passed
    // on.
    try {
        robot_->advance(seconds);
    } catch (const sim::RobotFault& fault) {
        faults.emplace_back(fault.what());
    }
    tellDrop();
    for (const sim::Packet& packet : robot_->takePackets())
        reports->bytesReceived(packet);
}

bool DesktopPhone::write(const std::vector<uint8_t>& bytes, bool mayRefuse)
{
    writes.push_back(bytes);
    // With writesToRefuse at 2, the next two writes that ask for a result fail and the third goes
    // through; other writes leave the count alone.
    if (mayRefuse && writesToRefuse > 0) {
        --writesToRefuse;
        return false;
    }
    if (!robot_ || !robot_->isConnected())
        return true;
    try {
        // A packet has a fixed size: shorter writes are filled up with zeros, longer ones are cut.
        sim::Packet packet{};
        std::copy_n(bytes.begin(), std::min(bytes.size(), packet.size()), packet.begin());
        robot_->receive(packet);
    } catch (const sim::RobotFault& fault) {
        faults.emplace_back(fault.what());
    }
    return true;
}

void DesktopPhone::showToast(const std::string& text)
{
    toasts.push_back(text);
    // A new toast replaces the one on show.
    stage().overlay().removeAllChildren();
    auto label = make<Label>(text, "", 24);
    // In a visible width of 1334 the label gets at most 1174, and the card with its 96 more is
    // 1270, which leaves 32 on each side.
    label->setMaxWidth(stage().visibleSize().width - 160);

    auto* toast = stage().overlay().addChild(Sprite::nineSlice("skin001/Texture/Common/card.png"));
    toast->setColor(Color::hex(0x1B2437));
    toast->setSize({label->width() + 96, 96});
    toast->setPosition({stage().visibleSize().width / 2, 100});
    toast->addChild(label)->setPosition(toast->size().center());
    toast->run(actions::sequence({actions::delay(ToastSeconds), actions::fadeOut(0.3F), actions::removeSelf()}));
}

} // namespace tumbix
