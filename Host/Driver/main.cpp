/*
 * Runs the driver from the command line, taking commands from a script file or, when no script is
 * named, from standard input. Each command is executed in turn and its JSON answer printed.
 */
#include "Driver/Driver.h"

#include <fstream>
#include <iostream>

namespace tumbix {
namespace {

int drive(const Options& options)
{
    const bool scripted = !options.script.empty();
    std::ifstream script(options.script);
    if (scripted && !script)
        throw std::runtime_error("cannot read " + options.script);

    Driver driver(options);
    std::string line;
    // Skipped lines count too, so the number in the failure message is the line's place in the
    // script.
    for (int number = 1; !driver.hasEnded() && std::getline(scripted ? script : std::cin, line); ++number) {
        if (!Driver::isCommand(line))
            continue;
        const Driver::Answer answer = driver.execute(line);
        // The flush lets a process at the other end of a pipe read the answer before it sends its
        // next command.
        std::cout << answer.json << std::endl;
        if (scripted && !answer.ok) {
            std::cerr << options.script << ':' << number << ": failed: " << line << '\n';
            return 1;
        }
    }
    return 0;
}

} // namespace
} // namespace tumbix

int main(int argc, char** argv)
{
    return tumbix::runProgram(tumbix::Program::Driver, argc, argv, tumbix::drive);
}
