/*
 * Drives the joystick screen with simulated touches and compares the frames sent to the robot, and
 * the motor table left in the settings, with exact expected values. Motor bytes for a move go out
 * when the controller asks for data, so the tests alternate touches with pull(), which plays that
 * request and collects the answer. Collecting also empties the record, so a check sees what was
 * sent since the one before.
 */
#include "AppShell/ConfigDataManager.h"
#include "AppShell/GameSceneManager.h"
#include "Handle/DataProcessing.h"
#include "Scene/Stage.h"
#include "Services/Settings.h"
#include "Support/AppTest.h"

namespace tumbix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char DefaultTable[] = R"({"control":[2,1,1,1,1,2,2,2,1,1,1,1,2,2,2,2]})";
// The byte before the closing AA is the XOR of those before it: 55, 02, 02 and three 80s give D5.
// A motor byte of 80 means rest.
constexpr char Stop[] = "550202008080800000000000000000000000D5AA";

class Handle : public AppTest {
protected:
    Handle() : AppTest(manualController()) { goHome(); }

    void open()
    {
        goForward(SceneHandleMain);
        drive("wait 0.3");
    }
    // Throws away what connecting and opening send, so that a test's first look at the traffic
    // shows the effect of its own touches.
    void openConnected()
    {
        connect();
        open();
        tx();
    }
    /// What the controller gets when it asks for data.
    std::vector<std::string> pull()
    {
        receive("55 01 02 00");
        return tx();
    }
    /// Bytes 4 to 10 of the one frame that it gets.
    std::string motorBytes()
    {
        // Two hex digits make a byte: position 8 skips four bytes, and 14 digits are seven. With
        // no frame or several, the text returned is one that a case can expect too.
        const auto frames = pull();
        return frames.size() == 1 ? frames[0].substr(8, 14) : "no single frame";
    }
    static std::string storedTable() { return Settings::getInstance()->getString("joystickInfo"); }
};

TEST_F(Handle, EachRequestCarriesTheLatestMoveAndTheStopIsTheLastWord)
{
    connect();
    tx();
    open();
    EXPECT_THAT(tx(), ElementsAre(StartsWith("5501050007"), StartsWith("5501050007")));
    EXPECT_EQ(storedTable(), DefaultTable);

    play({"touch down 0 293 285", "touch move 0 293 300", "touch move 0 293 325"});
    EXPECT_THAT(tx(), IsEmpty());
    // Of the three moves the last one counts. Its 40 units up put the bytes 70 away from the
    // middle, 128: C6 is 198 and 3A is 58.
    EXPECT_THAT(pull(), ElementsAre("55020200C6003A0000000000000000000000A9AA"));
    EXPECT_THAT(pull(), IsEmpty());

    // The move to 345 is still unsent when the screen closes. The stop goes out once, and the
    // request after it must not bring that move back.
    play({"touch move 0 293 345", "key back", "wait 0.3"});
    EXPECT_THAT(tx(), testing::Contains(Stop).Times(1));
    EXPECT_THAT(pull(), IsEmpty());
}

TEST_F(Handle, TheMotorsRestWhenTheAppLeavesTheScreenUnderAFinger)
{
    openConnected();
    play({"touch down 0 293 285", "touch move 0 293 325"});
    pull();
    drive("background");
    EXPECT_THAT(tx(), ElementsAre("55020200800080000000000000000000000055AA"));
}

// At 70 units the bytes stand 122 from the middle, FA and 06. A step to 75 would run past a byte,
// so they stay as they were. With both knobs far out, the sums end at the limits of a byte, FF and
// 00.
TEST_F(Handle, KnobsBecomeMotorBytes)
{
    const struct {
        const char* what;
        int mode;
        std::vector<std::string> touches;
        const char* bytes;
    } cases[] = {
        {"four motors", 1, {"down 0 293 285", "move 0 293 325"}, "C6003A00003A3A"},
        {"down", 1, {"down 0 293 285", "move 0 293 245"}, "3A00C60000C6C6"},
        {"left", 1, {"down 1 1040 285", "move 1 1000 285"}, "3A003A00003A3A"},
        {"a step past the limit", 0, {"down 0 293 285", "move 0 293 355", "move 0 293 360"}, "FA000600000000"},
        {"a sum too large", 0, {"down 0 293 285 1 1040 285", "move 0 293 357 1 1112.9 285"}, "FF008100000000"},
        {"lifted", 1, {"down 0 293 285", "move 0 293 325", "up 0 293 325"}, "80008000008080"},
        {"far from the knob", 0, {"down 0 293 380", "down 1 293 285", "move 0 293 400 1 293 325"}, "80008000000000"},
        {"an unknown mode", 7, {"down 0 293 285", "move 0 293 325"}, "no single frame"},
    };
    openConnected();
    for (const auto& [what, mode, touches, bytes] : cases) {
        config().setModeType(mode);
        for (const std::string& touch : touches)
            drive("touch " + touch);
        EXPECT_EQ(motorBytes(), bytes) << what;
        // The cases share one screen, so the touches are cancelled and the frame that this leaves
        // is taken before the next case.
        stage().cancelTouches();
        pull();
    }
}

