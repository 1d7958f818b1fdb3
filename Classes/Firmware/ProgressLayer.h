#pragma once

#include "DataExchange/Bluetooth/Frame.h"
#include "Scene/Label.h"
#include "Scene/Layer.h"
#include "Widgets/Slider.h"

namespace tumbix {

// What a progress layer is about.
inline constexpr char FirmwareProgress[] = "硬件";
inline constexpr char SoundProgress[] = "语音库";
inline constexpr char SensorProgress[] = "传感器";

/// Covers the screen while a file goes to the controller. It follows the transfer through events alone.
class ProgressLayer : public Layer {
public:
    static Ref<ProgressLayer> create(const std::string& kind) { return make<ProgressLayer>(kind); }
    static Ref<Scene> createScene(const std::string& kind) { return makeSceneWith<ProgressLayer>(kind); }
    explicit ProgressLayer(const std::string& kind);

protected:
    void onEnter() override;

private:
    void addTips();
    void rollText() { actionCall(3); }
    void actionCall(int lines);

    int filesLeft() const;
    void Application_UpdateResultCallFunc1(int framesLeft);
    void showSensorProgress();
    void Application_UpdateResultCallFunc(const Frame& result);
    static void noteInstalled(int device);
    void Application_DisconnectedCallFunc();
    void removeAllListener();

    std::string typeName_;
    /// A `TransferKind`, or 0 for sensors.
    int typeIndex_ = 0;
    int fileTotal_ = 0;
    int sensorTotal_ = 0;
    ProgressBar* progressBar_ = nullptr;
    Label* countLabel_ = nullptr;
    Label* tipsLabel_ = nullptr;
};

} // namespace tumbix
