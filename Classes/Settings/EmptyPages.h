#pragma once

#include "AppShell/PageFrame.h"
#include "Scene/Layer.h"

namespace tumbix {

// Pages that show nothing but the ground of pages, and that no screen opens.

class MusicConfigScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<MusicConfigScene>(); }
    MusicConfigScene() { pageFrame::addGround(*this); }
};

class BalanceCalibraScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<BalanceCalibraScene>(); }
    BalanceCalibraScene() { pageFrame::addGround(*this); }
};

} // namespace tumbix
