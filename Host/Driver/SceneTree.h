#pragma once

#include "Scene/Node.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace tumbix {

using JsonOutput = rapidjson::Writer<rapidjson::StringBuffer>;

/// The C++ class without its namespace.
const std::string& classOf(const Node& node);

/// Writes the tree as a flat array, parents first.
void writeTree(const Node& root, JsonOutput& json);

/// The frontmost shown node that a target such as "PopName/tag:3" or "text:Run" names; null when there is none.
Node* findTarget(Node& root, std::string_view target);

} // namespace tumbix
