#pragma once

#include "Scene/Layer.h"

namespace tumbix {

/// Lies above a scene and lets only the oldest finger through.
class ClipLayer : public Layer {
public:
    ClipLayer();

private:
    std::vector<int> fingers_;
};

} // namespace tumbix
