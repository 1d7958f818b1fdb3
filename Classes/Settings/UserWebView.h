#pragma once

#include "Scene/Layer.h"
#include "Widgets/Button.h"
#include "Widgets/WebView.h"

namespace tumbix {

/// A page of the web host under a title bar. The page is shown once it has loaded; a failed one never is.
class UserWebView : public Layer {
public:
    using CloseAction = std::function<void()>;

    static Ref<Scene> createScene(const std::string& title, const std::string& url, const CloseAction& closeAction)
    {
        return makeSceneWith<UserWebView>(title, url, closeAction);
    }

    /// The action, if any, runs before a key closes the layer. The back button runs it only once the user has
    /// accepted both the agreement and the privacy statement.
    UserWebView(const std::string& title, std::string url, CloseAction closeAction);

    bool isLoaded() const { return isLoaded_; }
    void setBackbtnEnable(bool enabled);
    void refreshBtnClick();

protected:
    void onTransitionFinished() override;

private:
    void addRefreshButton();
    void addTitleBar(const std::string& title);
    void addBackButton();
    /// The page and the white behind it come and go together, so that a load shows only the frame.
    void showPage(bool shown);
    bool onWebViewShouldStartLoading();
    void onWebViewDidFinishLoading();
    void close(bool runsAction);

    Node* pageGround_ = nullptr;
    WebView* webView_ = nullptr;
    Button* backButton_ = nullptr;
    std::string pageUrl_;
    CloseAction closeAction_;
    bool isLoaded_ = false;
    bool closing_ = false;
};

} // namespace tumbix
