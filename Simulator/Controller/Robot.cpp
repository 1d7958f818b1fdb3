/*
 * Plays the controller's side of a link in 20-byte frames. A frame enters through `receive`, which
 * hands it on by mode and kind to the motors, the settings, the program runner or the firmware
 * transfer. `advance` cuts elapsed time into millisecond ticks that move the body, the program and
 * the transfer and bring the periodic reports. What the robot says goes through `send`, which
 * drops it while no link is up, and waits in the outbox for `takePackets`.
 */
#include "Controller/Robot.h"

#include <algorithm>
#include <utility>

namespace sim {
namespace {

enum Kind : PacketKind {
    RequestData = 0x010200,
    ModeReport = 0x010401,
    ModeSwitch = 0x010500,
    ModeAnswer = 0x010501,
    Versions = 0x010600,
    SoundVersion = 0x010601,
    Joystick = 0x020200,
    SetVolume = 0x020300,
    SetOffline = 0x020302,
    SetDriveMode = 0x020501,
    FactoryRestore = 0x020502,
    SensorState = 0x020600,
    SensorQuery = 0x020601,
    SetSlave = 0x030300,
    SensorAnnounced = 0x050000,
    SensorRemoved = 0x050300,
};

constexpr int BatteryRegister = 200;
constexpr int IdleMode = 1;
constexpr int TransferMode = 2;
constexpr int ProgramMode = 12;
constexpr Version MainVersion{1, 3, 0};
constexpr Version ModuleVersion{1, 2, 0};

constexpr double TickSeconds = 0.001;
constexpr int RequestTicks = 20;
constexpr int ReadingTicks = 200;
constexpr int BatteryTicks = 1000;

} // namespace

void Robot::connect()
{
    disconnect();
    // The flag must be up before the greeting, because `send` discards what is said without a
    // link.
    connected_ = true;
    ticks_ = 0;
    outbox_.clear();
    body_.trace.emplace_back("connected");
    reportMode();
    const int low = ModuleVersion.lowByte();
    const int high = ModuleVersion.highByte();
    // A version takes two bytes, the minor number and then twice the major plus the patch: 1.3.0
    // goes out as 3, 2 and 1.2.0 as 2, 2.
    send(Versions, {0, 0, MainVersion.lowByte(), MainVersion.highByte(), 0, 0, low, high, 0, 0, low, high});
    send(SoundVersion, {0, 0, low, high});
    for (const AttachedSensor& sensor : body_.sensors)
        announce(sensor);
}

void Robot::disconnect()
{
    // Ending a link that is already down changes nothing and leaves no line in the trace.
    if (!std::exchange(connected_, false))
        return;
    outbox_.clear();
    body_.trace.emplace_back("disconnected");
    runner_.abandonDownload();
    firmware_.abandon();
    if (!runsOffline())
        runner_.stop();
}

void Robot::receive(const Packet& packet)
{
    // The way out of the transfer mode is open even in the middle of a long frame.
    if (mode_ == TransferMode && firmware_.wants(packet) && packet != makePacket(ModeSwitch, {IdleMode}))
        return firmware_.receive(packet);
    // Frames that the firmware transfer took above have skipped this check; all others must pass
    // it before a byte of them is used.
    checkPacket(packet);
    if (Download::isPartOfOne(packet))
        return runner_.receive(packet);
    switch (const PacketKind kind = kindOf(packet)) {
    case ModeSwitch: switchMode(packet[4]); break;
    case Joystick: steer(packet); break;
    case SensorState: runner_.hearAnswer(packet); break;
    case SensorQuery: body_.trace.push_back(joined("sensor ", int(packet[4]), " blinks")); break;
    default: changeSetting(kind, packet);
    }
}

void Robot::switchMode(int mode)
{
    const bool changed = std::exchange(mode_, mode) != mode;
    if (changed)
        body_.trace.push_back(joined("mode ", mode));
    // The program mode stops a program even when it is set again. Any other mode does so only on a
    // change, and a change to the idle mode spares a program that runs offline: from 2 to 1 with
    // offline on, it goes on.
    if (mode == ProgramMode || (changed && (mode != IdleMode || !runsOffline())))
        runner_.stop();
    if (mode == ProgramMode)
        runner_.beginDownload();
    else
        runner_.abandonDownload();
    firmware_.abandon();
    send(ModeAnswer, {mode, mode == TransferMode && firmware_.habits.longFrames});
}

void Robot::changeSetting(PacketKind kind, const Packet& packet)
{
    // The assignments sit inside `joined` so that it prints the stored int or bool; a raw byte
    // would come out as a character.
    switch (kind) {
    case SetVolume: body_.trace.push_back(joined("volume ", settings_.volume = packet[4])); break;
    case SetOffline: body_.trace.push_back(joined("offline ", settings_.offline = packet[4] != 0)); break;
    case SetDriveMode: body_.trace.push_back(joined("drive mode ", settings_.driveMode = packet[4])); break;
    case SetSlave: body_.trace.push_back(joined("slave ", settings_.slave = packet[5] != 0)); break;
    case FactoryRestore:
        // Back to volume 5, drive mode 0, and offline and slave off. The current mode is not a
        // setting and stays.
        settings_ = {};
        body_.trace.emplace_back("factory restore");
        break;
    default: throw RobotFault(joined("a frame of the unknown kind ", std::hex, kind));
    }
    reportMode();
}

void Robot::steer(const Packet& packet)
{
    // A motor's byte is 128 less its speed. The two-motor frame leaves the bytes of C and D at 0: at rest.
    constexpr std::array<size_t, 4> MotorBytes{4, 6, 9, 10};
    // Byte 28 gives speed 100 and byte 228 gives -100. Without the test for 0, a byte left at 0
    // would mean 128.
    for (size_t port = 0; port < MotorBytes.size(); ++port)
        body_.drive(port, packet[MotorBytes[port]] == 0 ? 0 : 128 - packet[MotorBytes[port]]);
}

void Robot::advance(double seconds)
{
    // The remainder carries over: 0.0025 seconds make two ticks and leave 0.0005 for the next
    // call.
    sinceTick_ += seconds;
    while (sinceTick_ >= TickSeconds) {
        tick();
        sinceTick_ -= TickSeconds;
    }
}

void Robot::tick()
{
    body_.tick();
    runner_.tick();
    firmware_.tick();
    // The body, the program and the transfer have moved by now. Without a link, or while held, the
    // count stands still, so the reports resume where they paused.
    if (!connected_ || held_)
        return;
    // Tested before the count rises, so the first tick of a link reports the battery, then every
    // 1000th after it. A level of 7400 travels as 28 and 232, since `makePacket` keeps the low
    // byte of each number.
    if (ticks_ % BatteryTicks == 0)
        send(SensorState, {BatteryRegister, 0, 0, 0, body_.battery >> 8, body_.battery});
    ++ticks_;
    if (ticks_ % RequestTicks == 0 && firmware_.asks())
        send(RequestData);
    for (const AttachedSensor& sensor : body_.sensors) {
        // The id shifts a sensor's turn to spread the reports: id 1 reports at ticks 5, 205 and
        // 405, id 2 at 10, 210 and 410. Ids 40 apart share a tick.
        if (ticks_ % ReadingTicks == sensor.id * 5 % ReadingTicks)
            reportReadings(sensor);
    }
}

std::vector<Packet> Robot::takePackets()
{
    // Answers to received frames still gather in the outbox while held, and come out together
    // after the release.
    return held_ ? std::vector<Packet>() : std::exchange(outbox_, {});
}

void Robot::attach(int id, int type)
{
    // The replaced sensor goes without a `SensorRemoved` frame; the new one starts with a fresh
    // serial and no fixed readings.
    std::erase_if(body_.sensors, [=](const AttachedSensor& sensor) { return sensor.id == id; });
    announce(body_.sensors.emplace_back(AttachedSensor{id, type, nextSerial_++}));
}

void Robot::detach(int id)
{
    if (std::erase_if(body_.sensors, [=](const AttachedSensor& sensor) { return sensor.id == id; }) > 0)
        send(SensorRemoved, {id});
}

void Robot::send(PacketKind kind, std::initializer_list<int> payload)
{
    if (connected_)
        outbox_.push_back(makePacket(kind, payload));
}

void Robot::reportMode()
{
    enum { NotOffline, OfflineAndRunning, OfflineAndStopped };
    const int offline = !settings_.offline ? NotOffline : runsOffline() ? OfflineAndRunning : OfflineAndStopped;
    send(ModeReport, {mode_, settings_.volume, settings_.driveMode, 0, offline, settings_.slave});
}

void Robot::announce(const AttachedSensor& sensor)
{
    send(SensorAnnounced, {sensor.id, sensor.type, 0x7B, 0, 0, sensor.serial >> 8, sensor.serial, 0, 0, 0,
                           sensor.version.lowByte(), sensor.version.highByte()});
}

void Robot::reportReadings(const AttachedSensor& sensor)
{
    for (const int item : sensor.items()) {
        const auto [high, low, hundredths] = sensor.reportOf(item, body_.time);
        send(SensorState, {sensor.id, high, low, hundredths, 0, 0, 0, item});
    }
}

} // namespace sim
