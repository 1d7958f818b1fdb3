#pragma once

#include <string>

/// What the keys of the number and loop pads do to the text being typed. A key is known by its tag: 0 to 9 are digits.
namespace tumbix::keyRules {

inline constexpr int PointKey = 10;
inline constexpr int SignKey = 11;
inline constexpr int DeleteKey = 12;

/// Up to seven characters and a sign. The result need not be a number: the block makes it one.
std::string typeDecimal(std::string text, int key);
/// Up to five digits.
std::string typeWhole(std::string text, int key);

} // namespace tumbix::keyRules
