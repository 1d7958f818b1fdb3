/*
 * Checks the plain number rules behind the screens: texts for values, decoding of the controller's
 * bytes, battery covers and version order. The functions are called directly with tables of cases,
 * most of them at the edges where a result changes.
 */
#include "AppShell/AppUpdate.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/Home/BatteryRules.h"
#include "Core/Text.h"

#include <gmock/gmock.h>

namespace tumbix {
namespace {

using G = GlobalFunction;

// A value is rounded to the digits shown before its whole part is limited, so that a text read back gives itself
// and the label, the statement and the saved file agree.
TEST(NumberTexts, AreLimitedAndTrimmed)
{
    // The limit applies to the whole part and may keep the fraction: -40000.25 gives "-32768.25".
    // Rounding first matters at 40000.996, which becomes 40001 and so "32767" without a fraction.
    // The last three formats drop the sign. The circle's limit is a flat 182.0, while the time's
    // works on the whole part: 10000.5 gives "6552.5", but 6552.96 rounds to 6553 and gives
    // "6552.0".
    const struct {
        std::string (*format)(float);
        std::vector<std::pair<float, const char*>> cases;
    } formats[] = {
        {G::getMaxIntAndTwoFloat,
         {{0, "0"},
          {10, "10"},
          {-0.5F, "-0.5"},
          {1.25F, "1.25"},
          {123456, "32767"},
          {-40000.25F, "-32768.25"},
          {INFINITY, "32767"},
          {NAN, "0"},
          {32767.994F, "32767.99"},
          {32767.996F, "32767"},
          {-32768.996F, "-32768"},
          {40000.996F, "32767"},
          {0.125F, "0.12"}}},
        {G::getMaxIntAndOneFloat,
         {{20, "20"}, {2.5F, "2.5"}, {40000.5F, "32767.5"}, {32767.96F, "32767"}, {-32768.96F, "-32768"}}},
        {G::getMaxInt, {{-3.5F, "4"}, {0.5F, "1"}, {65535.4F, "65535"}, {1e30F, "65535"}}},
        {G::getEMCircleMaxInt, {{-1.26F, "1.3"}, {182.06F, "182.0"}, {INFINITY, "182.0"}}},
        {G::getMaxIntAndOneFloatToTime,
         {{-3, "3.0"},
          {6552.9F, "6552.9"},
          {6553, "6552.0"},
          {10000.5F, "6552.5"},
          {6552.94F, "6552.9"},
          {6552.96F, "6552.0"},
          {-6552.96F, "6552.0"},
          {6553.96F, "6552.0"},
          {0.04F, "0.0"},
          {-0.05F, "0.1"},
          {0.25F, "0.2"},
          {-INFINITY, "6552.0"}}},
    };
    for (const auto& [format, cases] : formats) {
        for (const auto& [value, text] : cases) {
            EXPECT_EQ(format(value), text) << value;
            EXPECT_EQ(format(static_cast<float>(parseNumber(text))), text) << value;
        }
    }
}

TEST(ControllerValues, CarryTheirSignsApart)
{
    // The last byte holds hundredths with a sign of its own: FF FB is -5, so CE (-50) gives -5.5
    // and 32 (+50) gives -4.5. In the three-byte form a leading 80 still counts as positive and
    // only 81 and above as negative; in the five-byte form 80 is negative.
    const std::pair<float, float> cases[] = {
        {G::getfloatByChar(0x00, 0x05, 0x32), 5.5F},
        {G::getfloatByChar(0xFF, 0xFB, 0xCE), -5.5F},
        {G::getfloatByChar(0xFF, 0xFB, 0x32), -4.5F},
        {G::getfloatByChar(0x80, 0x00, 0x00), 32768},
        {G::getfloatByChar(0x81, 0x00, 0x00), -32512},
        {G::getfloatByChar(0x00, 0x00, 0x80), 1.28F},
        {G::getfloatByChar(0x00, 0x00, 0x81), -1.27F},
        {G::getfloatByChar(0x00, 0x00, 0x01, 0x00, 0x19), 256.25F},
        {G::getfloatByChar(0xFF, 0xFF, 0xFF, 0xFF, 0x9C), -2},
        {G::getfloatByChar(0x80, 0x00, 0x00, 0x00, 0x00), -2147483648.F},
    };
    for (const auto& [decoded, expected] : cases)
        EXPECT_FLOAT_EQ(decoded, expected);
}

TEST(Battery, ReadingsAndChargesGiveCovers)
{
    // The upper edge belongs to the lower step: 6000 still gives 7 covers and 6001 gives 5. With
    // the flag set, readings up to 5000 give no covers instead of 10.
    for (const auto& [reading, covers] :
         std::map<int, int>{{4999, 10}, {5000, 10}, {5001, 7}, {6000, 7}, {6001, 5}, {7001, 2}, {8000, 2}, {8001, 0}}) {
        EXPECT_EQ(coversForReading(reading, false), covers) << reading;
        EXPECT_EQ(coversForReading(reading, true), reading <= 5000 ? 0 : covers) << reading;
    }
    // Volts, percent and covers. The percentage stays within 0 and 100 for volts beyond either
    // end, and it is the percentage that picks the covers.
    const std::tuple<double, int, int> charges[] = {
        {5, 100, 0}, {4.3, 99, 0}, {3.7884, 50, 5}, {3.7, 23, 7}, {2, 0, 10}};
    for (const auto& [volts, percent, covers] : charges) {
        EXPECT_EQ(chargePercent(volts), percent) << volts;
        EXPECT_EQ(coversForCharge(percent), covers) << volts;
    }
}

TEST(AppVersions, CompareByNumberAndOnlyInTheSameForm)
{
    // True means that the first is older. As text "2.0.9" would come after "2.0.10"; by number 9
    // is below 10. Equal versions and those with different numbers of parts give false.
    EXPECT_TRUE(AppUpdate::compareString("2.0.9", "2.0.10"));
    EXPECT_FALSE(AppUpdate::compareString("1.10.0", "1.9.0"));
    EXPECT_FALSE(AppUpdate::compareString("2.0", "2.0"));
    EXPECT_FALSE(AppUpdate::compareString("1.2", "1.2.1"));
}

} // namespace
} // namespace tumbix