TEST_F(Handle, TheFirstTapOfAToggleTurnsItsJoystickWhateverIsStored)
{
    Settings& settings = *Settings::getInstance();
    settings.setBool("forwardOne", false);
    openConnected();
    play({"tap oneTog", "tap twoTog", "wait 0.6"});
    EXPECT_FALSE(settings.getBool("forwardTwo", true));
    pull();

    // Turned, a knob moved 40 left gives the bytes that 40 up gives otherwise; the other one moved
    // 40 up gives those of 40 left. The smaller sideways part of each move does not show.
    play({"touch down 0 293 285", "touch move 0 253 300"});
    EXPECT_EQ(motorBytes(), "C6003A00000000");
    play({"touch up 0 253 300", "touch down 0 1040 285", "touch move 0 1050 325"});
    EXPECT_EQ(motorBytes(), "3A003A00000000");
    play({"touch up 0 1050 325", "tap oneTog"});
    EXPECT_TRUE(settings.getBool("forwardOne"));
}

TEST_F(Handle, WithoutARobotATouchOffersToConnect)
{
    open();
    play({"touch down 0 293 285", "touch up 0 293 285", "expect-no tag:1004", "wait 0.15", "tap tag:1004", "wait 0.1"});
    drive("expect blueBg");
    EXPECT_THAT(tx(), IsEmpty());
}

TEST_F(Handle, OnlyUsableEntriesOfTheStoredTableAreTaken)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"control":[0,0,0,0,2,1]})", R"({"control":[0,0,0,0,2,1,2,2,1,1,1,1,2,2,2,2]})"},
        {R"({"control":["1",null,0.5,0,[],{}]})", R"({"control":[2,1,1,0,1,2,2,2,1,1,1,1,2,2,2,2]})"},
        {R"({"control":[2,1,1,1,1,2,2,2,1,1,1,1,2,2,2,0,1,1,1,1]})",
         R"({"control":[2,1,1,1,1,2,2,2,1,1,1,1,2,2,2,0]})"},
        {R"({"control":7})", DefaultTable},
        {"[]", DefaultTable},
        {"{", DefaultTable},
    };
    for (const auto& [stored, expected] : cases) {
        Settings::getInstance()->setString("joystickInfo", stored);
        // Entries that cannot be used leave the table's own value in place, so it goes back to the
        // defaults first, or the case before would show through. In the second case the 0 alone is
        // taken: neither "1" nor 0.5 is converted.
        handleTable().ResetMotor();
        handleTable().ReadFile();
        handleTable().SaveFile();
        EXPECT_EQ(storedTable(), expected) << stored;
    }
}

TEST_F(Handle, AnEditSurvivesARestartUntilItIsReset)
{
    open();
    play({"tap Button_2", "wait 0.3", "tap key:Upward", "tap key:Down", "tap btn_3"});
    EXPECT_EQ(find("Image_1/Button_3")->color(), (Color{78, 150, 196}));
    play({"touch down 0 84 676", "touch up 0 84 676", "tap key:handleMotorOff", "expect key:Undefined"});
    play({"tap key:Down", "expect-no Image_3", "key back", "wait 0.3"});
    // The edit shows as the seventh entry, 2 by default and now 0.
    EXPECT_EQ(storedTable(), R"({"control":[2,1,1,1,1,2,0,2,1,1,1,1,2,2,2,2]})");

    restart();
    goHome();
    open();
    play({"tap Button_2", "wait 0.3", "tap key:Down", "expect btn_3", "expect key:Undefined"});
    play({"touch down 0 1250 676", "touch up 0 1250 676", "wait 0.15", "tap tag:1004", "wait 0.1"});
    play({"expect-no Image_3", "tap back", "wait 0.3", "expect oneTog"});
    EXPECT_EQ(storedTable(), DefaultTable);
}

TEST_F(Handle, TheMotorCardKeepsClearOfTheScreensEdge)
{
    // The editor puts the motor card's right side at the screen's edge.
    for (const auto& [width, height] : {std::pair{1334, 750}, {1024, 768}, {2340, 1080}}) {
        options.width = width;
        options.height = height;
        restart();
        goHome();
        open();
        play({"tap Button_2", "wait 0.3", "tap key:Upward"});
        const float margin = stage().visibleSize().width - find("Image_3/card")->worldBounds().right();
        EXPECT_GE(margin, 24) << width;
    }
}

} // namespace
} // namespace tumbix
