/*
 * Updates the firmware of out-of-date sensors, one after another. refreshUpdateQueue fills the
 * queue from the attached sensors, checkSensorUpdata asks the user, and startSensorUpdate creates
 * run_ and begins with the head of the queue. For each sensor the path is a request for the offer,
 * a download, a switch to transfer mode and the write; the written event then drops the head and
 * starts the next. run_ marks an active run and owns its listeners, download and timer, so
 * resetting it stops the steps still to come.
 */
#include "SensorView/SensorScene.h"

#include "AppShell/AppUpdate.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/Json.h"
#include "AppShell/PopMenu.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "DataExchange/Http/NetRequest.h"
#include "Firmware/ProgressLayer.h"
#include "Scene/Stage.h"

namespace tumbix {
namespace {

constexpr int OfferZ = 1000;
constexpr int ProgressZ = 100;
/// The controller needs this long to get ready for a transfer.
constexpr float ModeSwitchSeconds = 2.5F;
constexpr char NetworkFailure[] = "check network states";

// Builds the key under which the update map is searched: lower-case hex with at least two digits,
// so 10 becomes "0x0a" and 138 becomes "0x8a".
std::string typeKey(const Sensor& sensor)
{
    return formatText("0x%02x", sensor.type);
}

bool isOutOfDate(const Sensor& sensor)
{
    const auto& newest = *config().getSensorUpdateMap();
    const auto offered = newest.find(typeKey(sensor));
    // A type with no entry in the map counts as up to date.
    if (offered == newest.end())
        return false;
    logDebug("版本号：%s", sensor.version);
    logDebug("更新版本号：%s", offered->second);
    const bool older = BlueDataManager::isUpdateCompareV(sensor.version, offered->second);
    logDebug(older ? "可以更新" : "不能更新");
    return older;
}

/// The same physical sensor, whatever its register id is by now; null when it is not listed.
const Sensor* findIn(const std::vector<Sensor>& sensors, const Sensor& wanted)
{
    const auto found = std::ranges::find(sensors, wanted.typeSerial, &Sensor::typeSerial);
    return found == sensors.end() ? nullptr : &*found;
}

/// Without the robot the offer cannot be taken up, and the link's own prompt says why.
Ref<PopMenu> withTheLink(Ref<PopMenu> offer)
{
    offer->listen("deviceDisconnected", [dialog = offer.get()](const Event&) { dialog->dismiss(); });
    return offer;
}

bool isUsableOffer(const JsonView& info)
{
    // A missing field reads as empty text, so a missing version or address is refused like an
    // empty one. The file name is later joined to the download folder, hence the demand for a
    // plain name.
    return files::isPlainName(info["filename"].text().value_or("")) &&
           !info["sensorVersion"].text().value_or("").empty() && !info["down_address"].text().value_or("").empty();
}

} // namespace

/// All that a run waits for. Dropping it ends the download, the wait and the listening.
struct SensorScene::UpdateRun {
    std::vector<Subscription> listeners;
    Downloader downloader;
    Timers timers;
};

void SensorScene::refreshUpdateQueue()
{
    const std::vector<Sensor>& attached = *SensorTool::getInstance()->getSensorList();
    // Setting the net type to 1 first keeps later refreshes from repeating the notice while it
    // stays 1. The notice is delayed because this also runs from the scene's constructor.
    if (!attached.empty() && !AppUpdate::getNetRequestState() && config().getensorNetType() != 1) {
        config().setensorNetType(1);
        run(actions::after(0.1F, [this] { addChild(PopMenu::notice("Network not connected"), PopMenu::Z); }));
    }

    std::vector<Sensor> outOfDate;
    std::ranges::copy_if(attached, std::back_inserter(outOfDate), isOutOfDate);
    if (run_ && !updateQueue.empty()) {
        // The head stays: a sensor restarts while it is written, and may report its new version before the result.
        const auto isDone = [&](const Sensor& waiting) { return !findIn(outOfDate, waiting); };
        // With A, B and C queued and only C still out of date, A and C remain. Sensors that become
        // out of date during a run are not added; the next refresh without a run picks them up.
        updateQueue.erase(std::remove_if(updateQueue.begin() + 1, updateQueue.end(), isDone), updateQueue.end());
    } else {
        updateQueue = std::move(outOfDate);
    }
    config().setSensorUpdate(int(updateQueue.size()));
}

void SensorScene::onTransitionFinished()
{
    if (!updateQueue.empty())
        checkSensorUpdata(OfferHere);
}

PopMenu* SensorScene::checkSensorUpdata(OfferMode mode)
{
    constexpr char Question[] = "Sensor update Whether or not";
    logDebug("SensorUpdate.size()%d", updateQueue.size());
    config().setSensorUpdate(int(updateQueue.size()));
    const auto start = guard([this] { startSensorUpdate(); });
    // This mode doesn't look at the tip flag, so the question appears even after an earlier
    // refusal.
    if (mode == OfferOnRunningScene)
        return stage().scene()->addChild(withTheLink(PopMenu::question(Question, start)), PopMenu::Z);
    // Declining sets the flag to 1, which keeps this offer from coming up again until the flag is
    // back at 0.
    if (config().getUpdatetip() == 0) {
        const auto decline = [] { config().setUpdatetip(1); };
        run(actions::after(0.1F, [=, this] {
            // The robot may have gone in the meantime, and its sensors with it.
            if (!updateQueue.empty())
                addChild(withTheLink(PopMenu::question(Question, start, decline)), OfferZ);
        }));
    }
    return nullptr;
}

void SensorScene::startSensorUpdate()
{
    // Sensors may have come and gone while the question was open.
    refreshUpdateQueue();
    // A run in progress is left alone, so accepting a second offer can't start the same sensor
    // twice.
    if (updateQueue.empty() || run_)
        return;
    // Must exist before the first request, which takes a weak reference to it to tell later
    // whether the run still lives.
    run_ = std::make_shared<UpdateRun>();
    run_->listeners.emplace_back(SensorWrittenEvent, [this](const Event&) { StartUpdatesensor(); });
    run_->listeners.emplace_back("sensorChange", [this](const Event&) { refreshUpdateQueue(); });
    // Either event ends the run here without closing the transfer; cancelUpdate then finds no run
    // and does nothing.
    for (const char* end : {SensorUpdateClosedEvent, "deviceDisconnected"})
        run_->listeners.emplace_back(end, [this](const Event&) { run_.reset(); });

    SensorDownloadCallback(updateQueue.front());
    stage().scene()->addChild(ProgressLayer::create(SensorProgress), ProgressZ)->setName(SensorProgressLayerName);
}

void SensorScene::SensorDownloadCallback(const Sensor& sensor)
{
    // An answer that comes after its run has ended is dropped, even if a new run has begun, since
    // each run is its own object. The check comes before the scene is touched, and the sensor is
    // held as a copy because the queue can change meanwhile.
    NetRequest::getInstance()->sensorPushRequest(typeKey(sensor), sensor.version, 1,
                                                 [this, run = std::weak_ptr(run_), sensor](const HttpResponse& answer) {
                                                     if (!run.expired())
                                                         onSensorFirmwareOffer(sensor, answer);
                                                 });
}

void SensorScene::onSensorFirmwareOffer(const Sensor& sensor, const HttpResponse& response)
{
    if (!response.succeeded) {
        logDebug("传感器请求失败了");
        return failUpdate(NetworkFailure);
    }
    logDebug("sensorRequestCompleted222======%s", response.body);
    const JsonDocument answer(response.body);
    if (!isUsableOffer(answer["info"]))
        return failUpdate(NetworkFailure);

    // Clears out the files of an earlier download; the folder is prepared again below before
    // anything is written to it.
    files::remove(NetRequest::prepareFirmwareFolder());
    logDebug("下载到这了吗11");
    // Stores the answer in the configuration, from which the offer is read next, so the order
    // matters.
    config().serverInitSensorLocal(answer);
    const sensorUpdateStruct& offer = *config().getSensorUpdateData();
    const std::string folder = NetRequest::prepareFirmwareFolder();
    for (const std::string& text : {offer.down_address, folder + offer.filename, response.tag})
        logDebug("updateData.down_address=%s", text);

    NetRequest::downFirmBinFunc(
        offer.down_address, offer.filename, folder, run_->downloader,
        [this, sensor](const DownloadTask& task) { onSensorFirmwareDownloaded(sensor, task); },
        [](const auto&...) { onSensorFirmwareDownloadFailed(); });
}

void SensorScene::onSensorFirmwareDownloaded(const Sensor& sensor, const DownloadTask& task)
{
    logDebug("task.identifier.c_str()=%s", task.identifier);
    downSensorFinsh(sensor);
}

void SensorScene::onSensorFirmwareDownloadFailed()
{
    failUpdate(NetworkFailure);
}

void SensorScene::downSensorFinsh(const Sensor& sensor)
{
    const bool ready = blueService().getSwitchNum() == ModeTransfer;
    if (!ready)
        blueService().SwitchState(ModeTransfer);
    // The wait is the same in both cases; only the timer's name differs. The timer belongs to
    // run_, so a run that ends within the 2.5 seconds writes nothing.
    run_->timers.once(ready ? "ersonUpdateStartAgain" : "ersonUpdateStart", ModeSwitchSeconds, [sensor] {
        // Its register id may belong to another sensor by now.
        if (const Sensor* attached = findIn(*SensorTool::getInstance()->getSensorList(), sensor))
            blueData().sersonUpdateStart(*attached);
        else
            failUpdate("Sensor disconnected");
    });
}

// Acts only while the flag is 1. With A and B queued, the first event drops A, sets the flag to 0
// and requests B; once the flag is 1 again, the next event drops B and leaves the flag at 1. The
// run isn't ended here but by the closing event, a disconnect or leaving the scene.
void SensorScene::StartUpdatesensor()
{
    if (config().getSensorupdateOver() != 1)
        return;
    logDebug("SensorUpdate.size()--->%ld", updateQueue.size());
    if (!updateQueue.empty())
        updateQueue.erase(updateQueue.begin());
    config().setSensorupdateOver(updateQueue.empty());
    if (!updateQueue.empty())
        SensorDownloadCallback(updateQueue.front());
}

// Reports the failure and returns the controller to idle, but leaves run_ and the queue untouched.
void SensorScene::failUpdate(const std::string& textKey)
{
    blueData().updateSonserNote(tr(textKey));
    blueService().SwitchState(ModeIdle);
}

void SensorScene::cancelUpdate()
{
    // run_ is emptied before the transfer is closed, so a repeated call, or one made during
    // closing, returns at once.
    if (!std::exchange(run_, nullptr))
        return;
    blueData().closeSensorTransfer();
    blueService().SwitchState(ModeIdle);
}

void SensorScene::Application_StartSensorUpdateCallFunc(const Event& event)
{
    stopListening(event.name);
    timers().once("updateStart", 0, [] {});
}

} // namespace tumbix
