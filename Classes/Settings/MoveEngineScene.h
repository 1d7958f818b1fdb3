#pragma once

#include "AppShell/Config/SharedValues.h"
#include "Scene/Layer.h"
#include "Widgets/CheckBox.h"

namespace tumbix {

/// Chooses the drive mode. The boxes always show the stored mode, which changes only after a confirmation.
class MoveEngineScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<MoveEngineScene>(); }

    MoveEngineScene();

protected:
    void onEnter() override { showMode(); }

private:
    void showMode();
    void choose(DriveMode mode);
    void confirm(DriveMode mode);

    /// By `DriveMode`.
    std::array<CheckBox*, 2> boxes_{};
};

} // namespace tumbix
