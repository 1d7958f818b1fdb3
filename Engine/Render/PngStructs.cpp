/*
 * Makes and frees libpng's structures for one file, with handlers that leave by longjmp at a fault
 * and drop warnings.
 */
#include "Render/PngStructs.h"

namespace tumbix {
namespace {

[[noreturn]] void leave(png_structp codec, png_const_charp)
{
    // The waiting setjmp returns this 1, which tells a fault from its first return of 0.
    png_longjmp(codec, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

} // namespace

PngStructs::PngStructs(std::FILE* file, Way way)
    : codec(way == Way::Read ? png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leave, ignoreWarning)
                             : png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, leave, ignoreWarning)),
      info(codec ? png_create_info_struct(codec) : nullptr), way_(way)
{
    if (info)
        png_init_io(codec, file);
}

PngStructs::~PngStructs()
{
    // Both calls accept structures that are null.
    if (way_ == Way::Read)
        png_destroy_read_struct(&codec, &info, nullptr);
    else
        png_destroy_write_struct(&codec, &info);
}

} // namespace tumbix
