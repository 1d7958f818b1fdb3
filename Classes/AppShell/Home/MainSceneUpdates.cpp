/*
 * Tells the user about updates and fetches the firmware for them. downloadBin starts the missing
 * downloads and a timer; on its ticks myupdate checks whether the whole list has arrived, then
 * stops the timer and prompts. Accepting opens the update scene if the link has its handshake.
 */
#include "AppShell/Home/MainScene.h"

#include "AppShell/AppUpdate.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/PopMenu.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Http/NetRequest.h"
#include "Firmware/FirmwareUpdateScene.h"

namespace tumbix {
namespace {

constexpr char WatchTimer[] = "myupdate";

// Entries are set apart by a blank line. Any language other than English gets the second pair of
// fields.
std::string describe(const std::vector<firmWare>& entries)
{
    const bool english = config().getLanguageType() == LangEn;
    std::string text;
    for (const firmWare& entry : entries) {
        text += text.empty() ? "" : "\n\n";
        text += english ? entry.firm_en_name + ":\n" + entry.updata_en_Content
                        : entry.firmName + ":\n" + entry.updateContent;
        logDebug("%s", text);
    }
    return text;
}

} // namespace

void MainScene::addprompt(const std::string& content, PromptType type)
{
    if (type == AppPrompt) {
        addChild(PopMenu::create(tr("Update tip"), content, tr("Yes"), tr("Cancel"), 2), PopMenu::Z);
    } else if (type == FirmwarePrompt) {
        // Keeps onKeyReleased from asking to leave until openFirmwareUpdate clears it.
        firmwarePromptShown_ = true;
        addChild(PopMenu::create(tr("Update tip"), content, tr("Yes"), "", 1, [this] { openFirmwareUpdate(); }),
                 PopMenu::Z);
    }
}

void MainScene::openFirmwareUpdate()
{
    config().setFirmwarePopMenu(true);
    firmwarePromptShown_ = false;
    if (blueService().getIsShakeHands()) {
        blueService().SwitchState(ModeTransfer);
        addChild(make<FirmwareUpdateScene>(), 10);
    }
}

void MainScene::downloadBin()
{
    timers().every(WatchTimer, 0.1F, [this] { myupdate(); });
    clearDownloadVec();
    for (const firmWare& entry : config().getFirmVector()) {
        if (!ConfigDataManager::isOnPhone(entry)) {
            // A std::list does not move its elements as it grows, so the reference passed here
            // outlasts later additions, until the list is cleared.
            NetRequest::downFirmBin(entry.downAddress, entry.CCfirmName, NetRequest::prepareFirmwareFolder(),
                                    downloaders_.emplace_back());
        }
    }
}

void MainScene::myupdate()
{
    if (!AppUpdate::getNetRequestState() || !config().checkUpgradeList())
        return;
    const auto entries = config().getFirmVector();
    if (!std::ranges::all_of(entries, ConfigDataManager::isOnPhone))
        return;
    // Cancelled before prompting, so that later ticks do not add the prompt again.
    timers().cancel(WatchTimer);
    clearDownloadVec();
    addprompt(describe(entries), FirmwarePrompt);
}

} // namespace tumbix
