#pragma once

#include "Scene/Layer.h"

namespace tumbix {

/// Darkens the screen under a dialog or overlay and swallows every touch that reaches it.
class LayerMask : public Layer {
public:
    LayerMask();

    /// 0 to 255. At 0 it still swallows.
    void setBgOpacity(float opacity);

private:
    ColorLayer* shade_ = nullptr;
};

} // namespace tumbix
