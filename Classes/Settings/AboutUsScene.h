#pragma once

#include "Scene/Layer.h"

namespace tumbix {

/// The versions of the controller's parts, as texts.
struct RobotVersions {
    std::string balance;
    std::string voice;
    std::string controller;
    std::string library;

    bool operator==(const RobotVersions&) const = default;
};

/// What the user is told of the versions reported. The first firmware, 1.2.0, reports some of them as 0.0.0.
RobotVersions shownVersions(RobotVersions reported, const std::string& unknown);

/// Leads to the versions, the user agreement and the privacy statement.
class AboutUsScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<AboutUsScene>(); }

    AboutUsScene();

private:
    void VersioninformationCallback();
    void openWebPage(const char* titleKey, const char* path);
};

/// The bare version pop-up, as a screen of its own.
class VersioninformationScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<VersioninformationScene>(); }

    VersioninformationScene();
};

} // namespace tumbix
