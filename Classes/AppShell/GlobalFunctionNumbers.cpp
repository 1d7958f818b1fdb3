#include "AppShell/GlobalFunction.h"

#include "Core/Log.h"

#include <numeric>

namespace tumbix {
namespace {

/// The controller's bytes count as negative only above this.
constexpr uint8_t LastPositive = 0x80;

float withHundredths(int whole, uint8_t hundredths)
{
    return float(hundredths > LastPositive ? hundredths - 0x100 : hundredths) / 100 + float(whole);
}

/// Holds the whole part to a range and keeps the fraction. NaN gives 0.
float limitWholePart(float value, float least, float most)
{
    float whole = 0;
    const float fraction = std::modf(value, &whole);
    if (std::isnan(value))
        return 0;
    return whole < least || whole > most ? fraction + std::clamp(whole, least, most) : value;
}

std::string shortText(const char* format, float value)
{
    std::string text = formatText(format, limitWholePart(value, INT16_MIN, INT16_MAX));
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
    return shortText("%.2f", value);
}

std::string GlobalFunction::getMaxIntAndOneFloat(float value)
{
    return shortText("%.1f", value);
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
    constexpr float MostSeconds = 6552;
    return formatText("%.1f", limitWholePart(std::abs(value), 0, MostSeconds));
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
