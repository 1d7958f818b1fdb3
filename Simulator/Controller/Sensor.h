#pragma once

#include "Controller/Program/Number.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace sim {

struct Version {
    int major = 1;
    int minor = 0;
    /// 0 or 1.
    int patch = 0;

    int lowByte() const { return minor; }
    int highByte() const { return major * 2 + patch; }
};

/// A sensor on the bus or a module on the expansion board.
struct AttachedSensor {
    int id = 0;
    int type = 0;
    int serial = 0;
    Version version;
    /// Items whose reading a script or a program has set; the others wander.
    std::map<int, Number> fixed;

    /// The items that it reports.
    std::vector<int> items() const;
    /// The three value bytes with which it reports an item.
    std::array<int, 3> reportOf(int item, double time) const;

    Number read(int item, double time) const;
    /// None for a function that takes values instead of giving them.
    std::optional<std::array<Number, 3>> readValues(int function, double time) const;
    void write(int function, std::span<const Number> values);
};

} // namespace sim
