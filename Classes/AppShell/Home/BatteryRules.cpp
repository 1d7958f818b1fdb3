/*
 * Turns battery readings and voltages into a number of gauge covers. A raw reading goes straight
 * through one table of bands; a voltage first becomes a percentage, which the caller then passes
 * through a second table.
 */
#include "AppShell/Home/BatteryRules.h"

#include <algorithm>
#include <array>
#include <span>

namespace tumbix {
namespace {

/// The first entry stands for 100 percent, the last for 0.
constexpr std::array<double, 101> CellVolts{
    4.3089, 4.2832, 4.2658, 4.2491, 4.2327, 4.2147, 4.1973, 4.1824, 4.1682, 4.1542, 4.1418, 4.1294, 4.1173,
    4.1065, 4.095,  4.0842, 4.0736, 4.0625, 4.0519, 4.0417, 4.0314, 4.0221, 4.0153, 4.007,  3.9961, 3.9822,
    3.9673, 3.9527, 3.9406, 3.9316, 3.9245, 3.9177, 3.9105, 3.9037, 3.896,  3.8882, 3.8805, 3.8727, 3.8647,
    3.8572, 3.8498, 3.8426, 3.8358, 3.829,  3.8225, 3.816,  3.8104, 3.8045, 3.7986, 3.7937, 3.7884, 3.7831,
    3.7788, 3.7741, 3.7698, 3.7658, 3.7614, 3.7574, 3.7537, 3.75,   3.7462, 3.7428, 3.7397, 3.736,  3.7329,
    3.7304, 3.7273, 3.7245, 3.722,  3.7193, 3.7168, 3.7143, 3.7121, 3.7096, 3.7072, 3.7044, 3.7016, 3.6988,
    3.6957, 3.6923, 3.6883, 3.6848, 3.6802, 3.6755, 3.6703, 3.6644, 3.6582, 3.6517, 3.6458, 3.6408, 3.6368,
    3.6328, 3.6278, 3.6207, 3.6104, 3.5918, 3.5574, 3.5044, 3.4247, 3.302,  2.9963};

// A band includes its limit. The tables must stay sorted by upTo, because coversIn searches them
// by halving.
struct Band {
    int upTo;
    int covers;
};

constexpr Band ReadingBands[] = {{5000, BatteryCells}, {6000, 7}, {7000, 5}, {8000, 2}};
constexpr Band ChargeBands[] = {{0, BatteryCells}, {25, 7}, {50, 5}, {75, 3}};

int coversIn(std::span<const Band> bands, int value)
{
    // Finds the first band whose limit is not below the value: a charge of 41 falls in the band up
    // to 50 and gives 5 covers, while 76 is past the last band and gives none.
    const auto band = std::ranges::lower_bound(bands, value, {}, &Band::upTo);
    return band == bands.end() ? 0 : band->covers;
}

} // namespace

int coversForReading(int reading, bool fallingDisplay)
{
    return fallingDisplay && reading <= ReadingBands[0].upTo ? 0 : coversIn(ReadingBands, reading);
}

int chargePercent(double volts)
{
    // Counts the steps reached, without the last entry, so that the result stays within 0 to 100.
    // At 3.75 volts 41 steps are no higher, hence 41 percent; below 3.302 it is 0.
    return int(std::count_if(CellVolts.begin(), CellVolts.end() - 1, [volts](double step) { return step <= volts; }));
}

int coversForCharge(int percent)
{
    return coversIn(ChargeBands, percent);
}

} // namespace tumbix
