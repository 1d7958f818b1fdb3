#include "Core/MainThread.h"
#include "DataExchange/Http/NetRequest.h"
#include "DataExchange/Http/ServerSettings.h"
#include "Server/Server.h"
#include "Services/Files.h"

#include <sys/resource.h>

#include <chrono>
#include <string>

/// description-check CONTENT DATA LARGEST: asks a local server of that content folder for the controller's
/// description, running 1.9.0, and installs what it offers into the data folder as the app does, in a run of its own
/// that may write no file larger than LARGEST bytes: the system kills a process that tries.
int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const sim::Server server({.content = argv[1], .signingWord = "TESTING"});
    tumbix::files::setFolders(argv[2], argv[2]);
    tumbix::ServerSettings& settings = *tumbix::ServerSettings::getInstance();
    settings.apiEndpoint = settings.webHost = server.url();
    settings.signingWord = "TESTING";
    const auto largest = static_cast<rlim_t>(std::stoul(argv[3]));
    if (const rlimit limit{largest, largest}; setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 3;
    tumbix::NetRequest& client = *tumbix::NetRequest::getInstance();
    client.setRurorFormalUrl(server.url());
    client.ZipHttpPost("1.9.0", "", 1, 1);
    return tumbix::settleBackgroundWork(std::chrono::seconds(10)) ? 0 : 1;
}
