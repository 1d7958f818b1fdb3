#pragma once

#include <string>

namespace tumbix {

/// The phone's unzip: returns at once and reports nothing. "thumbnail.png" appears last, since the app takes it as
/// the sign of completion. An archive that cannot be unpacked adds nothing to the folder and is removed, which is
/// how the app learns of it; the folder goes too if it holds nothing.
void unzipInBackground(std::string archive, std::string folder);

} // namespace tumbix
