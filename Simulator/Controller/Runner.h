#pragma once

#include "Controller/Body.h"
#include "Controller/Program/Download.h"
#include "Controller/Program/Interpreter.h"

#include <functional>

namespace sim {

/// Takes a program in and runs it on the body. What it cannot take or run is a `RobotFault`.
class Runner : private Machine {
public:
    using Send = std::function<void(PacketKind, std::initializer_list<int>)>;

    Runner(Body& body, Send send) : body_(body), send_(std::move(send)) {}
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    void beginDownload() { download_.emplace(); }
    void abandonDownload() { download_.reset(); }
    /// The program starts with the last frame of its download.
    void receive(const Packet& packet);
    void hearAnswer(const Packet& packet);
    /// One millisecond passes.
    void tick();
    /// The variables stay until the next program starts.
    void stop();

    bool isDownloading() const { return download_.has_value(); }
    bool isRunning() const { return interpreter_ && interpreter_->isRunning(); }
    Number variable(uint8_t code) const { return interpreter_ ? interpreter_->variable(code) : Number(); }

private:
    Motors& motors() override { return body_.motors; }
    Number microphone() const override { return body_.microphone; }
    Number readSensor(int registerId, int item) override;
    std::optional<std::array<Number, 3>> readSensorValues(int registerId, int function) override;
    void writeSensor(int registerId, int function, std::span<const Number> values) override;
    void askPhone(uint8_t registerId, uint8_t item) override;
    void report(uint8_t screen, Number value) override;
    void trace(std::string action) override { body_.trace.push_back(std::move(action)); }

    Body& body_;
    Send send_;
    std::optional<Download> download_;
    std::optional<Interpreter> interpreter_;
};

} // namespace sim
