#include "Render/Texture.h"
#include "Core/Events.h"
#include "Core/MainThread.h"
#include "Render/DecodingTurns.h"
#include "Render/DrawBatches.h"
#include "Render/PicturesInView.h"
#include "Render/TextureData.h"
#include "Support/Pictures.h"
#include "Support/StageTest.h"
#include "Support/Waiting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

namespace tumbix {
namespace {

using Textures = StageTest;
using namespace std::chrono_literals;

/// The file as its decoder scales it, halved so many times; nothing when it is refused.
Bitmap decodedAt(const std::string& path, int halvings)
{
    return loadBitmap(path, {.halvings = halvings}).value_or(Bitmap{});
}

/// Whether the decoding for a first drawing at that level is in before ten seconds have passed.
bool isDecodedSoon(const TextureData& data, int level)
{
    return comesTrue([&] { return !data.isLate(level); });
}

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
        {"a phone's progressive photo, in 4:2:0",
         pictures::progressivePhoto(4000, 3000, 2, 2),
         {{{4000, 3000}, {2000, 1500}}}},
        {"one of 24,000,000 pixels", pictures::progressivePhoto(6000, 4000, 2, 2), {{{6000, 4000}, {1500, 1000}}}},
        {"one in 4:4:4", pictures::progressivePhoto(3648, 2736, 1, 1), {{{3648, 2736}, {1824, 1368}}}},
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

TEST_F(Textures, APictureFromOutsideRefusedAsItIsDecodedIsRefusedFromThenOn)
{
    // Its decoder would keep 400 MB of coefficients, more than all the decodings together may hold.
    const std::string path = files::writableFolder() + "photo.jpg";
    pictures::write(pictures::progressivePhoto(8192, 8192, 1, 1), path);
    std::vector<std::string> refused;
    const Subscription listening(PictureRefusedEvent,
                                 [&](const Event& event) { refused.push_back(*event.payload<std::string>()); });
    TextureCache& textures = *TextureCache::getInstance();
    const Ref<Texture> texture = textures.get(path);
    ASSERT_TRUE(texture);
    const Bitmap bitmap = texture->data().takeBitmap(0);
    EXPECT_EQ(std::pair(bitmap.width, bitmap.height), std::pair(1, 1));
    // Told on the main thread, after the frame that found it.
    EXPECT_TRUE(refused.empty());
    runMainThreadQueue();
    EXPECT_THAT(refused, testing::ElementsAre(path));
    EXPECT_FALSE(textures.get(path));

    // Once another file has come, it is looked at afresh, and so is the next, though the first has a texture still.
    pictures::write(pictures::progressivePhoto(64, 48, 2, 2), path);
    const Ref<Texture> whole = textures.get(path);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), (Size{64, 48}));
    pictures::write(pictures::progressivePhoto(32, 24, 2, 2), path);
    const Ref<Texture> next = textures.get(path);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->size(), (Size{32, 24}));
    EXPECT_EQ(textures.get(path), next);
}

TEST_F(Textures, ARefusalLandsOnlyOnTheFileThatItsDecodingRead)
{
    // A fetch renames a whole picture over a damaged one, and a screen shows it, before the refusal that the frame
    // which drew the damaged one has posted runs on the main thread.
    const std::string path = files::writableFolder() + "kit.png";
    pictures::Bytes damaged = pictures::clearPng(16, 16);
    damaged.end()[-13] ^= 0xFF; // the checksum of its pixels
    pictures::write(damaged, path);
    std::vector<std::string> refused;
    const Subscription listening(PictureRefusedEvent,
                                 [&](const Event& event) { refused.push_back(*event.payload<std::string>()); });
    TextureCache& textures = *TextureCache::getInstance();
    const Ref<Texture> old = textures.get(path);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->data().takeBitmap(0).width, 1);

    const std::string fetched = files::temporaryBeside(path);
    pictures::write(pictures::clearPng(32, 32), fetched);
    ASSERT_TRUE(files::rename(fetched, path));
    textures.remove(path);
    const Ref<Texture> renewed = textures.get(path);
    ASSERT_TRUE(renewed);
    runMainThreadQueue();
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(textures.get(path), renewed);
    EXPECT_EQ(renewed->data().takeBitmap(0).width, 32);
    runMainThreadQueue();
    EXPECT_TRUE(refused.empty());
}

