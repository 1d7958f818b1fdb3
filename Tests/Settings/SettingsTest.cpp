/*
 * Drives the settings pages as a user would and compares three things afterwards: what the widgets
 * show, what the config holds and which frames went to the robot. The app starts at home without a
 * link, and a test calls connect() at the point where it needs one. That makes both sides of the
 * common rule visible: without a robot a setting falls back and a connection is offered, and with
 * one the frame goes out and the setting stays. The web pages are tested against a server whose
 * behaviour the scripts switch.
 */
#include "AppShell/ConfigDataManager.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/Home/MainScene.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "Services/Files.h"
#include "Settings/AboutUsScene.h"
#include "Settings/EmptyPages.h"
#include "Settings/LanguageSetScene.h"
#include "Settings/SkinChooseScene.h"
#include "Settings/UserWebView.h"
#include "Support/AppTest.h"
#include "Widgets/Slider.h"

#include <algorithm>

namespace tumbix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The inner quotes keep the words of the key together as one argument of the script step.
constexpr char ExpectOffer[] = "expect \"key:Bluetooth not connected\"";

class SettingsPages : public AppTest {
protected:
    SettingsPages() : AppTest(manualController()) { goHome(); }

    void open(eGameSceneType type)
    {
        goForward(type);
        drive("wait 0.3");
        // Frames sent while the page was opening are thrown away here, so a later tx() holds only
        // what the test itself caused.
        tx();
    }
    void openRow(const std::string& key)
    {
        open(SceneHelpset);
        drive("tap \"key:" + key + "\"");
    }
    // Presses and lets go at one point, without a move between. On a track that starts at x 100
    // and is 200 wide, 35 percent is x 170. The track is measured anew at each call.
    void releaseVolumeAt(float percent)
    {
        const Rect track = find("robotVolume")->worldBounds();
        const std::string where = formatText("0 %f %f", track.x + track.width * percent / 100, track.center().y);
        play({"touch down " + where, "touch up " + where});
    }
    static bool isChecked(std::string_view target) { return find<CheckBox>(target)->isChecked(); }
};

TEST_F(SettingsPages, AChosenLanguageLeadsHomeAndOutlastsAnOlderConfigFile)
{
    // This round trip comes before the language is changed, so whatever it stores still has the
    // old one. The new choice must win over that after the restart.
    play({"background", "foreground"});
    openRow("LanguageSet");
    play({"tap ListView_language/tag:1", "wait 0.5"});
    EXPECT_TRUE(isChecked("ListView_language/tag:1"));

    // A second after the tap the switching scene is still up; home, in the new language, is
    // expected only after another 1.6 seconds.
    play({"tap ListView_language/tag:0", "wait 1"});
    EXPECT_TRUE(showing<LanguageSwitchScene>());
    play({"wait 1.6", "expect text:编程"});
    restart();
    goHome();
    drive("expect text:编程");
}

TEST_F(SettingsPages, TheVolumeGoesOutInWholeTenths)
{
    connect();
    // Set before the page opens, because the slider takes its position from the config: 7 tenths
    // stand at 70 percent.
    config().setRobotVolume(7);
    openRow("SoundSet");
    EXPECT_EQ(find<Slider>("robotVolume")->percent(), 70);
    for (const float percent : {50.F, 99.F, 100.F})
        releaseVolumeAt(percent);
    // Parts of a tenth are dropped, not rounded: 99 percent goes out as 09, and only 100 gives 0A.
    // The byte before the closing AA is the exclusive or of those before it: 55, 02, 03, 00 and 05
    // give 51.
    EXPECT_THAT(tx(), ElementsAre("55020300050000000000000000000000000051AA", HasSubstr("5502030009"),
                                  HasSubstr("550203000A")));
}

TEST_F(SettingsPages, WithoutARobotEveryVolumeGoesBackAndOffersToConnect)
{
    config().setRobotVolume(7);
    openRow("SoundSet");
    // One release below the stored 70 percent and one above it, so a slider that went back in one
    // direction only would be caught. The offer is closed before the next touch, which it would
    // otherwise cover.
    for (const float percent : {35.F, 85.F}) {
        releaseVolumeAt(percent);
        EXPECT_EQ(find<Slider>("robotVolume")->percent(), 70) << percent;
        play({"wait 0.2", ExpectOffer, "tap tag:1003"});
    }
    EXPECT_EQ(config().getRobotVolume(), 7);
    EXPECT_TRUE(find<Slider>("robotVolume")->isEnabled());
    EXPECT_THAT(tx(), IsEmpty());
}

