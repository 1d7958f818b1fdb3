#pragma once

#include "Scene/Layer.h"
#include "Widgets/Slider.h"

namespace tumbix {

/// The robot's volume. It is stored and sent when the slider is released, and only with the robot there.
class SoundSetScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<SoundSetScene>(); }

    SoundSetScene();

private:
    void slider1Callback(TouchPhase phase);

    Slider* slider_ = nullptr;
};

} // namespace tumbix
