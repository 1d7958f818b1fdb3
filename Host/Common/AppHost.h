#pragma once

#include "Common/DesktopPhone.h"
#include "Common/Options.h"
#include "Scene/Stage.h"
#include "Server/Server.h"

namespace tumbix {

/// The app with all that stands in for a phone, a robot and the maker's server. One at a time; a process may start
/// several in turn. Throws when the data folder cannot be used.
class AppHost {
public:
    /// Launches the app, which then shows its splash.
    explicit AppHost(const Options& options);
    /// Sends the app to the background, and ends it.
    ~AppHost();

    /// In the background only the phone and the robot move on.
    void step(double seconds);
    /// A finger that lands outside the edit box that has the keyboard ends the editing.
    static void touch(TouchPhase phase, std::span<const Finger> fingers);
    void setBackground(bool background);

    DesktopPhone& phone() { return phone_; }
    /// Null when a script plays the controller, and when another server is used.
    sim::Robot* robot() { return robot_.get(); }
    sim::Server* server() { return server_.get(); }

private:
    /// The writable folder; a temporary one is removed again.
    class DataFolder {
    public:
        explicit DataFolder(const std::string& wanted);
        ~DataFolder();

    private:
        std::string temporary_;
    };

    DataFolder dataFolder_;
    std::unique_ptr<sim::Server> server_;
    std::unique_ptr<sim::Robot> robot_;
    DesktopPhone phone_;
    std::unique_ptr<Application> app_;
    bool background_ = false;
};

} // namespace tumbix
