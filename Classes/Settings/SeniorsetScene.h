#pragma once

#include "Scene/Layer.h"
#include "Widgets/CheckBox.h"

namespace tumbix {

/// The advanced settings. Only offline programming is shown; a flag changes only when the robot can be told.
class SeniorsetScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<SeniorsetScene>(); }

    SeniorsetScene();

    /// The offline box, the slave box and the third box.
    void CheboxCallback();
    void Chebox1Callback();
    void Chebox2Callback();

private:
    /// Offers to connect when it is not.
    bool isRobotThere();

    CheckBox* offlineBox_ = nullptr;
    CheckBox* slaveBox_ = nullptr;
};

} // namespace tumbix