TEST_F(Textures, APictureFromOutsideIsDecodedInTheBackgroundAsTheLevelThatItIsDrawnAt)
{
    struct Case {
        const char* name;
        /// The levels whose first drawings start decodings, in turn; -1 for one ahead of the first drawing.
        std::vector<int> started;
        /// What the drawing at the last of them is given: the file as its decoder scales it, or else the copy decoded
        /// ahead, halved.
        bool isHalvedFromAhead = false;
    };
    const std::vector<Case> cases{
        {"drawn small", {2}},
        {"drawn at two levels in one frame", {1, 2}},
        {"decoded ahead and then drawn small", {-1, 2}, true},
    };
    const std::string sample = files::writableFolder() + "sample.jpg";
    pictures::write(pictures::photoJpeg(96, 64), sample);
    ASSERT_NE(decodedAt(sample, 2).pixels, decodedAt(sample, 0).halved().halved().pixels);
    int number = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = files::writableFolder() + std::to_string(++number) + ".jpg";
        pictures::write(pictures::photoJpeg(96, 64), path);
        const Ref<Texture> texture = TextureCache::getInstance()->get(path);
        ASSERT_TRUE(texture);
        TextureData& data = texture->data();
        std::vector<std::pair<int, Bitmap>> expected;
        for (const int level : test.started) {
            data.startDecoding(level < 0 ? std::nullopt : std::optional(level));
            if (level >= 0)
                expected.emplace_back(level, decodedAt(path, level));
        }
        if (test.isHalvedFromAhead)
            expected.back().second = decodedAt(path, 0).halved().halved();
        for (const auto& [level, bitmap] : expected)
            ASSERT_TRUE(isDecodedSoon(data, level)) << level;
        // What is drawn comes from the background: the file is not read again.
        std::filesystem::remove(path);
        for (const auto& [level, bitmap] : expected) {
            const Bitmap taken = data.takeBitmap(level);
            EXPECT_EQ(std::tuple(taken.width, taken.height, taken.pixels),
                      std::tuple(bitmap.width, bitmap.height, bitmap.pixels))
                << level;
        }
    }
}

TEST_F(Textures, ADecodingWhosePictureHasGoneEndsWithoutDecodingWhenItsTurnComes)
{
    // Four at a time (docs/server.md). A picture whose file has become a named pipe once its header has been read
    // holds its turn from the moment that its decoding opens the pipe.
    constexpr int Turns = 4;
    const pictures::Bytes file = pictures::jpeg(16, 16);
    TextureCache& textures = *TextureCache::getInstance();
    int number = 0;
    const auto piped = [&] {
        const std::string path = files::writableFolder() + std::to_string(++number) + ".jpg";
        pictures::write(file, path);
        Ref<Texture> texture = textures.get(path);
        std::filesystem::remove(path);
        EXPECT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
        texture->data().startDecoding();
        return std::pair(path, texture);
    };
    // Succeeds once a decoding has opened the pipe.
    const auto openWriting = [](const std::string& path) { return open(path.c_str(), O_WRONLY | O_NONBLOCK); };

    std::vector<std::pair<std::string, Ref<Texture>>> holders;
    std::vector<int> holding;
    for (int turn = 0; turn < Turns; ++turn) {
        holders.push_back(piped());
        int end = -1;
        ASSERT_TRUE(comesTrue([&] { return (end = openWriting(holders.back().first)) >= 0; }));
        holding.push_back(end);
    }
    std::vector<std::string> gone;
    for (int picture = 0; picture < Turns; ++picture) {
        const auto [path, texture] = piped();
        textures.remove(path);
        gone.push_back(path);
    }
    const std::string wantedPath = files::writableFolder() + "wanted.jpg";
    pictures::write(file, wantedPath);
    const Ref<Texture> wanted = textures.get(wantedPath);
    wanted->data().startDecoding();
    for (const int end : holding) {
        EXPECT_EQ(write(end, file.data(), file.size()), std::ssize(file));
        close(end);
    }

    EXPECT_TRUE(isDecodedSoon(wanted->data(), 0));
    // A decoding that opened its pipe is let go at once, and counted.
    int opened = 0;
    for (const auto until = std::chrono::steady_clock::now() + 500ms; std::chrono::steady_clock::now() < until;) {
        for (const std::string& path : gone) {
            if (const int end = openWriting(path); end >= 0) {
                ++opened;
                close(end);
            }
        }
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(opened, 0);
}

/// A picture whose file becomes a named pipe once its header has been read: a decoding that opens it holds its turn,
/// and the working memory that the header told, until the test writes the file; the test sees that it has opened it.
class PipedPicture {
public:
    explicit PipedPicture(const std::string& name, const pictures::Bytes& header = pictures::jpeg(16, 16))
        : path_(files::writableFolder() + name + ".jpg")
    {
        pictures::write(header, path_);
        texture_ = TextureCache::getInstance()->get(path_);
        std::filesystem::remove(path_);
        EXPECT_EQ(mkfifo(path_.c_str(), S_IRUSR | S_IWUSR), 0);
        texture_->data().startDecoding();
    }
    ~PipedPicture() { finish(); }
    PipedPicture(const PipedPicture&) = delete;
    PipedPicture& operator=(const PipedPicture&) = delete;

    TextureData& data() const { return texture_->data(); }
    /// Whether a decoding has opened the file; it is held open for it from then on.
    bool isOpened()
    {
        if (end_ < 0)
            end_ = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        return end_ >= 0;
    }
    void finish()
    {
        if (end_ < 0)
            return;
        EXPECT_EQ(write(end_, file_.data(), file_.size()), std::ssize(file_));
        close(std::exchange(end_, -1));
    }

private:
    std::string path_;
    pictures::Bytes file_ = pictures::jpeg(16, 16);
    Ref<Texture> texture_;
    int end_ = -1;
};

TEST_F(Textures, DecodingsFromOutsideHoldNoMoreWorkingMemoryTogetherThanTheyShare)
{
    // The decoder of each keeps 72 MB of coefficients: two would hold more than the 128 MiB that the decodings share.
    const pictures::Bytes photo = pictures::progressivePhoto(6000, 4000, 2, 2);
    PipedPicture first("first", photo);
    ASSERT_TRUE(comesTrue([&] { return first.isOpened(); }));
    PipedPicture second("second", photo);
    EXPECT_FALSE(comesTrue([&] { return second.isOpened(); }, 200ms)) << "decoded beside the first, with turns free";
    first.finish();
    EXPECT_TRUE(comesTrue([&] { return second.isOpened(); }));
}

/// Whether this process has the file open.
bool isOpenHere(const std::string& path)
{
    const std::filesystem::path file = std::filesystem::weakly_canonical(path);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        if (std::filesystem::read_symlink(entry.path(), error) == file)
            return true;
    }
    return false;
}

