#pragma once

#include "Core/Geometry.h"
#include "Core/Quota.h"
#include "Render/Bitmap.h"
#include "Services/Files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <span>

namespace tumbix {

/// A renderer's copy of some pixels. It is lost when its renderer goes.
class Upload {
public:
    virtual ~Upload() = default;
    virtual bool isLost() const = 0;
};

/// A picture drawn small uses a copy that has been halved so many times: cheaper than mipmaps in software.
inline constexpr int DetailLevels = 4;

struct TextureData {
    /// As it was asked for, and as it was found.
    std::string name;
    std::string file;
    Size size;
    float pixelsPerUnit = 1;
    /// How the file is decoded at detail level 0.
    Decoding decoding;
    /// Not the app's own art: it is held to the limits of docs/server.md, and may come late.
    bool isFromOutside = false;
    /// What its decoder holds besides the picture, as the file's header tells, when it is from outside: what a
    /// decoding of it waits for in its turn.
    size_t workingBytes = 0;
    /// The file of a picture from outside as it was when its header was read. Written anew, it is read anew.
    std::optional<files::Stamp> stamp;
    /// For each detail level, decoded or being decoded in the background ahead of the first drawing at that level,
    /// which takes it.
    std::array<std::future<std::optional<Bitmap>>, DetailLevels> decoded;
    /// Decoded, or being decoded, at detail level 0 ahead of the first drawing, at whichever level that comes; the
    /// first drawing at a level that has no decoding of its own takes it.
    std::future<std::optional<Bitmap>> decodedAhead;
    /// Shared with its decodings: now while a frame shows it (`PicturesInView`), later until then or once it is no
    /// longer shown, and none once the picture has gone, when they end without decoding.
    std::shared_ptr<std::atomic<Need>> need = std::make_shared<std::atomic<Need>>(Need::Later);
    /// A window may draw its frames without the picture until it is decoded (`TextureCache::showWhenDecoded`).
    bool mayComeLate = false;
    std::array<std::unique_ptr<Upload>, DetailLevels> uploads;

    bool isDrawn() const
    {
        return std::ranges::any_of(uploads, [](const auto& upload) { return upload != nullptr; });
    }
    /// Whether a frame may draw the picture at that detail level without waiting for it to be decoded: from another
    /// level that has been drawn, or else not at all. One that has not been drawn at that level and whose decoding has
    /// not started is, until a frame that draws it so starts it.
    bool isLate(int level) const
    {
        const auto isReady = [](const std::future<std::optional<Bitmap>>& decoding) {
            return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        };
        // A copy decoded ahead for another level is halved first, in the background.
        const bool isDecoded = isReady(decoded[level]) || (level == 0 && isReady(decodedAhead));
        return mayComeLate && !uploads[level] && !isDecoded;
    }

    /// Starts decoding the picture on a thread of its own: ahead of its first drawing, at detail level 0, or given a
    /// level, ahead of its first drawing at that level, as that level; what was decoded ahead of the first drawing is
    /// then halved to it on that thread rather than the file decoded again. False when that drawing has happened, or
    /// that decoding has started, already.
    bool startDecoding(std::optional<int> level = std::nullopt);
    /// What was decoded for that level, or else what was decoded ahead, halved here, or else the file decoded here.
    /// Transparent, and reported, when the file turns out to be damaged; one from outside is then refused from the
    /// next frame on, as long as its file is as `stamp` found it (`PictureRefusedEvent`).
    Bitmap takeBitmap(int level);
};

/// A picture that a frame draws at a detail level for the first time.
struct FirstDrawing {
    TextureData* data = nullptr;
    int level = 0;
};

/// Hands `take` what `takeBitmap` gives for each picture, by its index. The files are decoded side by side on a few
/// threads, so that the pictures of a new screen do not wait for one another; each is handed over as soon as the
/// calling thread finds it ready.
void takeBitmaps(std::span<const FirstDrawing> pictures, const std::function<void(size_t, Bitmap)>& take);

} // namespace tumbix
