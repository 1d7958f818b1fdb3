/*
 * Carries out one command, given as words, on the robot. The first word picks what to do: `state`,
 * `variables` and `trace` return lines, the expectations compare such lines with the rest of the
 * words, and the others change the robot and return nothing. Unusable words and failed
 * expectations end in a `std::runtime_error`.
 */
#include "Controller/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace sim {
namespace {

using Lines = std::vector<std::string>;
using Words = std::span<const std::string>;

double numberAt(Words words, size_t index)
{
    double value = 0;
    const std::string word = index < words.size() ? words[index] : "";
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // A missing word is read as an empty one and fails here, as does "12x". The negated comparison
    // also turns away "nan" and "inf", which `from_chars` accepts, and the bound keeps the cast in
    // `integerAt` within an int. The message counts from 1, with the verb as word 1.
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(value) < 1e9))
        throw std::runtime_error(joined("robot ", words.front(), ": word ", index + 1, " must be a number"));
    return value;
}

// A fraction is cut off towards zero: "2.9" gives 2.
int integerAt(Words words, size_t index)
{
    return static_cast<int>(numberAt(words, index));
}

std::string sentence(Words words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

/// "A" to "N" always; the others, by their code, once they are not 0.
Lines variablesOf(const Runner& program)
{
    constexpr int Named = 14;
    Lines lines;
    // The counter is an int because a `uint8_t` would wrap from 255 to 0 and never end the loop.
    for (int code = 0; code <= UINT8_MAX; ++code) {
        const Number value = program.variable(static_cast<uint8_t>(code));
        if (code < Named || value != Number())
            lines.push_back(
                joined("variable ", code < Named ? joined(char('A' + code)) : joined(code), ' ', value.text()));
    }
    return lines;
}

// The member pointer chooses the reading, so speeds and angles share one layout, such as "motors
// 100 0 0 0".
std::string motorLine(std::string line, const Motors& motors, int (Motor::*reading)() const)
{
    for (const Motor& motor : motors)
        line += joined(' ', (motor.*reading)());
    return line;
}

Lines stateOf(Robot& robot)
{
    const auto& motors = robot.body().motors;
    const Runner& program = robot.program();
    const Robot::Settings& settings = robot.settings();
    // `expect` compares with these lines, so their wording is part of the script language.
    // Booleans print as 1 or 0, and a download in progress takes precedence over a running
    // program.
    return {joined("connected ", robot.isConnected()),
            joined("mode ", robot.mode()),
            motorLine("motors", motors, &Motor::speed),
            motorLine("angles", motors, &Motor::angle),
            joined("program ", program.isDownloading() ? "downloading"
                               : program.isRunning()   ? "running"
                                                       : "idle"),
            joined("volume ", settings.volume),
            joined("drive mode ", settings.driveMode),
            joined("offline ", settings.offline)};
}

void expectLine(const Lines& lines, const std::string& wanted)
{
    // The whole line must match: "volume 1" does not accept "volume 10".
    if (std::ranges::count(lines, wanted) > 0)
        return;
    std::string found;
    for (const std::string& line : lines)
        found += (found.empty() ? "" : "; ") + line;
    throw std::runtime_error(joined("the robot lacks '", wanted, "' in: ", found));
}

void setReading(Robot& robot, Words words)
{
    AttachedSensor* sensor = robot.body().sensor(integerAt(words, 1));
    if (!sensor)
        throw std::runtime_error("robot reading: no sensor has that id");
    // A fixed item no longer wanders, and one that the sensor's type does not have joins its
    // reports. All numbers are parsed before the entry is made, so a bad word leaves the sensor as
    // it was.
    sensor->fixed[integerAt(words, 2)] = Number::nearest(numberAt(words, 3));
}

void setFirmwareHabit(FirmwareReceiver::Habits& habits, Words words)
{
    const std::string habit = words.size() > 1 ? words[1] : "";
    if (habit == "frames") {
        // 200 turns long frames on; any other number turns them off.
        habits.longFrames = integerAt(words, 2) == 200;
    } else if (habit == "refuse") {
        habits.refusal = integerAt(words, 2);
    } else if (habit == "fail") {
        habits.failure = integerAt(words, 2);
        habits.failAfter = integerAt(words, 3);
    } else if (habit == "drop") {
        habits.dropAfter = integerAt(words, 2);
    } else if (habit == "late") {
        // Seconds become milliseconds: 2.5 gives 2500. The cap of an hour keeps large delays
        // within an int, at 3600000 at the most.
        habits.firstRequest = static_cast<int>(std::min(numberAt(words, 2), 3600.0) * 1000);
    } else if (habit == "early") {
        habits.eager = true;
    } else if (habit == "normal") {
        // Everything returns to its default except the frame length, which only "frames" changes.
        habits = {.longFrames = habits.longFrames};
    } else {
        throw std::runtime_error(joined("the robot does not know 'firmware ", habit, "'"));
    }
}

} // namespace

Lines runRobotWords(Robot& robot, Words words)
{
    const std::string verb = words.empty() ? "" : words.front();
    if (verb == "state")
        return stateOf(robot);
    if (verb == "variables")
        return variablesOf(robot.program());
    // Reading the trace empties it, so a later `did` sees only what has happened since. `did`
    // itself removes nothing and can be repeated.
    if (verb == "trace")
        return std::exchange(robot.body().trace, {});

    // "expect variable A 5" looks among the variables, where "variable" is itself the start of the
    // line; "expect mode 2" looks in the state.
    if (verb == "expect" && words.size() > 1 && words[1] == "variable")
        expectLine(variablesOf(robot.program()), sentence(words.subspan(1)));
    else if (verb == "expect")
        expectLine(stateOf(robot), sentence(words.subspan(1)));
    else if (verb == "did")
        expectLine(robot.body().trace, sentence(words.subspan(1)));
    else if (verb == "attach")
        robot.attach(integerAt(words, 1), integerAt(words, 2));
    else if (verb == "detach")
        robot.detach(integerAt(words, 1));
    else if (verb == "reading")
        setReading(robot, words);
    else if (verb == "firmware")
        setFirmwareHabit(robot.firmware().habits, words);
    else if (verb == "battery")
        robot.body().battery = integerAt(words, 1);
    else if (verb == "microphone")
        robot.body().microphone = Number::nearest(numberAt(words, 1));
    else if (verb == "hold" || verb == "release")
        robot.hold(verb == "hold");
    else if (verb == "drop")
        robot.disconnect();
    else
        throw std::runtime_error(joined("the robot does not know '", verb, "'"));
    return {};
}

} // namespace sim
