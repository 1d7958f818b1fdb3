#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sim {

/// A value as the controller holds it: a whole count of hundredths, whose integer part fits 32 bits.
class Number {
public:
    constexpr Number() = default;

    /// These saturate. `nearest` rounds halves away from zero and takes what is not a number as 0.
    static Number fromHundredths(int64_t hundredths);
    static Number whole(int64_t value) { return fromHundredths(value * 100); }
    static Number nearest(double value);
    /// A signed 16-bit integer part, high byte first, and signed hundredths.
    static Number fromBytes(std::span<const uint8_t, 3> bytes);

    int64_t hundredths() const { return hundredths_; }
    /// Both parts carry the sign.
    int32_t integerPart() const { return static_cast<int32_t>(hundredths_ / 100); }
    int8_t fraction() const { return static_cast<int8_t>(hundredths_ % 100); }
    double value() const { return static_cast<double>(hundredths_) / 100; }
    /// Without trailing zeros.
    std::string text() const;

    auto operator<=>(const Number&) const = default;

private:
    int64_t hundredths_ = 0;
};

// Products and quotients are rounded to hundredths, halves away from zero. Dividing by 0 gives 0.
Number operator+(Number a, Number b);
Number operator-(Number a, Number b);
Number operator*(Number a, Number b);
Number operator/(Number a, Number b);
/// Has the sign of `a`.
Number operator%(Number a, Number b);

} // namespace sim
