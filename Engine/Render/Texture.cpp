#include "Render/Texture.h"

#include "Core/Events.h"
#include "Core/MainThread.h"
#include "Render/DecodingTurns.h"
#include "Render/Shader.h"
#include "Render/TextureData.h"
#include "Services/Files.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <numeric>
#include <thread>

namespace tumbix {

namespace {

/// A picture from outside the app's own art is halved, as it is decoded, as often as it takes to have no more pixels
/// than this (docs/server.md). A manual's page, of about 2,000 x 1,125, is not.
constexpr int64_t LargestOutsidePixels = 4'000'000;
/// A PNG is read whole, however much it is halved, which takes time: one from outside of more pixels is refused.
constexpr int64_t MostOutsidePngPixels = 4 * LargestOutsidePixels;

/// A frame's first drawings are decoded on so many threads, its own among them.
constexpr size_t FirstDrawingThreads = 4;

using Pending = std::future<std::optional<Bitmap>>;

bool isDone(const Pending& decoding)
{
    return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool isStarted(const Pending& decoding)
{
    return decoding.valid();
}

/// What a decoding needs to know of its picture, copied so that it may outlive the picture.
struct Source {
    std::string file;
    Decoding decoding;
    size_t workingBytes = 0;
    bool isFromOutside = false;
    std::shared_ptr<std::atomic<Need>> need;

    explicit Source(const TextureData& data)
        : file(data.file), decoding(data.decoding), workingBytes(data.workingBytes), isFromOutside(data.isFromOutside),
          need(data.need)
    {
    }

    /// The file decoded at that level: one from outside in its turn.
    std::optional<Bitmap> decode(int level) const
    {
        Decoding atLevel = decoding;
        atLevel.halvings += level;
        if (isFromOutside)
            return decodeInTurn(file, atLevel, workingBytes, *need);
        return *need != Need::None ? loadBitmap(file, atLevel) : std::nullopt;
    }
};

std::optional<Bitmap> halvedTo(std::optional<Bitmap> bitmap, int halvings)
{
    if (!bitmap)
        return std::nullopt;
    for (int i = 0; i < halvings; ++i)
        bitmap = bitmap->halved();
    return bitmap;
}

/// The decodings of pictures that have gone. Dropping one would wait for its thread, so each is kept until it is done.
std::vector<Pending>& abandonedDecodings()
{
    static std::vector<Pending> decodings;
    return decodings;
}

} // namespace

bool TextureData::startDecoding(std::optional<int> level)
{
    const int at = level.value_or(0);
    if (!level) {
        if (isDrawn() || decodedAhead.valid() || std::ranges::any_of(decoded, isStarted))
            return false;
    } else if (uploads[at] || decoded[at].valid()) {
        return false;
    }
    if (level && decodedAhead.valid()) {
        decoded[at] = std::async(std::launch::async, [ahead = std::move(decodedAhead), at, need = need]() mutable {
            std::optional<Bitmap> bitmap = ahead.get();
            return *need != Need::None ? halvedTo(std::move(bitmap), at) : std::nullopt;
        });
        return true;
    }
    (level ? decoded[at] : decodedAhead) =
        std::async(std::launch::async, [source = Source(*this), at] { return source.decode(at); });
    return true;
}

Bitmap TextureData::takeBitmap(int level)
{
    std::optional<Bitmap> bitmap = decoded[level].valid() ? decoded[level].get()
                                   : decodedAhead.valid() ? halvedTo(decodedAhead.get(), level)
                                                          : Source(*this).decode(level);
    if (!bitmap) {
        files::reportBadAsset(name);
        if (isFromOutside)
            postToMainThread([path = name, file = stamp] {
                if (TextureCache* textures = TextureCache::findInstance())
                    textures->refuse(path, file);
            });
        return {1, 1, {0, 0, 0, 0}};
    }
    return std::move(*bitmap);
}

void takeBitmaps(std::span<const FirstDrawing> pictures, const std::function<void(size_t, Bitmap)>& take)
{
    // The largest first, so that the longest decoding starts at once and the small ones share out the rest.
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::greater(), [&](size_t index) {
        const TextureData& data = *pictures[index].data;
        return data.size.width * data.size.height * data.pixelsPerUnit * data.pixelsPerUnit;
    });

