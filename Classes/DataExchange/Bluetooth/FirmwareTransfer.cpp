#include "AppShell/GameSceneManager.h"
#include "AppShell/PopMenu.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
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

} // namespace

void BlueDataManager::firmwareStringNameCallfunc(std::vector<firmWare> entries, int kind)
{
    if (entries.empty())
        return;
    SendType_ = SendTransfer;
    FireQueryResult_ = -1;
    FirmwareStruct_ = std::move(entries);
    VolueFirmware_ = kind;
    updateFirmQueryCallfun(FirmwareStruct_.front().id, kind);
}

void BlueDataManager::updateFirmQueryCallfun(const std::string& id, int kind)
{
    IsSendStartData_ = Idle;
    IsNewVersion_ = kind == FirmwareFile ? UsualHandler : NoHandler;
    if (kind == FirmwareFile)
        SendType_ = SendTransfer;
    if (FirmwareStruct_.empty())
        return;
    const firmWare& entry = FirmwareStruct_.front();
    if (kind == SoundFile)
        queueFrame(makeUpdateQuery(SoundFile, VoiceDevice, parseInteger(entry.id), entry.firmVersion));
    else if (kind == FirmwareFile && deviceOfFirmware(id) != 0)
        queueFrame(makeUpdateQuery(FirmwareFile, deviceOfFirmware(id), 0, entry.firmVersion));
}

void BlueDataManager::queryNextFile()
{
    if (!FirmwareStruct_.empty())
        FirmwareStruct_.erase(FirmwareStruct_.begin());
    if (const auto& next = FirmwareStruct_.empty() ? FirmwareStructVersion_ : FirmwareStruct_; !next.empty())
        updateFirmQueryCallfun(next.front().id, VolueFirmware_);
}

void BlueDataManager::transferCallFun(const Frame& frame, ZUCommandType type)
{
    if (!isKnown(VolueFirmware_) || (type == RequestDataFrame && holdRequest(frame)))
        return;
    if (VolueFirmware_ == SoundFile || IsNewVersion_ == UsualHandler)
        FileMessageFirmwareCallfun(frame, type);
    else if (IsNewVersion_ == VariantHandler)
        FileMessageFirmwareNewCallfun(frame, type);
    else if (type == RequestDataFrame)
        releaseNextFrame();
}

void BlueDataManager::FileMessageFirmwareCallfun(const Frame& frame, ZUCommandType type)
{
    if (type == QueryAnswerFrame) {
        onQueryAnswer(frame[4], [this](const firmWare& entry) {
            addFirmStartCallfuc(entry, VolueFirmware_);
            BIsStartUpdateFirming_ = true;
        });
    } else if (type == RequestDataFrame && !ByteCommands.empty()) {
        receiveNullSendData();
        if (std::exchange(BIsStartUpdateFirming_, false))
            transferTimers_.once("updateFile", 3, [this] { updateFile(VolueFirmware_); });
    }
}

void BlueDataManager::FileMessageFirmwareNewCallfun(const Frame& frame, ZUCommandType type)
{
    if (type == QueryAnswerFrame) {
        onQueryAnswer(frame[4], [this](const firmWare& entry) {
            IsSendStartData_ = StartQueued;
            updateFirmwareCallfun(entry, VolueFirmware_);
        });
    } else if (type == RequestDataFrame && IsSendStartData_ == Idle) {
        releaseNextFrame();
    } else if (type == RequestDataFrame && (IsSendStartData_ == StartQueued || frame[4] == 1)) {
        IsSendStartData_ = StartSent;
        receiveNullSendData();
    }
}

void BlueDataManager::onQueryAnswer(uint8_t answer, const std::function<void(const firmWare&)>& start)
{
    FireQueryResult_ = answer;
    if (answer == AnswerLowBattery || answer == AnswerFailed)
        FirmwareStruct_.clear();
    else if (answer == AnswerSameVersion && !FirmwareStruct_.empty())
        queryNextFile();
    else if (answer == AnswerGo && !FirmwareStruct_.empty())
        start(FirmwareStruct_.front());
    raiseEvent("queryResult", answer);
}

void BlueDataManager::receiveNullSendData()
{
    const int left = int(ByteCommands.size());
    raiseEvent(LeftNumEvent, left);
    if (left > 0)
        IsPronMove_ = left != 1;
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
    SendType_ = SendTransfer;
    queueStart(getStartEndPara(entry, kind));
}

void BlueDataManager::updateFile(int kind)
{
    if (FirmwareStruct_.empty())
        return;
    addFirmFileCallfuc(FirmwareStruct_.front(), kind);
    addFirmEndCallfuc(FirmwareStruct_.front(), kind);
}

void BlueDataManager::addFirmFileCallfuc(const firmWare& entry, int kind)
{
    SendType_ = SendTransfer;
    if (isKnown(kind))
        queueFile(fileOf(entry, kind));
}

void BlueDataManager::addFirmEndCallfuc(const firmWare& entry, int kind)
{
    SendType_ = SendTransfer;
    queueEnd(getStartEndPara(entry, kind), false);
}

void BlueDataManager::updateFirmwareCallfun(const firmWare& entry, int kind)
{
    SendType_ = SendTransfer;
    if (!isKnown(kind))
        return logDebug("BlueService: no file to transfer at %s", "");
    addFirmStartCallfuc(entry, kind);
    addFirmFileCallfuc(entry, kind);
    addFirmEndCallfuc(entry, kind);
}

void BlueDataManager::firmwarePop(TransferEnd what, int kind)
{
    const auto show = [](const char* key, eGameSceneType next) {
        Scene* scene = stage().scene();
        const auto leave = [next] { next == SceneNone ? void() : goForward(next); };
        scene->run(actions::after(0.01F, [=] { scene->addChild(PopMenu::notice(key, leave), PopMenu::Z); }));
    };
    switch (what) {
    case EndedByLostLink: show("Bluetooth not connected", SceneBlueconnect); break;
    case EndedWell: show("updating completed", SceneHelpset); break;
    case EndedByError: show("Update Data error", kind == FirmwareFile ? SceneFirmwareUpdate : SceneNone); break;
    }
}

} // namespace tumbix
