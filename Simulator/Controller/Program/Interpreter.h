#pragma once

#include "Controller/Program/Machine.h"
#include "Controller/Program/Statement.h"

#include <map>
#include <random>
#include <vector>

namespace sim {

/// One run of one program (docs/simulator.md).
class Interpreter {
public:
    Interpreter(Machine& machine, std::vector<Statement> program);

    /// One millisecond passes, in which at most one statement is carried out.
    /// Throws `BadStatement` for one that makes no sense; the program has then ended.
    void tick();
    /// An answer that is not awaited is ignored.
    void hearAnswer(uint8_t registerId, std::span<const uint8_t, 3> value);
    void stop();

    bool isRunning() const { return running_; }
    Number variable(uint8_t code) const { return variables_[code]; }

private:
    /// One variable takes a number; the clock's three take a byte each.
    struct Request {
        uint8_t registerId = 0;
        std::vector<uint8_t> targets;
        int64_t deadline = 0;
    };

    struct Report {
        uint8_t screen = 0;
        Number value;
    };

    bool isWaiting();
    /// These give the index of the statement to go on with.
    size_t execute(const Statement& statement);
    size_t loop(const Statement& statement);
    size_t enterLoop(const Statement& statement);
    const Statement& endOfLoop(uint8_t id) const;

    void wait(const Statement& statement);
    void assign(const Statement& statement);
    void calculate(const Statement& statement);
    Number operand(const Statement& statement, size_t offset, bool isVariable) const;
    Number singleOperand(const Statement& statement) const;
    std::pair<Number, Number> operandPair(const Statement& statement) const;

    void driveMotors(const Statement& statement);
    void driveMotor(size_t port, const Statement& statement);
    void playSound(const Statement& statement);
    void playNote(const Statement& statement);
    void useTimer(const Statement& statement);
    void addressDevice(const Statement& statement);
    void read(uint8_t target, uint8_t registerId, uint8_t item);
    void askPhone(uint8_t registerId, uint8_t item, std::vector<uint8_t> targets);
    void show(const Statement& statement);
    void sendDueReport();

    Machine& machine_;
    std::vector<Statement> program_;
    std::array<Number, 256> variables_{};
    std::mt19937 random_;
    bool running_ = true;
    size_t index_ = 0;

    /// By loop id: the rounds left, or the time at which it is over.
    std::map<uint8_t, int64_t> loops_;
    /// The loop whose end has just jumped back to its beginning.
    std::optional<uint8_t> repeating_;

    // Times are milliseconds since the start.
    int64_t now_ = 0;
    int64_t wakeAt_ = 0;
    int64_t nextReportAt_ = 0;
    std::array<int64_t, 2> timerStarts_{};

    /// A bit a port.
    uint8_t awaitedMotors_ = 0;
    std::optional<Request> request_;
    /// The latest unsent value of each screen, the longest waiting first.
    std::vector<Report> reports_;
};

} // namespace sim
