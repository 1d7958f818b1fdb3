#pragma once

#include "Scene/Layer.h"

namespace tumbix {

/// The strip of kits, as the kit list stands when the screen is built.
class ManualChooseScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<ManualChooseScene>(); }

    ManualChooseScene() { initUI(); }

private:
    void initUI();
    void addSuitListview();
};

} // namespace tumbix
