#include "Core/Ref.h"

#include <vector>

namespace tumbix {

void RefCounted::dropReference() const
{
    if (--references_ > 0)
        return;
    lifetime_.reset();

    // Objects that die with this one queue up here, so that a chain of any length is freed without recursion.
    static std::vector<const RefCounted*>* doomed = nullptr;
    if (doomed) {
        doomed->push_back(this);
        return;
    }
    std::vector<const RefCounted*> queue{this};
    doomed = &queue;
    while (!queue.empty()) {
        const RefCounted* object = queue.back();
        queue.pop_back();
        object->references_ = 1; // A destructor may hold itself for a moment.
        delete object;
    }
    doomed = nullptr;
}

std::weak_ptr<const void> RefCounted::lifetime() const
{
    if (!lifetime_ && references_ > 0)
        lifetime_ = std::make_shared<bool>();
    return lifetime_;
}

} // namespace tumbix