TEST_F(SettingsPages, OfflineProgrammingChangesOnlyWhenTheRobotIsTold)
{
    openRow("Advanced Set");
    play({"tap offline", "wait 0.2", ExpectOffer, "tap tag:1003"});
    // The box and the config must both be off; the Bluetooth service keeps a state of its own,
    // which is checked separately.
    EXPECT_FALSE(isChecked("offline") || config().getOffline());
    EXPECT_EQ(blueService().getOffline(), 0);

    connect();
    drive("tap offline");
    EXPECT_TRUE(isChecked("offline"));
    EXPECT_EQ(blueService().getOffline(), 2);
    drive("tap offline");
    // The two taps send 01 and then 00 in the fifth byte. The first tap, made without a link, has
    // left no frame behind to be sent later.
    EXPECT_THAT(tx(),
                ElementsAre("55020302010000000000000000000000000057AA", "55020302000000000000000000000000000056AA"));
}

TEST_F(SettingsPages, ARestoreNeedsTheRobotAndAYes)
{
    openRow("Restore");
    play({"wait 0.2", ExpectOffer, "tap tag:1003"});
    connect();
    // The first answer, tag 1003, declines and the second, tag 1004, agrees. The single frame
    // expected below proves that declining sent nothing.
    play({"tap key:Restore", "tap tag:1003", "tap key:Restore", "tap tag:1004", "wait 0.1"});
    EXPECT_THAT(tx(), ElementsAre("55020502010000000000000000000000000051AA"));
}

TEST(ShownVersions, FollowTheRulesOfTheFirstFirmware)
{
    // In the first row a third version of 1.2.0 pulls the two before it down to 1.2.0. A version
    // of 0.0.0 in the first three places is shown as 1.2.0, but does not pull the others down, as
    // the third row shows. In the fourth place 127.15.1 becomes the text passed in, while 0.0.0
    // and an empty version stay as they are.
    const std::pair<RobotVersions, RobotVersions> cases[] = {
        {{"1.4.0", "1.5.0", "1.2.0", "0.0.0"}, {"1.2.0", "1.2.0", "1.2.0", "0.0.0"}},
        {{"0.0.0", "1.5.0", "1.3.0", "127.15.1"}, {"1.2.0", "1.5.0", "1.3.0", "?"}},
        {{"1.4.0", "0.0.0", "0.0.0", ""}, {"1.4.0", "1.2.0", "1.2.0", ""}},
    };
    for (const auto& [reported, shown] : cases)
        EXPECT_EQ(shownVersions(reported, "?"), shown) << reported.controller;
}

TEST_F(SettingsPages, TheVersionsAreReadAtEachOpeningAndATapOnlyClosesThem)
{
    openRow("About us");
    // The tap on UserAgreement lands while the versions are showing, so it may only close them.
    // The missing tag 128 proves that no web page opened behind.
    play({"tap key:VersionInformation", "expect \"text:Controller: unknown\"", "tap key:UserAgreement"});
    play({"expect-no Image_1", "expect-no tag:128"});
    connect();
    receive("55 01 06 00 00 00 03 02");
    play({"tap key:VersionInformation", "expect \"text:Controller: 1.3.0\"", "expect \"text:Voice: 1.2.0\""});
}

TEST_F(SettingsPages, AWebPageShowsOnlyOnceItHasLoaded)
{
    // The ground, the title bar and the back button; then the page and the white behind it.
    const auto shownParts = [] {
        // Counts the visible nodes among tag 128 and its siblings, so a hidden page is present but
        // not counted: 3 before loading, 5 after.
        const auto& parts = find("tag:128")->parent()->children();
        return std::count_if(parts.begin(), parts.end(), [](const Ref<Node>& part) { return part->isVisible(); });
    };
    openRow("About us");
    // A fixed wait stands here because the hanging server does not answer; the later openings can
    // settle.
    play({"server hang", "tap key:PrivacyPolicy", "wait 0.5"});
    EXPECT_EQ(shownParts(), 3);
    play({"tap tag:128", "server fail 500", "settle", "tap key:PrivacyPolicy", "settle"});
    EXPECT_EQ(shownParts(), 3);
    play({"tap tag:128", "server normal", "tap key:UserAgreement", "settle"});
    EXPECT_EQ(shownParts(), 5);
    EXPECT_THAT(ask("server requests", "requests"), Contains(HasSubstr("/TrundorVersion/userAgreement")));
    // The page is closed before its answer is in, and the late answer must neither bring it back
    // nor reach a page that is gone.
    play({"tap tag:128", "tap key:UserAgreement", "tap tag:128", "wait 0.1", "settle", "expect-no tag:128"});
}

