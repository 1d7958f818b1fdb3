#pragma once

#include <string>
#include <utility>

namespace tumbix {

/// A base of the blocks that the melody editor can write to. The text is neither shown, saved nor compiled.
class MelodyOwner {
public:
    const std::string& getDataString() const { return dataString_; }
    void setDataString(std::string value) { dataString_ = std::move(value); }

private:
    std::string dataString_;
};

} // namespace tumbix
