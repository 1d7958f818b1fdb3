#pragma once

#include "Core/Geometry.h"

#include <memory>
#include <string>

namespace tumbix {

/// Left or top, centre, right or bottom.
enum class Align : uint8_t { Start, Center, End };

struct TextStyle {
    /// A font file; empty for the system's font.
    std::string font;
    float fontSize = 20;
    /// With a width the text wraps; a side of 0 follows the text.
    Size box;
    Align horizontal = Align::Start;
    Align vertical = Align::Start;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and measured. Immutable, and shared among all that show the same text in the same style.
/// A line is 1.3 font sizes high, rounded down.
class TextBlock {
public:
    struct Lines;

    TextBlock() = default;
    TextBlock(const std::string& text, const TextStyle& style);

    /// An empty text measures nothing, apart from its box.
    Size size() const { return size_; }
    const Lines* lines() const { return lines_.get(); }

private:
    std::shared_ptr<const Lines> lines_;
    Size size_;
};

} // namespace tumbix
