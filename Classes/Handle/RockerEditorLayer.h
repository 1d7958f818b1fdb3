#pragma once

#include "Scene/Layer.h"

namespace tumbix {

/// Asks how one motor turns in one direction, both counted from 1, and puts the answer into the handle's table.
/// Only a choice closes it.
class RockerEditorLayer : public Layer {
public:
    RockerEditorLayer(int direction, int motor, std::function<void(int value)> onChosen);

private:
    void initData(int direction, int motor);

    std::function<void(int)> onChosen_;
    Node* choicePanel_ = nullptr;
};

} // namespace tumbix
