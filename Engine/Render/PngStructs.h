#pragma once

#include <png.h>

#include <cstdio>

namespace tumbix {

/// The library's structures for reading or writing one open file. A fault leaves by longjmp, by the rule that
/// PictureFiles.h states; a warning is ignored.
class PngStructs {
public:
    enum class Way { Read, Write };

    PngStructs(std::FILE* file, Way way);
    ~PngStructs();
    PngStructs(const PngStructs&) = delete;
    PngStructs& operator=(const PngStructs&) = delete;

    /// Null, as `info` is, when the library could not make them.
    png_structp codec = nullptr;
    png_infop info = nullptr;

private:
    Way way_;
};

} // namespace tumbix
