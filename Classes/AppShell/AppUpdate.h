#pragma once

#include "Core/Ref.h"
#include "Core/Singleton.h"

#include <string>

namespace tumbix {

class MainScene;

/// Announces a newer version of the app on the home scene.
class AppUpdate : public Singleton<AppUpdate> {
public:
    /// Shows `content` a moment later, if the home scene is up both now and then.
    void updateVersion(const std::string& title, const std::string& content, const std::string& address);
    /// Asks the phone whether that version is newer, and prompts if so.
    bool compareVersion(const std::string& version);
    static void downloadVersion(const std::string& address);

    /// 1 for the partner store, which checks for updates itself.
    static int getUpdateChannel();
    static void checkHolluxUpdateVersion() {}
    /// Whether the network can be reached.
    static bool getNetRequestState();
    /// Whether the dotted version `b` is newer than `a`; false when they differ in their number of parts.
    static bool compareString(const std::string& a, const std::string& b);
    /// The store address of this platform.
    const std::string& getCurPlatfrom() const { return platform_ == "android" ? androidUrl_ : iosUrl_; }

    /// The home scene while it is on screen.
    MainScene* getCurmainScene() const { return home_; }
    void setCurmainScene(MainScene* home);
    const std::string& getPlatform() const { return platform_; }
    void setPlatform(std::string platform) { platform_ = std::move(platform); }
    const std::string& getUrl() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getContent() const { return content_; }
    void setContent(std::string content) { content_ = std::move(content); }
    const std::string& getIosUrl() const { return iosUrl_; }
    void setIosUrl(std::string url) { iosUrl_ = std::move(url); }
    const std::string& getAndroidUrl() const { return androidUrl_; }
    void setAndroidUrl(std::string url) { androidUrl_ = std::move(url); }

private:
    Weak<MainScene> home_;
    std::string platform_ = "ios";
    std::string url_;
    std::string content_;
    std::string iosUrl_;
    std::string androidUrl_;
};

} // namespace tumbix
