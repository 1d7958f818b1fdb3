/*
 * Turns a text and its style into placed glyphs, cached so that equal texts in equal styles share
 * one result. A text not yet cached is decoded, measured, broken into lines and placed from the
 * top line down, with y growing upwards. Each block shares ownership of its lines, so emptying the
 * cache leaves existing blocks intact.
 */
#include "Render/TextBlock.h"

#include "Core/Singleton.h"
#include "Core/Text.h"
#include "Render/TextLines.h"

#include <linebreak.h>

#include <algorithm>

namespace tumbix {
namespace {

constexpr float LineSpacing = 1.3F;
/// From a line's middle down to its baseline, in font sizes: centres capitals and Chinese characters alike.
constexpr float BaselineDrop = 0.37F;
constexpr size_t MostCachedBlocks = 4096;

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

struct Key {
    std::string text;
    TextStyle style;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& key) const
    {
        // Keys that differ only in font, box or alignment get the same hash, and `==` tells them
        // apart.
        return std::hash<std::string>()(key.text) ^ std::hash<float>()(key.style.fontSize);
    }
};

struct BlockCache : Singleton<BlockCache> {
    std::unordered_map<Key, std::shared_ptr<const TextBlock::Lines>, KeyHash> blocks;
};

/// Breaks where the language allows it, and inside a word that is wider than a line. A `limit` of 0 never wraps.
std::vector<Line> breakLines(const std::u32string& text, const std::vector<float>& advances, float limit)
{
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    if (limit > 0)
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), "zh", breaks.data());

    std::vector<Line> lines;
    for (size_t begin = 0; begin < text.size(); begin = lines.back().end) {
        Line line{begin, begin};
        Line atLastBreak = line;
        float pen = 0;
        while (line.end < text.size()) {
            const size_t at = line.end++;
            // The newline belongs to the line it ends, so one that closes the text adds no empty
            // line after it.
            if (text[at] == '\n')
                break;
            pen += advances[at];
            // When wrapping, a space moves the pen but not the width, so that spaces at a line's
            // end neither wrap it nor shift its alignment.
            const bool counts = text[at] != ' ' || limit <= 0;
            // With a limit of 50 and letters 20 wide, the third brings the pen to 60: the line
            // falls back to its last allowed break or, without one, ends before that letter. `at >
            // begin` leaves at least one character on a line, however narrow the limit, so that
            // the outer loop always advances.
            if (counts && limit > 0 && pen > limit && at > begin) {
                line = atLastBreak.end > begin ? atLastBreak : Line{begin, at, line.width};
                break;
            }
            line.width = counts ? pen : line.width;
            if (breaks[at] == LINEBREAK_ALLOWBREAK)
                atLastBreak = line;
        }
        lines.push_back(line);
    }
    return lines;
}

float share(Align align)
{
    return static_cast<float>(align) / 2;
}

TextBlock::Lines layOut(const std::u32string& text, const TextStyle& style)
{
    TextBlock::Lines block{Font::get(style.font), style.fontSize};
    std::vector<float> advances;
    for (const char32_t character : text)
        advances.push_back(character < ' ' ? 0 : block.font->glyph(character).advance * style.fontSize);
    const std::vector<Line> lines = breakLines(text, advances, style.box.width);

    const float lineHeight = std::floor(style.fontSize * LineSpacing);
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    const float widest = lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
    block.size = {style.box.width > 0 ? style.box.width : std::ceil(widest),
                  style.box.height > 0 ? style.box.height : textHeight};

    // A text 52 high, centred in a box 100 high, has its top at 100 - 48 * 0.5 = 76.
    float top = block.size.height - (block.size.height - textHeight) * share(style.vertical);
    block.extent = {0, top - textHeight, block.size.width, textHeight};
    for (const Line& line : lines) {
        Point pen{(block.size.width - line.width) * share(style.horizontal),
                  top - lineHeight / 2 - BaselineDrop * style.fontSize};
        for (size_t at = line.begin; at < line.end; pen.x += advances[at++]) {
            if (text[at] > ' ')
                block.glyphs.push_back({block.font->glyph(text[at]).index, pen});
        }
        top -= lineHeight;
    }
    return block;
}

} // namespace

TextBlock::TextBlock(const std::string& text, const TextStyle& style)
{
    auto& blocks = BlockCache::getInstance()->blocks;
    // Comes before the lookup, as clearing would leave the reference `cached` dangling.
    if (blocks.size() >= MostCachedBlocks)
        blocks.clear();
    auto& cached = blocks[{text, style}];
    if (!cached)
        cached = std::make_shared<const Lines>(layOut(decodeUtf8(text), style));
    lines_ = cached;
    size_ = cached->size;
}

} // namespace tumbix
