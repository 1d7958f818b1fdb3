/*
 * Finds a glyph's place on the shared page, rasterising and storing it at first use. Shelves fill
 * from left to right, and a full page is replaced along with all remembered slots.
 */
#include "Render/GlyphAtlas.h"

#include <algorithm>

namespace tumbix {

GlyphAtlas::Slot GlyphAtlas::find(Font& font, uint32_t glyph, float pixelSize, int phase)
{
    const auto key = std::tuple<const Font*, uint32_t, float, int>(&font, glyph, pixelSize, phase);
    if (const auto found = slots_.find(key); found != slots_.end())
        return found->second;
    const Slot slot = store(font.rasterise(glyph, pixelSize, static_cast<float>(phase) / Phases));
    // Entered only after `store`, which may have cleared the map for a new page.
    return slots_[key] = slot;
}

GlyphAtlas::Slot GlyphAtlas::store(const Font::Raster& raster)
{
    // A free pixel around each glyph keeps its neighbours out of the filtering.
    constexpr int Side = GlyphPage::Side;
    const int width = raster.width + 1;
    const int height = raster.height + 1;
    // Too large for any page: the empty slot is remembered like others.
    if (width >= Side || height >= Side)
        return {};
    if (shelfX_ + width >= Side) {
        shelfX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    if (shelfY_ + height >= Side) {
        // Whoever still holds the old page keeps it alive.
        page_ = std::make_shared<GlyphPage>();
        slots_.clear();
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }

    // A raster 9 wide takes columns 1 to 9, and the next starts at 11.
    const Slot slot{shelfX_ + 1, shelfY_ + 1, raster.width, raster.height, raster.left, raster.top};
    for (ptrdiff_t row = 0; row < raster.height; ++row) {
        std::copy_n(raster.coverage.begin() + row * raster.width, raster.width,
                    page_->coverage.begin() + (slot.y + row) * Side + slot.x);
    }
    page_->staleFrom = std::min(page_->staleFrom, shelfY_);
    page_->staleTo = std::max(page_->staleTo, shelfY_ + height);
    shelfX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return slot;
}

} // namespace tumbix
