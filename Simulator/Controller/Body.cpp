#include "Controller/Body.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

struct Item {
    int type;
    int index;
    double lowest;
    double highest;
    bool whole = true;
};

constexpr Item Items[] = {
    {81, 1, 40, 900},                                                                   // laser: millimetres
    {82, 1, 0, 7},       {82, 2, 0, 255},      {82, 3, 0, 100},   {82, 4, 0, 100},      // colour
    {85, 1, 0, 7},       {85, 2, 0, 255},                                               // flame
    {86, 1, 0, 359},                                                                    // compass: degrees
    {87, 1, -90, 90},    {87, 2, -90, 90},     {87, 3, -180, 180},                      // six-axis
    {88, 1, 0, 100},                                                                    // battle
    {139, 1, 0, 180},                                                                   // servo: degrees
    {89, 2, 20, 26, false}, {89, 3, 40, 60, false},                                     // temperature, humidity
    {91, 2, 100, 900},                                                                  // light
    {97, 2, 0, 1},                                                                      // touch
    {115, 2, 0, 0},      {117, 2, 0, 0},       {118, 2, 0, 0},                          // buzzer, RGB light, digits
};

/// Register id and type.
constexpr std::pair<int, int> FittedSensors[] = {{12, 81}, {14, 82}, {16, 85}, {18, 86},  {20, 87},  {22, 88}, {24, 139},
                                                 {26, 89}, {28, 91}, {30, 97}, {32, 115}, {35, 117}, {38, 118}};

} // namespace

std::vector<int> AttachedSensor::items() const
{
    std::vector<int> indexes;
    for (const Item& item : Items) {
        if (item.type == type && !fixed.contains(item.index))
            indexes.push_back(item.index);
    }
    for (const auto& [index, value] : fixed)
        indexes.push_back(index);
    std::ranges::sort(indexes);
    return indexes;
}

Hundredths AttachedSensor::read(int item, double time) const
{
    if (fixed.contains(item))
        return fixed.at(item);
    const auto* found = std::ranges::find_if(Items, [&](const Item& row) { return row.type == type && row.index == item; });
    if (found == std::end(Items))
        return 0;
    const double value = std::lerp(found->lowest, found->highest, (1 + std::sin(time / 2 + id + item)) / 2);
    return found->whole ? std::llround(value) * 100 : std::llround(value * 100);
}

void Motor::advance(double seconds)
{
    degrees += degreesPerSecond() * std::min(seconds, secondsLeft.value_or(seconds));
    if (secondsLeft)
        *secondsLeft -= seconds;
}

Body::Body()
{
    for (const auto& [id, type] : FittedSensors)
        sensors.push_back({id, type, 0x100 + id});
}

AttachedSensor* Body::sensor(int id)
{
    const auto found = std::ranges::find(sensors, id, &AttachedSensor::id);
    return found == sensors.end() ? nullptr : &*found;
}

void Body::drive(size_t port, int speed, std::optional<double> seconds)
{
    motors.at(port).secondsLeft = seconds;
    if (std::exchange(motors[port].speed, speed) != speed)
        trace.push_back(joined("motor ", char('A' + port), " speed ", speed));
}

void Body::stopMotors()
{
    for (size_t port = 0; port < motors.size(); ++port)
        drive(port, 0);
}

void Body::advance(double seconds)
{
    time += seconds;
    for (size_t port = 0; port < motors.size(); ++port) {
        motors[port].advance(seconds);
        if (motors[port].secondsLeft.value_or(1) <= 1e-9)
            drive(port, 0);
    }
}

} // namespace sim
