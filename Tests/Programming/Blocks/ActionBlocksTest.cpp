/*
 * Checks what the action blocks show, send and save. Most tests are tables for check(), which
 * opens the rows as one program, compares labels and statements, and repeats this from the saved
 * file. The others open a program themselves, to see which map an input is saved in and what taps
 * on inputs and pads change. A row that names no inputs tests the defaults.
 */
#include "Programming/Blocks/BlockTest.h"

namespace tumbix {
namespace {

using namespace testing;

using ActionBlocks = BlockTest;

TEST_F(ActionBlocks, Motors)
{
    // Speed is sent as 80 plus the value, held to 127 either way: 10 gives 8A, -200 gives 01 and
    // 200 gives FF. Time is sent in tenths of a second without its sign, so 10.0 gives 0064 and
    // -0.25 gives 0002; 7000 is cut to FFF0, or 6552.0s. Turns are rounded to a tenth and sent as
    // degrees: 2.46 becomes 2.5, then 900, or 0384. The byte after the amount tells numbers from
    // variables: 01 for a variable amount, 02 for a variable speed, 03 for both. Without it, angle
    // 3 and variable D would both read 0003.
    check({
        {"EMTimeE", {}, "Motor A|Speed|Forward 10|Time|10.0s", {"2C 01 8A 0064 00 01 01"}},
        {"EMTimeE",
         {"EMType=D", "speed=-200", "time=7000", "isDelayed=0"},
         "Motor D|Speed|Back 127|Time|6552.0s",
         {"2C 08 01 FFF0 00 00 01"}},
        {"EMTimeE",
         {"EMType=Z", "speed=-", "time=-0.25"},
         "Motor Z|Speed|Stop 0|Time|0.2s",
         {"2C 01 80 0002 00 01 01"}},
        {"EMTimeE", {"speed=200", "time=$C"}, "Motor A|Speed|Forward 127|Time|Var C", {"2C 01 FF 0002 01 01 01"}},
        {"EMMVTimeE",
         {"speed=$B", "time=6552.94"},
         "Small motor A|Speed|Var B|Time|6552.9s",
         {"2E 01 01 FFF9 02 01 01"}},
        {"EMAngleE", {}, "Motor A|Speed|Forward 10|Angle|10", {"2C 01 8A 000A 00 01"}},
        {"EMAngleE", {"Angle=-2.5"}, "", {"2C 01 8A 0003 00 01"}},
        {"EMAngleE", {"Angle=1e99"}, "", {"2C 01 8A FFFF 00 01"}},
        {"EMAngleE", {"Angle=$D"}, "", {"2C 01 8A 0003 01 01 00"}},
        {"EMCircleE", {}, "Motor A|Speed|Forward 10|Turns|1.0", {"2C 01 8A 0168 00 01"}},
        {"EMCircleE", {"Circle=2.46"}, "", {"2C 01 8A 0384 00 01"}},
        {"EMCircleE", {"Circle=200"}, "", {"2C 01 8A FFF0 00 01"}},
        {"EMCircleE", {"speed=$B", "Circle=$C"}, "", {"2C 01 01 0002 03 01 02"}},
    });
}

TEST_F(ActionBlocks, ANumberOutlastsAChangeOfAnotherInput)
{
    open({stored("EMTimeE", {"time=6552.95"})});
    // The tap clears the delay byte, the 00 before the last 01, while the time must still go out
    // as FFF0.
    tapInput(block(1), "isDelayed");
    EXPECT_THAT(compiled()[1], StartsWith("2C018AFFF0000001"));
}

TEST_F(ActionBlocks, SoundsAndNotes)
{
    // A sound makes two statements, the sound and a wait, and isDelayed=0 sets the wait to zero
    // without dropping it. A chord makes a note and a wait for each of its notes; their last byte
    // ends at 05, so six notes start at 00 and four at 02. MidiTime loses its fraction and then
    // all but its low byte: 12.9 gives 0C, and 300 gives 2C, which is 300 - 256 = 44. A variable
    // laid on MidiTime changes nothing.
    check({
        {"MusicE", {}, "Alerts|Bell", {"2A 00 01 0F 1D 02", "A4 01 001A"}},
        {"MusicE", {"musicTypeType=1", "musicType=24", "isDelayed=0"}, "Robot|Boom", {"2A 00 01 0F 18 06", "A4 01"}},
        {"MusicE", {"musicTypeType=9", "musicType=21"}, "Alerts|Zap", {"2A 00 01 0F 15 00", "A4 01 0009"}},
        {"MusicE", {"musicTypeType=3", "musicType=39"}, "Piano|Do", {"2A 00 01 0F 1F 02", "A4 01 001D"}},
        {"MidiE", {}, "Piano|Channel|0", {"2B 00 00 30 7F 00"}},
        {"MidiE", {"midiTypeType=5", "midiType=20", "MidiTime=12.9"}, "Flute|Channel|12.9", {"2B 00 48 53 7F 0C"}},
        {"MidiE",
         {"midiTypeType=9", "midiType=-1", "MidiTime=300", "MidiTime=$B"},
         "Piano|Channel|300",
         {"2B 00 00 30 7F 2C"}},
        {"MidiChordE",
         {"MidiChordChord=7", "MidiChordTime=70000"},
         "Key of C|C major|Rhythm|6552.0s",
         {"2B 00 18 37 7F 00", "A4 01 FFF0", "2B 00 18 3C 7F 01", "A4 01 FFF0", "2B 00 18 40 7F 02", "A4 01 FFF0",
          "2B 00 18 43 7F 03", "A4 01 FFF0", "2B 00 18 48 7F 04", "A4 01 FFF0", "2B 00 18 4C 7F 05", "A4 01 FFF0"}},
        {"MidiChordE",
         {"MidiChordChord=1", "MidiChordTime=$C"},
         "Key of C|D minor|Rhythm|Var C",
         {"2B 00 18 3E 7F 02", "A4 01 0002 01", "2B 00 18 45 7F 03", "A4 01 0002 01", "2B 00 18 4A 7F 04",
          "A4 01 0002 01", "2B 00 18 4D 7F 05", "A4 01 0002 01"}},
        {"PercussionE", {"PercussionType=46"}, "Drums|Triangle", {"2B 00 00 51 7F 09"}},
        {"PercussionE", {"PercussionType=47"}, "Drums|Deep bass drum", {"2B 00 00 23 7F 09"}},
    });
    // The file keeps the number that was picked, not the one that is sent: 39 goes out as 1F and
    // 47 as 23.
    EXPECT_THAT(saved(), AllOf(HasSubstr(R"("musicType":"39")"), HasSubstr(R"("PercussionType":"47")")));
}

TEST_F(ActionBlocks, MathsAndVariables)
{
    // A number is sent as a 16-bit whole part and a byte of hundredths, both signed: -1.5 gives
    // FFFF CE, or -1 and -50, and 2.5 gives 0002 32. Larger numbers stop at 7FFF, as 40000 does,
    // and nan counts as 0. In the row with x, y and z, the operand z gets 0E, the operand y 0F and
    // the target x 10. Screen 5 falls back to screen 1, but screen 0 is kept.
    check({
        {"TrigE", {}, "Var A|=|sin|1", {"A8 01 03 0001 00"}},
        {"TrigE",
         {"TrigVar=C", "TrigTrig=tanh", "TrigNumber=-1.50"},
         "Var C|=|tanh|-1.5",
         {"A8 09 03 FFFF CE 000000 02"}},
        {"TrigE", {"TrigTrig=log", "TrigNumber=$D"}, "", {"A8 01 02 0003"}},
        {"Trig2E", {}, "Var A|=|atan2|1|1", {"A9 02 07 000100 000100"}},
        {"Trig2E", {"Trig2Var=B", "Trig2Number=40000", "Trig2Number2=$C"}, "", {"A9 02 09 7FFF00 000200 01"}},
        {"GeneralFunE",
         {"GeneralFunGeneralFun=2", "GeneralFunNumber=2.5", "GeneralFunVar=B"},
         "Var B|=|random|2.5",
         {"A8 12 03 000232 000000 01"}},
        {"GeneralFunE", {"GeneralFunGeneralFun=3", "GeneralFunNumber=nan"}, "Var A|=|abs|0", {"A8 10 03"}},
        {"RanAssignmentE",
         {"AssignmentVar1=10", "AssignmentVar2=-10"},
         "Var A|=|random from|10|to|-10",
         {"A9 01 07 000A00 FFF600"}},
        // Names that are no variables get their codes in this order: the operands, then the target.
        {"RanAssignmentE",
         {"AssignmentVar3=x", "AssignmentVar2=$y", "AssignmentVar1=$z"},
         "",
         {"A9 01 04 000E00 000F00 10"}},
        {"VarAssignmentE", {"VarAssValue=-1.25"}, "Var A|=|-1.25", {"A5 01 00 FFFF E7"}},
        {"VarAssignmentE", {"VarAssVar=B", "VarAssValue=$C"}, "Var B|=|Var C", {"A5 04 01 0002"}},
        {"VarSelfAssignmentE", {}, "Var A|++", {"A6 06"}},
        {"VarSelfAssignmentE", {"VarSelfAssVar=B", "VarSelfAssValue=?"}, "Var B|?", {"A6 07 01"}},
        {"VarShowE", {"Screen=3", "ShowVar=C"}, "Screen 3|shows|Var C", {"D1 03 02 02"}},
        {"VarShowE", {"Screen=5"}, "Screen 1|shows|Var A", {"D1 01 02"}},
        {"VarShowE", {"Screen=0"}, "Screen 0|shows|Var A", {"D1 00 02"}},
    });
}

TEST_F(ActionBlocks, KeepEachInputInItsOwnMap)
{
    // No maps are given here, so the blocks fill them in themselves. The tables above cannot show
    // which map an input belongs to, because stored() writes each number into both.
    open({{"EMTimeE"},
          {"MusicE"},
          {"MidiE"},
          {"MidiChordE"},
          {"PercussionE"},
          {"TrigE"},
          {"VarAssignmentE"},
          {"VarSelfAssignmentE"},
          {"VarShowE"}});
    // The second closing brace ends the block itself, so a further map after the one shown would
    // break the match.
    for (const char* maps : {
             R"("defaultMap":{"EMType":"A","isDelayed":"1","speed":"10","time":"10.0"}})",
             R"("selfMap":{"isDelayed":"1","musicType":"29","musicTypeType":"0"}})",
             R"("defaultMap":{"MidiTime":"0"},"selfMap":{"midiType":"0","midiTypeType":"0"}})",
             R"("defaultMap":{"MidiChordTime":"1.0"},"selfMap":{"MidiChordChord":"0","MidiChordTones":"0"}})",
             R"("selfMap":{"PercussionType":"0"}})",
             R"("defaultMap":{"TrigNumber":"1","TrigTrig":"sin","TrigVar":"A"}})",
             R"("defaultMap":{"VarAssValue":"1","VarAssVar":"A"}})",
             R"("selfMap":{"VarSelfAssValue":"++","VarSelfAssVar":"A"}})",
             R"("selfMap":{"Screen":"1","ShowVar":"A"}})",
         })
        EXPECT_THAT(saved(), HasSubstr(maps));
}

TEST_F(ActionBlocks, FollowTapsAndPads)
{
    // block() counts as compiled() does. Each sound takes two statements, so the four blocks stand
    // at 1, 3, 5 and 6.
    open({stored("MusicE"), stored("MusicE", {"musicTypeType=2", "musicType=26"}), stored("VarSelfAssignmentE"),
          stored("MidiChordE")});
    ElementBase& sound = block(1);
    tapInput(sound, "musicTypeType");
    play({"tap lv_musicType/text:Robot"});
    confirm();
    EXPECT_EQ(labelsOf(sound), "Robot|Speed up");
    // Refreshing the other sound block, which has a different group, must not disturb the group
    // just picked for the first.
    block(3).refreshData();
    tapInput(sound, "musicType");
    play({"tap lv_musicType/text:Sing"});
    confirm();
    tapInput(sound, "isDelayed");
    tapInput(block(5), "VarSelfAssValue");
    tapInput(block(6), "MidiChordChord");
    play({"tap \"lv_musicType/text:D minor\""});
    confirm();

    const std::vector<std::string> sent = compiled();
    // One statement for the start, two for each sound, one for the variable, eight for the four
    // notes of D minor and one for the end.
    ASSERT_EQ(sent.size(), 15U);
    EXPECT_THAT(sent[1], StartsWith("2A00010F1406"));
    EXPECT_THAT(sent[2], StartsWith("A4010000"));
    EXPECT_THAT(sent[5], StartsWith("A607"));
    // The wait after the last note, at index 13 (000D), leads back to itself and then on to 14.
    EXPECT_THAT(sent[13], EndsWith("000D000E"));
}

} // namespace
} // namespace tumbix
