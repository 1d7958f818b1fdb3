/*
 * Works the manual viewer by touch, over folders of pages that open() builds for the test.
 * Gestures are sent as scripted touches in screen units, and their effect is read back as the
 * current page, the page's box on the screen and the height of the tool bar. Pages are counted
 * from 0. The last page is kept in the settings under the manual's key, and so carries over from
 * one open() to the next within a test.
 */
#include "AppShell/ConfigDataManager.h"
#include "AppShell/GameSceneManager.h"
#include "Core/Text.h"
#include "DataExchange/Http/NetRequest.h"
#include "Manual/ManualBuildLayer.h"
#include "Manual/ManualPromptLayer.h"
#include "Scene/Sprite.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "Services/Settings.h"
#include "Support/AppTest.h"

namespace tumbix {
namespace {

class ManualViewer : public AppTest {
protected:
    /// The pages have the screen's shape. There is one chapter, on page 2.
    void open(int pageCount)
    {
        const std::string folder = files::writableFolder() + "manual_7/";
        // Pages of an earlier, longer manual would otherwise stay and be counted.
        files::remove(folder);
        files::createFolder(folder);
        for (int page = 1; page <= pageCount; ++page)
            std::filesystem::create_symlink(files::resolve(skinPath("Texture/Common/page.png")),
                                            formatText("%s%03d.png", folder, page));
        files::writeAtomically(
            folder + "manualDirector.json",
            R"({"name":"n","totalSubDir":1,"subDirect":[{"page":2,"groupName":"Two","picture":".."}]})");
        drive("wait 2");
        NetRequest::getInstance()->setManualtype("manual_7");
        NetRequest::getInstance()->setManualUrl(folder);
        goForward(SceneManualBuild);
        drive("wait 0.3");
    }

    void swipe(int distance, const std::string& end = "up")
    {
        const std::string to = formatText(" 0 %d 300", 700 + distance);
        play({"touch down 0 700 300", "touch move" + to, "touch " + end + to, "wait 0.5"});
    }

    void tapPage(int times)
    {
        // There is no wait between the taps, so that two of them count as a double tap.
        for (int tap = 0; tap < times; ++tap)
            play({"touch down 0 567 325", "touch up 0 567 325"});
        drive("wait 0.5");
    }

    void pinchTo(int distance)
    {
        const std::string to = formatText(" 0 100 300 1 %d 300", 100 + distance);
        play({"touch down 0 100 300 1 356 300", "touch move" + to, "touch up" + to});
    }

    void openContents()
    {
        tapPage(1);
        play({"tap tag:1024/tag:1024", "wait 0.5"});
    }

    static ManualBuildLayer& viewer() { return dynamic_cast<ManualBuildLayer&>(*stage().scene()->children().front()); }
    static int page() { return viewer().getCurtagCount(); }
    static Rect pageBox() { return viewer().find("Node_2")->children().at(page())->worldBounds(); }
    // 0 when a tap has brought the bar in, 140 when it is away.
    static float toolBarY() { return viewer().getHideNode()->position().y; }

