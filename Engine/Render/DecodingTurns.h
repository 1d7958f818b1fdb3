#pragma once

#include "Core/Quota.h"
#include "Render/Bitmap.h"

#include <atomic>
#include <optional>
#include <string>

namespace tumbix {

/// How many decodings of pictures from outside run at a time, wherever they run: in the background, or for a frame's
/// first drawings.
inline constexpr size_t OutsideDecodingTurns = 4;
/// What the decoders of pictures from outside may hold together besides the pictures: a progressive photo of
/// 24,000,000 pixels in 4:2:0 keeps 72 MB of coefficients, one of 12,000,000 half that.
inline constexpr size_t OutsideWorkingBytes = size_t{128} << 20;

/// Decodes a picture from outside once its turn comes (docs/server.md): four at a time, those needed now before those
/// needed later, and otherwise in the order in which they were asked for, each with `workingBytes` of what their
/// decoders may hold together. A decoding needed later gives way to one needed now, midway too, and waits for its turn
/// again; once its picture has gone, it ends with nothing, without opening the file if it has not yet.
std::optional<Bitmap> decodeInTurn(const std::string& file, Decoding decoding, size_t workingBytes,
                                   const std::atomic<Need>& need);

/// Has the decodings that wait for their turn look at their needs again, once some have changed.
void reconsiderDecodings();

} // namespace tumbix
