#pragma once

#include "Services/HttpClient.h"
#include "Widgets/ListView.h"

namespace tumbix {

/// Fetches a page and shows its headings and paragraphs, scrollable. Its anchor starts in the middle.
class WebView : public ListView {
public:
    using PageCallback = std::function<void(const std::string& url)>;

    explicit WebView(Size size = {});

    void setFonts(std::string body, std::string heading);
    void load(const std::string& url);

    /// False refuses the load.
    void onShouldLoad(std::function<bool(const std::string& url)> callback) { shouldLoad_ = std::move(callback); }
    void onLoaded(PageCallback callback) { loaded_ = std::move(callback); }
    void onFailed(PageCallback callback) { failed_ = std::move(callback); }

private:
    void showPage(const std::string& html);

    std::string bodyFont_;
    std::string headingFont_;
    std::function<bool(const std::string&)> shouldLoad_;
    PageCallback loaded_;
    PageCallback failed_;
    RequestHandle request_;
};

} // namespace tumbix
