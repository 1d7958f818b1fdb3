#pragma once

#include "Controller/Robot.h"
#include "Services/HostCalls.h"

#include <memory>

namespace tumbix {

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

    sim::Robot* robot_;
    bool linked_ = false;
    /// Lives while a scan is under way.
    std::shared_ptr<bool> scan_;
};

} // namespace tumbix
