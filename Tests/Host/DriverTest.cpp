/*
 * Tests the text commands that drive the app, and through them how the stage draws, on a scene
 * that holds just what a test puts there. Commands go through drive(), play() or succeeds(); their
 * effects are read from the recorded clicks, from the answer text or from the pixels of a
 * screenshot. The later tests take over the decoding of a picture, by putting their own futures
 * into its texture data, to see what a frame does while the picture is missing. There the plain
 * fixture waits for the picture, while the one that draws as a window leaves it out and asks for
 * another frame.
 */
#include "AppShell/CultrureService.h"
#include "Core/Text.h"
#include "Render/Shader.h"
#include "Render/Texture.h"
#include "Render/TextureData.h"
#include "Services/Files.h"
#include "Support/AppTest.h"
#include "Support/Pictures.h"
#include "Widgets/Button.h"
#include "Widgets/EditBox.h"
#include "Widgets/ListView.h"

#include <atomic>
#include <filesystem>
#include <future>
#include <latch>
#include <thread>

namespace tumbix {
namespace {

using testing::HasSubstr;

/// The driver on an empty scene.
class Driving : public AppTest {
protected:
    explicit Driving(Options options = {}) : AppTest(std::move(options))
    {
        stage().show(scene);
        drive("wait 0.1");
    }

    // The buttons share one name and differ by title, and a click adds the title to clicks, so a
    // test can tell which of several matches was hit and in what order.
    Button* addButton(Node& parent, const std::string& title, Point position)
    {
        auto* button = parent.addChild(make<Button>("skin001/Texture/Common/ok.png"));
        button->setName("button");
        button->setTitle(title);
        button->setPosition(position);
        button->onClick([this, title] { clicks.push_back(title); });
        return button;
    }

    // The area is in the parent's coordinates, and so are the positions of children added to the
    // fill: {50, 50} in a fill at {700, 300} is {750, 350} on the scene.
    static Node* addFill(Node& parent, uint32_t rgb, const Rect& area)
    {
        Node* fill = parent.addChild(make<ColorLayer>(Color::hex(rgb), area.size()));
        fill->setPosition(area.origin());
        return fill;
    }

    Bitmap screenshot()
    {
        const std::string file = files::writableFolder() + "shot.png";
        drive("screenshot " + file);
        if (std::optional<Bitmap> shot = loadBitmap(file))
            return std::move(*shot);
        // Throwing ends the test here, since there are no pixels that a comparison could use.
        throw std::runtime_error("the screenshot cannot be read: " + file);
    }

