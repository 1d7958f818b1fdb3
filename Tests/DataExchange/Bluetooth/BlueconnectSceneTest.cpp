#include "DataExchange/Bluetooth/BlueconnectScene.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/PopMenu.h"
#include "AppShell/ZBands.h"
#include "DataExchange/Bluetooth/LinkTest.h"

namespace tumbix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ConnectScreen : public LinkTest {
protected:
    void open()
    {
        play({"tap btn_bluetooth", "wait 0.3"});
        phone.take();
    }

    static const auto& history() { return GameSceneManager::getInstance()->history(); }

    /// The robot's first frame, a mode report.
    static constexpr auto greeting = "rx 55010401000000000000000000000000000000AA";

    /// How many searches for the robot the running scene holds.
    static int searches()
    {
        const std::function<int(const Node&)> count = [&count](const Node& node) {
            int found = dynamic_cast<const BlueconnectScene*>(&node) ? 1 : 0;
            for (const auto& child : node.children())
                found += count(*child);
            return found;
        };
        return count(*stage().scene());
    }

    PhoneCalls phone{host().phone()};
};

TEST_F(ConnectScreen, GoesHomeTwoSecondsAfterTheHandshake)
{
    open();
    play({"link up", "wait 3", "expect Node_2", "expect-no Node_3", "expect-no Node_4"});
    connect();
    play({"wait 2", "expect key:Connecting", "expect Node_3", "expect-no Node_2", "wait 0.3"});
    EXPECT_THAT(history(), ElementsAre(SceneMain, SceneBlueconnect, SceneMain));
    EXPECT_THAT(tx(), areFrames("010500 01"));
}

TEST_F(ConnectScreen, ADropAsItGoesHomeIsToldOnHome)
{
    open();
    connect();
    for (int frame = 0; frame < 300 && history().back() != SceneMain; ++frame)
        drive("wait 0.0167");
    // The screen slides out for 0.15 s, searching no more.
    phone.take();
    play({"link down", "wait 0.5", "expect \"key:Bluetooth not connected\""});
    EXPECT_THAT(phone.take(), IsEmpty());
}

TEST_F(ConnectScreen, ADropAtAnyMomentStartsTheSearchAgain)
{
    const std::vector<std::string> restarted{"scanLeDevice off", "enableBluetooth", "scanLeDevice on"};
    struct Moment {
        const char* name;
        std::vector<std::string> steps;
        std::vector<std::string> calls;
    };
    const Moment moments[] = {
        // The scan that is due needs no second start.
        {"before the scan", {"tap btn_bluetooth", "wait 0.2"}, {"scanLeDevice on"}},
        // The phone reports a drop when an attempt to connect fails.
        {"searching", {"tap btn_bluetooth", "wait 0.3"}, restarted},
        {"waiting for the greeting", {"tap btn_bluetooth", "wait 0.3", "link up", "wait 1"}, restarted},
        // "Connecting" over a link that has gone would say what is not so.
        {"connecting",
         {"tap btn_bluetooth", "wait 0.3", "link up", greeting, "wait 1", "expect key:Connecting"},
         restarted},
    };
    for (const auto& [name, steps, calls] : moments) {
        SCOPED_TRACE(name);
        for (const std::string& step : steps)
            drive(step);
        phone.take();
        play({"link down", "wait 0.2", "expect key:searching", "expect Image_3", "expect-no Node_3",
              "expect-no Node_4"});
        EXPECT_THAT(phone.take(), testing::ElementsAreArray(calls));
        // Nothing of the lost link's wait follows.
        play({"wait 2.1", "expect key:searching", "expect-no Node_3", "expect-no Node_4", "expect-no class:PopMenu"});
        EXPECT_THAT(phone.take(), IsEmpty());
        EXPECT_EQ(history().back(), SceneBlueconnect);
        play({"tap Button_1", "wait 0.3"});
    }
}

TEST_F(ConnectScreen, LeavingTheSearchAfterADropBringsNothingOfIt)
{
    // From the slide-in, in which the back key is lost, through the wait for the scan and the search, to a link that
    // is coming up.
    std::vector<std::vector<std::string>> moments;
    for (int frames = 0; frames <= 20; ++frames)
        moments.push_back({"tap btn_bluetooth", formatText("wait %.4f", frames / 60.0)});
    moments.push_back({"tap btn_bluetooth", "wait 0.3", "link up"});
    moments.push_back({"tap btn_bluetooth", "wait 0.3", "link up", greeting, "wait 1"});
    for (const auto& steps : moments) {
        SCOPED_TRACE(steps.back());
        for (const std::string& step : steps)
            drive(step);
        drive("link down");
        for (int key = 0; key < 20 && BlueconnectScene::isOpen(); ++key)
            drive("key back");
        phone.take();
        play({"wait 0.5", "expect-no class:PopMenu", "expect \"key:Not connected blue\""});
        EXPECT_THAT(phone.take(), IsEmpty());
        EXPECT_THAT(history(), ElementsAre(SceneMain));
    }
}

