/*
 * Runs sensor and controller updates against a simulated robot and server, and checks the bytes
 * that arrive, the dialogs shown and the mode the robot is left in. Update works from the outside:
 * scripts tap, wait and set faults, and the files the robot received are compared with the
 * server's. FirmwareList and TransferFrames sit closer to the wire, where the test answers as the
 * controller and compares the frames sent. The app keeps its state between commands, so a case
 * that needs a fresh start calls restart() and then begin(). The `tx` command empties the record
 * of sent data, so a check after it sees only newer traffic.
 */
#include "AppShell/ConfigDataManager.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/Json.h"
#include "AppShell/PopMenu.h"
#include "DataExchange/Bluetooth/LinkTest.h"
#include "DataExchange/Http/NetRequest.h"
#include "DataExchange/Http/ServerSettings.h"
#include "Firmware/ProgressLayer.h"
#include "Firmware/SystemUpdateScene.h"
#include "SensorView/SensorScene.h"
#include "Server/Server.h"

#include <filesystem>

namespace tumbix {
namespace {

// The ids of the two sensors, which are also the keys under which the robot files what it
// receives.
constexpr int Laser = 12;
constexpr int Colour = 14;
constexpr char Completed[] = "Sensor update completed";
constexpr char Offer[] = "Sensor update Whether or not";
constexpr char Stopped[] = "Update stopped";

// Counts instead of just finding one, so that a test can demand exactly one notice where two
// causes might each raise their own.
int dialogs()
{
    int found = 0;
    GlobalFunction::ergodicNodeChildern(stage().scene(), [&](Node* node) {
        found += dynamic_cast<PopMenu*>(node) != nullptr;
        return false;
    });
    return found;
}

/// The simulated robot with only the two sensors for which the demo server has newer firmware.
class Update : public AppTest {
protected:
    Update() { begin(); }

    // The sensors are cut down before the link comes up, so the app does not get to see the
    // others. After a restart() this has to run again.
    void begin()
    {
        host().robot()->body().sensors.resize(2);
        play({"wait 2", "settle", "link up", "wait 0.1"});
    }
    static bool shows(const std::string& key) { return find("key:" + key); }
    // Reads the file straight from the server's content folder, past the network, so a comparison
    // covers the whole way to the robot. A file that cannot be read gives an empty string.
    static std::string served(const std::string& file)
    {
        return files::read(files::resourceFolder() + "../tumbix-server/upload/firmware/" + file).value_or("");
    }
    // Indexing this map adds an empty entry for an id that is not there. Tests of which ids
    // arrived therefore look at the whole map or use contains().
    std::map<int, std::string>& received() { return host().robot()->firmware().files; }

