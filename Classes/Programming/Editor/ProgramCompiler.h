#pragma once

#include <optional>
#include <string>

namespace tumbix {

class ElementBase;

/// Fills `statements()` from the program under the start block, and `programmingData()` with what its run needs.
void compileProgram(ElementBase& start);

/// After a compile: when the program does not fit the statements' fields, the key of the text that says why.
std::optional<std::string> findExceededLimit(ElementBase& start);

} // namespace tumbix
