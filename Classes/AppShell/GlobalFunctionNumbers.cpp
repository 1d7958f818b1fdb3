#include "AppShell/GlobalFunction.h"

#include "Core/Log.h"

#include <cmath>
#include <numeric>

namespace tumbix {
namespace {

/// The controller's bytes count as negative only above this.
constexpr uint8_t LastPositive = 0x80;

float withHundredths(int whole, uint8_t hundredths)
{
    return float(hundredths > LastPositive ? hundredths - 0x100 : hundredths) / 100 + float(whole);
}

/// Rounds to the decimals that the text shows, then holds the whole part to a range and keeps the fraction, so that
/// the text read back gives the same text. NaN gives 0.
double limitWholePart(float value, int decimals, double least, double most)
{
    if (std::isnan(value))
        return 0;
    if (std::isinf(value))
        return value < 0 ? least : most;
    const double perOne = std::pow(10, decimals);
    // A float times 10 or 100 is exact in a double, and ties go to even as in the formatted text.
    const double units = std::nearbyint(double(value) * perOne);
    const double fraction = std::fmod(units, perOne);
    const double whole = (units - fraction) / perOne;
    return (std::clamp(whole, least, most) * perOne + fraction) / perOne;
}

std::string shortText(const char* format, int decimals, float value)
{
    std::string text = formatText(format, limitWholePart(value, decimals, INT16_MIN, INT16_MAX));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

} // namespace

float GlobalFunction::getfloatByChar(uint8_t high, uint8_t low, uint8_t hundredths)
{
    return withHundredths((high << 8 | low) - (high > LastPositive ? 0x10000 : 0), hundredths);
}

float GlobalFunction::getfloatByChar(uint8_t first, uint8_t second, uint8_t third, uint8_t fourth, uint8_t hundredths)
{
    return withHundredths(static_cast<int32_t>(uint32_t(first) << 24 | second << 16 | third << 8 | fourth), hundredths);
}

std::string GlobalFunction::getMaxIntAndTwoFloat(float value)
{
    return shortText("%.2f", 2, value);
}

std::string GlobalFunction::getMaxIntAndOneFloat(float value)
{
    return shortText("%.1f", 1, value);
}

std::string GlobalFunction::getMaxInt(float value)
{
    return std::to_string(std::min(truncateToInt(std::round(std::abs(value))), int(UINT16_MAX)));
}

std::string GlobalFunction::getEMCircleMaxInt(float value)
{
    constexpr float MostTurns = 182;
    const float turns = std::isnan(value) ? 0 : std::round(std::abs(value) * 100) / 100;
    return formatText("%.1f", std::min(turns, MostTurns));
}

std::string GlobalFunction::getMaxIntAndOneFloatToTime(float value)
{
    constexpr double MostSeconds = 6552;
    return formatText("%.1f", limitWholePart(std::abs(value), 1, 0, MostSeconds));
}

void GlobalFunction::logByte(std::span<const uint8_t> bytes)
{
    if (!isLogVerbose())
        return;
    logDebug("byte: %s", bytesAsText(bytes, "%02x,"));
}

uint8_t GlobalFunction::getXor(std::span<const uint8_t> bytes)
{
    return std::accumulate(bytes.begin(), bytes.end(), uint8_t(0), std::bit_xor<>());
}

} // namespace tumbix
