#pragma once

#include "Core/Quota.h"

#include <atomic>
#include <memory>
#include <vector>

namespace tumbix {

struct DrawBatches;

/// Which of the pictures from outside a renderer shows: the decodings of those that its last frame drew are needed
/// now, and those of the others later.
class PicturesInView {
public:
    /// For each frame, before it is drawn.
    void show(const DrawBatches& frame);

private:
    std::vector<std::shared_ptr<std::atomic<Need>>> shown_;
};

} // namespace tumbix