    /// The colours at these points of a screenshot.
    std::vector<uint32_t> colorsAt(std::initializer_list<Point> points)
    {
        // One screenshot serves all the points, so the colours belong to the same frame.
        const Bitmap shot = screenshot();
        std::vector<uint32_t> colors;
        for (const Point point : points) {
            // The stage counts y from the bottom and the picture counts rows from the top: in a
            // picture 750 rows high, y 50 is row 699. A pixel takes four bytes, of which the
            // fourth is left out of the colour. A point beyond the last pixel makes at() throw.
            const uint8_t* pixel =
                &shot.pixels.at(4 * ((shot.height - 1 - size_t(point.y)) * shot.width + size_t(point.x)));
            colors.push_back(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
        }
        return colors;
    }

    Ref<Scene> scene = make<Scene>();
    std::vector<std::string> clicks;
};

TEST_F(Driving, AnswersAreUtf8WhateverANameHolds)
{
    // E9 alone is no valid UTF-8, so it comes out as the replacement character while the rest of
    // the name stays whole. The space also ends the hex escape, which would take in a hex digit
    // that followed it.
    scene->setName("caf\xE9 机器人");
    EXPECT_THAT(drive("tree"), HasSubstr("\"caf\uFFFD 机器人\""));
}

TEST_F(Driving, ATargetNamesTheFrontmostShownMatch)
{
    Node* group = scene->addChild(make<Node>());
    group->setTag(7);
    addButton(*group, "in a/b", {200, 100});
    addButton(*addFill(*scene, 0xEEF2F9, {700, 300, 100, 100}), "on a fill", {50, 50});
    addButton(*scene, "front", {500, 100});
    // Added last, this one would be the frontmost match for "button" if hidden nodes counted; the
    // plain tap reaches "front" instead.
    addButton(*scene, "hidden", {800, 100})->setVisible(false);
    // A class is matched whole, without its bases: the scene is no "Node".
    play({"tap button", "tap tag:7/button", "tap \"tag:7/text:in a/b\"", "tap class:ColorLayer/button",
          "tap class:Node/button", "expect-no text:hidden", "expect-no class:Layer/button"});
    EXPECT_THAT(clicks, testing::ElementsAre("front", "in a/b", "in a/b", "on a fill", "in a/b"));
}

TEST_F(Driving, ADragGoesFromTargetToTarget)
{
    // Only marks: the touches reach the scene.
    addButton(*scene, "from", {200, 100})->setTouchEnabled(false);
    Button* mark = addButton(*scene, "to", {600, 300});
    mark->setTouchEnabled(false);
    const Rect to = mark->worldBounds();
    std::vector<std::pair<TouchPhase, Point>> touches;
    // Moves are left out, so the check does not depend on how many steps the drag takes.
    scene->addMultiTouchListener([&](TouchPhase phase, std::span<const Touch> all) {
        if (phase != TouchPhase::Moved)
            touches.emplace_back(phase, all.front().location);
    });
    drive("drag text:from text:to 0.5 -1");
    // Both offsets are measured in heights of the target. The button is 72 high, so the finger
    // lifts 36 to the right of its centre and 72 below it, at {636, 228}.
    const Point end = to.center() + Point{0.5F, -1} * to.height;
    EXPECT_THAT(touches,
                testing::ElementsAre(std::pair{TouchPhase::Began, Point{200, 100}}, std::pair{TouchPhase::Ended, end}));
    EXPECT_FALSE(succeeds("drag text:from text:nowhere"));
}

TEST_F(Driving, WhatCannotBeDoneFails)
{
    // This button lies outside the 100 by 100 window of its scroll view, and the next one lies
    // left of the screen. Neither can be tapped, yet expect-no fails for the second as well: being
    // off the screen does not make a node absent.
    addButton(scene->addChild(make<ScrollView>(Size{100, 100}))->content(), "clipped", {300, 50});
    addButton(*scene, "away", {-300, 50});
    for (const char* command :
         {"tap text:clipped", "tap text:away", "tap nothing", "expect-no text:away", "fly", "wait", "wait soon",
          "touch down 0 1", "rx 5", "type x", "tap \"open", "phone colour red"})
        EXPECT_FALSE(succeeds(command)) << command;

    scene->addChild(make<Sprite>("skin001/none.png"));
    EXPECT_FALSE(succeeds("draw"));

    // A text key made at run time that the tables lack fails the command that asked for it.
    addButton(*scene, "computed", {500, 300})->onClick([] { tr(formatText("unknown%d", 7)); });
    EXPECT_FALSE(succeeds("tap text:computed"));
    // A failure belongs to the command during which it arose and does not spoil the next one.
    EXPECT_TRUE(succeeds("wait 0.1"));
}

TEST_F(Driving, TheTreeDescribesEachNodeAfterItsParent)
{
    // The button is visible itself, but its scene is hidden below, and so the tree reports it as
    // not shown. The box gives the left, the bottom, the width and the height: a 220 by 72 button
    // centred on {200, 100} starts at 90 and 64.
    addButton(*scene, "Go", {200, 100})->setEnabled(false);
    scene->setVisible(false);
    EXPECT_THAT(drive("tree"), HasSubstr(R"({"id":1,"parent":0,"class":"Button","name":"button","tag":-1,"text":"Go",)"
                                         R"("image":"skin001/Texture/Common/ok.png","shown":false,"enabled":false,)"
                                         R"("box":[90.0,64.0,220.0,72.0]}]})"));
}

TEST_F(Driving, TypingReplacesTheTextOfTheBoxTappedLast)
{
    auto* box = scene->addChild(make<EditBox>(Size{200, 50}));
    box->setPosition({300, 300});
    box->setText("old");
    play({"tap text:old", "type \"new 名字\""});
    EXPECT_EQ(box->text(), "new 名字");
    EXPECT_FALSE(EditBox::focused());
}

TEST_F(Driving, ClipsMasksAndGlobalZShapeThePicture)
{
    // The red fill is 200 wide in a window of 100, so x 150 stays black. The clip node is
    // inverted: its rectangle, 300 to 350, cuts the green away and leaves it at 375. The blue fill
    // is added before the white one but has the higher global z, so it wins at 550, where they
    // overlap.
    Node* window = scene->addChild(make<Panel>(Size{100, 100}));
    window->setClipsChildren(true);
    addFill(*window, 0xFF0000, {0, 0, 200, 100});
    addFill(*scene->addChild(make<ClipNode>(Rect{300, 0, 50, 100}, true)), 0x00FF00, {300, 0, 100, 100});
    addFill(*scene, 0x0000FF, {500, 0, 100, 100})->setGlobalZ(1);
    addFill(*scene, 0xFFFFFF, {500, 0, 200, 100});
    EXPECT_THAT(colorsAt({{50, 50}, {150, 50}, {325, 50}, {375, 50}, {550, 50}, {650, 50}}),
                testing::ElementsAre(0xFF0000, 0, 0, 0x00FF00, 0x0000FF, 0xFFFFFF));
}

TEST_F(Driving, PicturesFirstDrawnTogetherLookAsTheyDoOneByOne)
{
    // Opaque and translucent pictures, more of them than are decoded at a time.
    const char* pictures[] = {"Common/page.png",          "Common/ok.png",   "pageback.png",    "Common/back.png",
                              "ProgrammingUI/canvas.png", "Common/card.png", "Common/robot.png"};
    const auto show = [&](size_t index) {
        auto* sprite = scene->addChild(make<Sprite>(std::string("skin001/Texture/") + pictures[index]));
        sprite->setScale(0.25F);
        sprite->setPosition({150 + 170 * float(index), 375 + 100 * float(index % 2)});
    };
    for (size_t index = 0; index < std::size(pictures); ++index)
        show(index);
    const Bitmap together = screenshot();

    // With the scene emptied and drawn once, the cache can drop the pictures, so the loop below
    // has to load them anew, one in each frame.
    scene->removeAllChildren();
    drive("draw");
    TextureCache::getInstance()->removeUnused();
    for (size_t index = 0; index < std::size(pictures); ++index) {
        show(index);
        drive("draw");
    }
    EXPECT_TRUE(screenshot().pixels == together.pixels);
}

TEST_F(Driving, LetsGoOfThePicturesThatOnlyAReplacedScreenShowed)
{
    constexpr const char* Kept = "skin001/Texture/Common/card.png";
    scene->addChild(make<Sprite>(Kept));
    scene->addChild(make<Sprite>("skin001/Texture/Common/ok.png"));
    drive("draw");
    TextureCache& textures = *TextureCache::getInstance();
    const size_t before = textures.count();
    // A plain pointer, kept for comparing addresses: a reference held here would itself keep the
    // picture in use.
    const Texture* kept = textures.get(Kept).get();

    // This gives up the test's own hold on the old scene. The stage still shows that scene halfway
    // through the fade, so the count stays the same there and drops by one after the end.
    scene = make<Scene>();
    scene->addChild(make<Sprite>(Kept));
    stage().show(scene, transitions::crossFade(0.1F));
    drive("wait 0.05");
    EXPECT_EQ(textures.count(), before);
    drive("wait 0.1");
    EXPECT_EQ(textures.count(), before - 1);
    EXPECT_EQ(textures.get(Kept).get(), kept);
}

/// A picture that may come late, with its decoding in the test's hands.
class LatePicture {
public:
    static constexpr const char* Path = "skin001/Texture/Common/ok.png";
    static constexpr uint32_t Blue = 0x1D5FD1;
    /// Of two pixels a unit, it is drawn at a pixel a unit from its copy halved once.
    static constexpr int Level = 1;

