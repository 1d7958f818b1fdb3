#include "Render/Texture.h"
#include "Render/TextureData.h"
#include "Support/Pictures.h"
#include "Support/StageTest.h"

namespace tumbix {
namespace {

using Textures = StageTest;

TEST_F(Textures, APictureFromOutsideCostsNoMoreThanItsScreensCanUse)
{
    struct Case {
        const char* name;
        pictures::Bytes file;
        /// Its size in design units, a pixel each, and that of what is decoded; none when it is refused.
        std::optional<std::pair<Size, Size>> sizes;
    };
    const std::vector<Case> cases{
        {"a JPEG of 8192 x 8192 that is a small file", pictures::jpeg(8192, 8192), {{{8192, 8192}, {1024, 1024}}}},
        {"a manual's page", pictures::jpeg(2001, 1125), {{{2001, 1125}, {2001, 1125}}}},
        {"a PNG that is halved once", pictures::clearPng(4096, 2048), {{{4096, 2048}, {2048, 1024}}}},
        {"a PNG whose every pixel would be inflated to be halved more", pictures::clearPng(8192, 8192), std::nullopt},
    };
    int number = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = files::writableFolder() + std::to_string(++number) + ".png";
        pictures::write(test.file, path);
        const Ref<Texture> texture = TextureCache::getInstance()->get(path);
        ASSERT_EQ(texture != nullptr, test.sizes.has_value());
        if (!texture || !test.sizes)
            continue;
        EXPECT_EQ(texture->size(), test.sizes->first);
        const Bitmap bitmap = texture->data().takeBitmap(0);
        EXPECT_EQ((Size{float(bitmap.width), float(bitmap.height)}), test.sizes->second);
    }
}

} // namespace
} // namespace tumbix
