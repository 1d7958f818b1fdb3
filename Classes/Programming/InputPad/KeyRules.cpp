/*
 * Works out the text that follows from one key press, for decimal and for whole numbers, without
 * keeping any state.
 */
#include "Programming/InputPad/KeyRules.h"

namespace tumbix::keyRules {
namespace {

constexpr size_t DecimalLength = 7;
constexpr size_t WholeLength = 5;

} // namespace

std::string typeDecimal(std::string text, int key)
{
    const bool negative = text.find('-') != std::string::npos;
    // The sign and delete keys come before the length test, so that they still work on a full
    // text.
    if (key == SignKey)
        return negative ? text.substr(1) : "-" + text;
    if (key == DeleteKey) {
        if (text.empty())
            return text;
        text.pop_back();
        return text.empty() || text == "-" ? "0" : text;
    }

    // The minus is not counted, but the point is.
    if (text.size() >= DecimalLength + (negative ? 1 : 0))
        return text;
    if (key == PointKey)
        return text.find('.') != std::string::npos ? text : text == "-" ? "-0." : text + ".";
    // A leading zero gives way to the digit: "-0" and 3 make "-3".
    if (text == "0" || text == "-0")
        text.pop_back();
    return text + std::to_string(key);
}

std::string typeWhole(std::string text, int key)
{
    if (key == DeleteKey)
        return text.size() < 2 ? "0" : text.substr(0, text.size() - 1);
    // The sign and point have no place here, so keys outside the digits change nothing.
    if (key < 0 || key >= PointKey || text.size() >= WholeLength)
        return text;
    return (text == "0" ? "" : text) + std::to_string(key);
}

} // namespace tumbix::keyRules
