#pragma once

#include "Controller/Body.h"

#include <functional>

namespace sim {

/// Takes a file for a sensor or for the controller itself: a query, a start frame, the data and an end frame.
class FirmwareReceiver {
public:
    using Send = std::function<void(PacketKind, std::initializer_list<int>)>;

    /// What a script may change. Frames count from the query, which is 0; a count past the end means the end frame.
    struct Habits {
        bool longFrames = true;
        /// Milliseconds from the answer to the first request.
        int firstRequest = 0;
        /// Asks on, even while a frame is on its way.
        bool eager = false;
        // Each of these strikes once.
        std::optional<int> refusal;
        std::optional<int> failAfter;
        int failure = 0;
        std::optional<int> dropAfter;
    };

    /// What happens to the rest of the robot.
    struct Hooks {
        Send send;
        std::function<void(const AttachedSensor&)> announce;
        std::function<void()> drop;
    };

    FirmwareReceiver(Body& body, Hooks hooks) : body_(body), hooks_(std::move(hooks)) {}

    /// Whether this write belongs to a transfer. Any but the first piece of a long frame can hold anything.
    bool wants(const Packet& packet) const;
    /// Throws a `RobotFault` for a frame out of order, a wrong check byte, or a wrong size.
    void receive(const Packet& packet);
    /// One millisecond passes.
    void tick();
    /// Whether the request that is due should be made.
    bool asks();
    void abandon();

    Habits habits;
    /// The last whole file of each device.
    std::map<int, std::string> files;

private:
    enum State { Idle, AwaitsStart, Receiving, Writing, Failed };

    void answer(const Packet& query);
    void begin(const Packet& start);
    void addPiece(const Packet& piece);
    void end(const Packet& packet);
    /// False when the transfer has been broken off here.
    bool countFrame();
    void finish(int result);
    bool isAttached() const;

    Body& body_;
    Hooks hooks_;
    State state_ = Idle;
    Packet query_{};
    Packet start_{};
    std::vector<uint8_t> frame_;
    std::string file_;
    size_t size_ = 0;
    int frames_ = 0;
    /// Milliseconds until it asks again, or until the file is written.
    int pause_ = 0;
};

} // namespace sim
