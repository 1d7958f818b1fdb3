#pragma once

#include "Render/Font.h"
#include "Render/TextBlock.h"

namespace tumbix {

struct TextBlock::Lines {
    struct PlacedGlyph {
        uint32_t index = 0;
        /// On the baseline, from the block's bottom left corner.
        Point pen;
    };

    std::shared_ptr<Font> font;
    float fontSize = 0;
    Size size;
    /// All that the glyphs may cover, which can exceed a fixed box.
    Rect extent;
    std::vector<PlacedGlyph> glyphs;
};

} // namespace tumbix