    // Puts the promise's future where the texture expects the decoded copy, and has to do so
    // before the picture is first drawn. From then on the picture is missing until decode() is
    // called, which may happen once, as a promise takes one value.
    explicit LatePicture(Node& scene)
    {
        TextureData& data = TextureCache::getInstance()->get(Path)->data();
        data.decoded[Level] = decoded_.get_future();
        data.mayComeLate = true;
        scene.addChild(make<Sprite>(Path))->setPosition({200, 100});
    }

    void decode() { decoded_.set_value(loadBitmap(files::resolve(Path), {.halvings = Level})); }

private:
    std::promise<std::optional<Bitmap>> decoded_;
};

TEST_F(Driving, WaitsForAPictureThatIsStillBeingDecoded)
{
    LatePicture picture(*scene);
    // Declared after the picture, the thread is joined before the picture and its promise are
    // destroyed.
    const std::jthread decoder([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        picture.decode();
    });
    EXPECT_THAT(colorsAt({{200, 100}}), testing::ElementsAre(LatePicture::Blue));
}

TEST_F(Driving, DroppingAPictureDoesNotWaitForItsDecoding)
{
    // The decoding ends when the test lets it, or else, five seconds on, when the backstop does. It outlives the
    // test, so it shares the latch.
    const auto decoderMayEnd = std::make_shared<std::latch>(1);
    std::atomic<bool> isLetGo = false;
    std::atomic<bool> backstopLetGo = false;
    // The test and the backstop may both call this. The exchange lets one of them through, because
    // a latch must not be counted below zero.
    const auto letGo = [&] {
        if (!isLetGo.exchange(true))
            decoderMayEnd->count_down();
    };
    const std::jthread backstop([&](const std::stop_token& stop) {
        for (int tenth = 0; tenth < 50 && !stop.stop_requested(); ++tenth)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Noted before the latch opens, so that a test thread which had to wait for the backstop
        // finds the flag set.
        backstopLetGo = !stop.stop_requested();
        letGo();
    });
    {
        const Ref<Texture> texture = TextureCache::getInstance()->get(LatePicture::Path);
        // The future of std::async waits in its destructor for the task to end. Dropping the
        // texture must not pass that wait on to the caller; if it did, the backstop would free the
        // test after five seconds and the check below would fail.
        texture->data().decoded[0] = std::async(std::launch::async, [decoderMayEnd] {
            decoderMayEnd->wait();
            return std::optional<Bitmap>();
        });
        TextureCache::getInstance()->remove(LatePicture::Path);
    }
    EXPECT_FALSE(backstopLetGo);
    letGo();
}

TEST_F(Driving, MarksAsInViewOnlyThePicturesFromOutsideThatTheLastFrameDrew)
{
    // Their decodings are needed now, and those of the others later: after a frame that draws nothing, all of them.
    const auto outside = [](const std::string& name) {
        const std::string path = files::writableFolder() + name;
        std::filesystem::copy_file(files::resolve(LatePicture::Path), path);
        return TextureCache::getInstance()->get(path);
    };
    const Ref<Texture> first = outside("first.png");
    const Ref<Texture> second = outside("second.png");
    const auto needs = [&] {
        const auto named = [](Need need) { return need == Need::Now ? "now" : need == Need::Later ? "later" : "none"; };
        return std::vector<std::string>{named(*first->data().need), named(*second->data().need)};
    };
    EXPECT_THAT(needs(), testing::ElementsAre("later", "later"));
    Node* shown = scene->addChild(make<Sprite>(first->data().name));
    drive("draw");
    EXPECT_THAT(needs(), testing::ElementsAre("now", "later"));
    // Leaving the scene changes no mark by itself; the next frame drawn does, and it moves "now"
    // from the first picture to the second.
    shown->removeFromParent();
    scene->addChild(make<Sprite>(second->data().name));
    drive("draw");
    EXPECT_THAT(needs(), testing::ElementsAre("later", "now"));
    scene->removeAllChildren();
    drive("draw");
    EXPECT_THAT(needs(), testing::ElementsAre("later", "later"));
}

/// The driver drawing as a window does.
class DrivingAsAWindow : public Driving {
protected:
    DrivingAsAWindow() : Driving({.leavesOutLatePictures = true}) {}
};

TEST_F(DrivingAsAWindow, DrawsWithoutAPictureThatIsStillBeingDecodedUntilItIsIn)
{
    LatePicture picture(*scene);
    addFill(*scene, 0xFFFFFF, {500, 50, 100, 100});
    // The white fill shows that the frame was drawn without the picture and not held back. As
    // something was left out, the stage goes on asking for a draw until the picture is in.
    EXPECT_THAT(colorsAt({{200, 100}, {550, 100}}), testing::ElementsAre(0, 0xFFFFFF));
    EXPECT_TRUE(stage().needsDraw());

    picture.decode();
    EXPECT_THAT(colorsAt({{200, 100}, {550, 100}}), testing::ElementsAre(LatePicture::Blue, 0xFFFFFF));
    EXPECT_FALSE(stage().needsDraw());
}

TEST_F(DrivingAsAWindow, DrawsAPictureFromTheDetailLevelThatItHasUntilTheOneThatItNeedsIsDecoded)
{
    LatePicture picture(*scene);
    picture.decode();
    EXPECT_THAT(colorsAt({{200, 100}}), testing::ElementsAre(LatePicture::Blue));

    // At a quarter of its size it needs a copy halved three times, whose decoding the test holds; or else, five
    // seconds on, the backstop lets it go.
    std::promise<std::optional<Bitmap>> decoded;
    std::atomic<bool> isLetGo = false;
    const auto letGo = [&] {
        if (!isLetGo.exchange(true))
            decoded.set_value(loadBitmap(files::resolve(LatePicture::Path), {.halvings = 3}));
    };
    // The index is the number of halvings, so this holds back the smaller copy and leaves the one
    // decoded above in place for the frame to fall back on.
    TextureCache::getInstance()->get(LatePicture::Path)->data().decoded[3] = decoded.get_future();
    scene->children().back()->setScale(0.25F);
    std::atomic<bool> backstopLetGo = false;
    std::jthread backstop([&](const std::stop_token& stop) {
        for (int tenth = 0; tenth < 50 && !stop.stop_requested(); ++tenth)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        backstopLetGo = !stop.stop_requested();
        letGo();
    });
    EXPECT_THAT(colorsAt({{200, 100}}), testing::ElementsAre(LatePicture::Blue));
    EXPECT_FALSE(backstopLetGo);
    EXPECT_TRUE(stage().needsDraw());

    // A stopped backstop still calls letGo() on its way out, so after the join the smaller copy is
    // decoded and the next frame can use it.
    backstop.request_stop();
    backstop.join();
    EXPECT_THAT(colorsAt({{200, 100}}), testing::ElementsAre(LatePicture::Blue));
    EXPECT_FALSE(stage().needsDraw());
}

TEST_F(DrivingAsAWindow, DrawsAPictureFromOutsideOnceItIsDecoded)
{
    // Shown at a pixel a unit, twice the size of the built-in picture that it copies.
    const std::string copy = files::writableFolder() + "downloaded.png";
    std::filesystem::copy_file(files::resolve(LatePicture::Path), copy);
    scene->addChild(make<Sprite>(copy))->setPosition({200, 100});
    EXPECT_THAT(colorsAt({{200, 100}}), testing::ElementsAre(0));
    EXPECT_TRUE(stage().needsDraw());

    // Draws until nothing is missing, for five seconds at most, so that a decoding that does not
    // arrive ends in a failed check and not in an endless loop.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         stage().needsDraw() && std::chrono::steady_clock::now() < end;)
        drive("draw");
    EXPECT_THAT(colorsAt({{200, 100}}), testing::ElementsAre(LatePicture::Blue));
}

TEST_F(DrivingAsAWindow, DrawsAPictureDecodedAheadAtItsLevelInAFrameThatNeedsAnotherLevelOfItToo)
{
    const std::string path = files::writableFolder() + "downloaded.png";
    const auto write = [&](uint8_t red, uint8_t blue) {
        // All 64 by 64 pixels use palette entry 0, so the picture has a single colour, and writing
        // it again with another one shows which version of the file was decoded.
        pictures::write(pictures::palettePng(64, pictures::Bytes(size_t{64} * 64, 0), {red, 0, blue}), path);
    };
    write(255, 0);
    const Ref<Texture> texture = TextureCache::getInstance()->get(path);
    ASSERT_TRUE(texture);
    texture->data().startDecoding();
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         texture->data().isLate(0) && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(texture->data().isLate(0));

    // Drawn whole, and at a quarter of its size from a copy halved twice. A frame that decoded the file itself would
    // find it changed.
    scene->addChild(make<Sprite>(path))->setPosition({200, 100});
    scene->addChild(make<Sprite>(path))->setPosition({500, 100});
    scene->children().back()->setScale(0.25F);
    // The file turns blue after the whole picture was decoded as red. Both sprites must come out
    // red, the small one too, although its level was not decoded ahead.
    write(0, 255);
    EXPECT_THAT(colorsAt({{200, 100}, {500, 100}}), testing::ElementsAre(0xFF0000, 0xFF0000));
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         stage().needsDraw() && std::chrono::steady_clock::now() < end;)
        drive("draw");
    EXPECT_FALSE(stage().needsDraw());
}

TEST_F(Driving, AShaderColoursAPicture)
{
    addButton(*scene, "", {200, 100});
    addButton(*scene, "", {500, 100})
        ->setShader(Shader::get("skin001/Shader/Contrary.vert", "skin001/Shader/Contrary.frag"));
    // The shader inverts the colour. No channel exceeds FF, so the subtraction borrows nothing
    // between channels, and 1D5FD1 becomes E2A02E. The titles are empty, so no letters cover the
    // points.
    EXPECT_THAT(colorsAt({{200, 100}, {500, 100}}), testing::ElementsAre(0x1D5FD1, 0xFFFFFF - 0x1D5FD1));
}

} // namespace
} // namespace tumbix
