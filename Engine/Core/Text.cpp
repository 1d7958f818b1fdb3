/*
 * Formats, parses, splits and transcodes text, answering bad input with a fallback value instead
 * of an error: zero, a clamped number, the replacement character or the unformatted string. The
 * decimal parsers share parseDecimal and differ in the characters they allow; decodeUtf8 calls
 * takeCharacter until its input is used up.
 */
#include "Core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tumbix {
namespace {

constexpr char32_t Replacement = 0xFFFD;

double parseDecimal(std::string_view text, std::string_view allowed)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    // Cuts at the first character not allowed, so that parseInteger reads "3.7" as 3 and "12abc"
    // as 12.
    text = text.substr(0, text.find_first_not_of(allowed));
    // The sign has been taken already, and from_chars would accept a second minus: "--5" gives 0,
    // not 5.
    if (text.starts_with('-'))
        return 0;

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves the value untouched both for too large and for too small a number, so the
    // text has to tell them apart. With an exponent its minus sign decides: "1e-999" becomes 0 and
    // "1e999" the largest double. Without one, a number whose first character other than 0 is the
    // point is tiny.
    if (error == std::errc::result_out_of_range) {
        const std::string_view number(text.data(), end);
        const bool hasExponent = number.find_first_of("eE") != std::string_view::npos;
        const bool tiny =
            hasExponent ? number.find('-') != std::string_view::npos : number[number.find_first_not_of('0')] == '.';
        value = tiny ? 0 : std::numeric_limits<double>::max();
    }
    return error == std::errc::invalid_argument ? 0 : sign * value;
}

/// Takes one character off the front of `text`.
char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // Rejects stray continuation bytes, 0xC0 and 0xC1, which could only start overlong forms, and
    // leads that would pass 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return Replacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes. E2 82 AC starts as 2, grows to 0x82 and ends as 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte stays in the text and is read as the start of the next character.
        if (text.empty() || (static_cast<uint8_t>(text.front()) & 0xC0) != 0x80)
            return Replacement;
        code = code << 6 | (static_cast<uint8_t>(text.front()) & 0x3F);
        text.remove_prefix(1);
    }
    const bool overlong = (following == 2 && code < 0x800) || (following == 3 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? Replacement : code;
}

} // namespace

std::string formatTextWith(std::string_view format, fmt::printf_args args)
{
    try {
        return fmt::vsprintf(fmt::string_view(format), args);
    } catch (const fmt::format_error&) {
        return std::string(format);
    }
}

double parseNumber(std::string_view text)
{
    return parseDecimal(text, "0123456789.eE+-");
}

int parseInteger(std::string_view text)
{
    return truncateToInt(parseDecimal(text, "0123456789"));
}

uint32_t parseHexNumber(std::string_view text)
{
    uint32_t value = 0;
    // Stops at the first character that is not a hex digit, so "0x1F" gives 0. The value also
    // stays 0 when the number does not fit 32 bits.
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return value;
}

std::string bytesAsText(std::span<const uint8_t> bytes, std::string_view format)
{
    std::string text;
    for (const int byte : bytes)
        text += formatText(format, byte);
    return text;
}

int truncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Converting a NaN or an out-of-range double to int is undefined, so both are dealt with
    // before the cast; 1e10 gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::vector<std::string> splitText(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is added even if empty: "a,,b" gives three pieces, and an
    // empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t code : text) {
        const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // Only the low byte survives the cast below: shifting by 1, 2 or 3 leaves 0xC0, 0xE0 or
        // 0xF0 there.
        const unsigned marker = following == 0 ? 0 : 0xFF80U >> following;
        bytes += static_cast<char>(marker | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return bytes;
}

} // namespace tumbix