TEST_F(ConnectScreen, TheCloseButtonsTakeTheFirstTapAfterADrop)
{
    // The search that a drop starts again is not the user's: a tap on a way out is not lost to it.
    const std::vector<std::vector<std::string>> moments{
        {"wait 0.3"}, {"wait 0.3", "link up"}, {"wait 0.3", "link up", greeting, "wait 1"}};
    for (const char* button : {"Button_1", "Button_3"}) {
        for (const auto& steps : moments) {
            SCOPED_TRACE(std::string(button) + " after " + steps.back());
            drive("tap btn_bluetooth");
            for (const std::string& step : steps)
                drive(step);
            play({"link down", "wait 0.0167", std::string("tap ") + button});
            EXPECT_FALSE(BlueconnectScene::isOpen());
            phone.take();
            play({"wait 3", "expect-no class:PopMenu"});
            EXPECT_THAT(phone.take(), IsEmpty());
            EXPECT_THAT(history(), ElementsAre(SceneMain));
        }
    }
}

TEST_F(ConnectScreen, ALinkThatFlickersGoesHomeOnce)
{
    open();
    connect();
    drive("link down");
    connect();
    drive("wait 3");
    EXPECT_THAT(history(), ElementsAre(SceneMain, SceneBlueconnect, SceneMain));
}

TEST_F(ConnectScreen, RefreshEndsTheLinkQuietlyAndRestsForTwoSeconds)
{
    open();
    connect();
    play({"wait 1", "tap Button_2", "tap Button_1", "wait 1.8", "tap Button_2"});
    EXPECT_THAT(phone.take(), ElementsAre("scanLeDevice off", "enableBluetooth", "disconnect", "scanLeDevice on"));
    play({"expect key:searching", "expect-no key:Bluetooth not connected", "wait 0.3", "tap Button_2"});
    EXPECT_THAT(phone.take(), Contains("scanLeDevice off"));
}

TEST_F(ConnectScreen, EveryWayOutEndsTheScanAndTheLink)
{
    for (const char* close : {"tap Button_1", "tap Button_3", "key back"}) {
        open();
        connect();
        play({close, "wait 3", "expect-no key:Bluetooth not connected", "expect key:Not connected blue"});
        EXPECT_THAT(phone.take(), ElementsAre("scanLeDevice off", "disconnect")) << close;
        EXPECT_THAT(history(), ElementsAre(SceneMain));
    }
}

/// Ends a link that the app asks it to end only when the test says, as a phone reports the end some time later.
class LatePhone : public HostCalls {
public:
    explicit LatePhone(HostCalls& phone) : phone_(phone) { setHostCalls(this); }
    ~LatePhone() override { setHostCalls(&phone_); }

    std::optional<HostValue> call(const HostMethod& method, const std::vector<HostValue>& arguments) override
    {
        return method.name == "disconnect" ? HostValue() : phone_.call(method, arguments);
    }

private:
    HostCalls& phone_;
};

TEST_F(ConnectScreen, ALinkThatTheSearchEndedBringsNoPromptHoweverLateItsEndIsReported)
{
    // The report of the end can come once the home screen, which forgets who ended a link as it comes in, is back.
    for (const std::vector<std::string>& steps :
         {std::vector<std::string>{"link up"}, {"link up", greeting, "wait 1", "expect key:Connecting"}}) {
        SCOPED_TRACE(steps.back());
        open();
        const LatePhone late(phone);
        for (const std::string& step : steps)
            drive(step);
        play({"key back", "wait 0.5", "link down", "wait 0.5", "expect-no class:PopMenu",
              "expect \"key:Not connected blue\""});
        EXPECT_THAT(history(), ElementsAre(SceneMain));
    }
}

TEST_F(ConnectScreen, TheOverlayLeavesTheScreenBehindItAlone)
{
    goForward(SceneProSelect);
    drive("wait 0.3");
    for (const bool givesUp : {true, false}) {
        BlueconnectScene::offer(*stage().scene(), OverScreenZ, OverScreenZ);
        play({"tap tag:1004", "expect blueBg"});
        if (givesUp) {
            drive("key back");
            phone.take();
            drive("wait 0.3");
            EXPECT_THAT(phone.take(), IsEmpty());
        } else {
            connect();
            drive("wait 2.2");
        }
        drive("expect-no blueBg");
        EXPECT_THAT(history(), ElementsAre(SceneMain, SceneProSelect));
    }
}

