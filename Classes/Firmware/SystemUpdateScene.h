#pragma once

#include "AppShell/PopMenu.h"
#include "DataExchange/Http/HttpWrapper.h"
#include "SensorView/SensorScene.h"
#include "Services/Downloader.h"

namespace tumbix {

/// The settings page that looks for updates. A sensor list that is never shown offers and runs them.
class SystemUpdateScene : public Layer, public DelegateDataRequest {
public:
    enum CheckKind : int { NoCheck = 0, FirmwareCheck = 1, SensorCheck = 3 };

    static Ref<Scene> createScene() { return makeSceneWith<SystemUpdateScene>(); }
    SystemUpdateScene();

    void sensorRequestToNetwork();
    void firmRequestToNetwork();
    void onHttpManagerRequestCompleted(const HttpResponse& response) override;
    /// One round of a check.
    void myupdate(CheckKind kind);
    void clearDownloadVec() { downloaders_.clear(); }
    /// Asks for the transfer mode and, with 1, opens the controller's update.
    void exitProgrammingPop(int open);

protected:
    void onExit() override;

private:
    void buttonCallback(Button& row);
    void startSensorCheck(Button& row);
    void checkSensors();
    void checkFirmware();
    void reportUpToDate();
    void post(const std::string& con, const std::string& tag, const std::vector<std::string>& fields);
    PopMenu* tell(const std::string& textKey) { return addChild(PopMenu::notice(textKey), PopMenu::Z); }
    void removePopUp();

    Weak<PopMenu> popUp_;
    Ref<HttpWrapper> request_;
    Ref<SensorScene> sensorList_;
    std::list<Downloader> downloaders_;
    CheckKind checkKind_ = NoCheck;
    bool waitingShown_ = false;
    /// Both must hold before the page says that all is up to date.
    bool serverAnswered_ = false;
    bool nothingToUpdate_ = false;
};

} // namespace tumbix
