/*
 * Builds command frames, and tells the kind of a frame from its bytes 1 to 3. The constructor
 * takes the kind first and then writes single bytes; fromByteArray goes the other way and wraps a
 * finished frame. A frame built here keeps its check byte at 0 until toByteArray fills it in on a
 * copy.
 */
#include "DataExchange/Bluetooth/ZUCommand.h"

#include <map>

namespace tumbix {

ZUCommand::ZUCommand(const FrameKind& kind, std::initializer_list<Byte> bytes)
    : messy_(makeFrame(kind)), curMessage_(toCommandtype(messy_))
{
    messy_[CheckOffset] = 0;
    for (const Byte& byte : bytes)
        put(byte.offset, {byte.value});
}

void ZUCommand::put(size_t offset, std::initializer_list<int> values)
{
    // A value keeps its low eight bits, so 300 is stored as 44. at() throws for an offset past the
    // end, with the earlier values already written.
    for (const int value : values)
        messy_.at(offset++) = static_cast<uint8_t>(value);
}

ZUCommandType ZUCommand::toCommandtype(const Frame& frame)
{
    static const std::map<FrameKind, int> types{
        {{1, 3, 0}, 0},  {{1, 3, 1}, 1},   {{1, 3, 2}, 2},  {{1, 3, 4}, 3},  {{1, 3, 5}, 4},  {{1, 4, 0}, 5},
        {{1, 4, 1}, 6},  {{1, 1, 1}, 7},   {{1, 6, 0}, 8},  {{1, 6, 1}, 9},  {{1, 2, 0}, 10}, {{1, 7, 0}, 11},
        {{1, 5, 0}, 12}, {{1, 5, 1}, 13},  {{1, 8, 0}, 14}, {{2, 2, 0}, 16}, {{2, 2, 1}, 17}, {{2, 2, 2}, 18},
        {{2, 2, 3}, 19}, {{2, 2, 4}, 37},  {{2, 2, 5}, 38}, {{2, 3, 0}, 20}, {{2, 3, 2}, 21}, {{2, 4, 0}, 22},
        {{2, 4, 1}, 23}, {{2, 5, 1}, 24},  {{2, 5, 2}, 25}, {{2, 5, 3}, 26}, {{2, 5, 4}, 27}, {{2, 6, 0}, 28},
        {{2, 6, 1}, 29}, {{2, 7, 0}, 30},  {{2, 8, 0}, 31}, {{2, 9, 0}, 32}, {{3, 0, 1}, 48}, {{3, 0, 2}, 49},
        {{3, 0, 3}, 50}, {{3, 0, 4}, 51},  {{3, 0, 5}, 52}, {{3, 0, 6}, 53}, {{3, 0, 7}, 54}, {{3, 0, 9}, 55},
        {{3, 4, 1}, 59}, {{3, 0, 10}, 56}, {{5, 0, 0}, 33}, {{5, 3, 0}, 34}, {{5, 1, 0}, 39}, {{5, 2, 0}, 40},
        {{6, 0, 0}, 41}, {{6, 0, 1}, 42},  {{8, 1, 0}, 43}, {{8, 1, 1}, 44}};
    // Bytes 2, 6, 0 give 28, SensorStateFrame. No entry gives 15 or 45, so those kinds never come
    // from here.
    const auto found = types.find({frame[1], frame[2], frame[3]});
    return found == types.end() ? UnknownFrame : static_cast<ZUCommandType>(found->second);
}

ZUCommand ZUCommand::fromByteArray(const Frame& frame)
{
    ZUCommand command;
    command.setMESSY(frame);
    command.setCurMessage(toCommandtype(frame));
    return command;
}

} // namespace tumbix
