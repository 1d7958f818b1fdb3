#pragma once

#include <fmt/printf.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tumbix {

std::string formatTextWith(std::string_view format, fmt::printf_args args);

/// Like sprintf, but type-safe (`%s` takes a std::string) and independent of the locale.
/// A format that does not suit its arguments comes back as it stands.
template <class... Args>
std::string formatText(std::string_view format, const Args&... args)
{
    return formatTextWith(format, fmt::make_printf_args(args...));
}

/// Each byte through a format such as "%02x ".
std::string bytesAsText(std::span<const uint8_t> bytes, std::string_view format);

/// The decimal number that `text` starts with (after blanks and a sign), whatever the locale.
/// A text that starts with none, "nan" and "inf" give 0; a number too large saturates.
double parseNumber(std::string_view text);

/// The whole number that `text` starts with, by the same rules: "12.9" and "12e3" give 12.
int parseInteger(std::string_view text);

/// The hexadecimal number that `text` starts with, without a sign or "0x"; 0 for none or one too large.
uint32_t parseHexNumber(std::string_view text);

/// Cuts toward zero, saturating at the ends of int's range; NaN gives 0.
int truncateToInt(double value);

/// The pieces between separators, empty ones included. An empty text has one empty piece.
std::vector<std::string> splitText(std::string_view text, char separator);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace tumbix