TEST_F(Textures, APictureInViewIsDecodedBeforeThoseOutOfViewWhichGiveWayToItMidwayAndAreDecodedAfterIt)
{
    TextureCache& textures = *TextureCache::getInstance();
    PicturesInView view;
    const auto showFrame = [&](const Ref<Texture>& texture) {
        DrawList frame({100, 100}, 1);
        frame.addPicture(texture, {0, 0, 16, 16}, {}, {.color = White});
        view.show(frame.batches());
    };

    // Three hold their turns from the moment that they open their pipes, and a frame shows a photo whose decoding
    // takes a while.
    std::vector<std::unique_ptr<PipedPicture>> holders;
    for (int holder = 1; holder < static_cast<int>(OutsideDecodingTurns); ++holder) {
        holders.push_back(std::make_unique<PipedPicture>("holder" + std::to_string(holder)));
        ASSERT_TRUE(comesTrue([&] { return holders.back()->isOpened(); })) << holder;
    }
    const std::string photoPath = files::writableFolder() + "photo.jpg";
    pictures::write(pictures::progressivePhoto(6000, 4000, 2, 2), photoPath);
    const Ref<Texture> photo = textures.get(photoPath);
    showFrame(photo);
    photo->data().startDecoding();
    ASSERT_TRUE(comesTrue([&] { return isOpenHere(photoPath); }));
    // Out of view, ahead of its first drawing.
    PipedPicture outOfView("out of view");

    // The next frame shows another picture and no longer the photo.
    const std::string inViewPath = files::writableFolder() + "in view.jpg";
    pictures::write(pictures::jpeg(16, 16), inViewPath);
    const Ref<Texture> inView = textures.get(inViewPath);
    showFrame(inView);
    inView->data().startDecoding();

    // The photo gives way midway, and the picture in view has its turn before the one asked for first, and that one
    // before the photo again.
    EXPECT_TRUE(isDecodedSoon(inView->data(), 0));
    EXPECT_TRUE(comesTrue([&] { return outOfView.isOpened(); }));
    EXPECT_TRUE(photo->data().isLate(0));
    EXPECT_FALSE(isOpenHere(photoPath));
    outOfView.finish();
    ASSERT_TRUE(isDecodedSoon(photo->data(), 0));
    const Bitmap bitmap = photo->data().takeBitmap(0);
    EXPECT_EQ(std::pair(bitmap.width, bitmap.height), std::pair(1500, 1000));
}

} // namespace
} // namespace tumbix