    static constexpr Rect Screen{0, 0, 1334, 750};
};

TEST_F(ManualViewer, ASwipeOfAHundredTurnsThePageAndAnythingElseSpringsBack)
{
    open(3);
    // From page 0, a swipe to the right has nowhere to go, 99 is one short, and 100 turns to page
    // 1. A cancelled swipe of 300 does not count; the next reaches page 2, the last, where another
    // has no effect.
    const std::tuple<int, const char*, int> swipes[] = {{300, "up", 0},      {-99, "up", 0},  {-100, "up", 1},
                                                        {-300, "cancel", 1}, {-300, "up", 2}, {-300, "up", 2},
                                                        {100, "up", 1}};
    for (const auto& [distance, end, expected] : swipes) {
        swipe(distance, end);
        EXPECT_EQ(page(), expected) << distance << " " << end;
        EXPECT_EQ(pageBox(), Screen) << distance << " " << end;
    }
    EXPECT_EQ(toolBarY(), 140);
}

TEST_F(ManualViewer, TapsToggleTheToolBarAndTheZoom)
{
    open(3);
    tapPage(1);
    EXPECT_EQ(toolBarY(), 0);
    tapPage(2);
    EXPECT_EQ(toolBarY(), 140);
    // Three times the screen: 3 * 1334 = 4002 wide. With the tap at 567, 325 the box begins at 567
    // - 3 * 567 = -1134 and 325 - 3 * 325 = -650.
    EXPECT_EQ(pageBox(), (Rect{-1134, -650, 4002, 2250})) << "the tapped point stays under the finger";
    tapPage(1);
    EXPECT_EQ(toolBarY(), 140);
    tapPage(2);
    EXPECT_EQ(pageBox(), Screen);
}

TEST_F(ManualViewer, APinchIsHeldToItsRangeAndAPanToThePagesEdge)
{
    open(3);
    pinchTo(768);
    EXPECT_EQ(pageBox().width, 2 * Screen.width);
    // Two swipes of 600 push the zoomed page against its left edge, where it stops at 0.
    swipe(600);
    swipe(600);
    EXPECT_EQ(pageBox().x, 0);
    EXPECT_EQ(page(), 0);
    pinchTo(1200);
    EXPECT_EQ(pageBox().width, 3 * Screen.width);
    pinchTo(1);
    pinchTo(1);
    EXPECT_EQ(pageBox(), Screen);
}

TEST_F(ManualViewer, AJumpWhileZoomedLeavesTheGesturesAlive)
{
    open(5);
    tapPage(1);
    pinchTo(768);
    play({"tap tag:1024/tag:1024", "wait 0.5", "tap text:Two", "wait 0.1"});
    EXPECT_EQ(pageBox(), Screen);
    // The jump led to page 2, and this swipe must not change it. The two swipes after the panel is
    // closed then go from 2 to 1 to 0.
    swipe(-300);
    EXPECT_EQ(page(), 2) << "the open panel keeps touches from the pages";
    drive("expect guideLayer");
    tapPage(1);
    drive("expect-no guideLayer");
    swipe(300);
    swipe(300);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(pageBox(), Screen);
}

TEST_F(ManualViewer, ThePageBoxIsHeldToTheManual)
{
    open(42);
    openContents();
    // The box is found by the number that it shows, which is 1 at first, though the viewer stands
    // at page 0.
    int shown = 1;
    // With 42 pages the last is 41, so 999 is cut to that, and 0 is raised to 1. An empty entry
    // leaves the page at 7.
    for (const auto& [typed, expected] : {std::pair{"999", 41}, {"0", 1}, {"7", 7}, {"\"\"", 7}}) {
        play({formatText("tap guideLayer/text:%d", shown), formatText("type %s", typed), "tap key:Go"});
        EXPECT_EQ(page(), shown = expected) << typed;
    }
}

TEST_F(ManualViewer, ItReopensAtTheLastPageIfThatStillExists)
{
    open(9);
    viewer().updateNodePosition(7, false);
    config().setIsCanelExit(true);
    play({"key back", "wait 0.3", "expect Node_2", "key back", "wait 0.3", "expect-no Node_2"});
    for (const auto& [pageCount, expected] : {std::pair{8, 7}, {2, 0}, {1, 0}, {0, 0}}) {
        open(pageCount);
        EXPECT_EQ(page(), expected) << pageCount;
        swipe(-300);
        tapPage(2);
        viewer().updateNodePosition(1000, false);
        play({"key back", "wait 0.3"});
        // The gestures above may have stored another page, so 7 is put back for the next round.
        Settings::getInstance()->setInt("manual_7", 7);
    }
}

TEST_F(ManualViewer, ALongManualHoldsOnlyThreePages)
{
    open(300);
    const size_t textures = TextureCache::getInstance()->count();
    for (int index = 1; index < 300; ++index) {
        viewer().updateNodePosition(index, false);
        ASSERT_LE(TextureCache::getInstance()->count(), textures);
    }
    const auto hasTexture = [](const Ref<Node>& page) { return dynamic_cast<Sprite&>(*page).pictureSize() != Size(); };
    EXPECT_EQ(std::ranges::count_if(viewer().find("Node_2")->children(), hasTexture), 3);
}

TEST_F(ManualViewer, TheTutorialTakesEveryTouchUntilItEndsOrIsSkipped)
{
    open(3);
    viewer().addChild(make<ManualPromptLayer>());
    // The flag is set as the layer is added, not when the tutorial ends.
    EXPECT_TRUE(Settings::getInstance()->getBool("manualAlreadyIntroduce"));
    play({"wait 1", "expect \"key:About sliding can switch the page\""});
    swipe(-300);
    EXPECT_EQ(page(), 0);
    tapPage(1);
    drive("wait 0.5");
    EXPECT_EQ(toolBarY(), 0);
    tapPage(1);
    EXPECT_EQ(toolBarY(), 104);
    drive("expect-no key:skip");

    viewer().addChild(make<ManualPromptLayer>());
    play({"tap key:skip", "wait 0.4", "expect-no key:skip"});
}

} // namespace
} // namespace tumbix
