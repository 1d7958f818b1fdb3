/*
 * Feeds frames to the data manager as if the controller had sent them, then checks the values it
 * keeps and the frames it sends. A program first asks for mode 12 (0C); the confirmation starts
 * the transfer, whose frames leave one for each request that pull() makes. tx() takes what has
 * been sent so far, which keeps earlier frames out of the next check.
 */
#include "AppShell/ConfigDataManager.h"
#include "DataExchange/Bluetooth/LinkTest.h"

namespace tumbix {
namespace {

using testing::IsEmpty;

class DataManager : public LinkTest {
protected:
    DataManager() { connect(); }

    BlueDataManager& data = blueData();
};

TEST_F(DataManager, VersionsAreUnpacked)
{
    // The second byte of a pair holds the first and last numbers, the first byte the middle one:
    // 0505 gives 5 / 2 = 2, then 5, then the remainder 1. The high digit of F302 is dropped, which
    // leaves 1.3.0.
    receive("55010600 0000 F302 0000 0505 0000 0001");
    receive("55010601 0000 0A14");
    EXPECT_EQ(data.getVersionFirmStrCC(), "1.3.0");
    EXPECT_EQ(data.getVersionFirmStrVoice(), "2.5.1");
    EXPECT_EQ(data.getVersionFirmStrBalance(), "0.0.1");
    EXPECT_EQ(data.getVersionSoundStr(), "10.10.0");
}

TEST_F(DataManager, TheBatteryIsAnnouncedBeforeItIsStoredAndIgnoresJitter)
{
    int announced = -1;
    const Subscription battery("chargingModeEvent", [&](const Event&) { announced = data.getVoltage(); });
    // 1069 is 4201, one off the stored 4200, and is ignored; 106A is two off and is stored. 46FF
    // is kept whole as 18175, but of 47FF just the first byte counts, 0x47 = 71, with the ratio
    // 30.
    const std::tuple<const char*, int, double> cases[] = {
        {"1068", 4200, 3000}, {"1069", 4200, 3000}, {"106A", 4202, 3000}, {"46FF", 18175, 3000}, {"47FF", 71, 30}};
    for (const auto& [bytes, voltage, ratio] : cases) {
        const int before = data.getVoltage();
        receive(formatText("55020600 C8000000 %s", bytes));
        EXPECT_EQ(announced, before);
        EXPECT_EQ(std::pair(data.getVoltage(), data.getVoltageRatio()), std::pair(voltage, ratio));
    }
}

TEST_F(DataManager, ModeReportsAndAnswersSetTheControllersState)
{
    const auto state = [] {
        return std::tuple(int(config().getRobotVolume()), config().getModeType(), config().getOffline(),
                          config().getSlaveState(), blueService().getOffline());
    };
    // The steps build on one another. Volume 08 is refused, so 7 stays. The answers 0A and 0B give
    // 1 and 2 while config() is offline, but 4 and 0 once it is not.
    const std::pair<const char*, decltype(state())> steps[] = {
        {"55010401 00 07 01 00 02 01", {7, 1, true, true, 2}},
        {"55010401 00 08 00 00 03 00", {7, 0, true, false, 3}},
        {"55010501 0A", {7, 0, true, false, 1}},
        {"55010501 0B", {7, 0, true, false, 2}},
        {"55010401 00 02 00 00 00 00", {2, 0, false, false, 0}},
        {"55010501 0A", {2, 0, false, false, 4}},
        {"55010501 0B", {2, 0, false, false, 0}},
    };
    for (const auto& [frame, expected] : steps) {
        receive(frame);
        EXPECT_EQ(state(), expected) << frame;
    }
}

TEST_F(DataManager, AProgramLeavesFrameByFrameOnceTheModeIsConfirmed)
{
    const EventCount finished("FinishCardByteCommand");
    // Fourteen bytes fill a frame of 20, next to 55, three header bytes, the check byte and AA.
    data.runProgram({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {0xFF}});
    EXPECT_THAT(pull(), areFrames("010500 0C"));

    receive("55010501 0C");
    EXPECT_THAT(tx(), IsEmpty());
    EXPECT_THAT(pull(2), areFrames("010300 01020701 00000002", "020700 0102030405060708090A0B0C0D0E"));
    receive("55010400 04"); // Only a transfer is given up on an error.
    EXPECT_THAT(pull(3), areFrames("020700 FF", "010301 01020701 00000002", "010300 01020801"));
    EXPECT_EQ(finished.times, 0);
    EXPECT_THAT(pull(2), areFrames("010301 01020801"));
    EXPECT_EQ(finished.times, 1);

    data.runProgram({});
    receive("55010501 0C");
    EXPECT_THAT(pull(5),
                areFrames("010500 0C", "010300 01020701", "010301 01020701", "010300 01020801", "010301 01020801"));
}

TEST_F(DataManager, EachRequestIsAnsweredInTheFrameInWhichItArrives)
{
    data.runProgram({{0xFF}});
    receive("55010501 0C");
    tx();
    for (const char* answer :
         {"010300 01020701 00000001", "020700 FF", "010301 01020701 00000001", "010300 01020801", "010301 01020801"})
        EXPECT_THAT(pull(), areFrames(answer));
    EXPECT_THAT(pull(), IsEmpty());
}

TEST_F(DataManager, ALateConfirmationDoesNotSendAProgramThatWasGivenUp)
{
    // Either ending must forget the waiting program, or the confirmation below would start its
    // transfer.
    const std::function<void()> endings[] = {[&] { data.stopProgram(); }, [&] { play({"link down", "link up"}); }};
    for (const auto& end : endings) {
        data.runProgram({{1}});
        end();
        tx();
        receive("55010501 0C");
        EXPECT_THAT(pull(), IsEmpty());
    }
}

TEST_F(DataManager, AStopEndsTheDownloadAndCompletesOnceWhenConfirmed)
{
    data.runProgram({{1}});
    receive("55010501 0C");
    pull();
    int stops = 0;
    data.stopProgram([&] { ++stops; });
    EXPECT_THAT(pull(), areFrames("010500 0B"));
    EXPECT_EQ(stops, 0);
    receive("55010501 0B");
    // A repeated confirmation must not run the callback again.
    receive("55010501 0B");
    EXPECT_EQ(stops, 1);
}

} // namespace
} // namespace tumbix
