#pragma once

#include "Controller/Program/Number.h"

#include <array>
#include <stdexcept>

namespace sim {

/// Byte 0 of a statement. Any value below `Sound` is the register id of the device addressed.
enum class Opcode : uint8_t {
    Sound = 0x2A,
    Note = 0x2B,
    Motor = 0x2C,
    SecondMotor = 0x2E,
    Timer = 0x32,
    Begin = 0xA1,
    End = 0xA2,
    Loop = 0xA3,
    Wait = 0xA4,
    Assign = 0xA5,
    Arithmetic = 0xA6,
    Compare = 0xA7,
    Function = 0xA8,
    PairFunction = 0xA9,
    Show = 0xD1,
};

struct Statement : std::array<uint8_t, 14> {
    Opcode opcode() const { return Opcode{front()}; }
    uint16_t word(size_t offset) const { return static_cast<uint16_t>(at(offset) << 8 | at(offset + 1)); }
    Number number(size_t offset) const { return Number::fromBytes(std::span(*this).subspan(offset).first<3>()); }
    size_t alternative() const { return word(10); }
    size_t next() const { return word(12); }
};

/// A statement that the controller cannot carry out.
struct BadStatement : std::runtime_error {
    using runtime_error::runtime_error;
    BadStatement(const std::string& what, int code) : runtime_error("unknown " + what + " " + std::to_string(code)) {}
};

} // namespace sim
