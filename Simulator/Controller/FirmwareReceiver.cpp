/*
 * Plays the receiving end of a file transfer. A query is answered, the start frame sets the size,
 * data frames fill the file and the end frame leads to Writing, which tick() ends after a pause.
 * receive() picks the step by the state, and countFrame() lets the habits break the transfer off
 * at a chosen frame. asks() paces the requests for more.
 */
#include "Controller/FirmwareReceiver.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace sim {
namespace {

// End and Data follow Start as 0x010301 and 0x010302. wants() tests for that range, so the three
// must stay adjacent and in this order.
enum Kind : PacketKind { Start = 0x010300, End, Data, Query = 0x010304, Answer, Result = 0x010400 };
enum AnswerCode { Go = 1, SameVersion = 3, NoSuchSensor = 5 };
enum ResultCode { Success = 5, SensorGone = 9 };

// Devices from this number up are the controller itself and need no attached sensor.
constexpr int FirstOwnDevice = 200;
constexpr size_t DeviceAt = 5;
constexpr size_t DataAt = 4;
constexpr int RepeatTicks = 200;
constexpr int WritingTicks = 500;

Version versionIn(const Packet& query)
{
    // Byte 10 holds two parts: 5 there and 7 in byte 9 give {2, 7, 1}.
    return {query[10] >> 1, query[9], query[10] & 1};
}

} // namespace

bool FirmwareReceiver::wants(const Packet& packet) const
{
    const PacketKind kind = kindOf(packet);
    // A failed transfer claims all packets, so that receive() can swallow the late ones until a
    // query starts afresh.
    return !frame_.empty() || state_ == Failed || kind == Query || (state_ != Idle && kind >= Start && kind <= Data);
}

void FirmwareReceiver::receive(const Packet& packet)
{
    // A query starts over from any state. Inside a half-received long frame, though, the same
    // bytes are data.
    if (frame_.empty() && kindOf(packet) == Query)
        answer(packet);
    else if (state_ == AwaitsStart)
        begin(packet);
    else if (state_ == Receiving && file_.size() < size_)
        addPiece(packet);
    else if (state_ == Receiving)
        end(packet);
    else if (state_ == Writing)
        throw RobotFault("a frame after the end of a file");
    // After a failure, what was already on its way is let pass.
}

void FirmwareReceiver::answer(const Packet& query)
{
    checkPacket(query);
    // Has to precede countFrame(), which would take a leftover Writing state for the end of a
    // file.
    abandon();
    query_ = query;
    frames_ = 0;
    if (!countFrame())
        return;
    const AttachedSensor* sensor = body_.sensor(query[DeviceAt]);
    const bool current = sensor && sensor->version.lowByte() == query[9] && sensor->version.highByte() == query[10];
    // A refusal from the script outranks the real checks and is used up by this. Next comes a
    // missing sensor, then an equal version.
    const int code = std::exchange(habits.refusal, {})
                         .value_or(!isAttached() ? NoSuchSensor
                                   : current     ? SameVersion
                                                 : Go);
    hooks_.send(Answer, {code});
    state_ = code == Go ? AwaitsStart : Idle;
    // Set after countFrame(), which resets the pause.
    pause_ = habits.firstRequest;
}

void FirmwareReceiver::begin(const Packet& start)
{
    checkPacket(start);
    // The start frame has a 2 at byte 4 and then repeats bytes 4 to 6 of the query, one place
    // further on.
    if (kindOf(start) != Start || start[4] != 2 || !std::equal(&start[5], &start[8], &query_[4]))
        throw RobotFault("a file that does not begin with the start frame of its query");
    start_ = start;
    // Four bytes, highest first: 00 00 01 2C is 300. With a size of 0 the next packet must already
    // be the end frame.
    size_ = std::accumulate(&start[8], &start[12], size_t(0), [](size_t sum, uint8_t byte) { return sum << 8 | byte; });
    // Set before countFrame(), which may itself move the state to Failed.
    state_ = Receiving;
    countFrame();
}

