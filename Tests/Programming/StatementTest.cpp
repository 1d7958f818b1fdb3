/*
 * Checks the statements that the compiler makes of a program: number encoding, the leading bytes
 * of each block, the jumps between statements, and the limits that stop a run. Tests build a Chain
 * of blocks, open it in the editor and read compiled(), where index 0 is the program's begin and
 * the last entry its end. Only the test of the limits needs a link, since it watches what is sent.
 */
#include "Programming/EditorTest.h"

#include "Core/Text.h"
#include "Programming/Core/ProgrammingData.h"

namespace tumbix {
namespace {

using namespace testing;

TEST(NumberForm, CutsTheWholePartAndRoundsTheHundredthsWithoutCarry)
{
    // Two bytes hold the signed whole part and one the signed hundredths: -1.25 is FFFF (-1) and
    // E7 (-25). 1.999 gives 1 and 64, which is 100 hundredths, because the rounding does not
    // carry.
    const std::pair<float, const char*> cases[] = {
        {12.34F, "000C22"}, {0.125F, "00000D"}, {2.675F, "000243"},    {-1.25F, "FFFFE7"},
        {-0.5F, "0000CE"},  {-32768, "800000"}, {32767.99F, "7FFF63"}, {1.999F, "000164"},
    };
    for (const auto& [value, bytes] : cases)
        EXPECT_EQ(hexOf(ProgrammingStatement::floatChangeChar(value)), bytes) << value;
}

struct Compiler : EditorTest {
    /// "next/alternative" of each statement.
    static std::string jumps()
    {
        std::string text;
        // A statement is 28 hex digits: the last four are the next index, the four before them the
        // alternative. A401000F00000000000000010002 reads as "2/1".
        for (const std::string& bytes : compiled())
            text += formatText("%d/%d ", std::stoi(bytes.substr(24), nullptr, 16),
                               std::stoi(bytes.substr(20, 4), nullptr, 16));
        return text;
    }

