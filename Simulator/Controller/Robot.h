#pragma once

#include "Controller/FirmwareReceiver.h"
#include "Controller/Runner.h"

namespace sim {

/// The simulated controller, on a clock that its owner ticks (docs/simulator.md).
class Robot {
public:
    struct Settings {
        int volume = 5;
        int driveMode = 0;
        bool offline = false;
        bool slave = false;
    };

    /// It speaks first: its mode, its versions and its sensors. It holds one link only, so one that is up ends first,
    /// whatever the phone has told.
    void connect();
    void disconnect();
    bool isConnected() const { return connected_; }

    /// Throws a `RobotFault` for a frame that a real controller could not take.
    void receive(const Packet& packet);
    /// Throws one for a statement that it could not run.
    void advance(double seconds);
    /// What it has to say; nothing while its answers are held.
    std::vector<Packet> takePackets();
    /// Holds all that it would send. Requests for data and readings are not made meanwhile.
    void hold(bool held) { held_ = held; }

    /// Attaching an id that is taken replaces that sensor.
    void attach(int id, int type);
    void detach(int id);

    Body& body() { return body_; }
    FirmwareReceiver& firmware() { return firmware_; }
    const Runner& program() const { return runner_; }
    const Settings& settings() const { return settings_; }
    int mode() const { return mode_; }

private:
    void send(PacketKind kind, std::initializer_list<int> payload = {});
    void reportMode();
    void announce(const AttachedSensor& sensor);
    void reportReadings(const AttachedSensor& sensor);
    void switchMode(int mode);
    void changeSetting(PacketKind kind, const Packet& packet);
    void steer(const Packet& packet);
    void tick();
    /// With offline programming on, a program outlives the link and the home screen.
    bool runsOffline() const { return settings_.offline && runner_.isRunning(); }

    Body body_;
    Runner runner_{body_, std::bind_front(&Robot::send, this)};
    FirmwareReceiver firmware_{body_,
                               {std::bind_front(&Robot::send, this), std::bind_front(&Robot::announce, this),
                                std::bind_front(&Robot::disconnect, this)}};
    Settings settings_;
    std::vector<Packet> outbox_;
    int mode_ = 1;
    int nextSerial_ = 0x200;
    /// Milliseconds since the link came up, and the part of the next one that has passed.
    int64_t ticks_ = 0;
    double sinceTick_ = 0;
    bool connected_ = false;
    bool held_ = false;
};

} // namespace sim