    // The offer comes up a moment after the screen, hence the wait before it is expected. Tag 1004
    // accepts it, while 1003 declines it and also closes the plain notices.
    void acceptOffer() { play({"wait 0.4", std::string("expect \"key:") + Offer + '"', "tap tag:1004", "wait 0.05"}); }
    void startFromList()
    {
        drive("tap key:Sensor");
        acceptOffer();
    }
    void openPage() { play({"tap btn_setting", "wait 0.3", "tap \"key:System Set\""}); }
    /// The list of the controller's files, which only the page's check opens, and no screen starts that check.
    SystemUpdateScene* openControllerUpdate()
    {
        // The order matters: the request fetches the files, settling lets them arrive, and only
        // then can the check open the list.
        auto* page = stage().scene()->addChild(make<SystemUpdateScene>(), 30);
        page->firmRequestToNetwork();
        drive("settle");
        page->myupdate(SystemUpdateScene::FirmwareCheck);
        play({"settle", "wait 0.5"});
        return page;
    }
    /// Lets time pass until a dialog is up.
    void runToDialog()
    {
        // Stops at the first dialog with tag 1003, so an earlier one has to be closed before this
        // is called. Without a dialog it gives up after 100 rounds, and the caller's next
        // expectation fails.
        for (int round = 0; round < 100 && !find("tag:1003"); ++round)
            play({"settle", "wait 0.5"});
    }
    void expectBothUpdated()
    {
        runToDialog();
        EXPECT_TRUE(shows(Completed));
        EXPECT_TRUE(received()[Laser] == served("sensor_81.bin"));
        EXPECT_TRUE(received()[Colour] == served("sensor_82.bin"));
        play({"expect-no sensorProgressLayer", "robot expect mode 1"});
    }
    // Retries in the same running app, without a restart, so anything the failed run left behind
    // would get in the way.
    void goHomeAndRetry()
    {
        play({"tap tag:1003", "wait 0.1", "key back", "wait 0.3"});
        startFromList();
    }
};

TEST_F(Update, TwoSensorsGetTheServersBytesWhateverTheControllersPace)
{
    // The first four habits change how the robot behaves during the transfer, and the last makes
    // the phone refuse writes. None of them may change the bytes that arrive.
    for (const std::string habit : {"robot firmware frames 20", "robot firmware frames 200", "robot firmware late 2",
                                    "robot firmware early", "phone refuse-writes 25"}) {
        SCOPED_TRACE(habit);
        restart();
        begin();
        drive(habit);
        startFromList();
        expectBothUpdated();
        // The list behind the dialog has to show the new version for both sensors, with no old one
        // left.
        drive("expect text:Version:1.1.1");
        drive("expect-no text:Version:1.0.0");
    }
}

TEST_F(Update, FirmwareSentInChunksArrivesWhole)
{
    drive("server chunked .bin");
    startFromList();
    expectBothUpdated();
}

TEST_F(Update, ASensorQueryFromADialogLeftOpenDoesNotSpoilAFrame)
{
    startFromList();
    // Settling fetches the file, and the four seconds lead into the transfer. The queries that
    // follow are spread over 20 times 0.02 seconds, so they fall between its frames.
    play({"settle", "wait 4"});
    for (int frame = 0; frame < 20; ++frame) {
        blueService().QueryCallfunc(Laser);
        drive("wait 0.02");
    }
    expectBothUpdated();
}

TEST_F(Update, AFailureAtAnyStepIsToldAndARetrySucceeds)
{
    // Pairs a fault with the key of the text it must lead to. All troubles with the server share
    // one message, while those on the robot's side have their own.
    const std::pair<const char*, const char*> faults[] = {
        {"server fail 500 edu_sensor_update", "check network states"},
        {"server garbage edu_sensor_update", "check network states"},
        {"server cut 50 .bin", "check network states"},
        // Nothing in a firmware file shows where it ends: only the answer can tell that it is whole.
        {"server cut-unsized 50 .bin", "check network states"},
        {"server cut-unsized 1 .bin", "check network states"},
        {"server empty .bin", "check network states"},
        {"server cut-chunked 50 .bin", "check network states"},
        {"robot firmware refuse 2", "low battery"},
        {"robot firmware fail 0 0", "system error"},
        {"robot firmware fail 3 1", "file oversize"},
        {"robot firmware fail 4 9", "date error"},
        {"robot firmware fail 9 999", "Sensor disconnected"},
    };
    for (const auto& [fault, key] : faults) {
        SCOPED_TRACE(fault);
        restart();
        begin();
        play({fault, "robot firmware early"});
        startFromList();
        runToDialog();
        EXPECT_TRUE(shows(key));
        // The wait comes before the server is repaired, so a step that still ran on would show
        // itself while the fault is in force. Only the server is reset here: the retry relies on
        // the robot's faults striking once.
        play({"expect-no sensorProgressLayer", "wait 3", "server normal"});
        EXPECT_FALSE(shows(Completed));
        EXPECT_TRUE(received().empty());
        goHomeAndRetry();
        expectBothUpdated();
    }
}

TEST_F(Update, AnUnusableOfferOrACutFileDoesNotSendTheLastSensorsFile)
{
    // By then the first sensor has its file and the robot stays in its transfer mode, which the failure ends.
    for (const char* fault : {"server garbage edu_sensor_update", "server cut-unsized 50 .bin", "server empty .bin"}) {
        SCOPED_TRACE(fault);
        restart();
        begin();
        startFromList();
        // The fault is set only after settling, when the first sensor's file is already in the
        // app. It therefore strikes the second sensor alone.
        play({"settle", fault});
        runToDialog();
        EXPECT_TRUE(shows("check network states"));
        // Exactly one key: the second sensor must not get the first one's file in place of its
        // own.
        EXPECT_THAT(received(), testing::ElementsAre(testing::Key(Laser)));
        play({"wait 0.1", "robot expect mode 1"});
    }
}

TEST_F(Update, AnOfferedFileNameThatIsNotPlainWritesNothingAndIsToldAsAFailedDownload)
{
    // The demo content, but with the laser sensor's file offered under another name.
    const std::string content = options.data + "-content/";
    files::createFolder(content);
    // The big folders are linked and only catalogue.json is written anew, so the demo content
    // itself stays unchanged.
    for (const char* shared : {"upload", "pages"})
        std::filesystem::create_directory_symlink(sim::demoContentFolder() / shared, content + shared);
    const std::string catalogue = files::read((sim::demoContentFolder() / "catalogue.json").string()).value_or("");
    // The quotes are part of the search and of the replacement, so the whole JSON string is
    // exchanged. The position holds for both rounds because each starts from a fresh copy of the
    // catalogue.
    const size_t name = catalogue.find("\"sensor_81.bin\"");
    ASSERT_NE(name, std::string::npos);

    for (const std::string offered : {"../x.bin", "a/b.bin"}) {
        SCOPED_TRACE(offered);
        files::remove(options.data + "/x.bin");
        std::string changed = catalogue;
        changed.replace(name, std::string_view("\"sensor_81.bin\"").size(), '"' + offered + '"');
        files::writeAtomically(content + "catalogue.json", changed);
        const sim::Server server({.content = content});
        // The address has to be set before the restart, so that the app starts with it. This
        // server lives for one round only, which is why the option is cleared after the loop.
        options.server = server.url();
        restart();
        begin();
        startFromList();
        runToDialog();
        EXPECT_TRUE(shows("check network states"));
        EXPECT_TRUE(received().empty());
        // Seen from the sensor folder, "../x.bin" would land here, one level up, and "a/b.bin"
        // would need the folder checked next.
        EXPECT_FALSE(files::exists(options.data + "/x.bin"));
        EXPECT_FALSE(files::exists(options.data + "/sensor/a"));
        play({"wait 0.1", "robot expect mode 1"});
    }
    options.server.clear();
    restart();
    files::remove(content);
}

TEST_F(Update, ALinkLostAtAnyStepIsToldAndARetrySucceeds)
{
    for (const std::string step : {"request", "wait", "0", "1", "9", "999"}) {
        SCOPED_TRACE(step);
        restart();
        begin();
        startFromList();
        if (step == "wait")
            play({"settle", "wait 1"});
        // The words drop the link at once, "request" right after the offer was accepted and "wait"
        // a second after the file came. The numbers are handed to the robot, which drops the link
        // itself during the transfer.
        drive(std::isalpha(step[0]) ? "robot drop" : "robot firmware drop " + step);
        runToDialog();
        // The record of sent data is emptied after the notice, so the check below covers the four
        // seconds in which a stopped run must stay silent.
        play({"tx", "wait 4"});
        EXPECT_TRUE(shows(Stopped));
        EXPECT_EQ(dialogs(), 1);
        EXPECT_FALSE(shows(Completed));
        EXPECT_THAT(tx(), testing::IsEmpty());

        // The one notice leads to the connect screen, which leaves the list behind it once the robot is back.
        play({"expect-no sensorProgressLayer", "tap tag:1003", "wait 5", "expect-no blueBg"});
        EXPECT_TRUE(showing<SensorScene>());
        play({"key back", "wait 0.3"});
        startFromList();
        expectBothUpdated();
    }
}

TEST_F(Update, AStoppedUpdateIsToldUntilItIsAnsweredAlsoOnceTheRobotIsBack)
{
    // The robot goes, or the app ends a link that has lost its way to write or to read.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"drop", [this] { drive("robot drop"); }},
        {"no reader", [] { blueService().didDiscoverCharacteristicsForService(-1); }},
        {"no writer", [] { blueService().didDiscoverCharacteristicsForService(-2); }},
    };
    for (const bool fromPage : {false, true}) {
        for (const auto& [ending, end] : endings) {
            SCOPED_TRACE(std::string(ending) + (fromPage ? " on the page" : " on the list"));
            restart();
            begin();
            if (fromPage) {
                openPage();
                play({"tap music", "settle"});
                acceptOffer();
            } else {
                startFromList();
            }
            // Lets the file arrive and the transfer begin, so that the ending hits a running
            // update.
            play({"settle", "wait 1"});
            end();
            play({"wait 0.5", "expect-no sensorProgressLayer"});
            EXPECT_TRUE(shows(Stopped));
            EXPECT_EQ(dialogs(), 1);

            // With the robot back, the notice leaves the user where the update began.
            play({"link up", "wait 3"});
            EXPECT_TRUE(shows(Stopped));
            EXPECT_EQ(dialogs(), 1);
            play({"tap tag:1003", "wait 0.3", "expect-no class:PopMenu", "expect-no blueBg"});
            EXPECT_TRUE(fromPage ? find("music") != nullptr : showing<SensorScene>());
        }
    }
    // The last round ended on the page, from which one step back leads home. The update then has
    // to succeed without a restart.
    play({"key back", "wait 0.3"});
    startFromList();
    expectBothUpdated();
}

TEST_F(Update, AnOfferGoesWithTheLink)
{
    // The robot goes while the offer is open, or while it is still to come: the list offers a moment after it has
    // come in, and the page looks a moment after the tap.
    const std::tuple<bool, const char*, bool> moments[] = {
        {false, "wait 0.4", true}, {false, "wait 0.2", false}, {true, "wait 0.4", true}, {true, "wait 0", false}};
    for (const auto& [fromPage, until, offered] : moments) {
        SCOPED_TRACE(std::string(fromPage ? "page, " : "list, ") + until);
        restart();
        begin();
        if (fromPage) {
            openPage();
            play({"tap music", "settle", until});
        } else {
            play({"tap key:Sensor", until});
        }
        EXPECT_EQ(shows(Offer), offered);
        // The waits after the drop are longer than an offer takes to appear, so one that was still
        // pending would be seen.
        play({"robot drop", "wait 0.5", "settle", "wait 1"});
        EXPECT_FALSE(shows(Offer));
        EXPECT_FALSE(shows("app is the latest version"));
        EXPECT_TRUE(shows("Bluetooth not connected"));
        // The one dialog left is the notice about the missing connection.
        EXPECT_EQ(dialogs(), 1);
    }
}

TEST_F(Update, LeavingTheListAtAnyStepEndsTheRun)
{
    for (const char* until : {"wait 0", "settle", "wait 5"}) {
        startFromList();
        // Reaches three stages: the offer just accepted, the file fetched, and five seconds into
        // the transfer. There is no restart between them, so each start also shows that the run
        // given up before it left nothing in the way.
        play({until == std::string("wait 5") ? "settle" : "wait 0", until});
        // The return button does nothing while the progress layer is up, and only the back key
        // leaves.
        play({"tap btn_return", "wait 0.3", "expect sensorProgressLayer", "key back", "wait 0.3"});
        play({"robot expect mode 1", "tx", "settle", "wait 4"});
        EXPECT_THAT(tx(), testing::IsEmpty()) << until;
    }
    startFromList();
    expectBothUpdated();
}

TEST_F(Update, SensorsThatComeAndGoDuringARunAreNotFlashed)
{
    openPage();
    play({"tap music", "settle"});
    acceptOffer();
    // Both changes come after the offer was accepted: id 14 gets another number and id 20 is new.
    // Only the laser sensor is still what the offer was made for, so it alone may be flashed.
    play({"settle", "robot attach 14 85", "robot attach 20 82", "wait 0.1"});
    EXPECT_EQ(config().getSensorUpdate(), 1);
    runToDialog();
    EXPECT_TRUE(shows(Completed));
    EXPECT_THAT(received(), testing::ElementsAre(testing::Key(Laser)));

    // Another sensor takes the id of the one whose file has just arrived.
    play({"tap tag:1003", "wait 0.1", "tap music", "settle"});
    acceptOffer();
    play({"settle", "robot attach 20 85"});
    runToDialog();
    EXPECT_TRUE(shows("Sensor disconnected"));
    EXPECT_FALSE(received().contains(20));
}

TEST_F(Update, ADeclinedOfferComesAgainOnlyFromTheUpdatePage)
{
    // The second visit waits a full second, well beyond the 0.4 after which an offer would be up.
    play(
        {"tap key:Sensor", "wait 0.4", "tap tag:1003", "wait 0.1", "key back", "wait 0.3", "tap key:Sensor", "wait 1"});
    EXPECT_FALSE(shows(Offer));
    play({"key back", "wait 0.3"});
    openPage();
    play({"tap music", "settle"});
    acceptOffer();
    expectBothUpdated();
}

TEST_F(Update, ThePageSaysUpToDateOnlyOnceTheServerHasAnswered)
{
    // With both sensors gone there is nothing to offer, so what the page says depends on the
    // server's answer alone.
    play({"robot detach 12", "robot detach 14"});
    openPage();
    // The hanging request has to show as "updating" for as long as it lasts. Lifting the fault
    // lets it end, and only then may the page claim to be up to date.
    play({"server hang Sensorupgrade", "tap music", "wait 2", "expect updating", "server normal", "settle"});
    EXPECT_TRUE(shows("app is the latest version"));

    play({"expect-no updating", "tap tag:1003", "server fail 500", "tap music", "wait 1", "settle", "wait 1"});
    EXPECT_TRUE(shows("check network states"));
    play({"tap tag:1003", "expect-no tag:1003"});
}

TEST_F(Update, ACheckThatFailsLateTakesItsOfferBack)
{
    auto* page = stage().scene()->addChild(make<SystemUpdateScene>(), 30);
    play({"server hang Sensorupgrade", "tap music", "wait 0.3"});
    ASSERT_TRUE(shows(Offer));
    // An empty response stands in for the late failure, while the real request still hangs. The
    // open offer has to make way for the network message.
    page->onHttpManagerRequestCompleted({});
    drive("wait 0.2");
    EXPECT_FALSE(shows(Offer));
    EXPECT_TRUE(shows("check network states"));
}

TEST_F(Update, TheControllersOwnFilesGoOneAfterAnother)
{
    openControllerUpdate();
    drive("tap key:Updates");
    runToDialog();
    EXPECT_TRUE(shows("updating completed"));
    // One tap sends all three files. Each is filed under its own device number, so a file sent to
    // the wrong device would show.
    for (const auto& [device, file] : {std::pair{202, "balance.bin"}, {203, "voice.bin"}, {200, "controller.bin"}})
        EXPECT_TRUE(received()[device] == served(file)) << file;
    EXPECT_EQ(blueData().getVersionFirmStrCC(), "1.4.0");
}

TEST_F(Update, TheControllersFilesThatCameCutOrEmptyStayOffTheRobot)
{
    const std::string firmware = files::writableFolder() + "sensor/";
    const std::string earlier = "the voice module's earlier file";
    for (const char* fault : {"server cut-unsized 50 voice.bin", "server cut-unsized 1 voice.bin",
                              "server empty voice.bin", "server cut-chunked 50 voice.bin"}) {
        SCOPED_TRACE(fault);
        restart();
        begin();
        drive(fault);
        // The page waits for every file before it offers them.
        SystemUpdateScene* waiting = openControllerUpdate();
        // Without voice.bin the page makes no offer. The folder holds just the two whole files,
        // with no piece or temporary file of the third.
        EXPECT_FALSE(find("key:Updates"));
        EXPECT_THAT(files::list(firmware),
                    testing::Optional(testing::UnorderedElementsAre("balance.bin", "controller.bin")));
        // The list fetches them all again, and one that fails leaves the file of its name as it was.
        waiting->removeFromParent();
        // The fault is still in force, so the second fetch of voice.bin fails as well. With a file
        // of that name in place the list opens, and device 203 gets these earlier bytes.
        files::writeAtomically(firmware + "voice.bin", earlier);
        openControllerUpdate();
        drive("tap key:Updates");
        runToDialog();
        EXPECT_TRUE(shows("updating completed"));
        EXPECT_TRUE(received()[202] == served("balance.bin"));
        EXPECT_TRUE(received()[203] == earlier);
        EXPECT_TRUE(received()[200] == served("controller.bin"));
    }
}

TEST_F(Update, ARobotThatGoesAfterTheControllersUpdateFailedDoesNotStopItAgain)
{
    openControllerUpdate();
    play({"robot firmware fail 4 9", "tap key:Updates"});
    runToDialog();
    // The update has already ended with its own message, so the lost link may add only its usual
    // notice.
    play({"robot drop", "wait 0.5"});
    EXPECT_TRUE(shows("Update Data error"));
    EXPECT_FALSE(shows(Stopped));
    EXPECT_TRUE(shows("Bluetooth not connected"));
}

TEST_F(Update, TheSoundLibraryReachesTheController)
{
    const std::string sound(500, 's');
    files::createFolder(files::writableFolder() + "sound");
    files::writeAtomically(files::writableFolder() + "sound/s.bin", sound);
    // The robot has to be in transfer mode before the file is offered to it, hence the switch and
    // the wait.
    blueService().SwitchState(ModeTransfer);
    drive("wait 0.4");
    blueData().firmwareStringNameCallfunc({{.id = "7", .CCfirmName = "s.bin", .firmVersion = "1.2.0"}}, SoundFile);
    drive("wait 8");
    EXPECT_EQ(received()[203], sound);
}

/// The list of the controller's three files, with the test as the controller.
class FirmwareList : public LinkTest {
protected:
    // Fetches the files once before a test opens the screen. A fault that a test sets later
    // therefore strikes the fetch that the screen makes itself.
    FirmwareList()
    {
        connect();
        NetRequest::getInstance()->setRurorFormalUrl(ServerSettings::getInstance()->apiEndpoint);
        NetRequest::getInstance()->firmWarePush();
        drive("settle");
    }

