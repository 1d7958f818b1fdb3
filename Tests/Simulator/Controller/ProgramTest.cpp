/*
 * Runs small programs on the simulated controller and checks what they compute, play, ask and
 * report. A statement is a line of hex bytes, and "->" names the statements to go on with, counted
 * from 0; a number one past the last ends the program. A literal is a signed whole number followed
 * by signed hundredths, so FF FE CE is -2.5. A second argument of run() limits the simulated
 * seconds, and the results are read from the variables, the trace or the packets.
 */
#include "Simulator/Controller/RobotTest.h"

namespace sim {
namespace {

using namespace testing;

// Works as a counter: placed in a loop or behind a branch, it leaves in A how often the program
// passed it.
const std::string AddOneToA = "A6 06 00";

TEST_F(RobotTest, Calculates)
{
    // B is 7 and variable 200 is -2.5; the result goes to A.
    const std::pair<const char*, const char*> cases[] = {
        {"A5 01 00 00 00 CE", "-0.5"},
        {"A5 01 00 00 01 64", "2"},
        {"A5 04 00 FF C8 00", "-2.5"},
        {"A6 07 00", "-1"},
        {"A6 01 04 00 01 00 FF C8 00", "4.5"},
        {"A6 02 09 00 01 00 00 01 00", "-6"},
        {"A6 03 07 FF FF E7 00 00 32", "-0.63"},
        {"A6 04 05 00 01 00 00 06 00", "1.17"},
        {"A6 04 05 00 01 00", "0"},
        {"A6 05 04 00 01 00 FF C8 00", "2"},
        {"A6 05 05 00 01 00", "0"},
        {"A6 20 05 00 01 00 00 0C 32", "4"},
        {"A6 21 05 00 01 00 00 0C 00", "15"},
        {"A8 01 03 00 1E 00", "0.5"},
        {"A8 02 03 00 B4 00", "-1"},
        {"A8 03 03 00 2D 00", "1"},
        {"A8 03 03 00 5A 00", "0"},
        {"A8 04 03 00 00 32", "30"},
        {"A8 04 02 00 01 00", "0"},
        {"A8 05 03 00 00 32", "60"},
        {"A8 06 03 00 01 00", "45"},
        {"A8 07 03 00 01 00", "1.18"},
        {"A8 08 03 00 01 00", "1.54"},
        {"A8 08 03 7F FF 00", "2147483647.99"},
        {"A8 09 03 00 01 00", "0.76"},
        {"A8 10 02 FF C8 00", "2.5"},
        {"A8 11 02 00 01 00", "2.65"},
        {"A8 11 02 FF C8 00", "0"},
        {"A9 02 07 00 01 00 FF FF 00", "135"},
    };
    // Results are rounded to hundredths: -1.25 times 0.5 is -0.625 and gives -0.63, and 7 / 6
    // gives 1.17. What has no result gives 0, such as a division by 0, the tangent of 90 degrees
    // or the root of -2.5. Angles are in degrees, so the arc tangent of 1 and -1 is 135.
    for (const auto& [statement, result] : cases) {
        run({"A1 01", "A5 01 01 00 07 00", "A5 01 C8 FF FE CE", statement}, 0.01);
        EXPECT_EQ(variable('A'), result) << statement;
    }
    // The hyperbolic cosine of 32767 is cut to the largest value that fits; multiplying that by
    // itself must stay at the limit and not wrap round.
    run({"A8 08 03 7F FF 00", "A6 03 04"});
    EXPECT_EQ(variable('A'), "2147483647.99");
}

TEST_F(RobotTest, Compares)
{
    // Whether 1, 2 and 3 stand in the relation to 2.
    const char* const truths[] = {"100", "110", "001", "011", "010", "101"};
    for (int relation = 1; relation <= 6; ++relation) {
        std::string found;
        for (int left = 1; left <= 3; ++left) {
            // A true comparison goes on to statement 1, which adds one to A; a false one goes to
            // 2, the end. A is therefore 1 or 0, and the three runs join into a text: relation 1
            // holds only for 1 against 2, giving "100".
            run({joined("A7 ", relation, " 07 00 ", left, " 00 00 02 00 -> 1 2"), AddOneToA}, 0.01);
            found += variable('A');
        }
        EXPECT_EQ(found, truths[relation - 1]) << relation;
    }
}

TEST_F(RobotTest, DrawsTheSameRandomNumbersInEveryRun)
{
    const auto draws = [this] {
        // Forty rounds (28) draw whole numbers between 1 and -1, with the larger bound given
        // first, and write them to sensor 38 (26).
        run({"A3 21 00 28", "A9 01 07 00 01 00 FF FF 00", "A5 03 00 26 00 02", "A3 A1 -> 4 0"});
        return say("trace");
    };
    const Lines first = draws();
    const std::string drawn = "sensor 38 function 2 set to ";
    // The set sorts the lines and drops repeats, so this proves that -1, 0 and 1 all occur and
    // nothing else does. The second run is compared line by line, order included.
    EXPECT_THAT(std::set(first.begin(), first.end()),
                ElementsAre("program ends", drawn + "-1", drawn + "0", drawn + "1"));
    EXPECT_EQ(draws(), first);
}

TEST_F(RobotTest, Loops)
{
    // Nested loops multiply, 3 times 4 rounds being 12, and a count of 0 skips the body. The third
    // loop runs for 2 seconds with a wait of 0.3 in each round; rounds start at 0, 0.3 and so on
    // up to 1.8, which makes 7. The fourth has no end of its own and is left by a break once A
    // reaches 5.
    const std::pair<Lines, const char*> cases[] = {
        {{"A3 21 00 03", "A3 22 00 04", AddOneToA, "A3 A2 -> 4 1", "A3 A1 -> 5 0"}, "12"},
        {{"A3 21 00 00", AddOneToA, "A3 A1 -> 3 0"}, "0"},
        {{"A3 41 00 02", AddOneToA, "A4 01 00 03 -> 3 2", "A3 C1 -> 4 0"}, "7"},
        {{"A3 01", AddOneToA, "A7 04 05 00 00 00 00 05 00 -> 3 4", "A3 61 -> 5", "A3 81 -> 0"}, "5"},
        // The inner loop, of two rounds, is left by a break when A is 2; next time it counts afresh.
        {{"A3 21 00 02", "A3 22 00 02", AddOneToA, "A7 05 05 00 00 00 00 02 00 -> 4 5", "A3 61 -> 6", "A3 A2 -> 6 1",
          "A3 A1 -> 7 0"},
         "4"},
    };
    for (const auto& [program, rounds] : cases) {
        // Three seconds leave room for the longest loop, so a program still running afterwards has
        // failed to end by itself.
        run(program, 3);
        EXPECT_EQ(variable('A'), rounds) << program.front();
        EXPECT_FALSE(robot.program().isRunning());
    }
}

TEST_F(RobotTest, TakesAsLongAsItsWaitsAndMotors)
{
    // B is 1.5 and C is -200. At full speed a motor turns 780 degrees a second.
    const std::pair<const char*, double> cases[] = {
        {"A4 01 00 0F", 1500},
        {"A4 02 00 02", 2000},
        {"A4 01 00 01 01", 1500},
        {"2C 01 8A 00 05 00 01 01", 500},
        {"2E 01 8A 00 01 01 01 01", 1500},
        {"2C 01 8A 00 05 00 00 01", 0},
        {"2C 02 FF 03 0C 00 01 00", 1000},
        {"2C 08 02 00 01 03 01 02", 692},
        {"2C 01 80 00 5A 00 01 00", 0},
    };
    for (const auto& [statement, milliseconds] : cases) {
        // The timer is restarted just before the statement and read into A just after it. The
        // short wait before that would show up as 100 milliseconds too many if the restart did
        // nothing.
        run({"A5 01 01 00 01 32", "A5 01 02 FF 38 00", "A4 01 00 01", "32 01 01", statement, "32 01 00 00 01"}, 3);
        EXPECT_NEAR(std::stod(variable('A')), milliseconds, 3) << statement;
    }
}

TEST_F(RobotTest, ReadsItsMotorsAndTimers)
{
    run({"2C 04 01 00 5A 00 01 00", "A5 02 00 0B 00 02", "2C 04 01 00 00 00 00 00 01", "A5 02 01 0B 00 02",
         "2C 08 01 00 64 00 00 01", "A5 02 02 0B 00 07", "32 00 00 03 00", "32 00 00 04 02"});
    // A is the angle after a turn of 90 degrees (5A), and B is the angle once it has been set to
    // zero. C is the full speed in turns a minute: 780 degrees a second are 130. D and E read the
    // timer in units a million apart, the turn itself taking 90 / 780, about 0.115 seconds.
    EXPECT_EQ(variable('A'), "90");
    EXPECT_EQ(variable('B'), "0");
    EXPECT_EQ(variable('C'), "130");
    EXPECT_NEAR(std::stod(variable('D')), 122'000, 2'000);
    EXPECT_EQ(variable('E'), "0.12");
    // The last motor statement does not wait, so the program ends while that motor goes on
    // turning. Its byte 01 less 128 is -127.
    EXPECT_THAT(say("state"), IsSupersetOf({"program idle", "motors 0 0 0 -127"}));
}

TEST_F(RobotTest, ReadsAndSetsSensorsAndModules)
{
    for (const char* words : {"reading 12 1 42.5", "reading 14 5 1", "reading 14 6 2", "reading 14 7 3",
                              "microphone 300", "attach 40 117", "detach 18"})
        say(words);
    run({"A5 02 00 0C 00 01", "0E 02 01 02 03", "A5 02 04 0A", "A5 03 04 18 00 01", "A5 02 05 18 00 00",
         "0E 05 03 02 01 01", "27 02 FF 00 80 00 00 00 00 28", "27 00 06 07 08 00 00 00 00 28",
         "A5 06 20 00 02 00 32 00", "A5 02 09 12 00 00"});
    Lines values;
    for (char name = 'A'; name <= 'J'; ++name)
        values.push_back(variable(name));
    EXPECT_THAT(values, ElementsAre("42.5", "1", "2", "3", "300", "160", "255", "0", "128", "0"));
    EXPECT_THAT(say("trace"),
                ElementsAre("sensor 24 function 1 set to 300", "sensor 14 function 5 set to 3 2 1",
                            "sensor 40 function 2 set to 255 0 128", "sensor 32 function 2 set to 50", "program ends"));
}

TEST_F(RobotTest, TracesWhatItPlays)
{
    run({"2A 00 01 0F 1D 02", "2B 00 48 3C 7F 02", "2B 00 00 23 7F 09", "2A 00 04 0F", "2A 00 05 0F", "2A 00 06 0F"});
    // Bytes become plain numbers in the trace: 1D is sound 29, and 48 and 3C are instrument 72 and
    // note 60. Channel 9 is the percussion channel of MIDI, so there the note names a drum and no
    // instrument is given.
    EXPECT_THAT(say("trace"), ElementsAre("sound 29", "note 60 instrument 72 channel 2", "percussion 35",
                                          "recording starts", "recording stops", "recording plays", "program ends"));
}

TEST_F(RobotTest, AsksThePhoneOneThingAtATime)
{
    run({"A5 02 00 09 00 0E", "02 00 01 02 03", "A5 02 04 06"}, 0.5);
    // Half a second passes and only the first question is out, because the program stands still
    // until it is answered.
    EXPECT_THAT(sent(0x010800), ElementsAre(frame("01 08 00 09 00 0E")));
    // An answer for register 7, which was not asked for, must not let the program go on; the one
    // for register 9 does. FFCE is -50.
    send("02 06 00 07 00 01 00");
    send("02 06 00 09 FF CE 00");
    robot.advance(0.01);
    EXPECT_THAT(sent(0x010800), ElementsAre(frame("01 08 00 02")));
    send("02 06 00 02 0E 05 09");
    // Nobody answers for register 6. After a second the program gives up, notes it in the trace
    // and ends.
    robot.advance(1.1);
    EXPECT_THAT((Lines{variable('A'), variable('B'), variable('C'), variable('D')}),
                ElementsAre("-50", "14", "5", "9"));
    EXPECT_THAT(say("trace"), ElementsAre("no answer from the phone for register 6", "program ends"));
}

TEST_F(RobotTest, PacesItsReportsButSendsTheLastValueOfEveryScreen)
{
    run({"A5 01 01 FF FF CE", "A3 21 00 FA", AddOneToA, "D1 01 02 00", "A3 A1 -> 5 1", "D1 02 02 01"}, 1.2);
    const auto reports = sent(0x030401);
    // The loop shows A 250 times (FA), but only some twenty reports may go out in 1.2 seconds.
    // Values in between may be dropped, yet the last one of each screen must arrive: 250 on screen
    // 1 and -1.5 on screen 2, sent as FFFFFFFF and CE.
    EXPECT_THAT(reports.size(), AllOf(Ge(20), Le(23)));
    EXPECT_THAT(reports, IsSupersetOf({frame("03 04 01 01 02 00 00 00 FA"), frame("03 04 01 02 02 FF FF FF FF CE")}));
}

TEST_F(RobotTest, FailsOnAStatementThatMakesNoSense)
{
    for (const char* statement : {"B0", "00", "A1 01 -> 9", "A3 A1", "A3 62", "A5 05", "A6 08 07", "A6 01 06",
                                  "A7 07 07", "A8 0A 03", "2C 10 8A", "32 02", "A5 02 00 0B 00 08"}) {
        // Each statement is a program of its own, so the fault can come from nothing else. Among
        // them are a jump past the end and the end of a loop that never began.
        EXPECT_THROW(run({statement}), RobotFault) << statement;
        // The same robot takes the next statement, so a fault must not leave the program marked as
        // running.
        EXPECT_FALSE(robot.program().isRunning());
    }
}

} // namespace
} // namespace sim
