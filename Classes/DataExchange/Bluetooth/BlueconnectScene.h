#pragma once

#include "AppShell/LayerMask.h"
#include "Widgets/Button.h"

namespace tumbix {

class PopMenu;

/// Looks for the controller and shows the link coming up: as a scene of its own, or as an overlay that removes itself.
class BlueconnectScene : public Layer {
public:
    explicit BlueconnectScene(bool overlay = true);
    static Ref<Scene> createScene() { return makeSceneWith<BlueconnectScene>(false); }

    /// Whether the running scene shows the search. There is only ever one, and it is the way to connect: no prompt
    /// about the link stands over it.
    static bool isOpen();
    /// Opens the search over `parent`, or as a screen of its own; neither while it is open.
    static void open(Node& parent, int z);
    static void openScene();

    /// Tells the user that the robot is not connected. "Yes" opens the overlay on `parent`.
    /// Nothing is added while the robot is connected, or while the search or another prompt about the link is open.
    /// The question closes itself at the next handshake.
    static void offer(Node& parent, int promptZ, int overlayZ, const std::string& textKey = "Bluetooth not connected");
    /// Shows a prompt about the link in place of one that is open. It stays until it is answered.
    static PopMenu* tell(Node& parent, const Ref<PopMenu>& prompt, int z);
    /// The same a moment after the touch that needed the robot.
    static void offerSoon(Node& parent, int promptZ = 100);

    /// Gives up: goes home and ends the scan and the link.
    static void updateOnce();

    bool getIsBlueconnectLayer() const { return isBlueconnectLayer_; }
    void setIsBlueconnectLayer(bool value) { isBlueconnectLayer_ = value; }
    /// The next refresh also restarts the scan.
    bool getIsOnclick() const { return isOnclick_; }
    void setIsOnclick(bool value) { isOnclick_ = value; }

protected:
    void onTransitionFinished() override;

private:
    enum State { Idle = 1, Searching, Connecting, Connected };

    void initUI();
    void showState(State state, const std::string& textKey);
    /// A guarded refresh takes every touch until the scan starts: a search that the user asked for.
    void refreshCallback(bool guarded = true);
    /// The refresh button: a new search, and a rest for the button.
    void searchAgain();
    /// Ends the wait for the handshake and scans again. One that the user did not ask for takes no touch: a tap
    /// on the close button just after a drop would be lost, and the search would go on to connect.
    void restartSearch(bool guarded);
    void setRefreshEnabled(bool enabled);
    void Application_eventDeviceShakeHandleCallfunc();
    /// A drop at any moment starts the search again.
    void onLinkLost();
    void finishConnecting();
    void addAction();
    void stopLightAction();
    Node* light(int index) const;
    /// Whichever way the screen goes, nothing of the search follows it.
    void leave();
    void close();

    Node* panel_ = nullptr;
    Button* refreshButton_ = nullptr;
    /// Takes every touch until the scan of a guarded refresh starts.
    LayerMask* touchGuard_ = nullptr;

    bool isBlueconnectLayer_{};
    bool isOnclick_ = true;
};

} // namespace tumbix
