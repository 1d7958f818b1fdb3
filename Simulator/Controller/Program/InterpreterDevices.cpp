// What a program does to motors, sound, timers, sensors and the phone.
#include "Controller/Program/Interpreter.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

// Registers below the microphone's are the phone's; those above the motors' are on the sensor bus.
constexpr uint8_t ClockRegister = 2;
constexpr uint8_t MicrophoneRegister = 10;
constexpr uint8_t MotorRegister = 11;
/// Stands in byte 0 for itself and every higher register, which would clash with opcodes; byte 9 then has the id.
constexpr uint8_t SpareRegister = 39;

constexpr int64_t AnswerPatience = 1000;
constexpr int64_t ReportInterval = 50;
constexpr uint8_t PercussionChannel = 9;
constexpr uint8_t ShowsVariable = 2;

// The amount is a word in bytes 3 and 4.
enum MotorByte { Ports = 1, Speed, Amount, VariableFlags = 5, Waits, Unit, ResetsAngle };
enum MotorFlag { AmountIsVariable = 1, SpeedIsVariable = 2 };
enum MotorUnit { Degrees, Tenths, Turns };
enum SoundAction { PlaySound = 1, StartRecording = 4, StopRecording, PlayRecording };
enum TimerAction { ReadTimer, ResetTimer };

std::string motorName(size_t port)
{
    return std::string("motor ") + static_cast<char>('A' + port);
}

} // namespace

// Byte 1 has a bit for each port, so 5 drives A and C, and 16 or more is refused. Nothing blocks
// here: `awaitedMotors_` makes `isWaiting` hold back the next statement until those motors are
// done.
void Interpreter::driveMotors(const Statement& statement)
{
    const uint8_t ports = statement[Ports];
    if (ports == 0 || ports >> machine_.motors().size() != 0)
        throw BadStatement("set of motor ports", ports);
    for (size_t port = 0; port < machine_.motors().size(); ++port) {
        if (ports >> port & 1)
            driveMotor(port, statement);
    }
    if (statement[Waits])
        awaitedMotors_ = ports;
}

void Interpreter::driveMotor(size_t port, const Statement& statement)
{
    Motor& motor = machine_.motors()[port];
    if (statement[ResetsAngle]) {
        motor.resetAngle();
        return machine_.trace(motorName(port) + " angle reset");
    }

    const uint8_t flags = statement[VariableFlags];
    // A speed byte is offset by 128: 128 is rest, 255 is 127, and 0 gives -128, which the clamp
    // brings to -127.
    const int wanted = flags & SpeedIsVariable ? variables_[statement[Speed]].integerPart() : statement[Speed] - 128;
    const int speed = std::clamp(wanted, -Motor::FullSpeed, Motor::FullSpeed);
    // A variable holds what the block shows, so seconds where a number counts tenths.
    const int hundredthsEach = statement[Unit] == Tenths ? 10 : 100;
    // The number 15 in tenths becomes 150 hundredths, traced as 1.5 and run for 1500 milliseconds.
    // A variable holding -1.5 gives the same, as its sign is dropped. Its code is in the low byte
    // of the amount.
    const Number amount =
        Number::fromHundredths(flags & AmountIsVariable ? std::abs(variables_[statement[Amount + 1]].hundredths())
                                                        : int64_t{statement.word(Amount)} * hundredthsEach);
    const auto order = motorName(port) + " at " + std::to_string(speed) + " for " + amount.text();
    switch (statement[Unit]) {
    case Tenths: motor.runFor(speed, amount.hundredths() * 10); return machine_.trace(order + " s");
    case Degrees: motor.turn(speed, amount.value()); return machine_.trace(order + " degrees");
    case Turns: motor.turn(speed, amount.value() * 360); return machine_.trace(order + " turns");
    default: throw BadStatement("motor unit", statement[Unit]);
    }
}

// Sound is only traced and takes no time, so the next statement can run in the next tick.
void Interpreter::playSound(const Statement& statement)
{
    switch (statement[2]) {
    case PlaySound: return machine_.trace("sound " + std::to_string(statement[4]));
    case StartRecording: return machine_.trace("recording starts");
    case StopRecording: return machine_.trace("recording stops");
    case PlayRecording: return machine_.trace("recording plays");
    default: throw BadStatement("sound action", statement[2]);
    }
}

void Interpreter::playNote(const Statement& statement)
{
    if (statement[1] != 0)
        throw BadStatement("note action", statement[1]);
    const auto key = std::to_string(statement[3]);
    if (statement[5] == PercussionChannel)
        return machine_.trace("percussion " + key);
    machine_.trace("note " + key + " instrument " + std::to_string(statement[2]) + " channel " +
                   std::to_string(statement[5]));
}

