/*
 * Does the arithmetic of hundredths in 64-bit integers and holds results to a 32-bit integer part
 * by passing them through `fromHundredths`. Doubles serve only to take in values from outside and
 * to spot products too large for exact work.
 */
#include "Controller/Program/Number.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace sim {
namespace {

constexpr int64_t Largest = int64_t{std::numeric_limits<int32_t>::max()} * 100 + 99;

int64_t roundedQuotient(int64_t dividend, int64_t divisor)
{
    // Half the divisor is added to round halves up in magnitude: -250 by 100 gives (250 + 50) /
    // 100 = 3, then -3. The divisor must not be 0.
    const int64_t magnitude = (std::abs(dividend) + std::abs(divisor) / 2) / std::abs(divisor);
    return (dividend < 0) == (divisor < 0) ? magnitude : -magnitude;
}

} // namespace

Number Number::fromHundredths(int64_t hundredths)
{
    Number number;
    number.hundredths_ = std::clamp(hundredths, -Largest, Largest);
    return number;
}

Number Number::nearest(double value)
{
    // The clamp keeps `llround` within its range, and 1e10 is still beyond `Largest`, so such
    // values saturate.
    return std::isnan(value) ? Number() : fromHundredths(std::llround(std::clamp(value, -1e10, 1e10) * 100));
}

Number Number::fromBytes(std::span<const uint8_t, 3> bytes)
{
    // Both parts carry the sign: FF FF CE is -1 * 100 - 50, so -1.5.
    return fromHundredths(static_cast<int16_t>(bytes[0] << 8 | bytes[1]) * 100 + static_cast<int8_t>(bytes[2]));
}

std::string Number::text() const
{
    const int64_t magnitude = std::abs(hundredths_);
    // The sign is written apart because -0.05 has an integer part of 0.
    std::string text = (hundredths_ < 0 ? "-" : "") + std::to_string(magnitude / 100);
    if (magnitude % 100 != 0)
        text += "." + std::to_string(magnitude / 10 % 10);
    if (magnitude % 10 != 0)
        text += std::to_string(magnitude % 10);
    return text;
}

Number operator+(Number a, Number b)
{
    return Number::fromHundredths(a.hundredths() + b.hundredths());
}

Number operator-(Number a, Number b)
{
    return Number::fromHundredths(a.hundredths() - b.hundredths());
}

Number operator*(Number a, Number b)
{
    // A product that saturates anyway could overflow the exact arithmetic.
    if (const double estimate = a.value() * b.value(); std::abs(estimate) > 1e10)
        return Number::nearest(estimate);
    return Number::fromHundredths(roundedQuotient(a.hundredths() * b.hundredths(), 100));
}

Number operator/(Number a, Number b)
{
    // 2 / 3 becomes 20000 / 300, rounded to 67 hundredths.
    return b == Number() ? b : Number::fromHundredths(roundedQuotient(a.hundredths() * 100, b.hundredths()));
}

Number operator%(Number a, Number b)
{
    return b == Number() ? b : Number::fromHundredths(a.hundredths() % b.hundredths());
}

} // namespace sim
