#pragma once

#include "Scene/Layer.h"

namespace tumbix {

/// Six questions, each of which opens and closes its answer in place.
class FAQScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<FAQScene>(); }

    FAQScene() { addList(); }

private:
    void addList();
};

} // namespace tumbix
