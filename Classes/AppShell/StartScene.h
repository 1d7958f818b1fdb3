#pragma once

#include "Scene/Layer.h"

namespace tumbix {

/// The splash, which gives way to the home scene after a second.
class StartScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<StartScene>(); }
    StartScene();
};

} // namespace tumbix
