// The flow of a program and its calculations; what it does to devices is in InterpreterDevices.cpp.
#include "Controller/Program/Interpreter.h"

#include "Controller/Program/Maths.h"

#include <algorithm>
#include <utility>

namespace sim {
namespace {

// Loop ids: 32 of each kind. The end of a loop carries the id with the top bit set.
constexpr uint8_t FirstCountedLoop = 0x21;
// Ids 0x01 to 0x20 keep no count, 0x21 to 0x40 count rounds and 0x41 to 0x60 run against the
// clock.
constexpr uint8_t FirstTimedLoop = 0x41;
constexpr uint8_t Break = 0x61;
constexpr uint8_t LoopEndBit = 0x80;

enum WaitUnit { Tenths = 1, Seconds };
enum Assignment { FromNumber = 1, FromDevice, VariableToDevice, FromVariable, NumberToDevice = 6 };
enum Step { Increment = 6, Decrement };
enum OperandMode { OneVariable = 2, OneNumber, TwoVariables, FirstVariable, TwoNumbers = 7, SecondVariable = 9 };

constexpr size_t ModeByte = 2;
// Each operand takes three bytes: 3 to 5 and 6 to 8.
constexpr size_t FirstOperand = 3;
constexpr size_t SecondOperand = 6;
constexpr size_t TargetByte = 9;

} // namespace

// `running_` is declared after `program_`, so it looks at the list already moved in. An empty
// program never runs, which keeps `tick` from indexing it.
Interpreter::Interpreter(Machine& machine, std::vector<Statement> program)
    : machine_(machine), program_(std::move(program)), running_(!program_.empty())
{
}

void Interpreter::tick()
{
    ++now_;
    // Comes before the checks, so reports still go out during waits and after an End statement.
    sendDueReport();
    if (!running_ || isWaiting())
        return;
    try {
        const size_t next = execute(program_[index_]);
        // `index_` moves only after this check, so the error below names the statement that
        // failed. The index given by an End statement is checked too.
        if (next >= program_.size())
            throw BadStatement("jump to " + std::to_string(next) + ", past the end");
        index_ = next;
    } catch (const BadStatement& problem) {
        stop();
        throw BadStatement("statement " + std::to_string(index_) + ": " + problem.what());
    }
}

// Dropping the request makes a late answer go unheard. Variables keep their values and can still
// be read.
void Interpreter::stop()
{
    running_ = false;
    request_.reset();
    reports_.clear();
}

// Also gives up on an overdue request, whose target variables then keep their old values. Awaited
// ports are forgotten once none of them is busy. With `wakeAt_` at 600, the next statement can run
// in the tick that brings `now_` to 600.
bool Interpreter::isWaiting()
{
    if (request_ && now_ >= request_->deadline) {
        machine_.trace("no answer from the phone for register " + std::to_string(request_->registerId));
        request_.reset();
    }
    for (size_t port = 0; port < machine_.motors().size(); ++port) {
        if ((awaitedMotors_ >> port & 1) && machine_.motors()[port].isBusy())
            return true;
    }
    awaitedMotors_ = 0;
    return request_ || now_ < wakeAt_;
}

size_t Interpreter::execute(const Statement& statement)
{
    switch (statement.opcode()) {
    case Opcode::Begin: break;
    case Opcode::End:
        running_ = false;
        machine_.trace("program ends");
        break;
    case Opcode::Loop: return loop(statement);
    case Opcode::Compare: {
        const auto [left, right] = operandPair(statement);
        return maths::relation(statement[1], left, right) ? statement.next() : statement.alternative();
    }
    case Opcode::Wait: wait(statement); break;
    case Opcode::Assign: assign(statement); break;
    case Opcode::Arithmetic: calculate(statement); break;
    case Opcode::Function:
        variables_[statement[TargetByte]] = maths::function(statement[1], singleOperand(statement), random_);
        break;
    case Opcode::PairFunction: {
        const auto [first, second] = operandPair(statement);
        variables_[statement[TargetByte]] = maths::pairFunction(statement[1], first, second, random_);
        break;
    }
    case Opcode::Motor:
    case Opcode::SecondMotor: driveMotors(statement); break;
    case Opcode::Sound: playSound(statement); break;
    case Opcode::Note: playNote(statement); break;
    case Opcode::Timer: useTimer(statement); break;
    case Opcode::Show: show(statement); break;
    default: addressDevice(statement);
    }
    return statement.next();
}

size_t Interpreter::loop(const Statement& statement)
{
    if (statement[1] == Break)
        return statement.next();
    // 0xA3 is the end of loop 0x23. A loop that keeps no count just follows the next link at both
    // its ends.
    const uint8_t id = statement[1] & ~LoopEndBit;
    if (id == 0 || id >= Break)
        throw BadStatement("loop id", statement[1]);
    if (id < FirstCountedLoop)
        return statement.next();
    if (statement[1] == id)
        return enterLoop(statement);

    const auto state = loops_.find(id);
    if (state == loops_.end())
        throw BadStatement("the end of a loop that has not begun");
    // A count of 3 goes to 2, 1 and 0 at the end of each round, so the body runs three times. A
    // timed loop looks at the clock only here, so a round under way is finished.
    const bool again = id < FirstTimedLoop ? --state->second > 0 : now_ < state->second;
    if (!again) {
        loops_.erase(state);
        return statement.next();
    }
    repeating_ = id;
    return statement.alternative();
}

// Arriving from the loop's own end keeps the count; arriving any other way starts it afresh, even
// over what a Break left in `loops_`. The exchange clears the mark in both cases, so it serves for
// one jump.
size_t Interpreter::enterLoop(const Statement& statement)
{
    const uint8_t id = statement[1];
    if (std::exchange(repeating_, std::nullopt) == id)
        return statement.next();
    // The amount is signed, so 0xFFFF is -1 and the body is skipped. Timed loops count seconds: an
    // amount of 2, entered at 500, is over at 2500.
    const int64_t amount = static_cast<int16_t>(statement.word(2));
    if (amount <= 0)
        return endOfLoop(id).next();
    loops_[id] = id < FirstTimedLoop ? amount : now_ + amount * 1000;
    return statement.next();
}

// `index_` still points at the loop's beginning while `execute` runs, so the search goes forward
// from there.
const Statement& Interpreter::endOfLoop(uint8_t id) const
{
    for (const auto& statement : std::span(program_).subspan(index_)) {
        if (statement.opcode() == Opcode::Loop && statement[1] == (id | LoopEndBit))
            return statement;
    }
    throw BadStatement("a loop without an end");
}

// A variable holds seconds whatever the unit, so 1.5 waits 150 * 10 = 1500 milliseconds, as does
// the number 15 in tenths. A negative variable sets a time already past and does not wait.
void Interpreter::wait(const Statement& statement)
{
    const uint8_t unit = statement[1];
    if (unit != Tenths && unit != Seconds)
        throw BadStatement("unit of time", unit);
    const bool isVariable = statement[4] != 0;
    wakeAt_ = now_ + (isVariable ? variables_[statement[3]].hundredths() * 10
                                 : statement.word(2) * int64_t{unit == Tenths ? 100 : 1000});
}

void Interpreter::assign(const Statement& statement)
{
    switch (statement[1]) {
    case FromNumber:
    case FromVariable: variables_[statement[2]] = operand(statement, FirstOperand, statement[1] == FromVariable); break;
    case FromDevice: read(statement[2], statement[3], statement[5]); break;
    case VariableToDevice:
        machine_.writeSensor(statement[3], statement[5], std::array{variables_[statement[2]]});
        break;
    // With no variable in byte 2, the register and function stand one byte earlier than above.
    case NumberToDevice: machine_.writeSensor(statement[2], statement[4], std::array{statement.number(5)}); break;
    default: throw BadStatement("assignment", statement[1]);
    }
}

void Interpreter::calculate(const Statement& statement)
{
    // These two have the variable's code in byte 2, where the others have the operand mode, so
    // they must be handled before `operandPair` reads it.
    if (statement[1] == Increment || statement[1] == Decrement) {
        Number& variable = variables_[statement[2]];
        variable = variable + Number::whole(statement[1] == Increment ? 1 : -1);
        return;
    }
    const auto [first, second] = operandPair(statement);
    variables_[statement[TargetByte]] = maths::arithmetic(statement[1], first, second);
}

Number Interpreter::operand(const Statement& statement, size_t offset, bool isVariable) const
{
    // A variable's code stands where the low byte of a number's integer part would.
    return isVariable ? variables_[statement[offset + 1]] : statement.number(offset);
}

Number Interpreter::singleOperand(const Statement& statement) const
{
    const uint8_t mode = statement[ModeByte];
    if (mode != OneVariable && mode != OneNumber)
        throw BadStatement("operand mode", mode);
    return operand(statement, FirstOperand, mode == OneVariable);
}

std::pair<Number, Number> Interpreter::operandPair(const Statement& statement) const
{
    const uint8_t mode = statement[ModeByte];
    const bool firstIsVariable = mode == TwoVariables || mode == FirstVariable;
    const bool secondIsVariable = mode == TwoVariables || mode == SecondVariable;
    if (!firstIsVariable && !secondIsVariable && mode != TwoNumbers)
        throw BadStatement("operand mode", mode);
    return {operand(statement, FirstOperand, firstIsVariable), operand(statement, SecondOperand, secondIsVariable)};
}

} // namespace sim
