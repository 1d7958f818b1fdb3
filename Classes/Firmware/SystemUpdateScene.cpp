/*
 * Offers two update rows and runs the checks behind them. A press passes the link test and the
 * network test before its row counts. The sensor row posts a request and starts a repeating timer,
 * whose rounds go through myupdate to the check that checkKind_ names. The server's answer and the
 * local check finish in either order, and reportUpToDate joins them through two flags. popUp_
 * holds the current notice, so that the next step can take it down.
 */
#include "Firmware/SystemUpdateScene.h"

#include "AppShell/AppUpdate.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/PageFrame.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/BlueconnectScene.h"
#include "DataExchange/Http/NetRequest.h"
#include "DataExchange/Http/ServerSettings.h"
#include "Firmware/FirmwareUpdateScene.h"
#include "Scene/Stage.h"

namespace tumbix {
namespace {

constexpr char CheckTimer[] = "states";
constexpr char UpToDateTimer[] = "upToDate";
constexpr char FirmwareRow[] = "gu";
constexpr float Moment = 0.1F;
constexpr int OverlayZ = 10;

} // namespace

SystemUpdateScene::SystemUpdateScene()
{
    Node* box = pageFrame::addPage(*this, "System Set");
    pageFrame::centerColumn(*box);
    int index = 0;
    // The first pair spells out its type, which the braces of the second then take on.
    for (const auto& [name, title] : {std::pair(FirmwareRow, tr("Firmware Update")), {"music", tr("Sensor update")}}) {
        Button* row = pageFrame::addRow(*box, index++, title);
        row->setName(name);
        row->onClick([this, row] { buttonCallback(*row); });
    }
}

// The sensor list is held by this page's reference and not shown, so leaving the page has to stop
// its update explicitly.
void SystemUpdateScene::onExit()
{
    if (sensorList_)
        sensorList_->cancelUpdate();
}

void SystemUpdateScene::buttonCallback(Button& row)
{
    // Lets the waiting notice appear once more for this press.
    waitingShown_ = false;
    if (!blueService().getIsShakeHands())
        BlueconnectScene::offerSoon(*this);
    else if (!AppUpdate::getNetRequestState())
        timers().once("", Moment, [this] { tell("check network states"); });
    else if (row.name() == FirmwareRow)
        popUp_ = tell("The latest version");
    else
        startSensorCheck(row);
}

void SystemUpdateScene::startSensorCheck(Button& row)
{
    checkKind_ = SensorCheck;
    // Both findings belong to one check. A leftover from the last one could report a result before
    // this check has any.
    serverAnswered_ = nothingToUpdate_ = false;
    // Still pending from an earlier check, it would set nothingToUpdate_ in the middle of this
    // one.
    timers().cancel(UpToDateTimer);
    sensorRequestToNetwork();
    row.setEnabled(false);
    timers().once("", Moment, [this, &row] {
        row.setEnabled(true);
        // A request that has failed by now has set the flag, and the waiting notice is then left
        // out.
        if (!std::exchange(waitingShown_, true)) {
            popUp_ = tell("server updating");
            popUp_->setName("updating");
        }
    });
    // Repeats until checkSensors cancels it or the request fails. Rounds without a network return
    // early and so merely wait.
    timers().every(CheckTimer, Moment, [this] { myupdate(checkKind_); });
}

void SystemUpdateScene::sensorRequestToNetwork()
{
    post("Sensorupgrade", "sensorUpdate", {"version_sen=1.0", "type=1", formatText("is_publish=%d", VersionDivision)});
}

void SystemUpdateScene::firmRequestToNetwork()
{
    post("EducationVersion", "firmwareUpdate", NetRequest::firmwareCheckFields());
}

void SystemUpdateScene::post(const std::string& con, const std::string& tag, const std::vector<std::string>& fields)
{
    // The member keeps the request referenced after this method returns; a new post lets go of the
    // one before.
    request_ = make<HttpWrapper>();
    request_->setDelegateDataRequest(this);
    request_->setParameter(con, "check_update");
    request_->sendPostRequest(tag, fields, ServerSettings::getInstance()->apiEndpoint);
}

void SystemUpdateScene::onHttpManagerRequestCompleted(const HttpResponse& response)
{
    if (!response.succeeded) {
        // Keeps a waiting notice that is still due from covering the error message.
        waitingShown_ = true;
        timers().cancel(CheckTimer);
        return timers().once("", Moment, [this] {
            removePopUp();
            tell("check network states");
        });
    }
    serverAnswered_ = true;
    // Needed here for the case that the local check finished before the answer came.
    reportUpToDate();
    if (response.body.empty()) {
        tell("app is the latest version");
        return;
    }

    const std::string folder = NetRequest::prepareFirmwareFolder();
    // The answer to a sensor check is not taken over as a firmware list.
    if (checkKind_ != SensorCheck)
        config().serverInitFirmLocal(response.body);
    clearDownloadVec();
    for (const firmWare& entry : config().getFirmVector()) {
        // Each download is given an element of a std::list, whose address stays the same as more
        // are added; a vector could move them.
        if (!ConfigDataManager::isOnPhone(entry))
            NetRequest::downFirmBin(entry.downAddress, entry.CCfirmName, folder, downloaders_.emplace_back());
    }
}

void SystemUpdateScene::myupdate(CheckKind kind)
{
    if (!AppUpdate::getNetRequestState())
        return;
    if (kind == SensorCheck)
        checkSensors();
    else if (kind == FirmwareCheck)
        checkFirmware();
}

void SystemUpdateScene::checkSensors()
{
    // One round with a network is enough, whatever it finds.
    timers().cancel(CheckTimer);
    // Without the robot there is nothing to look at, and a list would find every sensor up to date.
    if (!blueService().getIsShakeHands()) {
        removePopUp();
        return BlueconnectScene::offer(*this, PopMenu::Z, OverlayZ);
    }
    // A new list sets the count to what it finds.
    sensorList_ = make<SensorScene>();
    if (config().getSensorUpdate() != 0) {
        removePopUp();
        // A request that fails after this takes the offer back.
        popUp_ = sensorList_->checkSensorUpdata(SensorScene::OfferOnRunningScene);
        return;
    }
    sensorList_ = nullptr;
    timers().once(UpToDateTimer, 0.5F, [this] {
        nothingToUpdate_ = true;
        reportUpToDate();
    });
}

// Called from both ends, and the later call shows the notice. While the answer is missing, the
// test stops before the exchange, so nothingToUpdate_ survives for the next call. Once both hold,
// the exchange clears it and the notice appears a single time.
void SystemUpdateScene::reportUpToDate()
{
    if (!serverAnswered_ || !std::exchange(nothingToUpdate_, false))
        return;
    removePopUp();
    stage().scene()->addChild(PopMenu::create(tr("KindlyReminder"), tr("app is the latest version"), tr("Yes"), "", 1),
                              PopMenu::Z);
}

void SystemUpdateScene::checkFirmware()
{
    const bool anyNewer = config().checkUpgradeList();
    // Waits for a later round until the files are all there. An empty list passes at once.
    if (!std::ranges::all_of(config().getFirmVector(), ConfigDataManager::isOnPhone))
        return;
    removePopUp();
    timers().cancel(CheckTimer);
    // Dropped only now, when no file is still on its way.
    clearDownloadVec();
    if (anyNewer)
        exitProgrammingPop(1);
    else
        popUp_ = tell("The latest version");
}

void SystemUpdateScene::exitProgrammingPop(int open)
{
    if (!blueService().getIsShakeHands())
        return;
    blueService().SwitchState(ModeTransfer);
    // The page is made as an overlay by default, so its back button removes it and returns here.
    // Another value just switches the mode.
    if (open == 1)
        addChild(make<FirmwareUpdateScene>(), OverlayZ);
}

void SystemUpdateScene::removePopUp()
{
    // The reference is weak, so a notice that no longer exists reads as null and nothing is
    // removed.
    if (PopMenu* shown = std::exchange(popUp_, {}))
        shown->removeFromParent();
}

} // namespace tumbix
