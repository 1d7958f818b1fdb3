#pragma once

#include "Render/Bitmap.h"

#include <memory>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace tumbix {

/// A typeface. One whose file is missing measures every character as half a size wide and draws nothing.
class Font {
public:
    struct Glyph {
        uint32_t index = 0;
        /// In font sizes.
        float advance = 0;
    };
    /// Coverage, a byte a pixel, with its top left corner measured right and up from the pen.
    struct Raster {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> coverage;
    };

    /// The one font of this file; an empty path gives the system's.
    static std::shared_ptr<Font> get(const std::string& path);

    Font(std::shared_ptr<FT_LibraryRec_> library, const std::string& path);
    ~Font();

    Glyph glyph(char32_t character);
    /// `shift` moves the pen right by a fraction of a pixel.
    Raster rasterise(uint32_t index, float pixelSize, float shift);

private:
    std::shared_ptr<FT_LibraryRec_> library_;
    FT_FaceRec_* face_ = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace tumbix
