/*
 * Turns the command line into server options, checks that the content folder has its catalogue,
 * then keeps the server up until a signal ends the wait.
 */
#include "Server/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

constexpr int DefaultPort = 8640;

void serveUntilInterrupted(const sim::ServerOptions& options)
{
    // Blocked before the server's threads start, so that only `sigwait` sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads started later inherit this mask; without it a signal could end the process before
    // the server's destructor runs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const sim::Server server(options);
    std::cout << server.url() << std::endl;
    int received = 0;
    // Returning from here destroys `server`, so either signal leads to exit code 0.
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv)
try {
    sim::ServerOptions options{.port = DefaultPort};
    CLI::App program("Serves manuals, firmware and web pages to Tumbix on loopback, and prints its address.");
    program.set_version_flag("--version", "tumbix-server " TUMBIX_VERSION);
    program.add_option("--port", options.port, "0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    program.add_option("--content", options.content, "The content folder; by default the demo content");
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too, and `exit` prints them. Other parse
        // errors go to the outer handler and give 1.
        return program.exit(request);
    }
    if (!std::filesystem::exists(options.content / "catalogue.json"))
        throw std::runtime_error("there is no catalogue.json in " + options.content.string());
    serveUntilInterrupted(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tumbix-server: " << error.what() << '\n';
    return 1;
}
