#pragma once

#include <algorithm>
#include <cstdint>

namespace tumbix {

/// A channel of a colour as it is stored and blended: scaled by the colour's alpha, rounded.
constexpr uint8_t premultiplied(uint8_t channel, uint8_t alpha)
{
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

/// The channel that `premultiplied` gives `stored` from, as near as eight bits hold it; 0 where nothing shows.
constexpr uint8_t unpremultiplied(uint8_t stored, uint8_t alpha)
{
    return alpha == 0 ? 0 : static_cast<uint8_t>(std::min((stored * 255 + alpha / 2) / alpha, 255));
}

} // namespace tumbix
