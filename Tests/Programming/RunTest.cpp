#include "Programming/EditorTest.h"

#include "AppShell/PopMenu.h"
#include "DataExchange/Bluetooth/BlueconnectScene.h"
#include "Programming/Core/ProgrammingData.h"

namespace tumbix {
namespace {

using namespace testing;

using Download = EditorTest;

TEST_F(Download, CanBeRepeatedAfterTheLinkDropsAtAnyFrame)
{
    open({{"AssignmentE"}});
    play({"link up", "wait 0.5"});
    const auto isPartOfDownload = AnyOf(StartsWith("550103"), StartsWith("550207"));
    // Three statements and the four frames around them.
    for (int frames = 0; frames <= 7; ++frames) {
        SCOPED_TRACE(frames);
        play({"tx", "robot hold", "tap btn_start", "robot release"});
        std::ptrdiff_t sent = 0;
        for (int i = 0; i < 100 && sent < frames; ++i) {
            drive("wait 0.01");
            sent += std::ranges::count_if(tx(), Matches(isPartOfDownload));
        }
        ASSERT_EQ(sent, frames);
        play({"tx", "robot drop", "wait 0.3"});
        // The drop ends the run, and writes nothing: a stop could reach the robot of the next link. The robot has
        // stopped a program that it had taken whole, and says so once it is back.
        EXPECT_THAT(tx(), IsEmpty());
        EXPECT_FALSE(succeeds("expect \"key:Program is written to\""));
        drive("expect key:startProgramming");
        play({"tap tag:1004", "wait 6", "robot trace", "expect key:startProgramming"});
        play({"tap key:startProgramming", "wait 1", "robot did program of 3 statements starts",
              "robot expect variable A 2", "expect-no \"key:Program is written to\"", "tap btn_start", "wait 0.1"});
    }
}

TEST_F(Download, NothingIsWrittenOnceTheLinkIsReportedLostThoughTheReportWaits)
{
    // In the background the drop waits in the app's queue, and the first tap back comes before it.
    for (const bool away : {true, false}) {
        SCOPED_TRACE(away ? "in the background" : "on the screen");
        play({"link up", "wait 0.5", "tx"});
        if (away)
            drive("background");
        play({"robot drop", "wait 0.5"});
        if (away)
            drive("foreground");
        drive("tap btn_start");
        EXPECT_THAT(tx(), IsEmpty());
        play({"wait 0.5", "expect key:startProgramming", "expect-no \"key:Program is written to\"", "tap tag:1003",
              "wait 0.3"});
    }
}

struct RunningProgram : EditorTest {
    RunningProgram() : EditorTest(manualController())
    {
        connect();
        drive("tap btn_start");
        receive("55 01 05 01 0C");
    }

    /// A mode report with this offline-programming byte, in hexadecimal.
    void report(const std::string& offline) { receive("55 01 04 01 00 05 00 00" + offline); }

    void finishDownload()
    {
        for (int i = 0; i < 6; ++i)
            receive("55 01 02 00");
        tx();
    }

