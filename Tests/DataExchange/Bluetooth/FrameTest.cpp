/*
 * Checks the 20-byte frames exchanged with the controller, without a link: the bytes that commands
 * become, how a frame's kind gives its type, and how frames cut across chunks are joined again.
 * The reassembly tests build whole frames, treat them as one stream, cut it anew from a later byte
 * and feed the chunks in order to an assembler. The last test compares controller versions.
 */
#include "Core/Text.h"
#include "DataExchange/Bluetooth/LinkTest.h"

#include <numeric>

namespace tumbix {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

Frame filledWith(uint8_t first)
{
    Payload payload{};
    std::iota(payload.begin(), payload.end(), first);
    return makeFrame({2, 6, 0}, payload);
}

/// The frames as chunks that lack the stream's first `skipped` bytes.
std::vector<Frame> chunksOf(const std::vector<Frame>& frames, size_t skipped)
{
    // One chunk fewer than frames, because the skipped bytes leave the last one short. `frames`
    // must not be empty, or the size wraps, and `skipped` may be 20 at most, or the reads run past
    // the last frame.
    std::vector<Frame> chunks(frames.size() - 1);
    for (size_t at = 0; at < chunks.size() * 20; ++at)
        chunks[at / 20][at % 20] = frames[(at + skipped) / 20][(at + skipped) % 20];
    return chunks;
}

std::vector<Frame> assembled(const std::vector<Frame>& chunks)
{
    FrameAssembler assembler;
    std::vector<Frame> frames;
    for (const Frame& chunk : chunks) {
        if (const auto frame = assembler.add(chunk))
            frames.push_back(*frame);
    }
    return frames;
}

TEST(Frames, CommandsPutTheirValuesWhereTheControllerReadsThem)
{
    // Spelled out whole, so that the layout does not rest on `onWire` alone. The check byte is the
    // XOR of all before it, 0x55 included: 55 ^ 01 ^ 05 ^ 0C = 5D.
    EXPECT_EQ(bytesAsText(ZUProgrommerCommand(12).toByteArray(), "%02X"), "550105000C000000000000000000000000005DAA");

    // Edges to keep: a rocker value of -5 fills only the low byte, 00FB, and 65537 gives 0000;
    // volumes 16 and -1 become 0, not the nearest limit. The update query's fourth value is at
    // payload byte 6, counted from 0, but at 5 when six values are given.
    const std::pair<ZUCommand, const char*> cases[] = {
        {ZUStartDataCommand(1, 2, 7, 1, 300), "010300 01020701 0000012C"},
        {ZUEndDataCommand(1, 2, 7, 1, 0x12345678), "010301 01020701 12345678"},
        {ZUEndDataCommand(1, 2, 7, 1, 300, true), "010301 01020701 0000012C 01"},
        {ZUUpdateQueryCommand(1, 2, 3, 4), "010304 010203 000000 04"},
        {ZUUpdateQueryCommand(1, 2, 3, 4, 5), "010304 010203 000000 0405"},
        {ZUUpdateQueryCommand(1, 2, 3, 4, 5, 6), "010304 010203 0000 040506"},
        {ZURockerCommand(128, 255), "020200 80 00FF"},
        {ZURockerCommand(128, 256), "020200 80 0100"},
        {ZURockerCommand(128, -5), "020200 80 00FB"},
        {ZURockerCommand(128, 65537), "020200 80 0000"},
        {ZUMotorCubeCommand(1, 2, 300), "020204 0102 012C"},
        {ZUMotorCubeCommand(1, 2, -1), "020204 0102 00FF"},
        {ZUVolumeCommand(15), "020300 0F"},
        {ZUVolumeCommand(16), "020300 00"},
        {ZUVolumeCommand(-1), "020300 00"},
    };
    for (const auto& [command, start] : cases)
        EXPECT_EQ(bytesAsText(command.toByteArray(), "%02X"), onWire(start));
}

TEST(Frames, AKindDependsOnAllThreeBytes)
{
    // The first two kinds differ in their third byte alone, while the last three share type 47.
    const std::pair<FrameKind, int> cases[] = {{{2, 6, 0}, 28}, {{2, 6, 1}, 29}, {{2, 2, 5}, 38}, {{3, 4, 1}, 59},
                                               {{1, 5, 2}, 47}, {{8, 2, 0}, 47}, {{4, 0, 0}, 47}};
    for (const auto& [kind, type] : cases)
        EXPECT_EQ(ZUCommand::toCommandtype(makeFrame(kind)), type) << bytesAsText(kind, "%d ");
}

TEST(Reassembly, AShiftedStreamLosesNoFrameEvenWhenAChunkStartsLikeOne)
{
    // Every place in the payload holds 0x55 in one of the frames.
    std::vector<Frame> frames;
    for (uint8_t first = 0x40; first < 0x60; ++first)
        frames.push_back(filledWith(first));
    // Shifts of 0 and 20 would leave the frames aligned. The first frame has lost its start and
    // the last never ends, so neither is expected. With 10 skipped, the chunk that starts inside
    // the frame filled from 0x4F begins with 0x4F + 6 = 0x55.
    for (size_t skipped = 1; skipped < 20; ++skipped)
        EXPECT_THAT(assembled(chunksOf(frames, skipped)), ElementsAreArray(frames.begin() + 1, frames.end() - 1))
            << skipped;
}

TEST(Reassembly, HalvesThatDoNotBelongTogetherAreNotJoined)
{
    const std::vector frames{filledWith(1), filledWith(2), filledWith(3), filledWith(4), filledWith(5)};
    // Each chunk holds the last 12 bytes of one frame and the first 8 of the next.
    const auto chunks = chunksOf(frames, 8);
    EXPECT_THAT(assembled({chunks[0], frames[4], chunks[2]}), ElementsAre(frames[4]));
    EXPECT_THAT(assembled({chunks[0], Frame{}, chunks[2]}), IsEmpty());
    EXPECT_THAT(assembled({chunks[0], Frame{0x55}, chunks[2]}), IsEmpty());
    // The 9-byte head of `frames[1]` and the 12-byte tail in `chunks[1]` make 21 bytes, so they do
    // not join; the head that follows in `chunks[1]` still finds its tail.
    EXPECT_THAT(assembled({chunksOf(frames, 9)[0], chunks[1], chunks[2]}), ElementsAre(frames[2]));
}

TEST(Reassembly, TheLaterOfTwoSeamsCounts)
{
    // With 6 bytes skipped, the second chunk has 0xAA, 0x55 at bytes 4 and 5, inside the payload,
    // and again at 13 and 14, where the frame really ends.
    const Frame tricky = makeFrame({2, 6, 0}, {0, 0, 0, 0, 0, 0, 0xAA, 0x55});
    EXPECT_THAT(assembled(chunksOf({filledWith(1), tricky, filledWith(2)}, 6)), ElementsAre(tricky));
}

TEST(ControllerVersions, CompareByNumberAndMissingPartsCountAsZero)
{
    // As text, "1.10.0" would come before "1.9.9" and "10.0.0" before "2.0.0".
    const std::tuple<const char*, const char*, bool> cases[] = {{"1.2.9", "1.3.0", true},  {"1.3.0", "1.3.0", false},
                                                                {"1.3.1", "1.3.0", false}, {"1.10.0", "1.9.9", false},
                                                                {"2.0.0", "10.0.0", true}, {"", "1.0.0", true},
                                                                {"1", "1", false},         {"1.3", "1.3.1", true},
                                                                {"1.3.0", "1.3", false},   {"", "", false}};
    for (const auto& [first, second, lower] : cases)
        EXPECT_EQ(BlueDataManager::isUpdateCompareV(first, second), lower) << first << " < " << second;
}

} // namespace
} // namespace tumbix
