#include "Controller/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sim {
namespace {

using Lines = std::vector<std::string>;
using Words = std::span<const std::string>;

double numberAt(Words words, size_t index)
{
    double value = 0;
    const std::string word = index < words.size() ? words[index] : "";
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(value) < 1e9))
        throw std::runtime_error(joined("robot ", words.front(), ": word ", index + 1, " must be a number"));
    return value;
}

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

Lines stateOf(Robot& robot)
{
    const auto& motors = robot.body().motors;
    const Robot::Settings& settings = robot.settings();
    return {joined("connected ", robot.isConnected()),
            joined("mode ", robot.mode()),
            joined("motors ", motors[0].speed, ' ', motors[1].speed, ' ', motors[2].speed, ' ', motors[3].speed),
            joined("volume ", settings.volume),
            joined("drive mode ", settings.driveMode),
            joined("offline ", settings.offline)};
}

void expectLine(const Lines& lines, const std::string& wanted)
{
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
    sensor->fixed[integerAt(words, 2)] = std::llround(numberAt(words, 3) * 100);
}

} // namespace

Lines runRobotWords(Robot& robot, Words words)
{
    const std::string verb = words.empty() ? "" : words.front();
    if (verb == "state")
        return stateOf(robot);
    if (verb == "trace")
        return std::exchange(robot.body().trace, {});

    if (verb == "expect")
        expectLine(stateOf(robot), sentence(words.subspan(1)));
    else if (verb == "did")
        expectLine(robot.body().trace, sentence(words.subspan(1)));
    else if (verb == "attach")
        robot.attach(integerAt(words, 1), integerAt(words, 2));
    else if (verb == "detach")
        robot.detach(integerAt(words, 1));
    else if (verb == "reading")
        setReading(robot, words);
    else if (verb == "battery")
        robot.body().battery = integerAt(words, 1);
    else if (verb == "hold" || verb == "release")
        robot.hold(verb == "hold");
    else if (verb == "drop")
        robot.disconnect();
    else
        throw std::runtime_error(joined("the robot does not know '", verb, "'"));
    return {};
}

} // namespace sim