TEST_F(SettingsPages, AWebPageClosesOnceHoweverOftenItIsAsked)
{
    int closings = 0;
    stage().show(UserWebView::createScene("Title", "", [&] { ++closings; }));
    drive("wait 0.1");
    // With this flag set, the back key leaves the page open. The test does not clear the flag, yet
    // the next keys close the page, so it holds for one key only.
    config().setIsCanelExit(true);
    play({"key back", "wait 0.1", "expect tag:128"});
    // Two keys without a frame between them: the second comes while the page is already closing
    // and must not call the callback again.
    stage().key(BackKey, true);
    stage().key(BackKey, true);
    play({"wait 0.1", "expect-no tag:128"});
    EXPECT_EQ(closings, 1);
}

TEST_F(SettingsPages, AnAnswerPushesTheQuestionsBelowItDown)
{
    open(SceneFAQ);
    const auto top = [](const char* target) { return find(target)->worldBounds().top(); };
    // Both tops are measured while the answers are closed, as the base for the comparisons below.
    // The y axis points up, so moving down means a smaller value.
    const float first = top("key:FAQ_1");
    const float second = top("key:FAQ_2");
    play({"tap key:FAQ_1", "tap key:FAQ_2", "expect key:problem_1", "expect key:problem_2"});
    EXPECT_FLOAT_EQ(top("key:FAQ_1"), first);
    EXPECT_FLOAT_EQ(top("key:FAQ_2"), second - find("Image_1")->height());
    play({"tap key:FAQ_1", "expect-no key:problem_1", "expect key:problem_2"});
    // Closing the first answer takes the second question back to its old place, although its own
    // answer is still open: an answer moves only what is below it.
    EXPECT_FLOAT_EQ(top("key:FAQ_2"), second);
}

TEST_F(SettingsPages, TheDriveModeBoxesShowTheStoredMode)
{
    open(SceneMoveEngine);
    play({"tap box/tag:0", "wait 0.2", ExpectOffer, "tap tag:1003"});
    EXPECT_TRUE(isChecked("box/tag:0") && !isChecked("box/tag:1"));

    connect();
    // The stored mode is 0, so tapping its box again asks nothing. The other box asks first, and
    // declining with tag 1003 sends no frame.
    play({"tap box/tag:0", "wait 0.2", "expect-no tag:1004", "tap box/tag:1", "wait 0.2", "tap tag:1003"});
    EXPECT_THAT(tx(), IsEmpty());
    play({"tap box/tag:1", "wait 0.2", "tap tag:1004", "wait 0.1"});
    EXPECT_THAT(tx(), ElementsAre(HasSubstr("5502050101")));
    EXPECT_TRUE(isChecked("box/tag:1") && !isChecked("box/tag:0"));
    EXPECT_EQ(config().getModeType(), 1);
}

TEST_F(SettingsPages, TheSkinChooserListensUntilAKeyTakesItHome)
{
    // The skin chooser must come last: it has to be on the stage when getSkinChoose is asked for
    // it below.
    for (const auto create : {VersioninformationScene::createScene, MusicConfigScene::createScene,
                              BalanceCalibraScene::createScene, SkinChooseScene::createScene}) {
        stage().show(create());
        drive("draw");
    }
    ASSERT_TRUE(NetRequest::getInstance()->getSkinChoose());
    NetRequest::getInstance()->getSkinChoose()->deleteSkinbyId("2");
    // The file is removed so that finding it again at the end proves that going home has written
    // it.
    files::remove(files::writableFolder() + ConfigFile);
    play({"key back", "wait 0.3"});
    EXPECT_TRUE(showing<MainScene>());
    // The pointer must be empty once the page has gone, or later skin news would reach a scene
    // that no longer exists.
    EXPECT_FALSE(NetRequest::getInstance()->getSkinChoose());
    EXPECT_TRUE(files::exists(files::writableFolder() + ConfigFile));
}

} // namespace
} // namespace tumbix
