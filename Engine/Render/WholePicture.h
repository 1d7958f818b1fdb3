#pragma once

#include <string>
#include <string_view>

namespace tumbix {

/// True for a PNG that goes on through its end chunk, or a JPEG through the end marker that follows its last scan:
/// what a server that ends a body by closing the connection early cannot send. Reads the chunks' and segments'
/// headers and a JPEG's scans, not the pixels; takes an absolute path, and works on any thread.
bool isWholePicture(const std::string& path);
/// The same for a picture that came in memory.
bool isWholePictureIn(std::string_view bytes);

} // namespace tumbix
