#pragma once

#include "AppShell/Config/Records.h"
#include "Scene/Layer.h"
#include "Widgets/Button.h"
#include "Widgets/ListView.h"

namespace tumbix {

/// Lists the controller firmware on offer and starts its transfer: as a scene of its own, or as an overlay.
class FirmwareUpdateScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<FirmwareUpdateScene>(false); }
    explicit FirmwareUpdateScene(bool overlay = true);

protected:
    void onEnter() override;

private:
    void ListInit();
    Ref<Node> makeRow(const firmWare& entry);
    void oneUpdateSensorClick(TouchPhase phase);
    void backBtnClick();
    void askForTransferMode();
    void myupdate();
    void Application_QueryResultCallFunc(int result);
    /// A moment later.
    void tell(const std::string& text, int z, std::function<void()> confirm = {});

    Node* frame_ = nullptr;
    ListView* list_ = nullptr;
    Button* updateButton_ = nullptr;
    bool overlay_ = true;
    bool refusalShown_ = false;
};

} // namespace tumbix
