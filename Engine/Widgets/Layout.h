#pragma once

#include "Scene/Node.h"

namespace tumbix {

/// Builds the tree of a layout file (docs/layouts.md), which is parsed once. Paths inside it start from the file's
/// top folder, the skin. A missing or damaged file is reported and gives an empty node.
Ref<Node> loadLayout(const std::string& path);

/// A fresh copy of a layout's node with its descendants, as the file describes them; null for a node made by code.
Ref<Node> cloneLayoutNode(const Node& node);

} // namespace tumbix
