#include "Settings/AboutUsScene.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PageFrame.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Http/ServerSettings.h"
#include "Settings/UserWebView.h"
#include "Widgets/Layout.h"

namespace tumbix {
namespace {

constexpr char FirstFirmware[] = "1.2.0";
constexpr char NoFirmwareVersion[] = "0.0.0";
/// What two bytes of 0xFF unpack to.
constexpr char NoLibraryVersion[] = "127.15.1";
constexpr int TextZ = 30;

struct VersionLine {
    const char* key = nullptr;
    std::string RobotVersions::*version = nullptr;
    Point position;
};

constexpr VersionLine VersionLines[] = {
    {"BalanceVersion", &RobotVersions::balance, {230, 140}},
    {"VoiceVersion", &RobotVersions::voice, {230, 90}},
    {"CCVersion", &RobotVersions::controller, {560, 140}},
    {"LibraryVersion", &RobotVersions::library, {560, 90}},
};

/// Any tap closes it.
Node* addVersionPopUp(Node& parent, int z)
{
    Node* root = parent.addChild(loadLayout(skinPath("Scene/helpSetScene/aboutusPromptLayer.xml")), z);
    root->addChild(make<ColorLayer>(Black.withAlpha(160)), -1);
    pageFrame::swallowTouches(*root)->ended = [root](const Touch&) { root->removeFromParent(); };
    return root;
}

void addVersionLines(Node& panel)
{
    const BlueDataManager& data = blueData();
    const std::string unknown = tr("Did not get");
    const RobotVersions reported{data.getVersionFirmStrBalance(), data.getVersionFirmStrVoice(),
                                 data.getVersionFirmStrCC(), data.getVersionSoundStr()};
    const RobotVersions shown = shownVersions(reported, unknown);
    for (const auto& [key, version, position] : VersionLines) {
        Label* label = panel.addChild(make<Label>(tr(key) + unknown, "", 28), TextZ);
        label->setPosition(position);
        GlobalFunction::setScaleByWidth(label, 300);
        if (blueService().getIsShakeHands()) {
            logDebug("%s", reported.*version);
            label->setText(tr(key) + shown.*version);
        }
    }
}

} // namespace

RobotVersions shownVersions(RobotVersions reported, const std::string& unknown)
{
    if (reported.controller == FirstFirmware)
        reported.balance = reported.voice = FirstFirmware;
    for (std::string* version : {&reported.balance, &reported.voice, &reported.controller}) {
        if (*version == NoFirmwareVersion)
            *version = FirstFirmware;
    }
    if (reported.library == NoLibraryVersion)
        reported.library = unknown;
    return reported;
}

AboutUsScene::AboutUsScene()
{
    Node& box = *pageFrame::addPage(*this, "About us");
    pageFrame::centerColumn(box);
    pageFrame::addRow(box, 0, tr("VersionInformation"))->onClick([this] { VersioninformationCallback(); });
    pageFrame::addRow(box, 1, tr("UserAgreement"))->onClick([this] {
        openWebPage("UserAgreement", "/TrundorVersion/userAgreement?language=%s");
    });
    pageFrame::addRow(box, 2, tr("PrivacyPolicy"))->onClick([this] {
        openWebPage("PrivacyPolicy", "/TrundorVersion/privacyStatement?language=%s");
    });
}

void AboutUsScene::openWebPage(const char* titleKey, const char* path)
{
    const std::string url = ServerSettings::getInstance()->webHost + formatText(path, config().getCurLanguage());
    addChild(make<UserWebView>(tr(titleKey), url, [] {}), 20);
}

void AboutUsScene::VersioninformationCallback()
{
    Node* root = addVersionPopUp(*this, 10);
    AdaptUIManager::fitAndCenter(root);
    AdaptUIManager::setFillScreen(root->children().front());

    Node* panel = root->require("Image_1");
    panel->require<Label>("Text_1")->setText(tr("VersionInformation"));
    panel->require("Node_1")->setVisible(true);
    addVersionLines(*panel);

    const std::string app = tr("DorvBuilder") + "   V" + blueService().getLocalVersionNumber();
    Label* name = root->addChild(make<Label>(app, "", 30), TextZ);
    name->setAnchor({0.5F, 1});
    name->setPosition(DesignSize.center());

    Label* notice = root->addChild(make<Label>(tr("legalNotice"), BoldFont, 28), TextZ);
    notice->setY(168);
    AdaptUIManager::setToHorizontalCentor(notice);
    GlobalFunction::setScaleByWidth(notice, 600);
}

VersioninformationScene::VersioninformationScene()
{
    // On its own the pop-up would darken nothing but black.
    pageFrame::addGround(*this);
    addVersionPopUp(*this, 0);
}

} // namespace tumbix
