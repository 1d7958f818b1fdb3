#pragma once

#include "AppShell/Property.h"

#include <string>

namespace tumbix {

/// A base of the blocks that the melody editor can write to. The text is neither shown, saved nor compiled.
class MelodyOwner {
    PROPERTY(std::string, DataString);
};

} // namespace tumbix
