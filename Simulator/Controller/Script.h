#pragma once

#include "Controller/Robot.h"

#include <span>

namespace sim {

/// Steers or reads the robot by the words of docs/simulator.md, and returns the lines of the answer.
/// Throws `std::runtime_error` for words that it does not know and for an expectation that fails.
std::vector<std::string> runRobotWords(Robot& robot, std::span<const std::string> words);

} // namespace sim
