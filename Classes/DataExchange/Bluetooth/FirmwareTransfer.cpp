#include "AppShell/GameSceneManager.h"
#include "AppShell/PopMenu.h"
#include "AppShell/ZBands.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/BlueconnectScene.h"
#include "Services/Files.h"

// The transfer of the controller's own firmware and of its sound library, a file after another.
namespace tumbix {
namespace {

/// `IsNewVersion`: which handler answers the controller.
enum Handler { NoHandler, UsualHandler, VariantHandler };
/// `IsSendStartData`: how far the variant has come.
enum VariantState { Idle, StartQueued, StartSent };

std::string fileOf(const firmWare& entry, int kind)
{
    return (kind == SoundFile ? SoundLibraryFolder : FirmwareFolder) + entry.CCfirmName;
}

bool isKnown(int kind)
{
    return kind == FirmwareFile || kind == SoundFile;
}

/// While the link is down the way on is the search for the robot, and then the screen where the update began.
/// A sensor's update stops over that screen; the controller's files have a progress screen of their own, which is left.
void leaveStoppedUpdate(int kind)
{
    const bool ownScreen = isKnown(kind);
    if (blueService().getIsShakeHands()) {
        if (ownScreen)
            goForward(SceneFirmwareUpdate);
    } else if (ownScreen) {
        BlueconnectScene::openScene();
    } else {
        BlueconnectScene::open(*stage().scene(), OverScreenZ);
    }
}

} // namespace

void BlueDataManager::firmwareStringNameCallfunc(std::vector<firmWare> entries, int kind)
{
    if (entries.empty())
        return;
    sendType_ = SendTransfer;
    fireQueryResult_ = -1;
    firmwareStruct_ = std::move(entries);
    volueFirmware_ = kind;
    updateFirmQueryCallfun(firmwareStruct_.front().id, kind);
}

void BlueDataManager::updateFirmQueryCallfun(const std::string& id, int kind)
{
    isSendStartData_ = Idle;
    isNewVersion_ = kind == FirmwareFile ? UsualHandler : NoHandler;
    if (kind == FirmwareFile)
        sendType_ = SendTransfer;
    if (firmwareStruct_.empty())
        return;
    const firmWare& entry = firmwareStruct_.front();
    if (kind == SoundFile)
        queueFrame(makeUpdateQuery(SoundFile, VoiceDevice, parseInteger(entry.id), entry.firmVersion));
    else if (kind == FirmwareFile && deviceOfFirmware(id) != 0)
        queueFrame(makeUpdateQuery(FirmwareFile, deviceOfFirmware(id), 0, entry.firmVersion));
}

void BlueDataManager::queryNextFile()
{
    if (!firmwareStruct_.empty())
        firmwareStruct_.erase(firmwareStruct_.begin());
    if (const auto& next = firmwareStruct_.empty() ? firmwareStructVersion_ : firmwareStruct_; !next.empty())
        updateFirmQueryCallfun(next.front().id, volueFirmware_);
}

void BlueDataManager::transferCallFun(const Frame& frame, ZUCommandType type)
{
    if (!isKnown(volueFirmware_) || (type == RequestDataFrame && holdRequest(frame)))
        return;
    if (volueFirmware_ == SoundFile || isNewVersion_ == UsualHandler)
        FileMessageFirmwareCallfun(frame, type);
    else if (isNewVersion_ == VariantHandler)
        FileMessageFirmwareNewCallfun(frame, type);
    else if (type == RequestDataFrame)
        releaseNextFrame();
}

void BlueDataManager::FileMessageFirmwareCallfun(const Frame& frame, ZUCommandType type)
{
    if (type == QueryAnswerFrame) {
        onQueryAnswer(frame[4], [this](const firmWare& entry) {
            addFirmStartCallfuc(entry, volueFirmware_);
            bIsStartUpdateFirming_ = true;
        });
    } else if (type == RequestDataFrame && !ByteCommands.empty()) {
        receiveNullSendData();
        if (std::exchange(bIsStartUpdateFirming_, false))
            transferTimers_.once("updateFile", 3, [this] { updateFile(volueFirmware_); });
    }
}

void BlueDataManager::FileMessageFirmwareNewCallfun(const Frame& frame, ZUCommandType type)
{
    if (type == QueryAnswerFrame) {
        onQueryAnswer(frame[4], [this](const firmWare& entry) {
            isSendStartData_ = StartQueued;
            updateFirmwareCallfun(entry, volueFirmware_);
        });
    } else if (type == RequestDataFrame && isSendStartData_ == Idle) {
        releaseNextFrame();
    } else if (type == RequestDataFrame && (isSendStartData_ == StartQueued || frame[4] == 1)) {
        isSendStartData_ = StartSent;
        receiveNullSendData();
    }
}

void BlueDataManager::onQueryAnswer(uint8_t answer, const std::function<void(const firmWare&)>& start)
{
    fireQueryResult_ = answer;
    if (answer == AnswerLowBattery || answer == AnswerFailed)
        firmwareStruct_.clear();
    else if (answer == AnswerSameVersion && !firmwareStruct_.empty())
        queryNextFile();
    else if (answer == AnswerGo && !firmwareStruct_.empty())
        start(firmwareStruct_.front());
    raiseEvent("queryResult", answer);
}

void BlueDataManager::receiveNullSendData()
{
    const int left = int(ByteCommands.size());
    raiseEvent(LeftNumEvent, left);
    if (left > 0)
        isPronMove_ = left != 1;
    releaseNextFrame();
}

void BlueDataManager::sendUpdataWithoutNull()
{
    if (!ByteCommands.empty() && PieceCommands.empty()) {
        raiseEvent(LeftNumEvent, int(ByteCommands.size()));
        releaseNextFrame();
    }
    if (ByteCommands.empty())
        transferTimers_.cancel("sendUpdataWithoutNull");
}

StartEndPara BlueDataManager::getStartEndPara(const firmWare& entry, int kind)
{
    const int size = int(getFileByteSizess(files::writableFolder() + fileOf(entry, kind)));
    if (kind == SoundFile)
        return {2, SoundFile, VoiceDevice, parseInteger(entry.id), size};
    return {2, FirmwareFile, deviceOfFirmware(entry.id), 0, size};
}

void BlueDataManager::addFirmStartCallfuc(const firmWare& entry, int kind)
{
    sendType_ = SendTransfer;
    queueStart(getStartEndPara(entry, kind));
}

void BlueDataManager::updateFile(int kind)
{
    if (firmwareStruct_.empty())
        return;
    addFirmFileCallfuc(firmwareStruct_.front(), kind);
    addFirmEndCallfuc(firmwareStruct_.front(), kind);
}

void BlueDataManager::addFirmFileCallfuc(const firmWare& entry, int kind)
{
    sendType_ = SendTransfer;
    if (isKnown(kind))
        queueFile(fileOf(entry, kind));
}

void BlueDataManager::addFirmEndCallfuc(const firmWare& entry, int kind)
{
    sendType_ = SendTransfer;
    queueEnd(getStartEndPara(entry, kind), false);
}

void BlueDataManager::updateFirmwareCallfun(const firmWare& entry, int kind)
{
    sendType_ = SendTransfer;
    if (!isKnown(kind))
        return logDebug("BlueService: no file to transfer at %s", "");
    addFirmStartCallfuc(entry, kind);
    addFirmFileCallfuc(entry, kind);
    addFirmEndCallfuc(entry, kind);
}

void BlueDataManager::firmwarePop(TransferEnd what, int kind)
{
    const auto show = [what](const char* key, const PopMenu::Callback& leave) {
        Scene* scene = stage().scene();
        scene->run(actions::after(0.01F, [=] {
            // It stands for the link's own offer, and stays once the robot is back: only its button leads on.
            if (what == EndedByLostLink)
                BlueconnectScene::tell(*scene, PopMenu::notice(key, leave), PopMenu::Z);
            else
                scene->addChild(PopMenu::notice(key, leave), PopMenu::Z);
        }));
    };
    const auto goTo = [](eGameSceneType next) -> PopMenu::Callback { return [next] { goForward(next); }; };
    switch (what) {
    case EndedByLostLink: show("Update stopped", [kind] { leaveStoppedUpdate(kind); }); break;
    case EndedWell: show("updating completed", goTo(SceneHelpset)); break;
    case EndedByError: show("Update Data error", kind == FirmwareFile ? goTo(SceneFirmwareUpdate) : nullptr); break;
    }
}

} // namespace tumbix
