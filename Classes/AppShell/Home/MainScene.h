#pragma once

#include "Scene/Layer.h"
#include "Services/Downloader.h"
#include "Widgets/Button.h"
#include "Widgets/ListView.h"

namespace tumbix {

/// The home screen: the feature cards, the state of the link and the battery, and the update prompts.
class MainScene : public Layer {
public:
    enum PromptType : int { AppPrompt = 0, FirmwarePrompt = 1 };

    static Ref<Scene> createScene();
    MainScene();

    /// 100 at the list's left end and for a list that cannot scroll, 0 at its right end and for none.
    static double GetListviewPercent(const ListView* list);

    /// Any other type shows nothing.
    void addprompt(const std::string& content, PromptType type);
    /// Fetches the listed firmware that is not on the phone yet, and offers the update once all of it is.
    void downloadBin();
    void clearDownloadVec() { downloaders_.clear(); }

    static void threeDisconnect();
    /// One of up to three tries to end the link, for a timer with the key `DisconnectTimer`.
    void updateShakeHand();
    static constexpr char DisconnectTimer[] = "updateShakeHand";

    // Decorations.
    static Action generateAction(float seconds, Point scale);
    static void initStar(Node* node);
    void addAction();

protected:
    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;

private:
    // The layout and the ways on (MainScene.cpp).
    void addMainListview(int count);
    void showPageDots();
    void initUI();
    static void addTestVersionLabel(Node& root);
    static void onTouchHelp();
    void onKeyReleased();
    void askToLeave();

    // The link and the battery (MainSceneLink.cpp).
    void addBanner();
    Sprite* addToGauge(const char* picture, int cell);
    void addElectricity(int cells);
    void moveElectricity(int covers);
    /// Takes the covers away: the robot whose battery they showed has gone.
    void fillGauge();
    void getVoltagefun();
    void showCharge();
    void showLink(bool connected);
    void showLinkButton(bool connected);
    void onTouchBluetooth();
    void toggleLink();

    // Updates (MainSceneUpdates.cpp).
    void myupdate();
    void openFirmwareUpdate();

    ListView* list_ = nullptr;
    std::array<Sprite*, 2> dots_{};
    Button* bluetoothButton_ = nullptr;
    Sprite* banner_ = nullptr;
    Label* statusText_ = nullptr;
    /// The bolt, and the battery's cells and covers over their ground.
    Node* gauge_ = nullptr;
    Node* batteryImage_ = nullptr;
    std::list<Downloader> downloaders_;
    std::vector<Sprite*> covers_;
    int disconnectTries_ = 0;
    bool firmwarePromptShown_ = false;
};

} // namespace tumbix