    static std::string dropped(const char* key, const char* name)
    {
        return formatText(R"("changeMap":{"%s":{"typeName":"VariableE","defaultMap":{"Variable":"%s"}}})", key, name);
    }
};

TEST_F(Compiler, EmitsTheBytesOfEachControlBlock)
{
    open({waitFor("1.5")});
    EXPECT_THAT(compiled(), ElementsAre("A101000000000000000000000001", "A401000F00000000000000010002",
                                        "A200000000000000000000000002"));

    const auto condition = [](const std::string& members) {
        return Block{"ConditionE2", R"("changeC":{"typeName":"ConContainE",)" + members + "}"};
    };
    // Values beyond the range are limited: 40000 loops become 7FFF, and -40000.5 becomes 8000 with
    // its hundredths kept as CE, or -50.
    const std::pair<Block, const char*> cases[] = {
        {waitFor("6552.94"), "A4 01 FF F9 00"},
        {waitFor("6552.96"), "A4 01 FF F0 00"},
        {{"DeltaTimeE", dropped("time", "C")}, "A4 01 00 02 01"},
        {{"AssignmentE"}, "A6 01 07 00 01 00 00 01 00 00"},
        {{"AssignmentE", R"("defaultMap":{"AssVar3":"B","AssS":"%","AssVar2":"2.5"},)" + dropped("AssVar1", "C")},
         "A6 05 05 00 02 00 00 02 32 01"},
        // Unknown names get their codes in the order operand, target.
        {{"AssignmentE", R"("defaultMap":{"AssVar3":"x","AssS":"|","AssVar1":"-40000.5"},)" + dropped("AssVar2", "y")},
         "A6 21 09 80 00 CE 00 0E 00 0F"},
        {{"ConditionE1"}, "A7 05 07 00 01 00 00 01 00 00"},
        {{"ConditionE1", R"("defaultC":{"selfMap":{"con":"0"}})"}, "A7 05 07 00 00 00 00 01 00 00"},
        {condition(R"("defaultMap":{"equal":">=","variable2":"-2.5"})"), "A7 04 05 00 00 00 FF FE CE 00"},
        {condition(R"("defaultMap":{"equal":"?","variable1":"C"},)" + dropped("variable2", "B")),
         "A7 01 04 00 02 00 00 01 00 00"},
        {repeat("LoopInfinite_"), "A3 01 00 00 00"},
        {repeat("LoopCount_40000"), "A3 21 7F FF 00"},
        {repeat("LoopTime_3"), "A3 41 00 03 00"},
        {{"BreakE"}, "A3 61 00"},
    };
    for (const auto& [block, bytes] : cases) {
        open({block});
        // Index 1 is the block under test. Only the start is compared, as the jumps have tests of
        // their own.
        EXPECT_THAT(compiled().at(1), StartsWith(hexOf(std::string(bytes))));
    }
}

TEST_F(Compiler, LeadsPastABlockWithoutStatementsAndNotIntoTheElseBranch)
{
    const Block withoutSensor{"LaserSensorE"};
    open({{"ConditionE1", "", {waitFor("1"), withoutSensor}, {waitFor("3")}}, waitFor("4")});
    // LaserSensorE yields no statement here. The wait at 2 must therefore jump to 4, behind the
    // if, and not to 3, where the else branch starts.
    EXPECT_EQ(jumps(), "1/0 2/3 4/2 4/3 5/4 5/0 ");
    open({{"ConditionE1", "", {withoutSensor, withoutSensor}, {waitFor("3")}}, waitFor("4")});
    // With nothing in the first branch the condition itself leads to 3, and its alternative to the
    // else branch at 2.
    EXPECT_EQ(jumps(), "1/0 3/2 3/2 4/3 4/0 ");
}

TEST_F(Compiler, ForgetsALoopsEarlierKind)
{
    open({repeat("LoopCount_2", {{"BreakE"}})});
    EXPECT_EQ(jumps(), "1/0 2/0 4/0 4/1 4/0 ");
    block(1).setValue("looptype", "LoopInfinite_");
    // The loop end at 3 now goes back to 1 as its next. The alternative 1 it had as a counting
    // loop must be cleared to 0.
    EXPECT_EQ(jumps(), "1/0 2/0 4/0 1/0 4/0 ");
    EXPECT_THAT(compiled().at(3), StartsWith("A381"));
}

TEST_F(Compiler, RefusesARunThatDoesNotFitTheStatements)
{
    const auto assignments = [](int count) {
        Chain chain;
        for (int i = 0; i < count; ++i)
            chain.push_back({"AssignmentE", formatText(R"("defaultMap":{"AssVar3":"v%d"})", i)});
        return chain;
    };
    // New names take codes from 14 on, so 242 of them end at 255 and one more would need 256.
    const std::pair<Chain, const char*> cases[] = {
        {Chain(32, repeat("LoopTime_1")), "stopProgramming"},
        {Chain(33, repeat("LoopTime_1")), "TooManyLoops"},
        {assignments(242), "stopProgramming"},
        {assignments(243), "TooManyVariables"},
    };
    connect();
    drive("wait 0.5");
    for (const auto& [program, key] : cases) {
        open(program);
        // Empties the record of sent frames, so that the check below sees this run alone.
        tx();
        play({"tap btn_start", std::string("expect key:") + key});
        const bool downloads = Value(tx(), Contains(StartsWith("550105000C")));
        EXPECT_EQ(downloads, succeeds("expect key:stopProgramming")) << key;
    }
}

TEST_F(Compiler, TheLevelWalkTakesBranchesAlongAndEndsAfter200Levels)
{
    Chain program(300, waitFor("1"));
    program.front() = {"ConditionE1", "", {waitFor("2")}, {waitFor("3")}};
    open(program);
    int visited = 0;
    editor().ergodicActiveElement([&](ElementBase*) { return ++visited < 0; });
    // The visitor never returns true, so the depth alone ends the walk: 200 levels of the chain,
    // plus the one block in each of the two branches.
    EXPECT_EQ(visited, 202);
}

} // namespace
} // namespace tumbix