void Interpreter::useTimer(const Statement& statement)
{
    // Hundredths of a microsecond, a millisecond and a second in ten milliseconds.
    constexpr std::array<int64_t, 3> UnitScales{1'000'000, 1'000, 1};
    const uint8_t timer = statement[1];
    const uint8_t action = statement[2];
    const uint8_t target = statement[3];
    const uint8_t unit = statement[4];
    if (timer >= timerStarts_.size())
        throw BadStatement("timer", timer);
    if (unit >= UnitScales.size())
        throw BadStatement("timer unit", unit);
    switch (action) {
    case ReadTimer:
        // 25 elapsed milliseconds read as 25000 microseconds, 25 milliseconds or 0.02 seconds,
        // where the division drops the last 5. Microseconds saturate after about 35 minutes. A
        // timer not yet reset counts from the start of the run.
        variables_[target] = Number::fromHundredths((now_ - timerStarts_[timer]) * UnitScales[unit] / 10);
        break;
    case ResetTimer: timerStarts_[timer] = now_; break;
    default: throw BadStatement("timer action", action);
    }
}

// The operands in bytes 2 to 4 are variables for the clock's answer, variables for readings, or
// values to write. `readSensorValues` decides between the last two, so it must be asked before
// anything is written.
void Interpreter::addressDevice(const Statement& statement)
{
    const auto operands = std::span(statement).subspan<2, 3>();
    if (statement[0] == ClockRegister)
        return askPhone(ClockRegister, 0, {operands.begin(), operands.end()});
    if (statement[0] <= MotorRegister || statement[0] > SpareRegister)
        throw BadStatement("opcode", statement[0]);

    const int registerId = statement[0] == SpareRegister ? statement[9] : statement[0];
    const uint8_t function = statement[1];
    if (const auto readings = machine_.readSensorValues(registerId, function)) {
        for (size_t i = 0; i < operands.size(); ++i)
            variables_[operands[i]] = (*readings)[i];
        return;
    }
    // One flag covers all three operands.
    const bool areVariables = statement[5] != 0;
    std::array<Number, 3> values;
    std::ranges::transform(operands, values.begin(),
                           [&](uint8_t byte) { return areVariables ? variables_[byte] : Number::whole(byte); });
    machine_.writeSensor(registerId, function, values);
}

// A phone register gives nothing yet: the target changes only when `hearAnswer` is called, and
// `isWaiting` holds the program meanwhile. The other sources are read at once.
void Interpreter::read(uint8_t target, uint8_t registerId, uint8_t item)
{
    if (registerId < MicrophoneRegister) {
        askPhone(registerId, item, {target});
    } else if (registerId == MicrophoneRegister) {
        variables_[target] = machine_.microphone();
    } else if (registerId == MotorRegister) {
        // The four angles, then the four speeds.
        const size_t ports = machine_.motors().size();
        if (item >= 2 * ports)
            throw BadStatement("motor reading", item);
        // With four ports, item 2 is the angle of C and item 6 its speed, rounded to whole turns a
        // minute.
        const Motor& motor = machine_.motors()[item % ports];
        variables_[target] = Number::whole(item < ports ? motor.angle() : std::lround(motor.rpm()));
    } else {
        variables_[target] = machine_.readSensor(registerId, item);
    }
}

void Interpreter::askPhone(uint8_t registerId, uint8_t item, std::vector<uint8_t> targets)
{
    // Set before the phone is asked, so that an answer given during the call finds its request.
    // One request is enough, since no statement runs while it is pending.
    request_ = Request{registerId, std::move(targets), now_ + AnswerPatience};
    machine_.askPhone(registerId, item);
}

void Interpreter::hearAnswer(uint8_t registerId, std::span<const uint8_t, 3> value)
{
    if (!request_ || request_->registerId != registerId)
        return;
    const auto& targets = request_->targets;
    // For one target the three bytes make a single number: 0, 25, 50 is 25.5. For the clock's
    // three targets each byte is a whole number of its own.
    for (size_t i = 0; i < targets.size(); ++i)
        variables_[targets[i]] = targets.size() == 1 ? Number::fromBytes(value) : Number::whole(value[i]);
    // `targets` refers into the request, so this must come last.
    request_.reset();
}

void Interpreter::show(const Statement& statement)
{
    if (statement[2] != ShowsVariable)
        throw BadStatement("kind of report", statement[2]);
    const Report report{statement[1], variables_[statement[3]]};
    // A newer value takes over its screen's place in the queue, so a screen shown repeatedly
    // neither loses its turn nor delays the others, and the queue holds at most one entry a
    // screen.
    if (const auto unsent = std::ranges::find(reports_, report.screen, &Report::screen); unsent != reports_.end())
        *unsent = report;
    else
        reports_.push_back(report);
}

// Sends at most one report every 50 milliseconds across all screens. Three screens queued together
// go out at t, t + 50 and t + 100. The first report of a run goes without delay.
void Interpreter::sendDueReport()
{
    if (reports_.empty() || now_ < nextReportAt_)
        return;
    const Report report = reports_.front();
    reports_.erase(reports_.begin());
    nextReportAt_ = now_ + ReportInterval;
    machine_.report(report.screen, report.value);
}

} // namespace sim
