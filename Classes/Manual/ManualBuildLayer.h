#pragma once

#include "Scene/Layer.h"

namespace tumbix {

class Sprite;

using touchMachine = int32_t;

/// The page viewer of the manual that the server client names. The pages stand side by side on a strip, a screen's
/// width apart; only the current one and its neighbours hold a texture.
class ManualBuildLayer : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<ManualBuildLayer>(); }

    ManualBuildLayer();
    ~ManualBuildLayer() override;

    /// Shows a page, unzoomed. An index outside the manual gives its first or last page at once.
    void updateNodePosition(int index, bool animate);
    /// Acts by the button's tag: 32 back, 64 the previous page, 128 the next.
    void btncallback(const Node* sender);
    /// The tool bar.
    Node* getHideNode() const { return toolBar_; }

    int getCurtagCount() const { return currentPage_; }
    void setCurtagCount(int index) { currentPage_ = index; }
    touchMachine getCurMachine() const { return machine_; }
    void setCurMachine(touchMachine machine) { machine_ = machine; }
    const std::vector<std::string>& getFileNameVector() const { return pageFiles_; }
    void setFileNameVector(std::vector<std::string> files) { pageFiles_ = std::move(files); }
    const std::string& getStoragePath() const { return folder_; }
    void setStoragePath(std::string folder) { folder_ = std::move(folder); }

    int getPageCount() const { return static_cast<int>(pages_.size()); }
    float getNodeMinPositionX() const { return stripPosition(std::max(getPageCount() - 1, 0)).x; }
    static float getNodeMaxPositionX() { return 0; }
    Point getCurSpriteStartPosition() const { return slotCentre(currentPage_); }
    Point getCurNodeStartPosition() const { return stripPosition(currentPage_); }
    /// Whether the strip rests on a page.
    bool isPageComplete() const;
    /// The version of the manual as it was downloaded.
    std::string getVersion_manual() const;

protected:
    void onExit() override { saveCurPage(); }

private:
    static constexpr float HiddenToolBarY = 140;
    static constexpr float MaxZoom = 3;

    static Point slotCentre(int page);
    static Point stripPosition(int page);

    void pushFilename();
    void addBackground();
    void buildToolBar();
    void addBuildDirectoy();
    void enableContentsButton(bool enabled) const;
    void setSpritePosition(int index);
    void loadSprite(int index);
    void removeSpriteByIndex(int middle) const;
    void resetZoom();
    void saveCurPage() const;

    // Gestures (ManualGestures.cpp).

    void onTouches(TouchPhase phase, std::span<const Touch> touches);
    void onTouchesMoved(std::span<const Touch> touches);
    void pinch(const Touch& first, const Touch& second);
    void drag(const Touch& touch);
    void noteTap(Point location);
    void endGesture();
    /// The tap timer: tells a single tap from a double one.
    void updateOnce();
    void toggleToolBar();
    void toggleZoom();
    void setManualScale(float scale);
    /// Keeps a zoomed page over all that it covers unzoomed.
    void setManualSpriteScalePos();
    bool isZoomed() const { return scale_ > fitScale_; }

    std::string key_;
    std::string folder_;
    std::vector<std::string> pageFiles_;
    std::vector<Sprite*> pages_;
    int currentPage_ = 0;
    int windowLoads_ = 0;
    Sprite* currentPicture_ = nullptr;
    Node* strip_ = nullptr;
    Node* toolBar_ = nullptr;

    float fitScale_ = 1;
    float scale_ = 1;
    float pinchBaseScale_ = 1;
    /// Where drags and taps count.
    Rect touchArea_;
    Point lastTap_;
    float swipeDistance_ = 0;
    size_t touchesAtBegin_ = 0;
    touchMachine machine_ = 0;
    bool moving_ = false;
    bool draggingPage_ = false;
    bool dragAllowed_ = false;
    bool tapCandidate_ = false;
    bool tapPending_ = false;
};

} // namespace tumbix
