#pragma once

#include "Scene/Node.h"

#include <map>

namespace tumbix {

/// One element of a parsed layout file, with its style and included file merged in.
struct LayoutElement {
    std::string kind;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<LayoutElement> children;
    /// The layout file, and its top folder, from which the element's paths start.
    std::string file;
    std::string folder;
};

/// The node of this element alone, without children. `room` is the parent's size.
Ref<Node> buildLayoutNode(const LayoutElement& element, Size room);

} // namespace tumbix
