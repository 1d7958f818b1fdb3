/*
 * Holds the state of the simulated robot and advances it by the millisecond. Changes of motor
 * speed go into the trace from two sides: drive() notes those asked for, tick() those a motor
 * makes itself.
 */
#include "Controller/Body.h"

#include <algorithm>

namespace sim {
namespace {

/// Register id and type.
constexpr std::pair<int, int> FittedSensors[] = {{12, 81},  {14, 82},  {16, 85}, {18, 86}, {20, 87},
                                                 {22, 88},  {24, 139}, {26, 89}, {28, 91}, {30, 97},
                                                 {32, 115}, {35, 117}, {38, 118}};

std::string speedLine(size_t port, int speed)
{
    // Port 1 at speed 50 reads "motor B speed 50".
    return joined("motor ", char('A' + port), " speed ", speed);
}

} // namespace

Body::Body()
{
    for (const auto& [id, type] : FittedSensors)
        sensors.push_back({id, type, 0x100 + id});
}

AttachedSensor* Body::sensor(int id)
{
    const auto found = std::ranges::find(sensors, id, &AttachedSensor::id);
    // The pointer leads into the vector and is good only until sensors are added or removed.
    return found == sensors.end() ? nullptr : &*found;
}

void Body::drive(size_t port, int speed)
{
    if (motors.at(port).speed() != speed)
        trace.push_back(speedLine(port, speed));
    // Runs even at an unchanged speed, since it also lifts a time or angle limit set earlier.
    motors[port].run(speed);
}

void Body::stopMotors()
{
    for (size_t port = 0; port < motors.size(); ++port)
        drive(port, 0);
}

void Body::tick()
{
    time += 0.001;
    for (size_t port = 0; port < motors.size(); ++port) {
        const int before = motors[port].speed();
        motors[port].tick();
        // A motor changes its speed in a tick only by stopping, hence the 0.
        if (motors[port].speed() != before)
            trace.push_back(speedLine(port, 0));
    }
}

} // namespace sim
