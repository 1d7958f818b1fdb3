#pragma once

#include "Scene/Layer.h"

namespace tumbix {

/// Lies above a scene, and above what stands over it with a global z, and lets only the oldest finger through.
class ClipLayer : public Layer {
public:
    ClipLayer();

private:
    std::vector<int> fingers_;
};

} // namespace tumbix