    // Read here, before the helpers start, for the calling thread may take a picture's decoding while they run.
    std::vector<bool> isDecodedHere(pictures.size());
    for (size_t index = 0; index < pictures.size(); ++index)
        isDecodedHere[index] = !pictures[index].data->decoded[pictures[index].level].valid() &&
                               !pictures[index].data->decodedAhead.valid();
    std::vector<std::optional<Bitmap>> decoded(pictures.size());
    std::vector<std::atomic<bool>> isReady(pictures.size());
    std::atomic<size_t> next = 0;
    const auto decodeNext = [&] {
        const size_t at = next++;
        if (at >= order.size())
            return false;
        const FirstDrawing& picture = pictures[order[at]];
        if (isDecodedHere[order[at]])
            decoded[order[at]] = Source(*picture.data).decode(picture.level);
        isReady[order[at]].store(true, std::memory_order_release);
        return true;
    };
    std::vector<bool> isTaken(pictures.size());
    // What failed on a thread is tried once more, and reported, here.
    const auto takeReady = [&] {
        for (size_t index = 0; index < pictures.size(); ++index) {
            if (isTaken[index] || !isReady[index].load(std::memory_order_acquire))
                continue;
            isTaken[index] = true;
            std::optional<Bitmap>& bitmap = decoded[index];
            take(index, bitmap ? std::move(*bitmap) : pictures[index].data->takeBitmap(pictures[index].level));
            bitmap.reset();
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (size_t helper = 1; helper < std::min(FirstDrawingThreads, pictures.size()); ++helper)
            helpers.emplace_back([&] {
                while (decodeNext()) {
                }
            });
        while (decodeNext())
            takeReady();
    }
    takeReady();
}

Texture::Texture(std::unique_ptr<TextureData> data) : data_(std::move(data)) {}

Texture::~Texture()
{
    // Textures go on the main thread only.
    std::vector<Pending>& abandoned = abandonedDecodings();
    std::erase_if(abandoned, isDone);
    *data_->need = Need::None;
    if (data_->isFromOutside)
        reconsiderDecodings();
    const auto abandon = [&](Pending& decoding) {
        if (decoding.valid() && !isDone(decoding))
            abandoned.push_back(std::move(decoding));
    };
    abandon(data_->decodedAhead);
    std::ranges::for_each(data_->decoded, abandon);
}

Size Texture::size() const
{
    return data_->size;
}

Ref<Texture> TextureCache::get(const std::string& path)
{
    // The app's own art never changes; a picture from outside may have been fetched, or unpacked, again.
    if (const auto found = textures_.find(path); found != textures_.end()) {
        const TextureData& cached = found->second->data();
        if (!cached.isFromOutside || files::stamp(path) == cached.stamp)
            return found->second;
        textures_.erase(found);
    }
    const std::string file = files::resolve(path);
    // A picture from outside costs no more than its screens can use, and holds up no frame while it is decoded.
    const bool isBuiltIn = file.starts_with(files::resourceFolder());
    // Before the header is read: a file written anew meanwhile is read again by the next call.
    const std::optional<files::Stamp> stamp = isBuiltIn ? std::nullopt : files::stamp(file);
    if (const auto refusal = refused_.find(path); refusal != refused_.end()) {
        if (refusal->second == stamp)
            return nullptr;
        refused_.erase(refusal);
    }
    const Decoding limits = isBuiltIn ? Decoding{} : Decoding{0, OutsideWorkingBytes, MostOutsidePngPixels};
    const auto header = readPictureHeader(file, limits);
    if (!header) {
        files::reportBadAsset(path);
        return nullptr;
    }
    const float density = isBuiltIn && !header->singleDensity ? 2 : 1;
    const Size size{static_cast<float>(header->width) / density, static_cast<float>(header->height) / density};
    auto data = std::make_unique<TextureData>(TextureData{path, file, size, density, limits});
    if (!isBuiltIn) {
        data->decoding.halvings = halvingsToFit(header->width, header->height, LargestOutsidePixels);
        data->pixelsPerUnit /= static_cast<float>(1 << data->decoding.halvings);
        data->isFromOutside = true;
        data->workingBytes = header->workingBytes;
        data->stamp = stamp;
        data->mayComeLate = true;
    }
    return textures_[path] = make<Texture>(std::move(data));
}

void TextureCache::decodeAhead()
{
    for (const auto& [path, texture] : textures_)
        texture->data().startDecoding();
}

void TextureCache::showWhenDecoded(const std::string& path)
{
    if (const Ref<Texture> texture = get(path); texture && texture->data().startDecoding())
        texture->data().mayComeLate = true;
}

void TextureCache::remove(const std::string& path)
{
    textures_.erase(path);
    refused_.erase(path);
}

void TextureCache::refuse(const std::string& path, const std::optional<files::Stamp>& file)
{
    // A decoding is refused on the main thread a frame or more after it was made, when a fetch or an unpacking may
    // have renamed another file in, and its texture may have been made.
    if (!file || files::stamp(path) != file)
        return;
    // Any texture of the path is then of that file, since `get` replaces one whose file has been written anew.
    textures_.erase(path);
    refused_.insert_or_assign(path, *file);
    raiseEvent(PictureRefusedEvent, path);
}

void TextureCache::removeUnused()
{
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

const Shader* Shader::get(const std::string& vertexPath, const std::string& fragmentPath)
{
    static std::map<std::pair<std::string, std::string>, Shader> shaders;
    return &shaders.try_emplace({vertexPath, fragmentPath}, Shader{vertexPath, fragmentPath}).first->second;
}

} // namespace tumbix
