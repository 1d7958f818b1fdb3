#pragma once

#include "Scene/Stage.h"

#include <memory>

namespace tumbix {

class AppLifecycle : public Application {
public:
    /// Ends the link to the controller.
    ~AppLifecycle() override;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

/// How a host starts the app. It sets the folders, the host calls and `ServerSettings` before it calls `onLaunch`.
std::unique_ptr<Application> createApplication();

} // namespace tumbix
