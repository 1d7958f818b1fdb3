#include "Render/Texture.h"

#include "Core/MainThread.h"
#include "Render/Shader.h"
#include "Render/TextureData.h"
#include "Services/Files.h"

#include <algorithm>
#include <map>
#include <thread>

namespace tumbix {

namespace {

/// Each takes its own thread, and this one too, up to this many at a time.
constexpr size_t DecodingThreads = 4;

std::optional<Bitmap> halvedTo(std::optional<Bitmap> bitmap, int level)
{
    if (!bitmap)
        return std::nullopt;
    for (int i = 0; i < level; ++i)
        bitmap = bitmap->halved();
    return bitmap;
}

} // namespace

Bitmap TextureData::takeBitmap(int level)
{
    std::optional<Bitmap> bitmap = halvedTo(decoded.valid() ? decoded.get() : loadBitmap(file), level);
    if (!bitmap) {
        files::reportBadAsset(name);
        return {1, 1, {0, 0, 0, 0}};
    }
    return std::move(*bitmap);
}

void takeBitmaps(std::span<const FirstDrawing> pictures, const std::function<void(size_t, Bitmap)>& take)
{
    for (size_t first = 0; first < pictures.size(); first += DecodingThreads) {
        const size_t end = std::min(first + DecodingThreads, pictures.size());
        std::vector<std::optional<Bitmap>> decoded(end - first);
        const auto decode = [&](size_t index) {
            if (!pictures[index].data->decoded.valid())
                decoded[index - first] = halvedTo(loadBitmap(pictures[index].data->file), pictures[index].level);
        };
        {
            std::vector<std::jthread> helpers;
            for (size_t index = first + 1; index < end; ++index)
                helpers.emplace_back(decode, index);
            decode(first);
        }
        // What failed on a thread is tried once more, and reported, here.
        for (size_t index = first; index < end; ++index) {
            std::optional<Bitmap>& bitmap = decoded[index - first];
            take(index, bitmap ? std::move(*bitmap) : pictures[index].data->takeBitmap(pictures[index].level));
        }
    }
}

Texture::Texture(std::unique_ptr<TextureData> data) : data_(std::move(data)) {}

Texture::~Texture() = default;

Size Texture::size() const
{
    return data_->size;
}

Ref<Texture> TextureCache::get(const std::string& path)
{
    if (const auto found = textures_.find(path); found != textures_.end())
        return found->second;
    const std::string file = files::resolve(path);
    const auto header = readPictureHeader(file);
    if (!header) {
        files::reportBadAsset(path);
        return nullptr;
    }
    const float density = file.starts_with(files::resourceFolder()) && !header->singleDensity ? 2 : 1;
    const Size size{static_cast<float>(header->width) / density, static_cast<float>(header->height) / density};
    return textures_[path] = make<Texture>(std::make_unique<TextureData>(TextureData{path, file, size, density}));
}

void TextureCache::load(const std::string& path, std::function<void(Ref<Texture>)> done)
{
    const auto bitmap = std::make_shared<std::optional<Bitmap>>();
    runInBackground([bitmap, file = files::resolve(path)] { *bitmap = loadBitmap(file); },
                    [bitmap, path, done = std::move(done)] {
                        const Ref<Texture> texture = *bitmap ? getInstance()->get(path) : nullptr;
                        if (texture) {
                            std::promise<std::optional<Bitmap>> decoded;
                            decoded.set_value(std::move(*bitmap));
                            texture->data().decoded = decoded.get_future();
                        } else {
                            files::reportBadAsset(path);
                        }
                        done(texture);
                    });
}

void TextureCache::decodeAhead()
{
    for (const auto& [path, texture] : textures_) {
        TextureData& data = texture->data();
        const bool isDrawn = std::ranges::any_of(data.uploads, [](const auto& upload) { return upload != nullptr; });
        if (!isDrawn && !data.decoded.valid())
            data.decoded = std::async(std::launch::async, [file = data.file] { return loadBitmap(file); });
    }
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
