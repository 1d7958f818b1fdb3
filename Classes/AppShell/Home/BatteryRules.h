#pragma once

namespace tumbix {

/// The home scene's gauge has this many cells; covers hide them from the right.
inline constexpr int BatteryCells = 10;

/// Covers for a raw reading. With the falling display type, a very low reading covers nothing.
int coversForReading(int reading, bool fallingDisplay);

/// The charge of a cell at this voltage, 0 to 100.
int chargePercent(double volts);
int coversForCharge(int percent);

} // namespace tumbix