    // Sets the confirmed mode directly, in place of an answer from the controller; -1 stands for
    // none. What opening the screen sent is discarded at the end.
    void open(int confirmedMode)
    {
        blueService().setSwitchNum(confirmedMode);
        goForward(SceneFirmwareUpdate);
        play({"wait 0.3", "settle", "tx"});
    }
    // The code fills the last byte: answer(2) arrives as "55 01 03 05 02". Here 1 starts the
    // transfer, 2 reports a low battery and 3 completes the file.
    void answer(int code)
    {
        receive(formatText("55 01 03 05 %02X", code));
        drive("wait 0.2");
    }
};

TEST_F(FirmwareList, EachAnswerCountsOnceHoweverOftenTheButtonWasTapped)
{
    open(ModeTransfer);
    drive("tap key:Updates");
    answer(2);
    // The repeated answer must not raise a second notice: after one tap below, no dialog is left.
    answer(2);
    play({"expect \"key:low battery\"", "tap tag:1003", "wait 0.1", "expect-no tag:1003", "tap key:Updates"});
    // Each completion takes one of the three files off the list. After the last one the folder
    // with the files is gone too.
    for (const size_t left : {2, 1, 0}) {
        answer(3);
        EXPECT_EQ(config().getFirmVector().size(), left);
    }
    EXPECT_FALSE(files::exists(files::writableFolder() + "sensor"));
    play({"expect \"key:Version matching\"", "tap tag:1003", "wait 0.1"});

    // Clears what is still waiting to be sent, so that the empty result below is down to the last
    // tap, made with no file left.
    pull(5);
    drive("tap key:Updates");
    EXPECT_THAT(pull(), testing::IsEmpty());
}

TEST_F(FirmwareList, ALostLinkIsToldOnceByANoticeThatLeavesTheStoppedScreen)
{
    // The stopped screen has no way back: the notice leads to the search while the link is down, then to the list.
    for (const bool comesBack : {false, true}) {
        open(ModeTransfer);
        drive("tap key:Updates");
        answer(1);
        ASSERT_TRUE(showing<ProgressLayer>());
        play({"wait 0.3", "link down", "wait 0.1", std::string("expect \"key:") + Stopped + '"'});
        EXPECT_EQ(dialogs(), 1);
        if (comesBack) {
            // With the link back, the notice still stands and now leads to the list. In the other
            // round it leads to the search, from which the robot's return goes home, ready for the
            // next round.
            connect();
            play({"wait 3", std::string("expect \"key:") + Stopped + '"'});
        }
        play({"tap tag:1003", "wait 0.3"});
        EXPECT_EQ(GameSceneManager::getInstance()->history().back(),
                  comesBack ? SceneFirmwareUpdate : SceneBlueconnect);
        // The search goes home once it has found the robot.
        if (!comesBack) {
            connect();
            drive("wait 3");
        }
    }
}

TEST_F(FirmwareList, AQuestionThatWentWithTheLinkLeavesTheButtonFreeOnceTheRobotIsBack)
{
    open(ModeTransfer);
    // The tap sends its question and the link goes before an answer can come. A button that still
    // waited for it would ignore the tap further down.
    play({"tap key:Updates", "wait 0.1", "link down", "wait 0.5"});
    connect();
    EXPECT_THAT(tx(), testing::Contains(onWire("01 05 00 02")));
    receive("55 01 05 01 02 01");
    play({"wait 0.5", "tap key:Updates"});
    // Exactly one new question goes out, so the lost one is not sent again beside it.
    EXPECT_THAT(pull(), testing::ElementsAre(testing::StartsWith("5501030401")));
}

TEST_F(FirmwareList, AnUnconfirmedModeIsToldAndAskedForAgain)
{
    open(-1);
    play({"wait 0.5", "expect \"key:mode switch unsuccessful\"", "tap tag:1003", "wait 0.2", "tx"});
    play({"expect \"key:continue switch download mode\"", "tap tag:1003", "wait 0.1"});
    // Closing the second notice asks for the mode once more, with a single message.
    EXPECT_THAT(tx(), testing::SizeIs(1));
    blueService().setSwitchNum(ModeTransfer);
    play({"wait 0.5", "tap key:Updates"});
    EXPECT_THAT(pull(), testing::ElementsAre(testing::StartsWith("5501030401")));
}

TEST_F(FirmwareList, NothingStartsUntilEveryFileHasArrived)
{
    // Set before open(), because the screen fetches the files again.
    drive("server fail 404 voice.bin");
    open(ModeTransfer);
    // The tap is refused with a message but also fetches the files anew, now from a working
    // server. Once they have settled, the next tap sends the question.
    play({"server normal", "tap key:Updates", "wait 0.2", "expect \"key:check network states\""});
    EXPECT_THAT(pull(), testing::IsEmpty());
    play({"settle", "tap tag:1003", "wait 0.1", "tap key:Updates"});
    EXPECT_THAT(pull(), testing::ElementsAre(testing::StartsWith("5501030401")));
}

/// The test plays the controller.
class TransferFrames : public LinkTest {
protected:
    TransferFrames() { connect(); }

