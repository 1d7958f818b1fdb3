/*
 * Keeps destroy functions in the order of registration and calls them from the end of the list.
 */
#include "Core/Singleton.h"

#include <vector>

namespace tumbix {
namespace {

std::vector<void (*)()>& destroyers()
{
    static auto* const list = new std::vector<void (*)()>;
    return *list;
}

} // namespace

void registerSingleton(void (*destroy)())
{
    // A singleton destroyed on its own and made again is still listed; dropping the old entry
    // makes it count as the youngest.
    std::erase(destroyers(), destroy);
    destroyers().push_back(destroy);
}

void destroySingletons()
{
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
    }
}

} // namespace tumbix
