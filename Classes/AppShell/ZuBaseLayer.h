#pragma once

#include "Scene/Layer.h"

namespace tumbix {

/// An empty layer that some scenes keep beside their own; it can show a title.
class ZuBaseLayer : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<ZuBaseLayer>(); }

    void initTitle(const std::string& text);
};

} // namespace tumbix
