#include "Common/Unzip.h"
#include "Core/MainThread.h"

#include <sys/resource.h>

#include <chrono>
#include <string>

/// phone-unzip ARCHIVE FOLDER LARGEST: unpacks the archive into the folder as the phone does, in a run of its own
/// that may write no file larger than LARGEST bytes: the system kills a process that tries.
int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const auto largest = static_cast<rlim_t>(std::stoul(argv[3]));
    if (const rlimit limit{largest, largest}; setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 3;
    tumbix::unzipInBackground(argv[1], argv[2]);
    return tumbix::settleBackgroundWork(std::chrono::seconds(10)) ? 0 : 1;
}
