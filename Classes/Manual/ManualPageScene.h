#pragma once

#include "Scene/Layer.h"
#include "Widgets/ScrollView.h"

namespace tumbix {

class DownloaderBuild;

/// The grid of a kit's manuals. While it is on stage, the server client's download reports reach its cells.
class ManualPageScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<ManualPageScene>(); }
    /// Of one row.
    static constexpr Size getInitSize() { return {1200, 550}; }

    ManualPageScene() { initUI(); }

    /// Its content holds the cells, each tagged with its manual's id.
    ScrollView* getCurScrollView() const { return scrollView_; }

protected:
    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;

private:
    void initUI();
    void addManualLayer();
    void setManualPosition(Node* cell, int index) const;
    static void manualUpdate(DownloaderBuild* cell);
    int rowCount() const;

    int cellCount_ = 0;
    ScrollView* scrollView_ = nullptr;
    Node* scrollBar_ = nullptr;
};

} // namespace tumbix
