#include "Settings/UserWebView.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PageFrame.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "Services/Settings.h"

namespace tumbix {
namespace {

constexpr int BackButtonTag = 128;

bool hasAcceptedTerms()
{
    const Settings& settings = *Settings::getInstance();
    return settings.getBool("privacylayer") && settings.getBool("UserAgreement");
}

} // namespace

UserWebView::UserWebView(const std::string& title, std::string url, CloseAction closeAction)
    : pageUrl_(std::move(url)), closeAction_(std::move(closeAction))
{
    addKeyListener([this](const KeyEvent& key) {
        if (key.released && !config().takeDialogMark())
            close(true);
    });
    pageFrame::swallowTouches(*this);
    pageFrame::addGround(*this);
    addRefreshButton();
    addTitleBar(title);
    addBackButton();
}

void UserWebView::addRefreshButton()
{
    Button* button = addChild(make<Button>());
    button->titleLabel().setStyle({RegularFont, 25});
    button->setTitle(tr("refresh"));
    button->setAnchor({1, 0.5F});
    button->setPosition(VisibleRect::rightTop() - Point{25, 55});
    button->setEnabled(false);
    button->setVisible(false);
    button->onClick([this] { refreshBtnClick(); });
}

void UserWebView::addTitleBar(const std::string& title)
{
    Sprite* bar = addChild(make<Sprite>(skinPath("Texture/HelpSetSceneUI/helpMenu.png")));
    bar->setAnchor({0.5F, 1});
    Label* label = bar->addChild(make<Label>(title, BoldFont, 34));
    label->setPosition(bar->size().center());
    GlobalFunction::setScaleByWidth(label, bar->width() - 120);
    AdaptUIManager::setMinScale(bar, true);
    pageFrame::placeTitle(bar);
}

void UserWebView::addBackButton()
{
    backButton_ = addChild(make<Button>(skinPath("Texture/back.png"), skinPath("Texture/backT.png")));
    backButton_->setTag(BackButtonTag);
    backButton_->onClick([this] { close(hasAcceptedTerms()); });
    AdaptUIManager::setMinScale(backButton_, true);
    pageFrame::placeBack(backButton_);
}

void UserWebView::setBackbtnEnable(bool enabled)
{
    backButton_->setVisible(enabled);
    backButton_->setEnabled(enabled);
}

void UserWebView::onTransitionFinished()
{
    // The page is white from side to side, and its text keeps out of a notch at either side.
    const Size area{width(), height() * 4 / 5};
    const float notch = blueService().getLiuHaiPixel();
    pageGround_ = addChild(make<ColorLayer>(White, area), 9);
    webView_ = addChild(make<WebView>(Size{area.width - 2 * notch, area.height}), 10);
    webView_->setAnchor({});
    webView_->setPosition({notch, 0});
    webView_->setFonts(RegularFont, BoldFont);
    webView_->onShouldLoad([this](const std::string&) { return onWebViewShouldStartLoading(); });
    webView_->onLoaded([this](const std::string&) { onWebViewDidFinishLoading(); });
    webView_->load(pageUrl_);
    logDebug("The web view is %f wide", width());
}

void UserWebView::refreshBtnClick()
{
    if (webView_)
        webView_->load(pageUrl_);
}

void UserWebView::showPage(bool shown)
{
    pageGround_->setVisible(shown);
    webView_->setVisible(shown);
}

bool UserWebView::onWebViewShouldStartLoading()
{
    showPage(false);
    return true;
}

void UserWebView::onWebViewDidFinishLoading()
{
    showPage(true);
    isLoaded_ = true;
    if (Node* effect = child("effectSprite"))
        effect->removeFromParent();
}

void UserWebView::close(bool runsAction)
{
    if (std::exchange(closing_, true))
        return;
    if (runsAction && closeAction_)
        run(actions::sequence({actions::call(closeAction_), actions::removeSelf()}));
    else
        removeFromParent();
}

} // namespace tumbix
