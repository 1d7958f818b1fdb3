#include "Services/Files.h"

#include <unistd.h>

#include <cstdio>
#include <string>

/// temporary-names PATH COUNT: writes the process's number and the first temporary name that it makes beside PATH, and
/// then, while COUNT is above 0, starts itself again in the same process with COUNT one less: a new run of the app
/// with the process number of the last.
int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    std::printf("%d %s\n", static_cast<int>(getpid()), tumbix::files::temporaryBeside(argv[1]).c_str());
    std::fflush(stdout);
    const int left = std::stoi(argv[2]);
    if (left <= 0)
        return 0;
    const std::string next = std::to_string(left - 1);
    execl("/proc/self/exe", argv[0], argv[1], next.c_str(), nullptr);
    return 1;
}
