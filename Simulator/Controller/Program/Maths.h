#pragma once

#include "Controller/Program/Number.h"

#include <random>

/// The operations of statements, by the code in byte 1. An unknown code throws `BadStatement`.
/// Angles are in degrees, and a domain error gives 0.
namespace sim::maths {

Number arithmetic(uint8_t code, Number a, Number b);
bool relation(uint8_t code, Number a, Number b);
Number function(uint8_t code, Number x, std::mt19937& random);
Number pairFunction(uint8_t code, Number a, Number b, std::mt19937& random);

} // namespace sim::maths
