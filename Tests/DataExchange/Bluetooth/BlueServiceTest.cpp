/*
 * Plays the phone's side of the controller link, with raw chunks, connections and drops, and
 * checks which frames leave, which events are raised and what state remains. Script steps given to
 * drive() and play() hand over reports a frame at a time, while direct native:: calls post several
 * before the main thread handles the first, so a test can choose what is still queued when a link
 * ends. The link and its data outlive a loop pass, which is why the loops end their link before
 * the next case.
 */
#include "DataExchange/Bluetooth/LinkTest.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "Platform/NativeEntries.h"
#include "Platform/ReportedLink.h"

namespace tumbix {
namespace {

using testing::IsEmpty;

class ControllerLink : public LinkTest {
protected:
    bool offersToReconnect() { return succeeds("expect key:Bluetooth not connected"); }

    BlueService& link = blueService();
};

TEST_F(ControllerLink, TheFirstWholeFrameIsTheHandshakeWhateverItsCheckByte)
{
    const EventCount handshakes("deviceShakeHandle");
    const std::string frame = "55070707000000000000000000000000000099AA";
    // None of these is a whole frame: one byte, then 19 bytes, then 20 bytes that end in 00
    // instead of AA.
    play({"rx 55", "rx " + frame.substr(0, 38), "rx " + frame.substr(0, 38) + "00"});
    EXPECT_FALSE(link.getIsShakeHands());

    // Two stray bytes behind the frame do not spoil it. The same frame sent again is no second
    // handshake, and neither is answered.
    drive("rx " + frame + "0102");
    EXPECT_TRUE(link.getIsConnected() && link.getIsShakeHands());
    drive("rx " + frame);
    EXPECT_EQ(handshakes.times, 1);
    EXPECT_THAT(tx(), IsEmpty());
}

TEST_F(ControllerLink, CommandsNeedTheHandshake)
{
    const auto sendAll = [&] {
        link.SwitchState(7);
        link.chooseMachine(1);
        link.volumeCallfunc(5);
        link.QueryCallfunc(12);
        link.outRunCardCallfunc(1);
        link.outRunSlaveState(1);
        link.restoreFacetoyMode(1);
        link.moveAllStop(128, 32896);
        link.move(1, 2, false, false);
    };
    drive("link up");
    // A command that is refused must leave the send type alone too, so it is set to a value that
    // can be checked after the calls.
    blueData().setSendType(SendProgram);
    sendAll();
    EXPECT_EQ(blueData().getSendType(), SendProgram);
    connect();
    link.QueryCallfunc(13);
    EXPECT_EQ(blueData().getSendType(), SendProgram);
    // The query made after the handshake is the sole frame here: what was refused before it was
    // dropped, not saved up for later.
    EXPECT_THAT(tx(), areFrames("020601 0D000001"));

    sendAll();
    EXPECT_THAT(pull(), areFrames("010500 07", "020501 01", "020300 05", "020601 0C000001", "020302 01", "030300 0001",
                                  "020502 01", "020200 808080", "020200 010002"));
}

TEST_F(ControllerLink, OnlyTheLatestMoveLeavesAndOnlyWhenAskedFor)
{
    connect();
    link.move(10, 20, false, false);
    link.move(100, 0, true, true);
    link.volumeCallfunc(3);
    EXPECT_THAT(tx(), IsEmpty());
    // A reversed speed is sent as 256 minus its value: 100 becomes 156 = 9C, and 0 becomes 256 =
    // 0100 in the second, two-byte field. The move of 10 and 20 was replaced while it waited, and
    // no volume frame appears.
    EXPECT_THAT(pull(2), areFrames("020200 9C0100"));
    EXPECT_FALSE(link.getIsRobotMove());

    link.moveABCD(9, 9, 9, 9, false, false, false, false);
    // Speeds here are offsets from 128, held between 1 and 255: 200 gives FF, -200 gives 01 and 0
    // gives 80. The angle 360 is 0168. Unlike the moves above, these do not replace one another.
    for (const int speed : {200, -200, 0})
        link.singleEMMove(2, speed, 360);
    link.moveABCD(1, 2, 3, 4, false, true, false, true);
    EXPECT_THAT(pull(5), areFrames("020200 0100FE000003FC", "020204 02FF0168", "020204 02010168", "020204 02800168"));
}

TEST_F(ControllerLink, NoMoveFollowsTheStop)
{
    connect();
    // This move is still waiting when the stop is called. If it stayed in the queue, it would
    // leave after the stop and set the robot going again.
    link.move(200, 200, false, false);
    link.moveAllStop(128, 32896);
    EXPECT_FALSE(link.getIsRobotMove());
    EXPECT_THAT(pull(), areFrames("020200 808080"));
}

TEST_F(ControllerLink, NothingOfAnEndedLinkReachesTheNext)
{
    // The end of one frame and the start of the next, ten bytes each. Sent on both links, the
    // start left over from the old one and the end that opens the new one would join into a whole
    // frame that reports mode 7, unless the drop clears the buffer.
    const std::string shifted = "rx 000000000000000000AA 55010501070000000000";
    constexpr std::array<uint8_t, 20> announcement{0x55, 0x05, 0x00, 0x00, 0x0D, 0x51, 0, 0, 0, 0,
                                                   0,    0,    0,    0,    0,    0,    0, 0, 0, 0xAA};
    // The phone tells the drop a frame before the next connection, in the same frame, or not at all.
    const auto toldBefore = [&] { play({"link down", "link up"}); };
    const auto toldWith = [&] {
        // The chunk before the drop still waits for the main thread when the connection comes.
        native::bytesReceived(announcement);
        native::deviceDisconnected();
        native::deviceConnected("", "");
    };
    const auto untold = [&] { drive("link up"); };
    const std::pair<const char*, std::function<void()>> relinks[] = {
        {"told before", toldBefore}, {"told with", toldWith}, {"untold", untold}};
    for (const auto& [how, relink] : relinks) {
        SCOPED_TRACE(how);
        connect();
        receive("55 01 06 00 0000 0302");
        receive("55 05 00 00 0C 51");
        // A program half sent, a file transfer asked for, a move waiting and a frame begun.
        blueData().runProgram({{1}, {2}});
        // The confirmation starts the transfer, so the two pulls below take its first frames and
        // leave the rest pending.
        receive("55 01 05 01 0C");
        pull(2);
        blueData().firmwareStringNameCallfunc({{.id = "3", .firmVersion = "1.3.0"}}, FirmwareFile);
        link.move(200, 200, false, false);
        drive(shifted);

        std::vector<std::string> heard;
        const Subscription drop("deviceDisconnected", [&](const Event&) { heard.emplace_back("dropped"); });
        const Subscription connection("deviceConnected", [&](const Event&) { heard.emplace_back("connected"); });
        relink();
        play({shifted, "wait 0.1"});
        // The drop is heard once and ahead of the connection, even where the phone never told it.
        EXPECT_THAT(heard, testing::ElementsAre("dropped", "connected"));
        EXPECT_TRUE(link.getIsConnected());
        EXPECT_FALSE(link.getIsShakeHands());
        EXPECT_EQ(link.getSwitchNum(), -1);
        EXPECT_EQ(blueData().getVersionFirmStrCC(), "");
        EXPECT_THAT(*SensorTool::getInstance()->getSensorList(), IsEmpty());

        // The new link needs its handshake first, since commands are held back without one and the
        // empty pulls would prove nothing. Each send type is then tried, so that a leftover
        // program, file or move would show.
        receive("55 01 04 01");
        for (const messageSendType handling : {SendSingle, SendProgram, SendTransfer}) {
            blueData().setSendType(handling);
            EXPECT_THAT(pull(), IsEmpty()) << handling;
        }
        drive("link down");
    }
}

TEST_F(ControllerLink, AFrameOfALinkThatThePhoneHasSinceReportedLostOrReplacedIsPassedOver)
{
    // A program runs, and the controller asks for the phone's values.
    const std::string running = "rx 55010401000500000000000000000000000000AA";
    const std::string modeTwelve = "rx 550105010C0000000000000000000000000000AA";
    const std::string request = "rx 55010800000000000000000000000000000000AA";
    const struct {
        const char* what;
        std::vector<std::string> reports;
        bool answeredAway;
        bool answeredHere;
    } cases[] = {
        // On the screen, the request is handled at once, while its link is up.
        {"replaced after the request", {request, "link up"}, false, true},
        {"lost after the request", {request, "link down"}, false, true},
        {"lost, and a new link connected, after the request", {request, "link down", "link up"}, false, true},
        {"a request of the new link", {"link up", running, modeTwelve, request}, true, true},
        // The new link's first frames may come before its connection is told. On the screen they are handled while
        // no connection is reported, and the first of them opens the new link.
        {"a request before the new link is told", {"link down", running, modeTwelve, request, "link up"}, true, true},
    };
    // In the background the chunks wait until the app returns, by which time their link may be
    // gone. On the screen each is handled as it comes. That is why the first three cases differ
    // between the two runs.
    for (const bool away : {true, false}) {
        for (const auto& [what, reports, answeredAway, answeredHere] : cases) {
            SCOPED_TRACE(formatText("%s, %s", what, away ? "in the background" : "on the screen"));
            connect();
            // In this state a request is answered. Neither report brings an answer itself, so
            // whatever is sent later answers the request.
            play({running, modeTwelve});
            ASSERT_THAT(tx(), IsEmpty());
            if (away)
                drive("background");
            for (const std::string& report : reports)
                drive(report);
            if (away)
                drive("foreground");
            drive("wait 0.1");
            if (away ? answeredAway : answeredHere)
                EXPECT_THAT(tx(), testing::ElementsAre(testing::StartsWith("550206")));
            else
                EXPECT_THAT(tx(), IsEmpty());
            play({"link down", "wait 0.1"});
        }
    }
}

TEST_F(ControllerLink, WhatANewLinkSaysBeforeItsConnectionIsReportedIsKept)
{
    // The phone may tell the controller's first frames before it tells the connection that they came on.
    for (const bool away : {true, false}) {
        SCOPED_TRACE(away ? "in the background" : "on the screen");
        connect();
        play({"link down", "wait 0.1"});
        if (away)
            drive("background");
        receive("55 01 06 00 0000 0302");
        receive("55 05 00 00 0C 51");
        // Counted from after the first frames: a drop raised when the connection is told would
        // wipe the version and the sensor that those frames have just brought.
        const EventCount drops("deviceDisconnected");
        drive("link up");
        if (away)
            drive("foreground");
        drive("wait 0.1");
        EXPECT_EQ(drops.times, 0);
        EXPECT_TRUE(link.getIsShakeHands());
        EXPECT_EQ(blueData().getVersionFirmStrCC(), "1.3.0");
        EXPECT_THAT(*SensorTool::getInstance()->getSensorList(), testing::SizeIs(1));
        play({"link down", "wait 0.1"});
    }
}

TEST_F(ControllerLink, NothingIsWrittenFromTheDropsReportUntilTheNewLinksConnectionOrFirstChunk)
{
    const Frame frame = makeFrame({1, 5, 0}, {12});
    // Tries the three ways to write. Just the last returns a result, so the first two are checked
    // by the frames that tx() finds.
    const auto writeEach = [&] {
        link.plugin.sendBytes(frame);
        link.plugin.sendBytes(frame.data(), frame.size());
        return link.plugin.sendFirmupdate(frame);
    };
    const std::pair<const char*, std::string> newLinks[] = {
        {"its connection", "link up"},
        {"its first chunk", "rx 55010401000500000000000000000000000054AA"},
    };
    for (const auto& [how, newLink] : newLinks) {
        SCOPED_TRACE(how);
        connect();
        // The drop waits for the main thread, behind a chunk of the link that it ends.
        native::bytesReceived(makeFrame({1, 4, 1}));
        native::deviceDisconnected();
        // Refused as soon as the drop is reported, though the main thread has handled neither it
        // nor the chunk ahead of it. That chunk belongs to the old link and must not pass for the
        // first one of a new link.
        EXPECT_FALSE(writeEach());
        drive("wait 0.1");
        EXPECT_FALSE(writeEach());
        EXPECT_THAT(tx(), IsEmpty());

        drive(newLink);
        // The connection alone is enough here: the plugin asks for a link, not for the handshake
        // that the commands need.
        EXPECT_TRUE(writeEach());
        EXPECT_THAT(tx(), areFrames("0105000C", "0105000C", "0105000C"));
        play({"link down", "wait 0.1"});
    }
}

TEST_F(ControllerLink, AChunkThatGetsAheadOfItsDropInTheQueueOpensNoNewLink)
{
    // The phone's threads mark a drop and post it in two steps: a last chunk of the ending link, told on another
    // thread between the two, waits in the queue before the drop itself.
    connect();
    // With mode 12 running, the request below would be answered if its chunk were taken for the
    // start of a new link.
    play({"rx 55010401000500000000000000000000000000AA", "rx 550105010C0000000000000000000000000000AA"});
    ASSERT_THAT(tx(), IsEmpty());
    // Stands for the first of the two steps. The drop is marked but not yet posted, and the link
    // counts as lost while the mark is held.
    std::shared_ptr<reportedLink::Drop> drop = reportedLink::markDrop();
    native::bytesReceived(makeFrame({1, 8, 0}));
    drive("wait 0.1");
    EXPECT_THAT(tx(), IsEmpty());
    EXPECT_TRUE(reportedLink::isLost());
    drop.reset();
    play({"link down", "wait 0.1"});
}

TEST_F(ControllerLink, OnlyADropThatNobodyAskedForOffersToReconnect)
{
    const std::function<void()> endings[] = {[&] { link.disconnect(); },
                                             [] { native::didDiscoverCharacteristicsForService(-1); },
                                             [] { native::didDiscoverCharacteristicsForService(-2); }};
    for (const auto& end : endings) {
        connect();
        const EventCount drops("deviceDisconnected");
        end();
        // The second call finds no link to end and must not raise the event again.
        end();
        drive("wait 0.1");
        EXPECT_EQ(drops.times, 1);
        EXPECT_FALSE(link.getIsConnected() || offersToReconnect());
    }

    connect();
    bool wasConnected = false;
    // The handshake still stands while the event runs, so a listener can tell that a working link
    // was lost.
    const Subscription drop("deviceDisconnected", [&](const Event&) { wasConnected = link.getIsShakeHands(); });
    play({"link down", "wait 0.02"});
    EXPECT_TRUE(wasConnected);
    EXPECT_TRUE(offersToReconnect());
    link.sendZUCommand(ZUProgrommerCommand(1));
    EXPECT_THAT(tx(), IsEmpty());
}

TEST_F(ControllerLink, APromptForALinkThatANewerOneReplacedIsNotShown)
{
    const std::pair<const char*, std::function<void()>> relinks[] = {
        {"the drop handled ahead of the queue",
         [] {
             // Both reports are posted before the main thread runs, so the new connection is
             // already known when the drop is handled.
             native::deviceDisconnected();
             native::deviceConnected("", "");
         }},
        {"the drop handled a frame before",
         [&] {
             play({"link down", "link up"});
         }},
    };
    for (const auto& [how, relink] : relinks) {
        SCOPED_TRACE(how);
        connect();
        relink();
        drive("wait 0.1");
        EXPECT_FALSE(offersToReconnect());
        // The new link's own drop is told.
        play({"link down", "wait 0.1"});
        EXPECT_TRUE(offersToReconnect());
        // Closes the prompt, which would otherwise still be there when the next case expects none.
        play({"tap tag:1003", "wait 0.1"});
    }
}

} // namespace
} // namespace tumbix
