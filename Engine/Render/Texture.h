#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Core/Singleton.h"
#include "Services/Files.h"

#include <string>
#include <unordered_map>

namespace tumbix {

struct TextureData;

/// Raised with the path when a picture from outside turns out, as it is decoded, to be damaged or to cost more than
/// it may: from then on `TextureCache::get` gives null for it, as for one refused by its header, until its file is
/// written anew.
inline constexpr const char* PictureRefusedEvent = "pictureRefused";

/// A picture file. Its size comes from the file's header; the pixels are decoded when it is first drawn.
class Texture : public RefCounted {
public:
    explicit Texture(std::unique_ptr<TextureData> data);
    ~Texture() override;

    /// In design units. A built-in picture measures half its pixels, unless its pHYs chunk says 1000 pixels
    /// a metre; one from anywhere else measures a unit per pixel.
    Size size() const;
    TextureData& data() const { return *data_; }

private:
    std::unique_ptr<TextureData> data_;
};

class TextureCache : public Singleton<TextureCache> {
public:
    /// Null, and reported, for a missing or damaged PNG or JPEG file. A picture from outside whose file has been
    /// written anew, or has gone, since its texture was made is read anew; nodes that show the old texture keep it.
    Ref<Texture> get(const std::string& path);

    /// Starts decoding, each on a thread of its own, the pictures that have been asked for and not yet drawn, so that
    /// the first frame finds them ready. For the time in which a screen is still being opened.
    void decodeAhead();
    /// Starts decoding the picture on a thread of its own. A window's frames leave it out until it is decoded rather
    /// than wait for it; for a large picture that would hold up the screen that shows it.
    void showWhenDecoded(const std::string& path);
    /// The next `get` reads the file again, written anew or not. Nodes that show the texture keep it.
    void remove(const std::string& path);
    /// Refuses the picture until it is removed or its file written anew, and raises `PictureRefusedEvent`: the
    /// decoding that found it damaged read the file that `file` stamps. Nothing when the file has been written anew
    /// since: the new one, and a texture made of it, may be whole.
    void refuse(const std::string& path, const std::optional<files::Stamp>& file);
    void removeUnused();
    size_t count() const { return textures_.size(); }

private:
    std::unordered_map<std::string, Ref<Texture>> textures_;
    /// The files refused, as they were when they were decoded.
    std::unordered_map<std::string, files::Stamp> refused_;
};

} // namespace tumbix