    /// Bytes 4 to 7 of the answer to a request that starts with these; empty for none.
    std::string answerTo(const std::string& request)
    {
        receive("55 01 08 00" + request);
        const std::vector<std::string> frames = tx();
        return frames.empty() ? "" : frames[0].substr(8, 8);
    }
};

TEST_F(RunningProgram, GetsThePhonesValues)
{
    finishDownload();
    play({"expect-no img_showBg", "phone longitude 116.397", "phone latitude -33.87"});
    receive("55 01 08 00 00");
    EXPECT_THAT(tx(), ElementsAre("55020600"
                                  "00007428"
                                  "00000000000000000000"
                                  "0DAA"));
    EXPECT_EQ(answerTo("01"), "01FFDFA9");
    EXPECT_THAT(answerTo("02"), MatchesRegex("02[01].[0-3].[0-3]."));
    EXPECT_EQ(answerTo("06"), "");
    drive("phone location off");
    EXPECT_EQ(answerTo("00"), "00000000");
}

TEST_F(RunningProgram, ReadsThePanelsControlsAndWritesItsScreens)
{
    for (const int item : {1, 12, 13, 14})
        programmingData().MapContainVirBtnInsert(item, 0);
    programmingData().MapContainScreenInsert(2);
    programmingData().insertProShowType(ProShowNoRecord);
    finishDownload();
    play({"expect key:NoRecordShow", "tap tag:1003", "wait 0.1", "tap Vir_1/tag:1"});
    EXPECT_EQ(answerTo("09 00 01"), "09000100");
    EXPECT_EQ(answerTo("09 00 02"), "");

    finger("down", find("Node_1/Button_2")->worldBounds().center());
    EXPECT_EQ(answerTo("09 00 0D"), "09000100");
    EXPECT_EQ(answerTo("09 00 0C"), "09000000");
    finger("up", {0, 0});
    EXPECT_EQ(answerTo("09 00 0D"), "09000000");

    const Node& slider = *find("Node_2/Slider_1");
    finger("down", slider.toWorld(Point{slider.width() * 0.26F, 0}));
    letGo();
    drive("expect Node_2/text:-50");
    EXPECT_EQ(answerTo("09 00 0E"), "09FFCE00");

    receive("55 03 04 01 02 02 FFFFFFFF CE");
    receive("55 03 04 01 02 01 00000007 00");
    receive("55 03 04 01 03 02 00000007 00");
    play({"expect Screen_1/text:-1.50", "expect-no Screen_2", "tap btn_start", "expect-no img_showBg"});
    EXPECT_THAT(tx(), ElementsAre(StartsWith("550105000B")));
}

TEST_F(RunningProgram, EndsWithTheLinkUnlessTheRobotReportsItRunningOnceBack)
{
    // Offline programming off; on, with the program running on; on, with none; off, with the program running.
    const std::pair<const char*, bool> reports[] = {{"00", false}, {"01", true}, {"02", false}, {"04", true}};
    for (const auto& [offline, runsOn] : reports) {
        SCOPED_TRACE(offline);
        programmingData().MapContainVirBtnInsert(1, 0);
        finishDownload();
        play({"expect img_showBg", "link down", "wait 0.1", "expect key:startProgramming", "expect-no img_showBg"});
        EXPECT_THAT(tx(), IsEmpty());
        drive("link up");
        report(offline);
        // The program that runs on is this one, with its panel.
        play({runsOn ? "expect key:stopProgramming" : "expect key:startProgramming",
              runsOn ? "expect img_showBg" : "expect-no img_showBg", "tap btn_start"});
        if (runsOn) {
            EXPECT_THAT(tx(), ElementsAre(StartsWith("550105000B")));
            drive("tap btn_start");
        }
        // Run sends the program whole.
        EXPECT_THAT(tx(), ElementsAre(StartsWith("550105000C")));
        receive("55 01 05 01 0C");
    }
}

TEST_F(RunningProgram, RunsOnAfterTheLinkWithItsControlsLetGo)
{
    // Lost while sending, the program never ran, and what the robot runs instead is not this one: it has no panel.
    play({"link down", "wait 0.1", "link up"});
    report("01");
    play({"expect key:stopProgramming", "expect-no img_showBg", "tap btn_start", "tap btn_start"});
    for (const int item : {0, 10, 11})
        programmingData().MapContainVirBtnInsert(item, 0);
    receive("55 01 05 01 0C");
    finishDownload();

    // The link goes with a switch on and a finger on the rocker, and the robot runs the program on.
    drive("tap Vir_1/tag:0");
    finger("down", find("Node_1/Button_1")->worldBounds().center());
    EXPECT_EQ(answerTo("09 00 00"), "09000100");
    EXPECT_EQ(answerTo("09 00 0A"), "09000100");
    play({"link down", "wait 0.1", "link up"});
    report("01");
    // Its panel is back as a new one shows: nothing held, nothing on.
    drive("expect img_showBg");
    EXPECT_EQ(answerTo("09 00 00"), "09000000");
    EXPECT_EQ(answerTo("09 00 0A"), "09000000");
    letGo();
    drive("tap Vir_1/tag:0");
    EXPECT_EQ(answerTo("09 00 00"), "09000100");
}

TEST_F(RunningProgram, StoppedWhileSendingShowsTheNoticesAndNoPanel)
{
    programmingData().MapContainVirBtnInsert(1, 0);
    programmingData().insertProShowType(ProShowNoRecord);
    receive("55 01 02 00");
    tx();
    play({"tap btn_start", "expect key:NoRecordShow", "expect key:startProgramming", "expect-no img_showBg"});
    EXPECT_THAT(tx(), ElementsAre(StartsWith("550105000B")));
    // What the robot asks for after the stop changes nothing.
    finishDownload();
    play({"tap tag:1003", "expect-no key:NoRecordShow", "expect key:startProgramming", "expect-no img_showBg"});
}

TEST_F(RunningProgram, ShowsNoPanelForAProgramCutShortAfterOneSentWhole)
{
    // The first program is taken whole, and the link ends its run.
    programmingData().MapContainVirBtnInsert(1, 0);
    finishDownload();
    play({"expect img_showBg", "link down", "wait 0.1", "link up"});
    report("02");
    // The next one is lost while sending, and the robot comes back running the first: a panel would be the next one's.
    drive("tap btn_start");
    programmingData().MapContainVirBtnInsert(1, 0);
    receive("55 01 05 01 0C");
    receive("55 01 02 00");
    play({"link down", "wait 0.1", "link up"});
    report("01");
    play({"expect key:stopProgramming", "expect-no img_showBg"});
}

TEST_F(RunningProgram, ShowsNoPanelForAProgramStoppedSinceItWasSentWhole)
{
    programmingData().MapContainVirBtnInsert(1, 0);
    finishDownload();
    play({"expect img_showBg", "tap btn_start", "link down", "wait 0.1", "link up"});
    // What the robot runs once back is no longer the program that the stop ended.
    report("01");
    play({"expect key:stopProgramming", "expect-no img_showBg"});
}

TEST_F(RunningProgram, IsOutOfReachUnderThePromptAndTheSearchAboutTheLink)
{
    finishDownload();
    const Point button = find("btn_start")->worldBounds().center();
    const auto tapButton = [&] {
        finger("down", button);
        finger("up", button);
        drive("wait 0.1");
    };
    // The robot runs the program on, and its report comes while the search shows the link coming up.
    play({"link down", "wait 0.1", "tap tag:1004", "wait 0.5", "link up"});
    report("01");
    play({"wait 0.2", "expect key:stopProgramming", "expect key:Connecting"});
    tapButton();
    EXPECT_THAT(tx(), IsEmpty());
    play({"expect key:stopProgramming", "wait 2.5", "expect-no search"});

    BlueconnectScene::tell(editor(), PopMenu::notice("Bluetooth not connected"), PopMenu::Z);
    tapButton();
    EXPECT_THAT(tx(), IsEmpty());
    drive("expect key:stopProgramming");
}

/// The app on its home screen, with the test playing the robot.
struct RobotAtHome : AppTest {
    RobotAtHome() : AppTest(manualController())
    {
        goHome();
        connect();
    }
};

TEST_F(RobotAtHome, OpensTheEditorRunningOnlyWhileTheRobotReportsAProgram)
{
    receive("55 01 04 01 00 05 00 00 01");
    play({"tap key:Programm", "wait 0.2", "tap btn_add", "wait 0.2", "expect key:stopProgramming"});
    // The report outlives its link.
    play({"link down", "wait 0.1", "tap tag:1003", "key back", "tap btn_cancel", "wait 0.5"});
    play({"tap btn_add", "wait 0.2", "expect key:startProgramming"});
}

} // namespace
} // namespace tumbix
