/*
 * Opens font files through FreeType, measures characters and renders glyphs to coverage bytes.
 * Fonts are shared through one program-wide map, and each keeps the measures of characters already
 * asked for, while rendered glyphs are returned and not kept. Measures are shares of the font
 * size, so they serve every size; rendering sets the size and shift anew on each call. A font
 * whose file does not open still works, with blank glyphs.
 */
#include "Render/Font.h"

#include "Core/Singleton.h"
#include "Services/Files.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H

#include <filesystem>

namespace tumbix {
namespace {

constexpr const char* SystemFont = "fonts/LanTing_Bold.ttf";
/// FreeType counts in sixty-fourths of a pixel.
constexpr float Subpixels = 64;

struct Fonts : Singleton<Fonts> {
    Fonts()
    {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        library.reset(opened, FT_Done_FreeType);
    }

    // Each font holds a share too, so the library closes only after the last face.
    std::shared_ptr<FT_LibraryRec_> library;
    /// By the path asked for, and by the file that it leads to, so that links to one file share their glyphs.
    std::unordered_map<std::string, std::shared_ptr<Font>> fonts;
};

/// Of a collection, the face for Simplified Chinese if it has one.
FT_Face openFace(FT_Library library, const std::string& file)
{
    FT_Face first = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &first) != 0)
        return nullptr;
    // The first face stays open as the fallback until a better one is found.
    for (FT_Long index = 1; index < first->num_faces; ++index) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), index, &face) != 0)
            continue;
        if (face->family_name && std::string_view(face->family_name).ends_with(" SC")) {
            FT_Done_Face(first);
            return face;
        }
        FT_Done_Face(face);
    }
    return first;
}

} // namespace

std::shared_ptr<Font> Font::get(const std::string& path)
{
    Fonts& all = *Fonts::getInstance();
    std::shared_ptr<Font>& font = all.fonts[path];
    if (font)
        return font;
    const std::string name = path.empty() ? SystemFont : path;
    std::error_code error;
    const std::string file = std::filesystem::canonical(files::resolve(name), error);
    // This may add an entry and rehash the map, but references to its elements stay valid, so
    // `font` can still be set below. A path that cannot be resolved is its own key.
    std::shared_ptr<Font>& shared = all.fonts[error ? name : file];
    if (!shared)
        shared = std::make_shared<Font>(all.library, name);
    return font = shared;
}

Font::Font(std::shared_ptr<FT_LibraryRec_> library, const std::string& path)
    : library_(std::move(library)), face_(openFace(library_.get(), files::resolve(path)))
{
    if (!face_)
        files::reportBadAsset(path);
}

Font::~Font()
{
    // Runs before `library_` is released, as a face must be closed while its library is open.
    FT_Done_Face(face_);
}

Font::Glyph Font::glyph(char32_t character)
{
    // Without a face, this placeholder of index 0 and half the font size in width remains.
    const auto [entry, added] = glyphs_.try_emplace(character, Glyph{0, 0.5F});
    if (added && face_) {
        const FT_UInt index = FT_Get_Char_Index(face_, character);
        FT_Fixed advance = 0;
        // Unscaled, the advance is in font units: 500 of 1000 per em gives 0.5.
        FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {index, static_cast<float>(advance) / static_cast<float>(face_->units_per_EM)};
    }
    return entry->second;
}

Font::Raster Font::rasterise(uint32_t index, float pixelSize, float shift)
{
    FT_Vector pen{static_cast<FT_Pos>(shift * Subpixels), 0};
    // The zeros make the width equal the height and the resolution 72 dpi, at which a point is a
    // pixel.
    if (!face_ || FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(pixelSize * Subpixels), 0, 0) != 0)
        return {};
    // Has to precede loading, which renders the outline already shifted: a shift of 0.25 is 16
    // subpixels.
    FT_Set_Transform(face_, nullptr, &pen);
    if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};

    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    Raster raster{face_->glyph->bitmap_left, face_->glyph->bitmap_top, int(bitmap.width), int(bitmap.rows)};
    for (ptrdiff_t row = 0; row < raster.height; ++row) {
        // Rows lie `pitch` bytes apart, which may be more than the width. They are copied because
        // the next glyph loaded reuses the face's slot.
        const uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        raster.coverage.insert(raster.coverage.end(), start, start + raster.width);
    }
    return raster;
}

} // namespace tumbix
