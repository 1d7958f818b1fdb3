#pragma once

#include "AppShell/PopMenu.h"
#include "DataExchange/Bluetooth/Sensor.h"
#include "Scene/Layer.h"
#include "Services/HttpMessage.h"
#include "Widgets/Button.h"
#include "Widgets/ListView.h"

namespace tumbix {

struct DownloadTask;

/// Lists the controller's sensors and the phone's, on two tabs, and brings out-of-date sensors up to date.
class SensorScene : public Scene {
public:
    enum OfferMode : int { OfferHere = 0, OfferOnRunningScene = 1 };

    SensorScene();
    ~SensorScene() override;

    /// Fills the list of the third tab, which the layout hides.
    void initMaster();

    /// Offers the update. A list that is never shown must be kept while it runs, and told when to give up.
    /// Returns the dialog if it is shown at once.
    PopMenu* checkSensorUpdata(OfferMode mode);
    void cancelUpdate();
    void Application_StartSensorUpdateCallFunc(const Event& event);

protected:
    void onTransitionFinished() override;
    void onExit() override { cancelUpdate(); }

private:
    struct UpdateRun;

    void initUI();
    void fitToScreen(Node* root);
    void initInfinite();
    void initPhone();
    void onSensorListChanged();
    void onTouchChangeType(const Button* tab);

    // The update, step by step (SensorSceneUpdates.cpp).
    void refreshUpdateQueue();
    void startSensorUpdate();
    void SensorDownloadCallback(const Sensor& sensor);
    void onSensorFirmwareOffer(const Sensor& sensor, const HttpResponse& response);
    void onSensorFirmwareDownloaded(const Sensor& sensor, const DownloadTask& task);
    static void onSensorFirmwareDownloadFailed();
    void downSensorFinsh(const Sensor& sensor);
    void StartUpdatesensor();
    static void failUpdate(const std::string& textKey);

    /// The sensors that are out of date. During a run, the first is the one being updated.
    std::vector<Sensor> updateQueue;
    /// Null unless this list is updating.
    std::shared_ptr<UpdateRun> run_;
    Button* controllerTab_ = nullptr;
    Button* phoneTab_ = nullptr;
    ListView* controllerList_ = nullptr;
    ListView* phoneList_ = nullptr;
    Label* countLabel_ = nullptr;
};

} // namespace tumbix
