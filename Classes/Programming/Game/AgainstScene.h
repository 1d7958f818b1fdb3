#pragma once

#include "Programming/Game/HRocker.h"
#include "Scene/Label.h"
#include "Widgets/Slider.h"

namespace tumbix {

/// A game screen for a running program: its rocker and two buttons are the program's on-screen controls, and it shows
/// what the program writes to screen 1 as a bar from 0 to 100, and screen 2 as a count.
class AgainstScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<AgainstScene>(true); }
    /// The back button of a scene leads home; that of a layer removes it.
    explicit AgainstScene(bool isOpenedAsScene = false);

protected:
    void onEnter() override;

private:
    void placeWidgets();
    void addRocker();
    static void onTouchBtn(Widget& sender, TouchPhase phase);
    static void initProgammingData();
    void addEventCustom();
    void onScreenVarValue(const Event& event);

    Node* layout_ = nullptr;
    ProgressBar* loadingBar1_ = layout_->require<ProgressBar>("LoadingBar_1");
    ProgressBar* loadingBar2_ = layout_->require<ProgressBar>("LoadingBar_2");
    Label* txtCount_ = layout_->require<Label>("txt_count");
};

} // namespace tumbix
