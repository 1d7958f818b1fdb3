/*
 * Carries out the calculations of statements by code, on values counted in hundredths. Comparisons
 * and random draws work on that exact count, while trigonometry and roots go through `double` and
 * come back by `Number::nearest`, which rounds, saturates and turns a domain error into 0. Nothing
 * is kept between calls except the state of the caller's random generator.
 */
#include "Controller/Program/Maths.h"

#include "Controller/Program/Statement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sim::maths {
namespace {

enum Operator { Add = 1, Subtract, Multiply, Divide, Remainder, And = 0x20, Or };
enum Relation { Less = 1, AtMost, Greater, AtLeast, Equal, Unequal };
enum Function { Sin = 1, Cos, Tan, Asin, Acos, Atan, Sinh, Cosh, Tanh, Abs = 16, Sqrt, RandomUpTo };
enum PairFunction { RandomBetween = 1, Atan2 };

constexpr double Degree = std::numbers::pi / 180;

/// Both bounds can come up, in either order. The result is whole when both are.
Number randomBetween(Number a, Number b, std::mt19937& random)
{
    // Whole bounds are drawn in steps of 100 hundredths: 1 and 3 give 200 / 100 + 1 = 3 choices.
    // Bounds 1.5 and 2 give 51, in steps of one hundredth.
    const int64_t unit = a.fraction() == 0 && b.fraction() == 0 ? 100 : 1;
    const auto choices = static_cast<uint64_t>(std::abs(a.hundredths() - b.hundredths()) / unit + 1);
    // The standard distributions differ between libraries; a run must be the same everywhere.
    const uint64_t high = random();
    // The high half has a statement of its own, since the order of two calls in one expression is
    // not fixed. A single 32-bit draw would not cover the widest range.
    const uint64_t draw = high << 32 | random();
    return Number::fromHundredths(std::min(a, b).hundredths() + static_cast<int64_t>(draw % choices) * unit);
}

Number tangent(Number x)
{
    // At a pole `std::tan` would give a huge finite value, which would saturate. The exact count
    // finds the poles: 270 degrees is 27000, and 27000 % 18000 is 9000.
    const bool pole = std::abs(x.hundredths()) % 180'00 == 90'00;
    return pole ? Number() : Number::nearest(std::tan(x.value() * Degree));
}

} // namespace

Number arithmetic(uint8_t code, Number a, Number b)
{
    switch (code) {
    case Add: return a + b;
    case Subtract: return a - b;
    case Multiply: return a * b;
    case Divide: return a / b;
    case Remainder: return a % b;
    // Fractions are dropped first: 6.75 and 3 give 2.
    case And: return Number::whole(a.integerPart() & b.integerPart());
    case Or: return Number::whole(a.integerPart() | b.integerPart());
    default: throw BadStatement("operator", code);
    }
}

bool relation(uint8_t code, Number a, Number b)
{
    switch (code) {
    case Less: return a < b;
    case AtMost: return a <= b;
    case Greater: return a > b;
    case AtLeast: return a >= b;
    case Equal: return a == b;
    case Unequal: return a != b;
    default: throw BadStatement("relation", code);
    }
}

Number function(uint8_t code, Number x, std::mt19937& random)
{
    const double value = x.value();
    switch (code) {
    case Sin: return Number::nearest(std::sin(value * Degree));
    case Cos: return Number::nearest(std::cos(value * Degree));
    case Tan: return tangent(x);
    case Asin: return Number::nearest(std::asin(value) / Degree);
    case Acos: return Number::nearest(std::acos(value) / Degree);
    case Atan: return Number::nearest(std::atan(value) / Degree);
    case Sinh: return Number::nearest(std::sinh(value));
    case Cosh: return Number::nearest(std::cosh(value));
    case Tanh: return Number::nearest(std::tanh(value));
    case Abs: return Number::nearest(std::abs(value));
    case Sqrt: return Number::nearest(std::sqrt(value));
    case RandomUpTo: return randomBetween({}, x, random);
    default: throw BadStatement("function", code);
    }
}

Number pairFunction(uint8_t code, Number a, Number b, std::mt19937& random)
{
    switch (code) {
    case RandomBetween: return randomBetween(a, b, random);
    // `a` is the ordinate: 1 and 0 give 90.
    case Atan2: return Number::nearest(std::atan2(a.value(), b.value()) / Degree);
    default: throw BadStatement("function", code);
    }
}

} // namespace sim::maths
