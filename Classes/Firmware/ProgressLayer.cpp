/*
 * Draws the progress of a transfer that runs elsewhere, driven by three events. The constructor
 * turns the kind into typeIndex_, and onEnter records how many files there are and then
 * subscribes. Frame counts move the bar, result frames strike finished files off the list in
 * config(), and a lost link ends the run. fileTotal_ stays as it was on entry while filesLeft()
 * shrinks, and their difference is the number of finished files. The closing prompts come from
 * BlueDataManager::firmWarePopCallFun.
 */
#include "Firmware/ProgressLayer.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/PageFrame.h"
#include "AppShell/VisibleRect.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueService.h"

namespace tumbix {
namespace {

constexpr char ResultEvent[] = "errorMessgae";
constexpr char LostLinkEvent[] = "deviceDisconnected";
constexpr Color Ink = Color::hex(0x1B2437);

/// Where a tip rests in its window, which is one line high.
constexpr Point TipPlace{450, 15};
constexpr float TipWindowHeight = 48;

template <class T>
T* addAt(Node& layer, const Ref<T>& node, Point fromCentre)
{
    node->setPosition(VisibleRect::center() + fromCentre);
    return layer.addChild(node);
}

} // namespace

// A kind that matches neither name leaves typeIndex_ at 0, for which filesLeft() counts a single
// file.
ProgressLayer::ProgressLayer(const std::string& kind) : typeName_(kind)
{
    if (kind == FirmwareProgress)
        typeIndex_ = FirmwareFile;
    else if (kind == SoundProgress)
        typeIndex_ = SoundFile;

    pageFrame::addGround(*this);
    addAt(*this, make<Sprite>(skinPath("Texture/HelpSetSceneUI/updating.png")), {0, 220});
    addAt(*this, make<Sprite>(skinPath("Texture/HelpSetSceneUI/progress_bar_w.png")), {0, 20});
    progressBar_ = addAt(*this, make<ProgressBar>(skinPath("Texture/HelpSetSceneUI/progress_bar_o.png")), {0, 20});
    addTips();
    countLabel_ = addAt(*this, make<Label>("", BoldFont, 32), {0, 80});
    countLabel_->setTextColor(Ink);
    pageFrame::swallowTouches(*this);
}

void ProgressLayer::addTips()
{
    const auto tips =
        make<Label>(tr("Update tip 1") + "\n" + tr("Update tip 2") + "\n" + tr("Update tip 3"), BoldFont, 36);
    tips->setAlignment(Align::Center);
    tips->setTextColor(Ink);
    tips->setPosition({0, -120});
    // One line high around the resting place: 15 - 24 = -9 up to 39.
    const Rect window{0, TipPlace.y - TipWindowHeight / 2, tips->width() + 1500, TipWindowHeight};
    // The window sits 450 left of the centre and actionCall places the label 450 to the right
    // inside it, so the two cancel out.
    tipsLabel_ = addAt(*this, make<ClipNode>(window), {-TipPlace.x, -60})->addChild(tips);
    timers().every("rollText", 6, [this] { rollText(); });
}

// Rolls the label upwards through the window, one line per step. With 3 lines and a height of 144
// a step is 48, and the label's middle starts at 15 - 96 = -81, its top just touching the window's
// lower edge at -9. The first step brings line one into view, the third line three, and the fourth
// moves the text out at the top.
void ProgressLayer::actionCall(int lines)
{
    using namespace actions;
    const float step = tipsLabel_->height() / float(lines);
    const Action nextLine = sequence({moveBy(0.8F, {0, step}), delay(1.5F)});
    tipsLabel_->stopAllActions();
    tipsLabel_->run(forever(
        sequence({place(TipPlace - Point{0, (tipsLabel_->height() + step) / 2}), repeat(nextLine, lines + 1)})));
}

void ProgressLayer::onEnter()
{
    // Taken before a result can delete entries, as the percentage is measured against the full
    // number.
    fileTotal_ = filesLeft();
    listen(LostLinkEvent, [this](const Event&) { Application_DisconnectedCallFunc(); });
    listen(ResultEvent, [this](const Event& event) { Application_UpdateResultCallFunc(*event.payload<Frame>()); });
    listen(LeftNumEvent, [this](const Event& event) { Application_UpdateResultCallFunc1(*event.payload<int>()); });
    blueService().setTimeoutHanglling(20);
}

void ProgressLayer::removeAllListener()
{
    for (const char* event : {LeftNumEvent, ResultEvent, LostLinkEvent})
        stopListening(event);
}

int ProgressLayer::filesLeft() const
{
    if (typeIndex_ == 0)
        return 1;
    return int((typeIndex_ == FirmwareFile ? config().getFirmVector() : config().getSoundVector()).size());
}

// Counts finished files plus the sent part of the current one. With 3 files, 2 of them left and 50
// of 200 frames to go, that is 3 - 2 + 1 - 0.25 = 1.75 files, or about 58 percent. The check for
// frames above 0 keeps the division defined.
void ProgressLayer::Application_UpdateResultCallFunc1(int framesLeft)
{
    const int frames = blueData().getMaxNum();
    if (!blueData().getIsPronMove())
        return;
    if (typeName_ == SensorProgress) {
        showSensorProgress();
    } else if (fileTotal_ > 0 && frames > 0) {
        const float filesSent = float(fileTotal_ - filesLeft() + 1) - float(framesLeft) / float(frames);
        progressBar_->setPercent(100 * filesSent / float(fileTotal_));
    }
}

void ProgressLayer::showSensorProgress()
{
    const int waiting = config().getSensorUpdate();
    // The waiting count falls as sensors are done, so the largest one seen serves as the total.
    // With 5 at first and 3 still waiting, the label reads 5 + 1 - 3, that is 3/5.
    sensorTotal_ = std::max(sensorTotal_, waiting);
    countLabel_->setText(formatText(" %d/%d %s", sensorTotal_ + 1 - waiting, sensorTotal_, tr("numprompt")));

    // Two frames are the last data frame and the end frame.
    const int queued = blueData().getMaxNum();
    const int left = queued == LastStage || queued == 2 ? 0 : queued;
    config().setSensornumM(config().getSensorMaxNum());
    // With a total of 40 and 10 left the bar stands at 75 percent. A total of 0 leaves it where it
    // was.
    if (const float total = config().getSensornumM(); total > 0)
        progressBar_->setPercent(100 * (total - float(left)) / total);
}

void ProgressLayer::Application_UpdateResultCallFunc(const Frame& result)
{
    if (ConfigDataManager::getUpdateResultDate(result[4], result[5]).code != ResultSuccess) {
        // The run is over: a link lost now stops nothing, and the link's own prompt tells of it.
        stopListening(LostLinkEvent);
        return BlueDataManager::firmWarePopCallFun(BlueDataManager::EndedByError, typeIndex_);
    }
    if (typeIndex_ != FirmwareFile)
        return;
    // Must come before filesLeft() is asked, since it deletes the finished entry; otherwise the
    // last file would still be counted.
    noteInstalled(result[5]);
    if (filesLeft() > 0)
        return;
    files::remove(files::writableFolder() + FirmwareFolder);
    progressBar_->setPercent(100);
    // A frame count handled after this would find no file left and push the bar past the end: with
    // one file, 1 - 0 + 1 makes up to 200 percent.
    removeAllListener();
    BlueDataManager::firmWarePopCallFun(BlueDataManager::EndedWell, 0);
}

void ProgressLayer::noteInstalled(int device)
{
    const std::string id = firmwareOfDevice(device);
    const std::string file = config().selectBinNameByID(id);
    // The name is joined to a folder path and removed below, so one that is not plain stops here,
    // before a version, file or entry changes.
    if (id.empty() || !files::isPlainName(file))
        return;
    // Read while the entry still exists: deleteFirmById takes it away at the end.
    const std::string version = config().selectVersionNameByID(id);
    if (device == VoiceDevice)
        blueData().setVersionFirmStrVoice(version);
    else if (device == BalanceDevice)
        blueData().setVersionFirmStrBalance(version);
    else
        blueData().setVersionFirmStrCC(version);
    files::remove(files::writableFolder() + FirmwareFolder + file);
    config().deleteFirmById(id);
}

void ProgressLayer::Application_DisconnectedCallFunc()
{
    // Comes first because it works on this layer, which may be gone after the transfer is closed.
    removeAllListener();
    // Closing a sensor's transfer removes this layer, so its kind is read first.
    const int kind = typeIndex_;
    // Nothing moves a sensor's bar again: the notice stands over the screen where its update began.
    if (typeName_ == SensorProgress)
        blueData().closeSensorTransfer();
    BlueDataManager::firmWarePopCallFun(BlueDataManager::EndedByLostLink, kind);
}

} // namespace tumbix
