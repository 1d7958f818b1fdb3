/*
 * Makes the app's server settings before the launch, from a given address or from a built-in
 * server, and passes later commands on to that server.
 */
#include "Desktop/ServerChoice.h"

#include "DataExchange/Http/ServerSettings.h"

#include <stdexcept>

namespace tumbix {

ServerChoice::ServerChoice(std::string url)
{
    if (url.empty())
        url = builtIn_.emplace().url();
    // All slashes at the end go, so a url that ends in two of them loses both.
    while (url.ends_with('/'))
        url.pop_back();
    ServerSettings& settings = *ServerSettings::getInstance();
    settings.apiEndpoint = settings.webHost = url;
    settings.signingWord = sim::defaultSigningWord();
}

std::vector<std::string> ServerChoice::steer(std::span<const std::string> words)
{
    if (!builtIn_)
        throw std::runtime_error("only the built-in server can be steered");
    // More than one word gives "", so "down now" takes no server down and goes whole to
    // parseFault.
    const std::string word = words.size() == 1 ? words.front() : "";
    if (word == "requests")
        return builtIn_->takeRequests();
    if (word == "down")
        builtIn_->goDown();
    else if (word == "up")
        builtIn_->comeUp();
    else if (const auto fault = sim::parseFault(words))
        builtIn_->setFault(*fault);
    else
        throw std::runtime_error("expected normal, slow, hang, cut, fail, garbage, down, up or requests");
    return {};
}

} // namespace tumbix
