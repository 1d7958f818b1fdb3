/*
 * Connects a downloaded program to the robot's body. Frames fill a `Download` that must have been
 * begun first; when it is complete, its statements go to a new `Interpreter`, which `tick` then
 * drives. The interpreter reaches sensors, motors and the phone through the `Machine` overrides
 * here, which also write its deeds to the body's trace.
 */
#include "Controller/Runner.h"

namespace sim {
namespace {

constexpr PacketKind PhoneRequest = 0x010800;
constexpr PacketKind ValueReport = 0x030401;
constexpr int VariableValue = 2;

} // namespace

void Runner::receive(const Packet& packet)
{
    if (!download_)
        throw RobotFault(joined("a frame of kind ", std::hex, kindOf(packet), " outside a download"));
    download_->receive(packet);
    if (!download_->isComplete())
        return;
    trace(joined("program of ", download_->statements().size(), " statements starts"));
    // The base is private, so the conversion to `Machine` must be made here; `emplace` could not
    // make it. Any earlier interpreter goes now, and its variables with it.
    interpreter_.emplace(static_cast<Machine&>(*this), download_->statements());
    download_.reset();
}

void Runner::hearAnswer(const Packet& packet)
{
    if (interpreter_)
        interpreter_->hearAnswer(packet[4], std::span(packet).subspan<5, 3>());
}

void Runner::tick()
{
    try {
        if (interpreter_)
            interpreter_->tick();
    } catch (const BadStatement& problem) {
        // The motors would otherwise keep the speeds that the failed program gave them.
        body_.stopMotors();
        throw RobotFault(problem.what());
    }
}

void Runner::stop()
{
    // Asked before the interpreter stops, as afterwards there would be nothing to note. The motors
    // stop even without a program, for the joystick may have set them.
    if (isRunning())
        trace("program stopped");
    if (interpreter_)
        interpreter_->stop();
    body_.stopMotors();
}

Number Runner::readSensor(int registerId, int item)
{
    const AttachedSensor* sensor = body_.sensor(registerId);
    return sensor ? sensor->read(item, body_.time) : Number();
}

std::optional<std::array<Number, 3>> Runner::readSensorValues(int registerId, int function)
{
    const AttachedSensor* sensor = body_.sensor(registerId);
    return sensor ? sensor->readValues(function, body_.time) : std::nullopt;
}

void Runner::writeSensor(int registerId, int function, std::span<const Number> values)
{
    AttachedSensor* sensor = body_.sensor(registerId);
    // Writing to an absent sensor is ignored and leaves no trace. For one that is present the line
    // is written even if its type has no use for the function.
    if (!sensor)
        return;
    sensor->write(function, values);
    std::string line = joined("sensor ", registerId, " function ", function, " set to");
    for (const Number value : values)
        line += " " + value.text();
    trace(line);
}

void Runner::askPhone(uint8_t registerId, uint8_t item)
{
    send_(PhoneRequest, {registerId, 0, item});
}

void Runner::report(uint8_t screen, Number value)
{
    const int32_t whole = value.integerPart();
    // The whole part goes highest byte first: 300 becomes 0, 0, 1, 44.
    send_(ValueReport, {screen, VariableValue, whole >> 24, whole >> 16, whole >> 8, whole, value.fraction()});
    trace(joined("screen ", int(screen), " shows ", value.text()));
}

} // namespace sim
