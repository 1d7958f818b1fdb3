#include "Render/Texture.h"

#include "Core/MainThread.h"
#include "Render/Shader.h"
#include "Render/TextureData.h"
#include "Services/Files.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <numeric>
#include <semaphore>
#include <thread>

namespace tumbix {

namespace {

/// Each takes its own thread, and this one too, up to this many at a time.
constexpr size_t DecodingThreads = 4;

/// A picture from outside the app's own art is halved, as it is decoded, as often as it takes to have no more pixels
/// than this (docs/server.md). A manual's page, of about 2,000 x 1,125, is not.
constexpr int64_t LargestOutsidePixels = 4'000'000;
/// What the decoder of a picture from outside may hold besides the picture.
constexpr size_t OutsideWorkingBytes = size_t{32} << 20;
/// A PNG is read whole, however much it is halved, which takes time: one from outside is halved once at most.
constexpr int64_t MostOutsidePngPixels = 4 * LargestOutsidePixels;

/// Background decodings of pictures from outside, each of which may hold its decoder's working memory, take turns.
/// Never destroyed before the decodings that outlive their pictures.
std::counting_semaphore<DecodingThreads> outsideTurns(DecodingThreads);

class OutsideTurn {
public:
    OutsideTurn() { outsideTurns.acquire(); }
    ~OutsideTurn() { outsideTurns.release(); }
    OutsideTurn(const OutsideTurn&) = delete;
    OutsideTurn& operator=(const OutsideTurn&) = delete;
};

std::optional<Bitmap> decode(const TextureData& data, int level)
{
    Decoding decoding = data.decoding;
    decoding.halvings += level;
    return loadBitmap(data.file, decoding);
}

std::optional<Bitmap> halvedTo(std::optional<Bitmap> bitmap, int level)
{
    if (!bitmap)
        return std::nullopt;
    for (int i = 0; i < level; ++i)
        bitmap = bitmap->halved();
    return bitmap;
}

using Pending = std::future<std::optional<Bitmap>>;

bool isDone(const Pending& decoding)
{
    return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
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
    if ((level ? uploads[*level] != nullptr : isDrawn()) || decoded.valid())
        return false;
    decoded = std::async(std::launch::async, [file = file, decoding = decoding, isFromOutside = isFromOutside] {
        const std::optional<OutsideTurn> turn = isFromOutside ? std::make_optional<OutsideTurn>() : std::nullopt;
        return loadBitmap(file, decoding);
    });
    return true;
}

Bitmap TextureData::takeBitmap(int level)
{
    std::optional<Bitmap> bitmap = decoded.valid() ? halvedTo(decoded.get(), level) : decode(*this, level);
    if (!bitmap) {
        files::reportBadAsset(name);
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
        isDecodedHere[index] = !pictures[index].data->decoded.valid();
    std::vector<std::optional<Bitmap>> decoded(pictures.size());
    std::vector<std::atomic<bool>> isReady(pictures.size());
    std::atomic<size_t> next = 0;
    const auto decodeNext = [&] {
        const size_t at = next++;
        if (at >= order.size())
            return false;
        const FirstDrawing& picture = pictures[order[at]];
        if (isDecodedHere[order[at]])
            decoded[order[at]] = decode(*picture.data, picture.level);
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
        for (size_t helper = 1; helper < std::min(DecodingThreads, pictures.size()); ++helper)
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
    if (data_->decoded.valid() && !isDone(data_->decoded))
        abandoned.push_back(std::move(data_->decoded));
}

Size Texture::size() const
{
    return data_->size;
}

Ref<Texture> TextureCache::get(const std::string& path)
{
    if (const auto found = textures_.find(path); found != textures_.end())
        return found->second;
    const std::string file = files::resolve(path);
    // A picture from outside costs no more than its screens can use, and holds up no frame while it is decoded.
    const bool isBuiltIn = file.starts_with(files::resourceFolder());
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
        data->mayComeLate = true;
    }
    return textures_[path] = make<Texture>(std::move(data));
}

void TextureCache::load(const std::string& path, std::function<void(Ref<Texture>)> done)
{
    // The header is read here, which reports a file that is no picture, and the pixels as a first drawing would.
    const Ref<Texture> measured = get(path);
    const auto bitmap = std::make_shared<std::optional<Bitmap>>();
    runInBackground(
        [bitmap, file = measured ? measured->data().file : std::string(),
         decoding = measured ? measured->data().decoding : Decoding{}] {
            if (!file.empty())
                *bitmap = loadBitmap(file, decoding);
        },
        [bitmap, path, isMeasured = measured != nullptr, done = std::move(done)] {
            const Ref<Texture> texture = *bitmap ? getInstance()->get(path) : nullptr;
            if (texture) {
                std::promise<std::optional<Bitmap>> decoded;
                decoded.set_value(std::move(*bitmap));
                texture->data().decoded = decoded.get_future();
            } else if (isMeasured) {
                files::reportBadAsset(path);
            }
            done(texture);
        });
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
