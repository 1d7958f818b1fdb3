/*
 * Checks the simulated controller from the phone's side of the link. The tests send frames, give
 * it script words through say() and move its clock with advance(); they then look at the packets,
 * the state or the trace. Packets are told apart by a kind made of three bytes, so 01 04 01 is
 * 0x010401. A wrong frame throws RobotFault, which is how mistakes of the app come to light in a
 * script.
 */
#include "Simulator/Controller/RobotTest.h"

namespace sim {
namespace {

using namespace testing;

TEST_F(RobotTest, SpeaksFirstAndThenKeepsItsPace)
{
    const auto greeting = robot.takePackets();
    EXPECT_EQ(kindOf(greeting.at(0)), 0x010401);
    EXPECT_EQ(kindOf(greeting.at(1)), 0x010600);
    // A set, because neither the order of the announcements nor a repeated type matters here,
    // unlike the first two packets.
    std::set<int> types;
    for (const Packet& packet : greeting) {
        // Byte 0 is the start byte, 1 to 3 are the kind, 4 is the register and 5 the type.
        if (kindOf(packet) == 0x050000)
            types.insert(packet[5]);
    }
    EXPECT_THAT(types, ElementsAre(81, 82, 85, 86, 87, 88, 89, 91, 97, 115, 117, 118, 139));

    // Fifty packets in a second are one every 20 milliseconds. The extra 5 keep the last one clear
    // of the edge of the interval.
    robot.advance(1.005);
    EXPECT_THAT(sent(0x010200), SizeIs(50));
}

TEST_F(RobotTest, ReportsReadingsAndTheBattery)
{
    for (const char* words :
         {"battery 8000", "reading 20 2 -1.25", "reading 14 5 255", "reading 14 6 1", "reading 14 7 200"})
        say(words);
    robot.advance(0.25);
    // 8000 is 1F40. The reading -1.25 goes out as -1 (FFFF) and -25 hundredths (E7), from register
    // 20 (14). Functions 5, 6 and 7 of register 14 share one packet, FF 01 C8. Other packets come
    // at their own pace in between, hence the superset.
    EXPECT_THAT(robot.takePackets(),
                IsSupersetOf({frame("02 06 00 C8 00 00 00 1F 40"), frame("02 06 00 14 FF FF E7 00 00 00 02"),
                              frame("02 06 00 0E FF 01 C8 00 00 00 02")}));
}

TEST_F(RobotTest, HoldsItsAnswersUntilReleased)
{
    say("hold");
    send("01 05 00 07");
    EXPECT_THAT(robot.takePackets(), IsEmpty());
    say("release");
    // The answer was kept while held, not lost, and comes out once.
    EXPECT_THAT(sent(0x010501), ElementsAre(frame("01 05 01 07")));
}

TEST_F(RobotTest, FollowsTheJoysticks)
{
    // A motor's speed is 128 less its byte: 01 gives 127, FF gives -127, 76 (118) gives 10 and 1C
    // (28) gives 100. A byte of 00 leaves its motor at rest. The last case also shows that the
    // motors of the case before are stopped.
    const std::pair<const char*, const char*> cases[] = {
        {"02 02 00 01 00 FF", "motors 127 -127 0 0"},
        {"02 02 00 80 00 76 00 00 8A 1C", "motors 0 10 -10 100"},
        {"02 02 00 80 80 80", "motors 0 0 0 0"},
    };
    for (const auto& [move, motors] : cases) {
        send(move);
        EXPECT_THAT(say("state"), Contains(motors));
    }
}

TEST_F(RobotTest, FailsOnAWrongCheckByte)
{
    Packet packet = frame("01 05 00 07");
    // Byte 18 is the check byte, which frame() has filled in correctly; one flipped bit makes it
    // wrong.
    packet[18] ^= 1;
    EXPECT_THROW(robot.receive(packet), RobotFault);
}

TEST_F(RobotTest, FailsOnABrokenDownload)
{
    const std::string start = "01 03 00 01 02 07 01 00 00 00 01";
    const std::string statement = "02 07 00 A2";
    const Lines cases[] = {
        {statement},
        {"01 03 00 01 02 08 01"},
        {start, "01 03 01 01 02 07 01 00 00 00 01"},
        {start, statement, statement},
        {start, statement, "01 03 01 01 02 07 01 00 00 01 01"},
        {start, "01 05 00 0B", statement},
    };
    for (const Lines& frames : cases) {
        // Changing the mode breaks off a download left half done by the case before, so that each
        // case starts afresh.
        send("01 05 00 0C");
        // The frames before the last are sent outside the expectation: if one of them threw, the
        // test would fail, so only the last may be the wrong one.
        for (const auto& good : std::span(frames).first(frames.size() - 1))
            send(good);
        EXPECT_THROW(send(frames.back()), RobotFault) << PrintToString(frames);
    }
}

TEST_F(RobotTest, ANewConnectionEndsTheOneBefore)
{
    // The robot cannot be linked twice: a phone that reports the next connection alone has lost the one before.
    send("01 05 00 0C");
    send("01 03 00 01 02 07 01 00 00 00 01");
    robot.connect();
    EXPECT_THROW(send("02 07 00 A2"), RobotFault);
    // The trace has the disconnection that nobody reported, placed before the second connection.
    // The download begun on the old link is gone with it.
    EXPECT_THAT(say("trace"), ElementsAre("connected", "mode 12", "disconnected", "connected"));
}

TEST_F(RobotTest, AProgramOutlivesTheLinkOnlyWhenOffline)
{
    const Lines driveOn{"2C 01 8A 03 E8 00 01 01"};
    run(driveOn);
    say("drop");
    EXPECT_THAT(say("state"), IsSupersetOf({"program idle", "motors 0 0 0 0"}));

    robot.connect();
    // Turns offline running on; the same frame goes out when the user ticks the offline box in the
    // settings.
    send("02 03 02 01");
    run(driveOn);
    say("drop");
    robot.connect();
    // Byte 8 of the greeting tells the phone that a program is still running. Mode 1 leaves that
    // program alone, whereas mode 11 (0B) ends it and stops its motor.
    EXPECT_EQ(sent(0x010401).at(0)[8], 1);
    send("01 05 00 01");
    EXPECT_THAT(say("state"), IsSupersetOf({"program running", "motors 10 0 0 0"}));
    send("01 05 00 0B");
    EXPECT_THAT(say("state"), IsSupersetOf({"program idle", "motors 0 0 0 0"}));
}

TEST_F(RobotTest, ScriptsFailOnWhatIsNotSo)
{
    // Sets B to 2 and 50 hundredths (32), that is 2.5. Below, the value 2 must fail against it, so
    // no rounding is allowed.
    run({"A5 01 01 00 02 32"});
    EXPECT_NO_THROW(say("expect variable B 2.5"));
    EXPECT_NO_THROW(say("did program ends"));
    for (const char* words :
         {"expect variable B 2", "expect mode 7", "did sound 18", "reading 13 0 1", "battery x", "fly"})
        EXPECT_THROW(say(words), std::runtime_error) << words;
}

} // namespace
} // namespace sim
