#include "Core/Events.h"
#include "DataExchange/Http/NetRequest.h"
#include "Manual/ManualBuildLayer.h"
#include "Render/TextureData.h"
#include "Scene/Sprite.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "Support/AppTest.h"
#include "Support/Pictures.h"

namespace tumbix {
namespace {

/// The demo content's first kit, its manual 11 downloaded, and pictures of other sizes in place of its own.
class PicturesInBoxes : public AppTest {
protected:
    /// A picture of the size that docs/server.md gives for its place, drawn as the screen draws it.
    struct Place {
        const char* name;
        std::string file;
        float documentedSide = 0;
        float scale = 0;
        /// Shows the screen with the picture that is now in the file.
        std::function<void()> show;
    };

    static const Sprite* shownSprite(const Node& node, const std::string& path)
    {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->path() == path)
            return sprite->isShown() ? sprite : nullptr;
        for (const Ref<Node>& child : node.children()) {
            if (const Sprite* found = shownSprite(*child, path))
                return found;
        }
        return nullptr;
    }

    static void fetched(const std::string& path)
    {
        TextureCache::getInstance()->remove(path);
        raiseEvent(PictureFetchedEvent, path);
    }

    /// Each picture in turn, as large as a picture of the documented size, larger or smaller.
    void expectFits(const Place& place)
    {
        SCOPED_TRACE(place.name);
        const float side = place.documentedSide;
        const float box = side * place.scale;
        struct Case {
            Size picture;
            Size drawn;
        };
        const Case cases[] = {
            {{side, side}, {box, box}},
            {{side * 8, side * 4}, {box, box / 2}},
            {{side, side * 2}, {box / 2, box}},
            // As it always was.
            {{side / 2, side / 4}, {box / 2, box / 4}},
        };
        std::optional<Point> middle;
        for (const auto& [picture, drawn] : cases) {
            SCOPED_TRACE(testing::Message() << picture.width << " x " << picture.height);
            // A screen may have asked for the catalogue again, whose pictures would replace this one.
            drive("settle");
            pictures::write(pictures::clearPng(uint32_t(picture.width), uint32_t(picture.height)), place.file);
            TextureCache::getInstance()->remove(place.file);
            place.show();
            drive("draw");
            const Sprite* sprite = shownSprite(*stage().scene(), place.file);
            ASSERT_TRUE(sprite);
            const Rect bounds = sprite->worldBounds();
            EXPECT_NEAR(bounds.width, drawn.width, 0.01F);
            EXPECT_NEAR(bounds.height, drawn.height, 0.01F);
            if (!middle)
                middle = bounds.center();
            EXPECT_EQ(bounds.center(), *middle);

            // What is decoded costs no more than a picture of the documented size.
            const TextureData& data = TextureCache::getInstance()->get(place.file)->data();
            int finest = 0;
            while (finest < DetailLevels && !data.uploads[finest])
                ++finest;
            ASSERT_LT(finest, DetailLevels);
            const Size size = sprite->pictureSize();
            const float decoded = std::max(size.width, size.height) * data.pixelsPerUnit / float(1 << finest);
            EXPECT_LE(decoded, side);
        }
    }

    const std::string data = files::writableFolder();
    const std::string pages = data + "BuildManual_Tumbix/manual_11/";
};

TEST_F(PicturesInBoxes, APictureFromOutsideStandsInTheBoxThatItsDocumentedSizeFills)
{
    play({"wait 2", "settle", "tap key:manual", "wait 0.3"});
    const std::string kit = data + "SuitManual_Tumbix/manual_1.png";
    expectFits({"a kit's card", kit, 320, 0.8F, [&] { fetched(kit); }});

    play({"tap tag:0", "wait 0.3", "settle"});
    const std::string manual = data + "BuildManual_Tumbix/manual_11.png";
    expectFits({"a manual's cell", manual, 520, 0.5F, [&] { fetched(manual); }});

    play({"tap tag:11/Button_down", "settle", "wait 0.2"});
    expectFits(
        {"a downloaded manual's cell", pages + "thumbnail.png", 520, 0.5F, [] { raiseEvent("UpdateManualCallBack"); }});

    // The contents panel builds its list as it opens.
    expectFits({"the contents", pages + "chapter_1.png", 180, 0.5F, [&] {
                    if (showing<ManualBuildLayer>())
                        play({"key back", "wait 0.3"});
                    play({"tap tag:11/btn_open", "wait 0.3", "touch down 0 567 325", "touch up 0 567 325", "wait 0.5",
                          "tap tag:1024/tag:1024", "wait 0.5"});
                }});
}

TEST_F(PicturesInBoxes, AChapterWhosePictureIsRefusedShowsTheMascot)
{
    play({"wait 2", "settle", "tap key:manual", "wait 0.3", "tap tag:0", "wait 0.3", "settle", "tap tag:11/Button_down",
          "settle", "wait 0.2", "tap tag:11/btn_open", "wait 0.3"});
    const std::string chapter = pages + "chapter_1.png";
    using pictures::Bytes;
    Bytes damaged = pictures::clearPng(16, 16);
    damaged.end()[-13] ^= 0xFF; // the checksum of its pixels
    // Refused by its header, or by its decoder for its damaged pixels.
    for (const Bytes& file : {Bytes(64, 'x'), damaged}) {
        if (showing<ManualBuildLayer>())
            play({"key back", "wait 0.3", "tap tag:11/btn_open", "wait 0.3"});
        pictures::write(file, chapter);
        TextureCache::getInstance()->remove(chapter);
        play({"touch down 0 567 325", "touch up 0 567 325", "wait 0.5", "tap tag:1024/tag:1024", "wait 0.5", "draw",
              "wait 0.1", "draw"});
        const Node* item = stage().scene()->find("guideLayer");
        ASSERT_TRUE(item);
        EXPECT_FALSE(shownSprite(*item, chapter));
        EXPECT_TRUE(shownSprite(*item, "skin001/Texture/robot.png"));
    }
}

} // namespace
} // namespace tumbix
