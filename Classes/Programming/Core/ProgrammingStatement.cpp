/*
 * Builds the compiled program as a list of fixed-size statements. Each builder passes its operands
 * in wire order to `add`, which appends a statement, packs the fields from byte 0 without gaps and
 * lets `addEndByte` write the two jumps at their fixed place. Since the jumps belong to the last
 * statement, a caller that wants to change them must do so before it appends another. The static
 * helpers turn ports, variable names and numbers into the bytes that the fields hold.
 */
#include "Programming/Core/ProgrammingStatement.h"

#include "AppShell/GlobalFunction.h"
#include "Core/Text.h"

namespace tumbix {
namespace {

// Byte 0: what the controller is to do, or the built-in device that is addressed.
constexpr int Begin = 0xA1;
constexpr int End = 0xA2;
constexpr int Loop = 0xA3;
constexpr int Delay = 0xA4;
constexpr int Assign = 0xA5;
constexpr int Arithmetic = 0xA6;
constexpr int Relation = 0xA7;
constexpr int Function = 0xA8;
constexpr int FunctionOfTwo = 0xA9;
constexpr int Display = 0xD1;
constexpr int Voice = 0x2A;
constexpr int Midi = 0x2B;
constexpr int Motor = 0x2C;
constexpr int Clock = 0x32;

constexpr int BreakId = 0x61;
constexpr int FullVelocity = 0x7F;
constexpr int PercussionChannel = 9;

// Byte 0 and nine operand bytes come first, so the jumps take bytes 10 to 13, two bytes each.
constexpr size_t AlternativeOffset = 10;
constexpr size_t NextOffset = 12;

} // namespace

// The argument's type alone decides the width: an int or bool takes one byte, an `IntChangeChar`
// result two, a float three. Changing a builder's parameter from float to int therefore shifts
// every operand after it.
struct ProgrammingStatement::Field {
    Field(int byte) : bytes{static_cast<uint8_t>(byte)}, size(1) {}
    Field(std::array<uint8_t, 2> word) : bytes{word[0], word[1]}, size(2) {}
    Field(float number) : bytes(floatChangeChar(number)), size(3) {}

