/*
 * Takes in a program download frame by frame and keeps its statements. `receive` works out the one
 * kind of frame that is due from the section, the announced count and the frames received so far,
 * and refuses any other. Frames of the second section are counted, but their contents are not
 * kept.
 */
#include "Controller/Program/Download.h"

#include <algorithm>

namespace sim {
namespace {

enum Kind : PacketKind {
    SectionStart = 0x010300,
    SectionEnd = 0x010301,
    OneStatement = 0x020700,
    OneRecord = 0x020800,
};

constexpr size_t PayloadAt = 4;
constexpr size_t CountAt = 8;

} // namespace

bool Download::isPartOfOne(const Packet& packet)
{
    const PacketKind kind = kindOf(packet);
    return kind == SectionStart || kind == SectionEnd || kind == OneStatement || kind == OneRecord;
}

void Download::receive(const Packet& packet)
{
    const PacketKind item = section_ == StatementSection ? OneStatement : OneRecord;
    // A section that announces 0 frames is due its end frame at once.
    const PacketKind due = !announced_ ? SectionStart : received_ < *announced_ ? item : SectionEnd;
    if (kindOf(packet) != due)
        throw RobotFault(
            joined("a download with a frame of kind ", std::hex, kindOf(packet), " where ", due, " is due"));

    if (due == SectionStart) {
        announced_ = countIn(packet);
        received_ = 0;
    } else if (due == SectionEnd) {
        if (countIn(packet) != received_)
            throw RobotFault(joined("a section of ", received_, " frames whose end counts ", countIn(packet)));
        announced_.reset();
        ++section_;
    } else {
        ++received_;
        if (due == OneStatement)
            std::copy_n(packet.begin() + PayloadAt, Statement().size(), statements_.emplace_back().begin());
    }
}

// Bytes 4 to 7 must name the section under way. The count follows with its high byte first, so 0,
// 0, 1, 2 gives 258.
uint32_t Download::countIn(const Packet& bracket) const
{
    if (!std::ranges::equal(std::span(bracket).subspan<PayloadAt, 4>(), std::array{1, 2, section_, 1}))
        throw RobotFault(joined("a start or end frame that is not that of section ", section_));
    uint32_t count = 0;
    for (const uint8_t byte : std::span(bracket).subspan<CountAt, 4>())
        count = count << 8 | byte;
    return count;
}

} // namespace sim