TEST_F(ConnectScreen, OnlyOneSearchIsEverOpenAndNoPromptAboutTheLinkStandsOverIt)
{
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"the home screen's button", [&] { open(); }},
        {"the prompt of a drop",
         [&] {
             connect();
             play({"link down", "wait 0.1", "tap tag:1004", "wait 0.3"});
         }},
    };
    for (const auto& [road, opening] : roads) {
        SCOPED_TRACE(road);
        opening();
        // The phone reports a drop when an attempt to connect fails.
        play({"link down", "wait 0.5", "expect-no class:PopMenu"});
        // Whatever else would open one: a screen's own prompt, or a road that leads straight to the search.
        BlueconnectScene::offer(*stage().scene(), PopMenu::Z, 10);
        BlueconnectScene::open(*stage().scene(), OverScreenZ);
        BlueconnectScene::openScene();
        play({"wait 0.3", "expect-no class:PopMenu"});
        EXPECT_EQ(searches(), 1);
        play({"tap Button_1", "wait 0.3"});
        EXPECT_EQ(searches(), 0);
    }
}

TEST_F(ConnectScreen, ThePromptAndTheSearchOverAScreenHearOnlyTheOldestFinger)
{
    const auto touch = [this](const char* phase, int finger, const char* target) {
        const Point at = find(target)->worldBounds().center();
        drive(formatText("touch %s %d %f %f", phase, finger, at.x, at.y));
    };
    // Cancel held, and a second finger on "Yes".
    connect();
    play({"link down", "wait 0.1"});
    touch("down", 1, "tag:1003");
    touch("down", 2, "tag:1004");
    touch("up", 2, "tag:1004");
    EXPECT_EQ(searches(), 0);
    touch("up", 1, "tag:1003");
    play({"wait 0.1", "expect-no class:PopMenu"});
    EXPECT_EQ(searches(), 0);

    // Cancel held, and a second finger on "Search again", which would rest for two seconds.
    BlueconnectScene::open(*stage().scene(), OverScreenZ);
    drive("wait 0.3");
    touch("down", 1, "Button_1");
    touch("down", 2, "Button_2");
    touch("up", 2, "Button_2");
    EXPECT_TRUE(find<Button>("Button_2")->isEnabled());
    touch("up", 1, "Button_1");
    drive("wait 0.1");
    EXPECT_EQ(searches(), 0);
}

TEST_F(ConnectScreen, APromptThatWouldShowOnceTheRobotIsBackIsNotShown)
{
    // A page offers the search a moment after the touch that needed the robot, which may be back by then.
    play({"tap btn_setting", "wait 0.3"});
    const std::vector<std::string> openers[] = {
        {"tap key:Restore"},
        {"tap \"key:System Set\"", "wait 0.3", "tap music"},
    };
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.back());
        for (const std::string& step : opener)
            drive(step);
        connect();
        play({"wait 0.3", "expect-no class:PopMenu"});
        play({"link down", "wait 0.1", "tap tag:1003", "wait 0.1"});
    }
}

TEST_F(ConnectScreen, APromptAboutTheLinkClosesItselfAtTheNextHandshake)
{
    const std::vector<std::string> openers[] = {
        {"tap btn_setting", "wait 0.3", "tap key:Restore", "wait 0.2"},
        {"link up", "rx 55010401000000000000000000000000000000AA", "link down", "wait 0.1"},
    };
    for (const auto& opener : openers) {
        for (const std::string& step : opener)
            drive(step);
        drive("expect \"key:Bluetooth not connected\"");
        connect();
        drive("expect-no class:PopMenu");
        // Nobody answered it, so it leaves no mark for the next key.
        EXPECT_FALSE(config().getIsCanelExit());
        play({"key back", "wait 0.3"});
    }
    drive("expect key:leave");
}

/// The simulated robot, which the search finds.
class ConnectScreenAndRobot : public AppTest {};

TEST_F(ConnectScreenAndRobot, FindsTheRobotAfterADropAtAnyMoment)
{
    struct Moment {
        const char* name;
        std::vector<std::string> steps;
        std::vector<std::string> drops;
    };
    // Before the link is up only the phone can tell of a drop.
    const Moment moments[] = {
        {"sliding in", {"wait 0.05"}, {"link down"}},
        {"before the scan", {"wait 0.2"}, {"link down"}},
        {"waiting for the greeting", {"robot hold", "wait 1"}, {"link down", "robot drop"}},
        {"connecting", {"wait 1", "expect key:Connecting"}, {"link down", "robot drop"}},
    };
    for (const auto& [name, steps, drops] : moments) {
        for (const std::string& drop : drops) {
            SCOPED_TRACE(std::string(name) + ", " + drop);
            restart();
            play({"wait 2", "settle", "tap btn_bluetooth"});
            for (const std::string& step : steps)
                drive(step);
            play({drop, "robot release", "wait 5", "robot expect connected 1", "expect \"key:Bluetooth to connect\"",
                  "expect-no class:PopMenu"});
        }
    }
}

} // namespace
} // namespace tumbix