    std::array<uint8_t, 3> bytes;
    size_t size;
};

// The fields may fill at most ten bytes together; the jumps are written afterwards and would
// overwrite an eleventh. The arithmetic statement uses all ten: 1 + 1 + 1 + 3 + 3 + 1.
void ProgrammingStatement::add(std::initializer_list<Field> fields, Jumps jumps)
{
    auto* next = statements_.emplace_back().begin();
    for (const Field& field : fields)
        next = std::copy_n(field.bytes.begin(), field.size, next);
    addEndByte(jumps);
}

// Needs at least one statement in the list, and replaces both jumps even if only one is to change.
void ProgrammingStatement::addEndByte(Jumps jumps)
{
    std::ranges::copy(IntChangeChar(jumps.alternative), &statements_.back()[AlternativeOffset]);
    std::ranges::copy(IntChangeChar(jumps.next), &statements_.back()[NextOffset]);
}

void ProgrammingStatement::logLast() const
{
    GlobalFunction::logByte(statements_.back());
}

uint8_t ProgrammingStatement::getEMBYTE(std::string_view port)
{
    // The bit is the letter's distance from "A", so "C" gives 1 << 2 = 4 and masks of several
    // ports can be combined.
    return port.size() == 1 && port[0] >= 'A' && port[0] <= 'D' ? 1 << (port[0] - 'A') : 1;
}

uint8_t ProgrammingStatement::getVariableBYTE(std::string_view name)
{
    // "C" gives 2, while "O" and names of more than one character give 15.
    return name.size() == 1 && static_cast<int8_t>(name[0]) <= 'N' ? name[0] - 'A' : 15;
}

std::array<uint8_t, 2> ProgrammingStatement::IntChangeChar(int value)
{
    // 300 becomes 1, 44. Negative values keep their two's complement form, so -2 becomes 0xFF,
    // 0xFE.
    return {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

std::array<uint8_t, 3> ProgrammingStatement::floatChangeChar(float value)
{
    float whole = 0;
    // `modf` gives both parts the sign of the value: -2.5 splits into -2 and -50, sent as 0xFF,
    // 0xFE, 0xCE.
    const float hundredths = std::modf(value, &whole) * 100;
    const auto [high, low] = IntChangeChar(truncateToInt(whole));
    // Rounding is needed because 5.29 as a float has a fraction just below 0.29, which truncation
    // would turn into 28.
    return {high, low, static_cast<uint8_t>(truncateToInt(std::round(hundredths)))};
}

Frame ProgrammingStatement::getGPSVirtualSensor(uint8_t registerId, std::array<uint8_t, 3> value)
{
    // The register id goes ahead of the value, so the answer names the request it belongs to.
    return makeFrame({2, 6, 0}, {registerId, value[0], value[1], value[2]});
}

void ProgrammingStatement::begin(int mode, Jumps jumps)
{
    add({Begin, mode}, jumps);
}

void ProgrammingStatement::end(Jumps jumps)
{
    add({End}, jumps);
    logLast();
}

void ProgrammingStatement::loop_for_limited_begin(int count, int extra, int loopId, Jumps jumps)
{
    // An endless loop is this statement with a count of 0, and a loop's end is the same again with
    // 0x80 added to the id: loop 1 ends as 0x81.
    add({Loop, loopId, IntChangeChar(count), extra}, jumps);
}

void ProgrammingStatement::loop_for_time_begin(int seconds, int extra, int loopId, Jumps jumps)
{
    add({Loop, loopId, IntChangeChar(seconds), extra}, jumps);
}

void ProgrammingStatement::loop_break(Jumps jumps)
{
    // The break id stands in the byte where the other loop statements carry their loop id.
    add({Loop, BreakId}, jumps);
}

void ProgrammingStatement::delay_100ms(int time, bool isVariable, Jumps jumps)
{
    // Byte 1 selects the unit, 1 for tenths and 2 for whole seconds. A wait of 2.5 seconds is
    // passed as 25; for a variable, `time` is its code.
    add({Delay, 1, IntChangeChar(time), isVariable}, jumps);
    logLast();
}

void ProgrammingStatement::delay_1s(int time, bool isVariable, Jumps jumps)
{
    add({Delay, 2, IntChangeChar(time), isVariable}, jumps);
}

void ProgrammingStatement::assignment_value_all(int target, float value, int mode, Jumps jumps)
{
    add({Assign, mode, target, value}, jumps);
}

void ProgrammingStatement::assignment_sensor(int variable, int id, int reading, Jumps jumps)
{
    // Byte 1 tells the forms of assignment apart: 2 reads a sensor into a variable, 3 writes a
    // variable to a sensor and 6 writes a number to one.
    add({Assign, 2, variable, id, 0, reading}, jumps);
}

void ProgrammingStatement::sensor_assignment(int variable, int id, int type, Jumps jumps)
{
    add({Assign, 3, variable, id, 0, type}, jumps);
}

void ProgrammingStatement::sensor_assignment_value(int id, int function, float value, Jumps jumps)
{
    add({Assign, 6, id, 0, function, value}, jumps);
}

void ProgrammingStatement::algorithm_arithmetic_all(float first, float second, int target, int operation, int mode,
                                                    Jumps jumps)
{
    // With 5 and variable B as operands the mode is 9, and they travel as 0, 5, 0 and 0, 1, 0,
    // because B has code 1.
    add({Arithmetic, operation, mode, first, second, target}, jumps);
}

void ProgrammingStatement::algorithm_arithmetic_incrementOrDecrement(int operation, int variable, Jumps jumps)
{
    add({Arithmetic, operation, variable}, jumps);
}

void ProgrammingStatement::algorithm_arithmetic_sub(float first, float second, int target, int mode, Jumps jumps)
{
    add({Arithmetic, 2, mode, first, second, target}, jumps);
}

void ProgrammingStatement::algorithm_relation_all(float first, float second, int relation, int mode, Jumps jumps)
{
    // Unlike the arithmetic statements, this one has no target byte.
    add({Relation, relation, mode, first, second}, jumps);
}

void ProgrammingStatement::algorithm_arithmetic_trig(float operand, int target, int function, int mode, Jumps jumps)
{
    // The three zeros fill the place of a second operand, which keeps the target in byte 9 as in
    // the statements with two.
    add({Function, function, mode, operand, 0, 0, 0, target}, jumps);
}

void ProgrammingStatement::algorithm_arithmetic_round(float lower, float upper, int target, int mode, Jumps jumps)
{
    add({FunctionOfTwo, 1, mode, lower, upper, target}, jumps);
}

void ProgrammingStatement::algorithm_arithmetic_twoAll(float first, float second, int target, int function, int mode,
                                                       Jumps jumps)
{
    add({FunctionOfTwo, function, mode, first, second, target}, jumps);
}

void ProgrammingStatement::equip_motor_alone_control(int device, int ports, int speed, int amount, int flags, int waits,
                                                     int unit, Jumps jumps)
{
    // The amount has two bytes, so 360 travels as 1, 104; speed has one, and -50 becomes 0xCE.
    add({device, ports, speed, IntChangeChar(amount), flags, waits, unit}, jumps);
}

void ProgrammingStatement::reset_EM(int ports, int value, Jumps jumps)
{
    add({Motor, ports, value, 0, 0, 0, 0, 0, 1}, jumps);
}

void ProgrammingStatement::equip_voice_control(int action, int volume, int sound, int seconds, Jumps jumps)
{
    add({Voice, 0, action, volume, sound, seconds}, jumps);
    logLast();
}

void ProgrammingStatement::record_control(int first, int second, int third, int fourth, Jumps jumps)
{
    // Shares its opcode with `equip_voice_control`, but sends 0 in the byte that holds the seconds
    // there and puts its last value one byte later.
    add({Voice, 0, first, second, third, 0, fourth}, jumps);
}

void ProgrammingStatement::equip_midi_control(int program, int note, int channel, Jumps jumps)
{
    add({Midi, 0, program, note, FullVelocity, channel}, jumps);
    logLast();
}

void ProgrammingStatement::equip_precussion_control(int note, Jumps jumps)
{
    // General MIDI plays percussion on channel 9, counted from 0, where the note selects the
    // instrument; the program byte therefore stays 0.
    add({Midi, 0, 0, note, FullVelocity, PercussionChannel}, jumps);
    logLast();
}

void ProgrammingStatement::equip_midi_switch_control(int value, Jumps jumps)
{
    // The value goes into byte 1, which the note statements send as 0.
    add({Midi, value}, jumps);
    logLast();
}

void ProgrammingStatement::equip_count_control(int timer, int action, int variable, int unit, Jumps jumps)
{
    add({Clock, timer, action, variable, unit}, jumps);
}

void ProgrammingStatement::equip_sensor_get(int first, int second, int third, int device, int function, Jumps jumps)
{
    // The device and function lead on the wire although they come last in the parameter list.
    add({device, function, first, second, third}, jumps);
}

void ProgrammingStatement::equip_sensor_set(int first, int second, int third, int device, int function, int flag,
                                            Jumps jumps)
{
    add({device, function, first, second, third, flag}, jumps);
}

void ProgrammingStatement::app_displayVar(int screen, int variable, Jumps jumps)
{
    add({Display, screen, 2, variable}, jumps);
}

void ProgrammingStatement::board_sensor(int id, int function, int first, int second, int third, int flag, int spare,
                                        Jumps jumps)
{
    // The zeros push `spare` into byte 9, the last operand byte.
    add({id, function, first, second, third, flag, 0, 0, 0, spare}, jumps);
}

} // namespace tumbix