    // The last byte of the first message chooses long frames (1) or short ones (0). The file is
    // filled with 0x11, so its content reads as a row of ones on the wire, two digits for a byte.
    // What was sent up to here is discarded.
    void prepare(const std::string& path, size_t size, int longFrames)
    {
        receive(formatText("55 01 05 01 02 %02X", longFrames));
        files::createFolder(files::writableFolder() + path.substr(0, path.find('/')));
        files::writeAtomically(files::writableFolder() + path, std::string(size, '\x11'));
        tx();
    }
};

TEST_F(TransferFrames, ASensorsFileInShortFrames)
{
    prepare("sensor/a.bin", 15, 0);
    config().serverInitSensorLocal(JsonDocument(R"({"info": {"filename": "a.bin", "sensorVersion": "2.3.1"}})"));
    blueData().sersonUpdateStart({.registerId = 9});
    EXPECT_THAT(tx(), areFrames("01 03 04 01 09 00 00 00 03 05"));
    receive("55 01 03 05 01");
    EXPECT_THAT(pull(2), areFrames("01 03 00 02 01 09 00 0000000F"));
    drive("wait 1");
    // A short frame carries 14 bytes, so the 15 split into 28 digits and the remaining "11". The
    // closing frame repeats the length, 0000000F.
    EXPECT_THAT(pull(4), areFrames("01 03 02" + std::string(28, '1'), "01 03 02 11", "01 03 01 02 01 09 00 0000000F"));
}

TEST_F(TransferFrames, TheBarMeasuresTheFileThatIsBeingSent)
{
    const Node* layer = stage().scene()->addChild(ProgressLayer::create(SensorProgress));
    const auto isBar = [](const Node* node) { return dynamic_cast<const ProgressBar*>(node) != nullptr; };
    const auto* bar = static_cast<ProgressBar*>(std::ranges::find_if(layer->children(), isBar)->get());
    config().serverInitSensorLocal(JsonDocument(R"({"info": {"filename": "a.bin"}})"));
    config().setSensorUpdate(2);
    for (const int frames : {40, 10}) {
        // For 40 frames the file has 39 times 14 = 546 bytes, and the closing frame is the
        // fortieth. A much shorter file follows, and a bar still scaled to the first would not
        // stand at 50 for it.
        prepare("sensor/a.bin", 14 * size_t(frames - 1), 0);
        blueData().sersonUpdateStart({.registerId = 9});
        receive("55 01 03 05 01");
        pull();
        drive("wait 1");
        pull(frames / 2 + 1);
        EXPECT_FLOAT_EQ(bar->percent(), 50) << frames;
        pull(frames);
        receive("55 01 04 00 05");
    }
}

TEST_F(TransferFrames, TheVariantHandlerSendsWholeLongFramesWhenAskedForTheNext)
{
    prepare("sensor/m.bin", 1, 1);
    blueData().firmwareStringNameCallfunc({{.id = "3", .CCfirmName = "m.bin", .firmVersion = "1.3.0"}}, FirmwareFile);
    blueData().setIsNewVersion(2);
    EXPECT_THAT(pull(), areFrames("01 03 04 01 C8 00 00 00 03 02"));
    receive("55 01 03 05 01");
    EXPECT_THAT(pull(3), areFrames("01 03 00 02 01 C8 00 00000001"));
    receive("55 01 02 00 01");
    drive("wait 1");
    // The single byte still goes out in a full frame of 200 bytes, written in ten pieces of 20.
    // The last piece holds 18 zero bytes, then 44, which is the XOR of 55, 01, 03, 02 and the one
    // 11, and the end mark AA.
    EXPECT_THAT(tx(), testing::AllOf(testing::SizeIs(10), testing::Contains(std::string(36, '0') + "44AA")));
}

TEST_F(TransferFrames, ASoundFileInLongFramesWithRequestsThatComeEarly)
{
    prepare("sound/s.bin", 388, 1);
    blueData().firmwareStringNameCallfunc({{.id = "7", .CCfirmName = "s.bin", .firmVersion = "1.2"}}, SoundFile);
    EXPECT_THAT(pull(), areFrames("01 03 04 02 CB 07"));
    receive("55 01 03 05 01");
    EXPECT_THAT(pull(), areFrames("01 03 00 02 02 CB 07 00000184"));
    drive("wait 3.1");
    // Two data frames and the closing one need three requests, which come here all together. None
    // may be lost, and the frames must not run into each other.
    for (int request = 0; request < 3; ++request)
        receive("55 01 02 00");
    drive("wait 1");

    std::string written;
    for (const std::string& piece : tx())
        written += piece;
    // The 388 digits are 194 bytes, so the file of 388 bytes fills exactly two frames. An even
    // number of equal bytes cancels out in the XOR, which leaves 55 before the AA. The pieces are
    // joined first because a long frame takes several writes.
    const std::string frame = "55010302" + std::string(388, '1') + "55AA";
    EXPECT_EQ(written, frame + frame + onWire("01 03 01 02 02 CB 07 00000184"));
}

} // namespace
} // namespace tumbix
