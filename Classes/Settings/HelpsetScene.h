#pragma once

#include "Scene/Layer.h"

namespace tumbix {

/// The list of settings. A row's page is built afresh, and lies over the hub in its scene.
class HelpsetScene : public Layer {
public:
    static Ref<Scene> createScene();

    HelpsetScene();

private:
    void listViewCallback(int row, TouchPhase phase);
    /// Asks whether to put the robot back to its factory settings.
    void buttonListener();
};

} // namespace tumbix
