#pragma once

#include "Core/Singleton.h"
#include "Core/Text.h"
#include "DataExchange/Bluetooth/Frame.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace tumbix {

/// An opcode or device code, nine bytes of operands, the alternative index and the next index (docs/programs.md).
using Statement = Payload;

/// Where a statement leads, as positions in the list.
struct Jumps {
    int next = 0;
    int alternative = 0;
};

/// A number, or a variable in its place.
struct Operand {
    /// For a variable, its code read as a signed byte.
    double number = 0;
    bool isVariable = false;

    static Operand variable(uint8_t code) { return {static_cast<double>(static_cast<int8_t>(code)), true}; }
    float value() const { return static_cast<float>(number); }
    /// For a field that holds a whole count of smaller units, or else a variable's code.
    int inUnits(int perOne) const { return truncateToInt(isVariable ? number : std::round(number * perOne)); }
    int tenths() const { return inUnits(10); }
};

/// The mode bytes that tell the controller which operands are variables.
constexpr int modeOf(Operand first, Operand second)
{
    return first.isVariable ? (second.isVariable ? 4 : 5) : (second.isVariable ? 9 : 7);
}
constexpr int modeOf(Operand only)
{
    return only.isVariable ? 2 : 3;
}
constexpr int assignmentModeOf(Operand value)
{
    return value.isVariable ? 4 : 1;
}

/// The statements of the program being compiled. Each builder appends one. Nothing is checked: an int is cut to the
/// byte or two that it travels in, and a float takes the form of `floatChangeChar`.
class ProgrammingStatement : public Singleton<ProgrammingStatement> {
public:
    static void deleteProgrammingStatement() { destroyInstance(); }

    const std::vector<Statement>& getVecBYTE() const { return statements_; }
    /// Rewrites the jumps of the statement appended last.
    void addEndByte(Jumps jumps);

    // Control.
    void begin(int mode, Jumps jumps);
    void end(Jumps jumps);
    void loop_forever_begin(int loopId, Jumps jumps) { loop_for_limited_begin(0, 0, loopId, jumps); }
    void loop_for_limited_begin(int count, int extra, int loopId, Jumps jumps);
    void loop_for_time_begin(int seconds, int extra, int loopId, Jumps jumps);
    /// `endId` is the loop's id + 0x80.
    void loop_forever_end(int endId, Jumps jumps) { loop_forever_begin(endId, jumps); }
    void loop_for_limited_end(int endId, Jumps jumps) { loop_forever_end(endId, jumps); }
    void loop_for_time_end(int endId, Jumps jumps) { loop_forever_end(endId, jumps); }
    /// A plain jump.
    void loop_break(Jumps jumps);
    void delay_100ms(int time, bool isVariable, Jumps jumps);
    void delay_1s(int time, bool isVariable, Jumps jumps);

    // Variables.
    void assignment_value_all(int target, float value, int mode, Jumps jumps);
    /// Reads a sensor into a variable; the next two write a variable or a number to one.
    void assignment_sensor(int variable, int id, int reading, Jumps jumps);
    void sensor_assignment(int variable, int id, int type, Jumps jumps);
    void sensor_assignment_value(int id, int function, float value, Jumps jumps);

    // Arithmetic.
    void algorithm_arithmetic_all(float first, float second, int target, int operation, int mode, Jumps jumps);
    void algorithm_arithmetic_incrementOrDecrement(int operation, int variable, Jumps jumps);
    void algorithm_arithmetic_sub(float first, float second, int target, int mode, Jumps jumps);
    void algorithm_relation_all(float first, float second, int relation, int mode, Jumps jumps);
    void algorithm_arithmetic_trig(float operand, int target, int function, int mode, Jumps jumps);
    /// A random number between the bounds.
    void algorithm_arithmetic_round(float lower, float upper, int target, int mode, Jumps jumps);
    void algorithm_arithmetic_twoAll(float first, float second, int target, int function, int mode, Jumps jumps);

    // Devices.
    void equip_motor_alone_control(int device, int ports, int speed, int amount, int flags, int waits, int unit,
                                   Jumps jumps);
    void reset_EM(int ports, int value, Jumps jumps);
    void equip_voice_control(int action, int volume, int sound, int seconds, Jumps jumps);
    void record_control(int first, int second, int third, int fourth, Jumps jumps);
    void equip_midi_control(int program, int note, int channel, Jumps jumps);
    void equip_precussion_control(int note, Jumps jumps);
    void equip_midi_switch_control(int value, Jumps jumps);
    void equip_count_control(int timer, int action, int variable, int unit, Jumps jumps);
    void equip_sensor_get(int first, int second, int third, int device, int function, Jumps jumps);
    void equip_sensor_set(int first, int second, int third, int device, int function, int flag, Jumps jumps);
    void app_displayVar(int screen, int variable, Jumps jumps);
    void board_sensor(int id, int function, int first, int second, int third, int flag, int spare, Jumps jumps);

    /// The mask of the motor port "A" to "D"; any other text is port A.
    static uint8_t getEMBYTE(std::string_view port);
    /// The code of a built-in variable, or 15.
    static uint8_t getVariableBYTE(std::string_view name);
    /// The low 16 bits, high byte first.
    static std::array<uint8_t, 2> IntChangeChar(int value);
    /// The whole part in 16 bits, then the rounded hundredths as a signed byte, which never carry: 1.999 is 1 and 100.
    static std::array<uint8_t, 3> floatChangeChar(float value);
    /// The answer to the controller's request for one of the phone's values.
    static Frame getGPSVirtualSensor(uint8_t registerId, std::array<uint8_t, 3> value);

private:
    /// A byte, two bytes or a number, as a statement holds it.
    struct Field;

    void add(std::initializer_list<Field> fields, Jumps jumps);
    void logLast() const;

    std::vector<Statement> statements_;
};

inline ProgrammingStatement& statements()
{
    return *ProgrammingStatement::getInstance();
}

} // namespace tumbix
