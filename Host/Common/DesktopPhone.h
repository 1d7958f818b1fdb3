#pragma once

#include "Controller/Robot.h"
#include "Platform/NativeEntries.h"
#include "Services/HostCalls.h"

#include <memory>

namespace tumbix {

/// What the phone tells the app: each call reaches the app's native entry of the same name.
class PhoneReports {
public:
    virtual ~PhoneReports() = default;

    virtual void foundedDeviceChanged(const std::string& device) { native::foundedDeviceChanged(device); }
    virtual void deviceConnected(const std::string& name, const std::string& address)
    {
        native::deviceConnected(name, address);
    }
    virtual void didDiscoverCharacteristicsForService(int type) { native::didDiscoverCharacteristicsForService(type); }
    virtual void bytesReceived(std::span<const uint8_t> chunk) { native::bytesReceived(chunk); }
    virtual void deviceDisconnected() { native::deviceDisconnected(); }
};

/// Answers the app's calls to the phone, and is the radio between the app and the simulated robot.
class DesktopPhone : public HostCalls {
public:
    /// Without a robot a scan finds nothing, and the owner plays the controller.
    explicit DesktopPhone(sim::Robot* robot);
    ~DesktopPhone() override;

    std::optional<HostValue> call(const HostMethod& method, const std::vector<HostValue>& arguments) override;

    /// Before each frame: lets the robot live and passes on what it says.
    void advance(double seconds);
    /// A drop that the robot made since the last frame is told first.
    void linkUp();
    void linkDown();

    bool locationOn = true;
    bool notch = false;
    std::string longitude = "113.9476";
    std::string latitude = "22.5431";
    std::string soundLevel = "42.5";
    std::string appVersion;
    /// How many of the next writes that ask for a result fail.
    int writesToRefuse = 0;

    /// Where the phone's reports go; a test may stand between the phone and the app.
    PhoneReports* reports = &toTheApp_;

    /// Records for the owner to take: every write, refused ones too; the toasts; what the robot could not take.
    std::vector<std::vector<uint8_t>> writes;
    std::vector<std::string> toasts;
    std::vector<std::string> faults;

private:
    void scan(bool start);
    /// The phone notices that the robot has gone when it looks: at each frame and before the next connection.
    void tellDrop();
    bool write(const std::vector<uint8_t>& bytes, bool mayRefuse);
    void showToast(const std::string& text);

    PhoneReports toTheApp_;
    sim::Robot* robot_;
    bool linked_ = false;
    /// Lives while a scan is under way.
    std::shared_ptr<bool> scan_;
};

} // namespace tumbix
