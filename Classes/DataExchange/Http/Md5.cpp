/*
 * Turns a byte string into its MD5 digest in hexadecimal. Data flow from MD5Init through MD5Update
 * to MD5Final, which share one MD5_CTX: the update gathers bytes in pending, and MD5Transform
 * mixes each full block into the four state words. MD5Final pads through MD5Update too, so it uses
 * the context up, and a new digest needs a new one.
 */
#include "DataExchange/Http/Md5.h"

#include "Core/Text.h"

#include <array>
#include <bit>
#include <cstdint>

namespace tumbix {
namespace {

constexpr size_t BlockBytes = 64;
constexpr size_t LengthBytes = 8;

/// The whole part of 2^32 |sin(i + 1)|.
constexpr std::array<uint32_t, 64> Sines{
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr std::array<std::array<int, 4>, 4> Rotations{
    {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}}};

struct MD5_CTX {
    std::array<uint32_t, 4> state{};
    uint64_t length = 0;
    /// Always less than a block between calls.
    std::string pending;
};

/// Numbers are little-endian throughout.
std::string MD5Encode(uint64_t value, size_t bytes)
{
    std::string encoded;
    for (size_t i = 0; i < bytes; ++i)
        encoded += static_cast<char>(value >> (8 * i));
    return encoded;
}

uint32_t MD5Decode(std::string_view block, size_t word)
{
    uint32_t value = 0;
    // The cast to uint8_t comes first because char may be signed, and a byte from 0x80 up would
    // spread its sign over the higher bits.
    for (size_t i = 0; i < 4; ++i)
        value |= uint32_t{static_cast<uint8_t>(block[4 * word + i])} << (8 * i);
    return value;
}

void MD5Transform(std::array<uint32_t, 4>& state, std::string_view block)
{
    // A copy: state keeps the values from before this block, which are added back at the end.
    auto [a, b, c, d] = state;
    for (size_t step = 0; step < Sines.size(); ++step) {
        const size_t round = step / 16;
        const uint32_t mixed = std::array{(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)}[round];
        // Each round reads the 16 words in an order of its own: step 17 is in round 1 and reads
        // word (5 * 17 + 1) % 16 = 6.
        const size_t word = std::array{step, 5 * step + 1, 3 * step + 5, 7 * step}[round] % 16;
        const uint32_t sum = a + mixed + Sines[step] + MD5Decode(block, word);
        // The sum already holds the old a, and c must take b before b changes.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, Rotations[round][step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

MD5_CTX MD5Init()
{
    return {.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}};
}

void MD5Update(MD5_CTX& context, std::string_view data)
{
    context.length += data.size();
    for (const char byte : data) {
        context.pending += byte;
        if (context.pending.size() == BlockBytes) {
            MD5Transform(context.state, context.pending);
            context.pending.clear();
        }
    }
}

std::string MD5Final(MD5_CTX& context)
{
    // Must come before the padding, which MD5Update counts into length as well.
    const std::string bitCount = MD5Encode(context.length * 8, LengthBytes);
    MD5Update(context, "\x80");
    // Fills up to 8 bytes short of a block: 4 pending bytes take 52 zeros, while 60 leave no room
    // for the length and take 60, into a second block. The factor 2 keeps the unsigned subtraction
    // from going below 0.
    MD5Update(context, std::string((2 * BlockBytes - LengthBytes - context.pending.size()) % BlockBytes, '\0'));
    MD5Update(context, bitCount);

    std::string digest;
    for (const uint32_t word : context.state)
        digest += MD5Encode(word, 4);
    return digest;
}

} // namespace

std::string lutil_md5_data(std::string_view data)
{
    MD5_CTX context = MD5Init();
    MD5Update(context, data);
    std::string hex;
    for (const char byte : MD5Final(context))
        hex += formatText("%02x", static_cast<uint8_t>(byte));
    return hex;
}

} // namespace tumbix
