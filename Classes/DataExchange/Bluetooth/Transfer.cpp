#include "DataExchange/Bluetooth/Transfer.h"

#include "AppShell/GlobalFunction.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueService.h"

// What all file transfers share: their frames, and how those leave the phone.
namespace tumbix {
namespace {

constexpr size_t ShortFrameSize = Frame().size();
constexpr size_t LongFrameSize = 200;
constexpr char PieceTimer[] = "newByteMessage";
constexpr float PieceSeconds = 0.02F;

constexpr std::pair<std::string_view, int> Devices[] = {{"1", BalanceDevice}, {"2", VoiceDevice}, {"3", MainDevice}};

Frame pieceOf(const TransferFrame& frame, size_t offset)
{
    Frame piece{};
    std::ranges::copy(std::span(frame).subspan(offset, piece.size()), piece.begin());
    return piece;
}

} // namespace

std::vector<TransferFrame> cutIntoFrames(std::string_view file, size_t frameSize)
{
    const size_t checkOffset = frameSize - 2;
    const size_t capacity = checkOffset - PayloadOffset;
    const Frame header = ZUFileDataCommand().toByteArray();
    std::vector<TransferFrame> frames;
    for (size_t offset = 0; offset < file.size(); offset += capacity) {
        TransferFrame& frame = frames.emplace_back(frameSize);
        std::copy_n(header.begin(), PayloadOffset, frame.begin());
        std::ranges::copy(file.substr(offset, capacity), frame.begin() + PayloadOffset);
        frame[checkOffset] = GlobalFunction::getXor(std::span(frame).first(checkOffset));
        frame.back() = FrameEnd;
    }
    return frames;
}

Frame makeUpdateQuery(TransferKind kind, int device, int fileId, const std::string& version)
{
    const auto parts = splitText(version, '.');
    const auto part = [&](size_t index) { return parts.size() < 3 ? 0 : parseInteger(parts[index]) & UINT8_MAX; };
    return ZUUpdateQueryCommand(kind, device, fileId, part(1), 2 * part(0) + part(2), 0).toByteArray();
}

int deviceOfFirmware(const std::string& id)
{
    const auto* found = std::ranges::find_if(Devices, [&](const auto& entry) { return entry.first == id; });
    return found == std::end(Devices) ? 0 : found->second;
}

std::string firmwareOfDevice(int device)
{
    const auto* found = std::ranges::find_if(Devices, [&](const auto& entry) { return entry.second == device; });
    return found == std::end(Devices) ? "" : std::string(found->first);
}

int64_t BlueDataManager::getFileByteSizess(const std::string& path)
{
    const auto content = files::read(path);
    return content ? std::ssize(*content) : -1;
}

void BlueDataManager::getFileBinaryDataContent(const std::string& name)
{
    const auto content = files::read(files::writableFolder() + name);
    if (!content)
        logError("getFileBinaryDataContent: cannot read %s", name);
    FileData = content.value_or("");
    fileContent_ = cutIntoFrames(FileData, eUpdateFirmSendType_ == LongFrames ? LongFrameSize : ShortFrameSize);
}

void BlueDataManager::queueFile(const std::string& name)
{
    getFileBinaryDataContent(name);
    std::ranges::move(std::exchange(fileContent_, {}), std::back_inserter(ByteCommands));
}

void BlueDataManager::queueStart(const StartEndPara& para)
{
    clearTransfer();
    sendByteCommands(std::make_from_tuple<ZUStartDataCommand>(para));
}

void BlueDataManager::queueEnd(const StartEndPara& para, bool last)
{
    sendByteCommands(std::make_from_tuple<ZUEndDataCommand>(std::tuple_cat(para, std::tuple(last))));
    maxNum_ = int(ByteCommands.size());
    isPronMove_ = true;
}

void BlueDataManager::clearTransfer()
{
    ByteCommands.clear();
    PieceCommands.clear();
    heldRequests_.clear();
    transferTimers_.cancelAll();
    gujiangengxin_ = bIsStartUpdateFirming_ = false;
}

bool BlueDataManager::isStartFrameNext() const
{
    return ZUCommand::toCommandtype(pieceOf(ByteCommands.front(), 0)) == StartDataFrame;
}

bool BlueDataManager::holdRequest(const Frame& request)
{
    if (!PieceCommands.empty())
        heldRequests_.push_back(request);
    return !PieceCommands.empty();
}

void BlueDataManager::releaseNextFrame()
{
    if (ByteCommands.empty())
        return;
    if (ByteCommands.front().size() > ShortFrameSize) {
        newByteMessage();
    } else {
        const Frame frame = pieceOf(ByteCommands.front(), 0);
        if (eUpdateFirmSendType_ == LongFrames && isStartFrameNext()) {
            gujiangengxin_ = true;
            logDebug("fir->start");
            printFirm(frame);
        }
        blueService().plugin.sendBytes(frame);
    }
    ByteCommands.pop_front();
}

void BlueDataManager::newByteMessage()
{
    for (size_t offset = 0; offset < ByteCommands.front().size(); offset += ShortFrameSize)
        PieceCommands.push_back(pieceOf(ByteCommands.front(), offset));
    transferTimers_.every(PieceTimer, PieceSeconds, [this] { updateFirmDelay2(); });
}

void BlueDataManager::updateFirmDelay2()
{
    if (!PieceCommands.empty() && blueService().plugin.sendFirmupdate(PieceCommands.front()))
        PieceCommands.pop_front();
    if (!PieceCommands.empty())
        return;
    transferTimers_.cancel(PieceTimer);
    while (!heldRequests_.empty() && PieceCommands.empty()) {
        const Frame request = heldRequests_.front();
        heldRequests_.pop_front();
        if (updateAllStateType_ == UpdatingSensor)
            bytesReceivedSensorCallfun(request);
        else
            transferCallFun(request, RequestDataFrame);
    }
}

void BlueDataManager::printFirm(const Frame& frame)
{
    logDebug("fir->ss: %s", bytesAsText(frame, "%02x "));
}

} // namespace tumbix
