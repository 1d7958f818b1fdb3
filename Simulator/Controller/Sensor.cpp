#include "Controller/Sensor.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace sim {
namespace {

enum Type {
    Laser = 81,
    Colour,
    Flame = 85,
    Compass,
    SixAxis,
    Battle,
    Climate,
    Light = 91,
    Touch = 97,
    Buzzer = 115,
    RgbLight = 117,
    Digits,
    Servo = 139,
};

/// The colour sensor reports red, green and blue as one item; they are kept as three further ones.
constexpr int MixedColourItem = 2;
constexpr int RedItem = 5;
/// A module's functions 0 and 1 give and take its three raw values, which are its items from 2 on.
constexpr int GetData = 0;
constexpr int FirstModuleItem = 2;
constexpr int ServoAngle = 0;
constexpr int ServoControl = 1;
constexpr int ServoLimit = 160;

struct Item {
    int type = 0;
    int index = 0;
    double lowest = 0;
    double highest = 0;
    bool whole = true;
};

// Keys, and what a program sets, rest at 0.
// clang-format off
constexpr Item Items[] = {
    {Laser, 0, 40, 900}, {Laser, 1, 4, 90}, {Laser, 2},
    {Colour, 0, 0, 12}, {Colour, 1, 0, 100}, {Colour, MixedColourItem}, {Colour, 3, 0, 1000}, {Colour, 4},
    {Colour, RedItem, 0, 255}, {Colour, RedItem + 1, 0, 255}, {Colour, RedItem + 2, 0, 255},
    {Flame, 0, 0, 5}, {Flame, 1, 0, 100}, {Flame, 2}, {Flame, 3, 0, 5}, {Flame, 4, 0, 100},
    {Compass, 0, 0, 359}, {Compass, 1},
    {SixAxis, 0, 1, 6}, {SixAxis, 1},
    {SixAxis, 2, -200, 200}, {SixAxis, 3, -200, 200}, {SixAxis, 4, 900, 1100},
    {SixAxis, 5, -50, 50}, {SixAxis, 6, -50, 50}, {SixAxis, 7, -50, 50},
    {Battle, 0, 0, 8},
    {Servo, ServoAngle, -ServoLimit, ServoLimit},
    {Climate, 2, 20, 26, false}, {Climate, 3, 40, 60, false},
    {Light, 2, 100, 900},
    {Touch, 2, 0, 1},
    {Buzzer, 2}, {RgbLight, 2}, {Digits, 2},
};
// clang-format on

} // namespace

std::vector<int> AttachedSensor::items() const
{
    std::set<int> indexes;
    for (const Item& item : Items) {
        if (item.type == type)
            indexes.insert(item.index);
    }
    for (const auto& [index, value] : fixed)
        indexes.insert(index);
    return {indexes.begin(), type == Colour ? indexes.lower_bound(RedItem) : indexes.end()};
}

std::array<int, 3> AttachedSensor::reportOf(int item, double time) const
{
    // A colour sensor reads its three channels together; other sensors report one item at a time.
    if (const auto channels = type == Colour ? readValues(item, time) : std::nullopt) {
        const auto& [red, green, blue] = *channels;
        return {red.integerPart(), green.integerPart(), blue.integerPart()};
    }
    const Number value = read(item, time);
    return {value.integerPart() >> 8, value.integerPart(), value.fraction()};
}

Number AttachedSensor::read(int item, double time) const
{
    if (fixed.contains(item))
        return fixed.at(item);
    const auto* row =
        std::ranges::find_if(Items, [&](const Item& each) { return each.type == type && each.index == item; });
    if (row == std::end(Items))
        return {};
    // The laser's millimetres and centimetres are one distance.
    const int phase = type == Laser ? id : id + item;
    const double value = std::lerp(row->lowest, row->highest, (1 + std::sin(time / 2 + phase)) / 2);
    return Number::nearest(row->whole ? std::round(value) : value);
}

std::optional<std::array<Number, 3>> AttachedSensor::readValues(int function, double time) const
{
    if (function != (type == Colour ? MixedColourItem : GetData))
        return std::nullopt;
    const int first = type == Colour ? RedItem : FirstModuleItem;
    return std::array{read(first, time), read(first + 1, time), read(first + 2, time)};
}

void AttachedSensor::write(int function, std::span<const Number> values)
{
    if (type == Servo && function == ServoControl) {
        fixed[ServoAngle] = std::clamp(values.front(), Number::whole(-ServoLimit), Number::whole(ServoLimit));
    } else if (type == Buzzer || type == RgbLight || type == Digits) {
        int item = FirstModuleItem;
        for (const Number value : values)
            fixed[item++] = value;
    }
}

} // namespace sim
