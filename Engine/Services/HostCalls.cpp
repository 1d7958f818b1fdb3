/*
 * Passes calls to the one host set last, which it does not own, or answers none without one.
 */
#include "Services/HostCalls.h"

namespace tumbix {
namespace {

HostCalls* currentHost = nullptr;

} // namespace

void setHostCalls(HostCalls* host)
{
    currentHost = host;
}

std::optional<HostValue> callHost(const HostMethod& method, const std::vector<HostValue>& arguments)
{
    return currentHost ? currentHost->call(method, arguments) : std::nullopt;
}

} // namespace tumbix
