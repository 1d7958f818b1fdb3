#pragma once

#include <string>

namespace sim {

// Pictures that a hostile server sends: each is a small file that costs much to decode.

/// A baseline JPEG of 8,192 x 8,192 in colour, a few hundred bytes long: its scan stops at once, and a decoder makes
/// up the rest.
std::string largeJpeg();
/// A PNG of 8,192 x 8,192, wholly transparent, of about 260 KB, which inflates to 256 MiB.
std::string largePng();
/// A progressive JPEG of 8,192 x 8,192 in colour and 28 KB: 2,000 scans without data.
std::string manyScansJpeg();
/// A PNG of 64 x 64 whose header is sound and whose pixels fail their checksum.
std::string brokenPng();

} // namespace sim
