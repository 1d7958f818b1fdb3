#include "DataExchange/Bluetooth/Frame.h"

#include "AppShell/GlobalFunction.h"
#include "Core/Text.h"

namespace tumbix {

Frame makeFrame(const FrameKind& kind, const Payload& payload)
{
    Frame frame{FrameStart, kind[0], kind[1], kind[2]};
    std::ranges::copy(payload, frame.begin() + PayloadOffset);
    frame.back() = FrameEnd;
    return withCheckByte(frame);
}

Frame withCheckByte(Frame frame)
{
    frame[CheckOffset] = GlobalFunction::getXor(std::span(frame).first(CheckOffset));
    return frame;
}

std::string unpackVersion(uint8_t low, uint8_t high)
{
    return formatText("%d.%d.%d", high >> 1, low & 0x0F, high & 1);
}

std::optional<Frame> FrameAssembler::add(const Frame& chunk)
{
    if (chunk.front() == FrameStart && chunk.back() == FrameEnd) {
        reset();
        return chunk;
    }
    // In a shifted stream a chunk may begin with the start byte by chance.
    if (chunk.front() == FrameStart && partial_.empty())
        return std::nullopt;

    constexpr std::array Seam{FrameEnd, FrameStart};
    const auto seam = std::ranges::find_end(chunk, Seam);
    const auto* const nextStart = seam.empty() ? chunk.end() : seam.begin() + 1;
    std::vector<uint8_t> joined = std::exchange(partial_, {nextStart, chunk.end()});
    joined.insert(joined.end(), chunk.begin(), nextStart);

    Frame frame{};
    if (seam.empty() || joined.size() != frame.size())
        return std::nullopt;
    std::ranges::copy(joined, frame.begin());
    return frame;
}

} // namespace tumbix