void FirmwareReceiver::addPiece(const Packet& piece)
{
    // Only the first piece of a frame has a header to check.
    if (frame_.empty() && (piece[0] != 0x55 || kindOf(piece) != Data))
        throw RobotFault(joined("no data frame after ", file_.size(), " of a file's ", size_, " bytes"));
    frame_.insert(frame_.end(), piece.begin(), piece.end());
    if (frame_.size() < (habits.longFrames ? 10 : 1) * piece.size())
        return;

    // Emptied before the checks, so that a faulty frame does not linger as a half-received one.
    const std::vector<uint8_t> frame = std::exchange(frame_, {});
    // The check byte brings the XOR of all bytes before the end byte to zero: 0x55 and 0x0F need
    // 0x5A.
    if (frame.back() != 0xAA || std::accumulate(frame.begin(), frame.end() - 1, 0, std::bit_xor()) != 0)
        throw RobotFault("a data frame with a wrong check or end byte");
    // Leaves out the header, the check byte and the end byte. The last frame may carry the file
    // past its size; end() checks that surplus and cuts it off.
    file_.append(frame.begin() + DataAt, frame.end() - 2);
    countFrame();
}

void FirmwareReceiver::end(const Packet& packet)
{
    checkPacket(packet);
    if (kindOf(packet) != End || !std::equal(&packet[4], &packet[18], &start_[4]))
        throw RobotFault("a file that does not end with the twin of its start frame");
    if (file_.find_first_not_of('\0', size_) != std::string::npos)
        throw RobotFault("a last data frame that is not filled up with zeros");
    file_.resize(size_);
    // Comes before countFrame(), so that a habit set for a frame beyond the last one strikes now.
    state_ = Writing;
    if (countFrame())
        pause_ = WritingTicks;
}

// With failAfter at 2, the query is 0, the start frame 1, and the first data frame fails. If a
// drop is due as well, it goes first and the failure stays set for a later frame.
bool FirmwareReceiver::countFrame()
{
    const int number = frames_++;
    const auto strikes = [&](std::optional<int>& after) {
        return after && (number >= *after || state_ == Writing) && std::exchange(after, {});
    };
    // Makes the next request due at once.
    pause_ = 0;
    if (strikes(habits.dropAfter))
        hooks_.drop();
    else if (strikes(habits.failAfter))
        finish(habits.failure);
    else
        return true;
    return false;
}

void FirmwareReceiver::tick()
{
    pause_ = std::max(pause_ - 1, 0);
    // The sensor may have been removed since the query, so it is looked up again.
    if (state_ == Writing && pause_ == 0)
        finish(isAttached() ? Success : SensorGone);
}

void FirmwareReceiver::finish(int result)
{
    const int device = query_[DeviceAt];
    body_.trace.push_back(joined("file for ", device, " ends with ", result));
    hooks_.send(Result, {result, device});
    if (result == Success) {
        files[device] = file_;
        if (AttachedSensor* sensor = body_.sensor(device)) {
            sensor->version = versionIn(query_);
            hooks_.announce(*sensor);
        }
    }
    // Clears the file, so it must follow the copy above, and sets Idle, so the final state must
    // come after it.
    abandon();
    state_ = result == Success ? Idle : Failed;
}

// Answering yes during a transfer also starts the wait for the next request, so ask only when
// ready to send one. Unless a frame arrives and resets the pause, the request is repeated after
// 200 ticks.
bool FirmwareReceiver::asks()
{
    if (state_ == Idle || state_ == Failed || habits.eager)
        return true;
    if (pause_ > 0 || !frame_.empty())
        return false;
    pause_ = RepeatTicks;
    return true;
}

void FirmwareReceiver::abandon()
{
    state_ = Idle;
    frame_.clear();
    file_.clear();
}

bool FirmwareReceiver::isAttached() const
{
    return query_[DeviceAt] >= FirstOwnDevice || body_.sensor(query_[DeviceAt]);
}

} // namespace sim
