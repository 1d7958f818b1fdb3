#pragma once

#include <string>

namespace tumbix {

/// The phone's unzip: returns at once and reports nothing. A damaged archive adds nothing to the folder, and
/// "thumbnail.png" appears last, since the app takes it as the sign of completion.
void unzipInBackground(std::string archive, std::string folder);

} // namespace tumbix
