#pragma once

#include "Scene/Layer.h"

namespace tumbix {

// Pages that show nothing, and that no screen opens.

class MusicConfigScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<MusicConfigScene>(); }
};

class BalanceCalibraScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<BalanceCalibraScene>(); }
};

} // namespace tumbix
