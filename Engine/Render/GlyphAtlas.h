#pragma once

#include "Core/Singleton.h"
#include "Render/Font.h"
#include "Render/TextureData.h"

#include <map>

namespace tumbix {

/// A square of rasterised glyphs, a byte of coverage a pixel, filled shelf by shelf from the top.
struct GlyphPage {
    static constexpr int Side = 1024;

    std::vector<uint8_t> coverage = std::vector<uint8_t>(size_t(Side) * Side);
    /// The rows that have changed since the renderer last took them.
    int staleFrom = 0;
    int staleTo = 0;
    std::unique_ptr<Upload> upload;
};

/// The glyphs in use, shared by all texts. A full page is let go, and the glyphs still needed move to a new one.
class GlyphAtlas : public Singleton<GlyphAtlas> {
public:
    /// A glyph comes in this many versions, a fraction of a pixel apart.
    static constexpr int Phases = 4;

    /// In pixels: the place on the page, and of the top left corner from the pen.
    struct Slot {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };

    /// The slot lies on `page()` as it is after the call.
    Slot find(Font& font, uint32_t glyph, float pixelSize, int phase);
    const std::shared_ptr<GlyphPage>& page() const { return page_; }

private:
    Slot store(const Font::Raster& raster);

    std::shared_ptr<GlyphPage> page_ = std::make_shared<GlyphPage>();
    std::map<std::tuple<const Font*, uint32_t, float, int>, Slot> slots_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

} // namespace tumbix
