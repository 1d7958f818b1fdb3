/*
 * Checks the blocks that read or set sensors, modules, motors, timers, the phone and its on-screen
 * controls. The tables run through check() as for other blocks, mostly with the simulated robot
 * linked, as a block looks for its sensor among those attached. Further tests change the firmware
 * version, swap sensors under an open program and run one long program on the robot. The last two
 * leave the robot unlinked, so that blocks find no sensor.
 */
#include "Programming/Blocks/BlockTest.h"

#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "Programming/Core/ProgrammingData.h"

namespace tumbix {
namespace {

using namespace testing;

/// With the simulated robot's sensors.
struct SensorBlocks : BlockTest {
    // The link has to be up before a test opens its blocks, or they would show "No sensor" and
    // send nothing.
    SensorBlocks() { play({"link up", "wait 0.5"}); }
};

TEST_F(SensorBlocks, AttachedSensors)
{
    // Adds a second laser at id 13, next to the one at 12.
    play({"robot attach 13 81", "wait 0.1"});
    // The byte after the variable is the sensor's id: 0C for Laser 1 and 0D for Laser 2. Id 14 is
    // no laser but the colour sensor (0E), so that row falls back to Laser 1. Its type 3 shows the
    // label of type 0 and is still sent as 03. Light values lose their sign, are rounded and stop
    // at 255: -3.6 gives 4 and 1e3 gives FF. The byte after the three colours is 00 for numbers
    // and 01 for variables.
    check({
        {"LaserSensorE", {}, "Laser 1|Distance mm|0~1000mm|Var A", {"A5 02 00 0C"}},
        {"LaserSensorE",
         {"LaserS=13", "LaserSType=2", "LaserSVar=B"},
         "Laser 2|Button|0~1|Var B",
         {"A5 02 01 0D 00 02"}},
        {"LaserSensorE", {"LaserS=14", "LaserSType=3"}, "Laser 1|Distance mm|0~1000mm|Var A", {"A5 02 00 0C 00 03"}},
        {"FireSensorE", {"FireSType=4", "FireSVar=C"}, "Flame 1|Ball signal|0~100|Var C", {"A5 02 02 10 00 04"}},
        {"CompassSensorE", {"CompassSType=1", "CompassSVar=B"}, "Compass 1|Button|0~1|Var B", {"A5 02 01 12 00 01"}},
        {"SixAxisSensorE",
         {"SixAxisType=7", "SixAxisVar=B"},
         "Six-axis 1|Spin Z|-500~500|Var B",
         {"A5 02 01 14 00 07"}},
        {"ColorSensorE", {"ColorSType=1"}, "", {"A5 02 00 0E 00 01"}},
        {"ColorSensorE", {"ColorSType=2", "ColorSVar=D"}, "Colour 1|Room light|0~1000|Var D", {"A5 02 03 0E 00 03"}},
        {"ColorSensorRGBE", {"ColorSRGBVarG=E"}, "Colour 1|Var A|=red|Var E|=green|Var C|=blue", {"0E 02 00 04 02"}},
        {"ColorSensorNTRGBE",
         {"ColorSRGBVarR=-3.6", "ColorSRGBVarG=1e3"},
         "Colour 1|Light: red|4|green|255|blue|255",
         {"0E 05 04 FF FF 00"}},
        {"ColorSensorVTRGBE", {}, "", {"0E 05 00 01 02 01"}},
        {"SteeringSensorE", {"SteeringSVar=B"}, "Servo 1|Set angle|-160°~160°|Var B", {"A5 03 01 18 00 01"}},
        {"SteeringSensorE", {"SteeringSType=2"}, "Servo 1|Read angle|-160°~160°|Var A", {"A5 02 00 18"}},
        {"PKSensorE", {"PKSType=1", "PKSVar=B"}, "Battle 1|Attack|0~255|Var B", {"A5 03 01 16 00 01"}},
        {"PKSensorE", {"PKSType=2"}, "", {"A5 02 00 16 00 02"}},
    });
}

TEST_F(SensorBlocks, Modules)
{
    // Gives the robot a second climate module, at id 40 (28).
    play({"robot attach 40 89", "wait 0.1"});
    // The first climate module is read with statement 1A, and the second with 27, which carries
    // the id 28 at its end. Numbers for the touch module lose their fraction and are sent as their
    // low byte, while the label shows them whole: 300 gives 2C and -3.9 gives FD, or -3. A
    // variable on the digits changes the statement from A5 06, which the buzzer uses for a number,
    // to A5 03 with the variable's code 04.
    check({
        {"HumitureSE", {}, "Climate 1|Read data|Var A|Var B|Var C", {"1A 00 00 01 02"}},
        {"HumitureSE",
         {"BoardS=40", "BoardSType=9"},
         "Climate 2|Read data|Var A|Var B|Var C",
         {"27 00 00 01 02 00 000000 28"}},
        {"HumitureSE",
         {"BoardS=40", "BoardSType=3", "BoardVar=D"},
         "Climate 2|Humidity|0.00%RH~100.00%RH|Var D",
         {"A5 02 03 28 00 03"}},
        {"PhotosensitiveSE", {"BoardSType=2", "BoardNum=$B"}, "Light 1|Brightness|0~1000|Var A", {"A5 02 00 1C 00 02"}},
        {"TouchSE",
         {"BoardSType=1", "BoardNum1=300", "BoardNum2=-3.9"},
         "Touch 1|Write data|Numbers|300|-3|1",
         {"1E 01 2C FD 01 00"}},
        {"TouchSE", {"BoardSType=1", "BoardVNChange=2"}, "", {"A3 61"}},
        {"BuzzerSE", {"BoardSType=2", "BoardNum=50.7"}, "Buzzer 1|Volume|0~100|50", {"A5 06 20 00 02 0032 00"}},
        {"NixieTubeSE", {"BoardSType=2", "BoardNum=$E"}, "Digits 1|Show number|0~999|Var E", {"A5 03 04 26 00 02"}},
        {"RGBSE", {"BoardSType=2", "BoardNum1=255", "BoardNum2=0", "BoardNum3=128"}, "", {"23 02 FF 00 80 00"}},
        {"RGBSE",
         {"BoardSType=2", "BoardVNChange=1"},
         "RGB light 1|Set colour|Variables|Var A|Var B|Var C",
         {"23 02 00 01 02 01"}},
    });
    // BoardNum is saved apart from the numbered inputs, in the other map.
    EXPECT_THAT(saved(), HasSubstr(R"("defaultMap":{"BoardNum":"1"},"selfMap":{"BoardNum1":"1","BoardNum2":"1",)"));
}

TEST_F(SensorBlocks, TheRobotsOwnParts)
{
    // Choices outside a block's range fall back to the first: timer 5 shows and sends timer 0,
    // unit 7 becomes us, and recording choice 5 starts a recording. The reset of timer 1 sends the
    // timer, the action, variable D as 03 and the unit 02, in that order.
    check({
        {"EMSensorE", {}, "Motor A|Angle|0°~65535°|Var A", {"A5 02 00 0B"}},
        {"EMSensorE",
         {"EMSensor=D", "EMSensorType=1", "EMSensorVar=B"},
         "Motor D|Speed|0~130 rpm|Var B",
         {"A5 02 01 0B 00 07"}},
        {"EMResetASensorE", {"EMResetASensor=C"}, "Motor C|Reset angle", {"2C 04 01 0000000000 01"}},
        {"MICSensorE", {"MICS=x", "MICSVar=B"}, "Microphone|0-1000|Var B", {"A5 02 01 0A"}},
        {"TimerSensorE", {"TimerSensor=5", "TimerSensorTypeUnit=7"}, "Timer 0|Read|us|Var A", {"32"}},
        {"TimerSensorE",
         {"TimerSensor=1", "TimerSensorType=1", "TimerSensorTypeUnit=2", "TimerSensorVar=D"},
         "Timer 1|Reset",
         {"32 01 01 03 02"}},
        {"RecordSensorE", {"RecordS=5"}, "Start recording", {"2A 00 04 0F"}},
        {"RecordSensorE", {"RecordS=2"}, "Play recording", {"2A 00 06 0F"}},
    });
}

TEST_F(SensorBlocks, ThePhoneAndItsPanel)
{
    // Buttons count from 0, so VirBtnS=2 is Button 3, and 4 falls back to Button 1. A rocker makes
    // two statements, one for each direction: 0C and 0D for left and right, 0A and 0B for up and
    // down. An unknown phone sensor such as 12 borrows the first label but keeps its number, 0C,
    // in the statement and shows no range.
    check({
        {"VirtualSensorE", {}, "Sound level |0~120|Var A", {"A5 02 00 07"}},
        {"VirtualSensorE", {"VirtualS=1", "VirtualSVar=B"}, "Latitude |-90°~90°|Var B", {"A5 02 01 01"}},
        {"VirtualSensorE", {"VirtualS=12"}, "Sound level |Var A", {"A5 02 00 0C"}},
        {"VTimeSensorE",
         {"VTimeSensor=7", "VTimeSensorVarM=E"},
         "Time |Var A|=hour|Var E|=minute|Var C|=second",
         {"02 00 00 04 02"}},
        {"VirBtnSensorE", {"VirBtnS=2", "VirBtnSVar=B"}, "Button 3|0~1|Var B", {"A5 02 01 09 00 02"}},
        {"VirBtnSensorE", {"VirBtnS=4"}, "Button 1|0~1|Var A", {"A5 02 00 09"}},
        {"SliderBtnSensorE", {}, "Slider 1|-100~100|Var A", {"A5 02 00 09 00 0E"}},
        {"RockerBtnSensorE",
         {"VirBtnS=1", "VirBtnSVar2=D"},
         "Left and right|0~1|left|Var A|right|Var D",
         {"A5 02 00 09 00 0C", "A5 02 03 09 00 0D"}},
        {"RockerBtnSensorE",
         {"VirBtnS=2"},
         "Up and down|0~1|up|Var A|down|Var B",
         {"A5 02 00 09 00 0A", "A5 02 01 09 00 0B"}},
    });
    // Buttons 0 and 2, the four rocker directions and the slider (14). The rocker's own choice, 1,
    // must not turn up as a button.
    EXPECT_THAT(programmingData().getMapContainVirBtn(),
                ElementsAre(Key(0), Key(2), Key(10), Key(11), Key(12), Key(13), Key(14)));

    // Confirming a pad without picking anything must keep the value that was set.
    tapInput(block(2), "VirtualS");
    confirm();
    EXPECT_EQ(block(2).value("VirtualS"), "1");
}

TEST_F(SensorBlocks, TheRecorderNeedsNewFirmware)
{
    open({{"RecordSensorE"}});
    // Versions compare part by part as numbers: as text, 1.10.0 would sort before 1.3.0. An empty
    // version counts as too old.
    for (const auto& [version, start] :
         {std::pair{"", "A361"}, {"1.2.9", "A361"}, {"1.3.0", "2A00"}, {"1.10.0", "2A00"}}) {
        blueData().setVersionFirmStrCC(version);
        EXPECT_THAT(compiled()[1], AllOf(StartsWith(start), EndsWith("00000002"))) << version;
        bool withoutNotice = false;
        // The callback runs at once if there is nothing to tell the user, which must agree with
        // the statement sent for that version.
        programmingData().showProNote(nullptr, [&] { withoutNotice = true; });
        EXPECT_EQ(withoutNotice, start[0] == '2') << version;
    }
}

TEST_F(SensorBlocks, KeepADetachedSensorUntilItsPadReturns)
{
    open({{"LaserSensorE"}});
    play({"robot attach 13 81", "robot detach 12", "wait 0.1"});
    // Refreshing another input leaves the missing sensor 12 in place; refreshing LaserS itself
    // moves on to 13.
    block(1).freshShow("LaserSVar");
    EXPECT_THAT(compiled()[1], StartsWith("A502000C"));
    block(1).freshShow("LaserS");
    EXPECT_THAT(compiled()[1], StartsWith("A502000D"));
}

TEST_F(SensorBlocks, AllRunOnTheRobot)
{
    // Short times and no delays, so that the long program ends within the six seconds it is given.
    // Each type gets the whole list, whichever of these inputs it has.
    const std::vector<std::string> brief{"time=0.1", "MidiChordTime=0.1", "Circle=0.1", "speed=127", "isDelayed=0"};
    Chain program;
    for (const std::string& type : splitText(
             "DeltaTimeE MusicE MidiE MidiChordE PercussionE EMTimeE EMMVTimeE EMAngleE EMCircleE EMResetASensorE "
             "EMSensorE TrigE Trig2E GeneralFunE RanAssignmentE VarAssignmentE LaserSensorE FireSensorE CompassSensorE "
             "SixAxisSensorE SteeringSensorE PKSensorE ColorSensorE ColorSensorRGBE ColorSensorNTRGBE "
             "ColorSensorVTRGBE MICSensorE TimerSensorE RecordSensorE VirtualSensorE VTimeSensorE VirBtnSensorE "
             "SliderBtnSensorE RockerBtnSensorE HumitureSE PhotosensitiveSE TouchSE BuzzerSE NixieTubeSE",
             ' '))
        program.push_back(stored(type, brief));
    program.push_back(stored("RGBSE", {"BoardSType=2", "BoardNum1=255"}));
    // These three belong together and in this order: the laser's reading goes into D, D is raised
    // by one, and the result is shown.
    program.push_back(stored("LaserSensorE", {"LaserSVar=D"}));
    program.push_back(stored("VarSelfAssignmentE", {"VarSelfAssVar=D"}));
    program.push_back(stored("VarShowE", {"ShowVar=D"}));
    open(program);

    // The reading of 250 must come out as 251 in D and as 251.00 on the screen. The turn of 0.1
    // shows up as 36 degrees, and the light gets 255 with 1 for the two colours left at their
    // defaults.
    play({"robot reading 12 0 250", "tap btn_start", "wait 6", "robot did program ends", "robot did sound 29",
          "robot did note 76 instrument 24 channel 5", "robot did percussion 35", "robot did recording starts",
          "robot did motor A at 127 for 36 degrees", "robot did sensor 35 function 2 set to 255 1 1",
          "robot expect variable D 251", "expect Screen_1/text:251.00", "expect Vir_1/text:Off", "expect Rocker",
          "expect Slider"});
    EXPECT_THAT(ask("robot trace", "lines"), Not(Contains(StartsWith("no answer"))));
}

using WithoutSensors = BlockTest;

TEST_F(WithoutSensors, TheirBlocksArePassedOverButNameTheirVariables)
{
    // An empty list means that the block adds no statement, so the last row is statement 1. Its z
    // is sent as 10 (16). Codes for new names start at 0E (14), so two of the names in the skipped
    // blocks have taken one.
    check({
        {"LaserSensorE", {"LaserS=12", "LaserSVar=x"}, "No sensor|Distance mm|0~1000mm|Var x", {}},
        {"ColorSensorRGBE", {"ColorSRGBVarB=y"}, "", {}},
        {"ColorSensorNTRGBE", {}, "", {}},
        {"BuzzerSE", {"BoardVar1=w"}, "", {}},
        {"VarSelfAssignmentE", {"VarSelfAssVar=z"}, "", {"A6 06 10"}},
    });
}

TEST_F(WithoutSensors, ARockerAtTheEndOfABranchSkipsTheOtherAndAStrayPartnerCountsNothing)
{
    // The rocker in the first branch fills statements 2 and 3, and the lone partner in the second
    // branch fills none, which leaves 4 for the VarShowE there.
    open({{"ConditionE1", "", {{"RockerBtnSensorE"}}, {{"RockerBtnSensor2E"}, {"VarShowE"}}}, {"VarShowE"}});
    // Each entry is the alternative index and then the next. The condition at 1 goes to 2 or else
    // to 4; statement 3 ends its branch and jumps over 4 to 5. The closing statement, 6, leads to
    // itself.
    EXPECT_THAT(compiledJumps(),
                ElementsAre("00000001", "00040002", "00000003", "00000005", "00000005", "00000006", "00000006"));
}

} // namespace
} // namespace tumbix
