/*
 * Checks how programs and variable names get between the editor and the disk: opened, saved again,
 * renamed, copied, deleted, or hit by a failing write. The opening tests hand JSON to the editor
 * and compare outline() for the chain under the start block, compiled() for the robot's statements
 * and getSaveData() for the text. The dialog tests work the screen through saveAs() and confirm(),
 * then list the program folder. WriteSteps serves the programs and VariableStore alike, so both
 * are failed at the same points.
 */
#include "Programming/EditorTest.h"

#include "AppShell/CultrureService.h"
#include "AppShell/InputBoxLayer.h"
#include "Core/Text.h"
#include "Programming/Core/ProgrammingData.h"
#include "Programming/Editor/ProSelectScene.h"
#include "Services/Files.h"

namespace tumbix {
namespace {

using namespace testing;
using files::WriteStep;

constexpr WriteStep WriteSteps[] = {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename};

struct ProgramFiles : EditorTest {
    /// A file of one group. Single quotes stand for double ones, and "T:" for the type's key.
    static std::string group(std::string blocks)
    {
        std::ranges::replace(blocks, '\'', '"');
        // Only the T is replaced and its colon stays, so {T:'BreakE'} becomes
        // {"typeName":"BreakE"}. The search restarts at 0 each time and ends because the inserted
        // key holds no "T:".
        for (size_t at = 0; (at = blocks.find("T:")) != std::string::npos;)
            blocks.replace(at, 1, "\"typeName\"");
        return R"({"elementGroup":[{"element":[)" + blocks + "]}]}";
    }

    // Stops at the tap on OK without looking at the outcome, which is left to confirm() or
    // saved(). On a saved program btn_3 renames the file and btn_4 adds a copy.
    void saveAs(const char* button, const std::string& name)
    {
        play({"tap btn_more", "wait 0.3", std::string("tap ") + button, "tap tf_input", "type " + name, "tap btn_OK"});
    }
    // The message is checked before the tap, so a wrong dialog fails here instead of being
    // answered. Where there is a choice, 1003 leaves the files alone and 1004 goes ahead.
    void confirm(const std::string& key, const char* tag = "1003")
    {
        play({"expect key:" + key, std::string("tap tag:") + tag, "wait 0.1"});
    }
    static std::vector<std::string> saved()
    {
        return files::list(programFolder()).value_or(std::vector<std::string>());
    }
};

TEST_F(ProgramFiles, AreWrittenInTheirFixedOrderAndReopenToTheSameBytes)
{
    // Links are positions in the group's element array: ConditionE1 at 1 has its branches at 2 and
    // 3, which point back with proCE1 and proCE2. The text is already in the form the editor
    // writes, with 0.3 as a float widened to 0.30000001192092898, so a changed key order or number
    // form shows up.
    const std::string text =
        R"({"pos":{"x":733.7000122070313,"y":-2.5},"scale":{"x":0.30000001192092898,"y":0.30000001192092898},)"
        R"("elementGroup":[{"pos":{"x":0.0,"y":0.0},"element":[{"typeName":"BeginE","nextE":1},)"
        R"({"typeName":"ConditionE1","proE":0,"centerE1":2,"centerE2":3,)"
        R"("defaultC":{"typeName":"ConditionTrueE","selfMap":{"con":"0"}},)"
        R"("changeC":{"typeName":"ConContainE","defaultMap":{"equal":"<","variable1":"B","variable2":"2.5"}}},)"
        R"({"typeName":"DeltaTimeE","proCE1":1,"defaultMap":{"time":"2.0"},)"
        R"("changeMap":{"time":{"typeName":"VariableE","defaultMap":{"Variable":"C"}}}},)"
        R"({"typeName":"LoopE","nextE":5,"proCE2":1,"selfMap":{"looptype":"LoopTime_3"},"centerE1":4},)"
        R"({"typeName":"BreakE","proCE1":3},{"typeName":"LoopEndE","proE":3,"proCE2":1}]},)"
        R"({"pos":{"x":-40.5,"y":7.0},"element":[{"typeName":"VariableE","defaultMap":{"Variable":"A"}}]}]})";
    openText(text);
    EXPECT_EQ(editor().getSaveData(), text);
    // Opening is no edit, so the return button leads to the list without a question about saving.
    play({"tap btn_return", "wait 0.2", "expect btn_open"});
}

TEST_F(ProgramFiles, ThatAreBadLeaveANewUnnamedProgram)
{
    // The containers take positions 1 to 1008, each linked to the one after it, and the last links
    // to the BreakE at 1009. Its links are sound; the file fails for being 1008 deep.
    std::string deep = "{T:'BeginE','nextE':1}";
    for (int i = 2; i < 1010; ++i)
        deep += formatText(",{T:'ConditionE2','centerE1':%d}", i);
    // Beside broken JSON these hold links past the end, negative or given as a string, rings (back
    // to 0, or 1 and 2 pointing at each other), a block claimed by two links, and a LoopE or
    // LoopEndE without its partner. One fault refuses the whole file.
    const std::string bad[] = {
        "{\"pos\":",
        std::string(100000, '['),
        group("{T:'BreakE'}"),
        group("{T:'BeginE','nextE':1}"),
        group("{T:'BeginE','nextE':-1}"),
        group("{T:'BeginE','nextE':'1'},{T:'BreakE'}"),
        group("{T:'BeginE','nextE':1},{T:'HallSE'}"),
        group("{T:'BeginE','nextE':1},{T:'BreakE','nextE':0}"),
        group("{T:'BeginE'},{T:'BreakE','nextE':2},{T:'BreakE','nextE':1}"),
        group("{T:'BeginE','nextE':1},{T:'ConditionE2','nextE':2,'centerE1':2},{T:'BreakE'}"),
        group("{T:'BeginE','nextE':1},{T:'BeginE'}"),
        group("{T:'BeginE','nextE':1},{T:'VariableE'}"),
        group("{T:'BeginE','nextE':1},{T:'ConditionE2','changeC':{T:'LoopE'}}"),
        group("{T:'BeginE','nextE':1},{T:'LoopE'}"),
        group("{T:'BeginE','nextE':1},{T:'LoopEndE'}"),
        group("{T:'BeginE'},{T:'LoopEndE'}"),
        group("{T:'BeginE'},{T:'LoopE'}"),
        group("{T:'BeginE','nextE':1},{T:'LoopE','nextE':2,'selfMap':{'looptype':'Odd_1'}},{T:'LoopEndE'}"),
        group(deep + ",{T:'BreakE'}"),
    };
    for (const std::string& text : bad) {
        // One of the texts is 100000 characters long, so the trace shows only its beginning.
        SCOPED_TRACE(text.substr(0, 200));
        openText(text);
        drive("expect key:OpenFileFailed");
        EXPECT_EQ(outline(), "");
        EXPECT_EQ(editor().getFileName(), "");
    }
}

TEST_F(ProgramFiles, HoldAThousandContainersInsideEachOtherButNotOneMore)
{
    // The innermost container holds the block given, if any.
    const auto nested = [](int count, const char* inner) {
        std::string blocks = "{T:'BeginE','nextE':1}";
        // Container i links to position i + 1. The last one gets a link only if an inner block
        // follows, since otherwise it would point past the end and the file would fail for that
        // instead of its depth.
        for (int i = 1; i <= count; ++i)
            blocks +=
                formatText(",{T:'ConditionE2'%s}", i < count || *inner ? formatText(",'centerE1':%d", i + 1) : "");
        return group(blocks + inner);
    };
    openText(nested(1000, ",{T:'BreakE'}"));
    drive("expect-no key:OpenFileFailed");
    // 1000 containers and the BreakE, plus the statements that begin and end every program.
    EXPECT_EQ(compiled().size(), 1003U);

    openText(nested(1001, ""));
    drive("expect key:OpenFileFailed");
    EXPECT_TRUE(outline().empty());
}

TEST_F(ProgramFiles, OpenDespiteLeftoversOfEarlierVersions)
{
    // Both CopyE blocks vanish and the chain closes over them: BreakE moves up to be the first
    // block inside ConditionE2. Back links are rebuilt from the forward ones, so proE 99 comes out
    // as 1, and the input that held a LoopE returns to its default of 1.0.
    std::string text = group("{T:'BeginE','nextE':1},{T:'ConditionE2','centerE1':2,'centerE2':77,'nextE':4},"
                             "{T:'CopyE','nextE':3},{T:'BreakE','proE':2},{T:'DeltaTimeE','proCE1':1,'proE':99,"
                             "'nextE':5,'changeMap':{'time':{T:'LoopE'},'other':{T:'VariableE'}}},{T:'CopyE'}");
    openText(text.insert(1, R"("scale":{"x":0,"y":1e300},)"));
    EXPECT_EQ(outline(), "ConditionE2(BreakE) DeltaTimeE");
    // Each axis is limited by itself: 0 is raised to 0.3 and 1e300 lowered to 3.
    EXPECT_EQ(editor().getNodeProgrammingBg()->scale(), (Point{0.3F, 3}));
    EXPECT_THAT(
        editor().getSaveData(),
        HasSubstr(
            R"({"typeName":"BreakE","proCE1":1},{"typeName":"DeltaTimeE","proE":1,"defaultMap":{"time":"1.0"}}])"));
}

TEST_F(ProgramFiles, OpenWithoutWhatCannotLieOnAnInput)
{
    // An odd type in a chain refuses the file, but in a changeMap it costs only the block on that
    // input.
    openText(group("{T:'BeginE','nextE':1},{T:'DeltaTimeE','nextE':2,'changeMap':{'time':{T:'OddE'}}},"
                   "{T:'ConditionE2','changeC':{T:'ConContainE','changeMap':{'variable2':{T:7}}}}"));
    EXPECT_THAT(outline(), StartsWith("DeltaTimeE ConditionE2"));
    EXPECT_THAT(editor().getSaveData(), Not(HasSubstr("changeMap")));
}

TEST_F(ProgramFiles, WithNumbersAtTheTopOfTheirRangeShowRunAndSaveOneValue)
{
    // Times compile to tenths of a second: FFF0 is 65520, or 6552.0 s. 32767.996 would round to
    // 100 hundredths, and becomes a plain 32767, 7FFF with 00 behind it.
    open({waitFor("6552.96"),
          {"EMTimeE", R"("defaultMap":{"time":"6553.96"})"},
          {"AssignmentE", R"("defaultMap":{"AssVar1":"32767.996"})"}});
    const auto label = [](size_t index, const char* key) {
        return dynamic_cast<const Label&>(*block(index).entry(key).nodeWidget->children().front()).text();
    };
    EXPECT_EQ(label(1, "time"), "6552.0s");
    EXPECT_EQ(label(2, "time"), "6552.0s");
    EXPECT_EQ(label(3, "AssVar1"), "32767");
    EXPECT_THAT(compiled(),
                ElementsAre(_, StartsWith("A401FFF0"), StartsWith("2C018AFFF0"), StartsWith("A601077FFF00"), _));
    const std::string text = editor().getSaveData();
    EXPECT_THAT(text, HasSubstr(R"("time":"6552.0")"));
    // The limited value must be stable: opening and saving it again may not move it further.
    openText(text);
    EXPECT_EQ(editor().getSaveData(), text);
}

TEST_F(ProgramFiles, KeepAChainThatHasLostItsLink)
{
    // BeginE has no nextE, and the proE of the first BreakE does not attach it again. The pair is
    // saved as a group of its own, with positions counted from 0.
    openText(group("{T:'BeginE'},{T:'BreakE','proE':0,'nextE':2},{T:'BreakE'}"));
    EXPECT_EQ(outline(), "");
    EXPECT_THAT(editor().getSaveData(),
                EndsWith(R"("element":[{"typeName":"BreakE","nextE":1},{"typeName":"BreakE","proE":0}]}]})"));
}

TEST_F(ProgramFiles, OfTheSkinOpenAsExamplesAndAreSavedAsCopies)
{
    const std::string folder = files::writableFolder() + "skin001/programmingOfficalFile/";
    files::addSearchPath(files::writableFolder());
    files::createFolder(folder);
    files::writeAtomically(folder + "e1", programText({{"BreakE"}}));
    // The first entry leads out of the folder and is left out, hence one item below.
    files::writeAtomically(folder + "programmingConfig.json",
                           R"({"file":[{"fileName":"../e1"},{"fileName":"e1","lanKeyName":"MyDocument"}]})");
    play({"tap btn_return", "tap btn_cancel", "wait 0.3"});
    // Reads the examples again, now that their folder and search path exist.
    dynamic_cast<ProSelectScene&>(*stage().scene()).initOfficalPro();
    auto* examples = stage().scene()->require<ListView>("lv_official");
    EXPECT_EQ(examples->itemCount(), 1);

    examples->setVisible(true);
    stage().scene()->require("lv_mine")->setVisible(false);
    play({"tap btn_open", "wait 0.3"});
    EXPECT_EQ(outline(), "BreakE");
    // The same button renames a saved program, but an example keeps its file.
    saveAs("btn_3", "Mine");
    EXPECT_THAT(saved(), ElementsAre("Mine"));
    EXPECT_TRUE(files::exists(folder + "e1"));
}

TEST_F(ProgramFiles, HoldFiveThousandBlocksInOneChain)
{
    open(Chain(5000, waitFor("1")));
    EXPECT_EQ(compiled().size(), 5002U);
    const std::string text = editor().getSaveData();
    pickUp(block(1), 0.1F);
    carryTo(start().toWorld(Point{5, -20}));
    letGo();
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of 5000 blocks.
    EXPECT_TRUE(editor().getSaveData() == text);
}

TEST_F(ProgramFiles, AreRenamedCopiedAndReplacedOnlyAsAsked)
{
    open({waitFor("1")});
    saveAs("btn_3", "Q");
    confirm("SaveFileSuccess");
    EXPECT_THAT(saved(), ElementsAre("Q"));
    saveAs("btn_4", "R.txt");
    confirm("SaveFileSuccess");
    EXPECT_THAT(saved(), ElementsAre("Q", "R.txt"));

    // A refused name leaves the input dialog open, so the next name is typed without going through
    // the menu again.
    saveAs("btn_3", "../Q");
    confirm("FileNameInvalid");
    play({"tap tf_input", "type Q", "tap btn_OK"});
    confirm("SameFileName");
    EXPECT_THAT(saved(), ElementsAre("Q", "R.txt"));
    drive("tap btn_OK");
    // The editor is on the copy R.txt by now. Renaming it to Q replaces the old Q, and R.txt is
    // gone.
    confirm("SameFileName", "1004");
    EXPECT_THAT(saved(), ElementsAre("Q"));
}

TEST_F(ProgramFiles, RefuseANameThatIsNotPlainAndSayWhy)
{
    const std::pair<const char*, const char*> refused[] = {
        {"\"\"", "FileNameNotNull"}, {".", "FileNameOnlyDots"}, {"..", "FileNameOnlyDots"}, {"a/b", "FileNameInvalid"}};
    drive("key back");
    for (const auto& [name, key] : refused) {
        SCOPED_TRACE(name);
        play({"tap tf_input", std::string("type ") + name, "tap btn_OK"});
        confirm(key);
        drive("expect tf_input");
    }
    EXPECT_THAT(saved(), IsEmpty());
}

TEST_F(ProgramFiles, AskToBeSavedAfterAnEditButNotAfterARun)
{
    // The compile writes the sound's length into its hidden wait, where the saved file holds another time.
    open({{"MusicE"}});
    saveAs("btn_3", "P");
    confirm("SaveFileSuccess");
    const auto run = [this] {
        play({"tap btn_start", "wait 1", "robot did program of 4 statements starts", "tap btn_start"});
    };
    play({"link up", "wait 0.5"});
    run();
    // The first key back asks nothing, as the run alone changed nothing to be saved. The tap on
    // btn_add in the reopened editor is the edit, and the run after it must not make the editor
    // forget it.
    play({"key back", "wait 0.3", "expect btn_open", "tap btn_open", "wait 0.2", "tap btn_add"});
    run();
    play({"key back", "expect key:SaveBeforeLeaving"});
}

TEST_F(ProgramFiles, AskNothingAfterARunWhenTheEditsAroundItAreUndone)
{
    // Run with the sound's wait switched off, the compile writes 0 s into its hidden wait.
    open({{"MusicE"}});
    saveAs("btn_3", "P");
    confirm("SaveFileSuccess");
    play({"link up", "wait 0.5", "tap btn_switch", "tap btn_start", "wait 1",
          "robot did program of 4 statements starts", "tap btn_start", "tap btn_switch", "key back", "wait 0.3",
          "expect btn_open"});
}

TEST_F(ProgramFiles, LoseNothingToASaveThatFails)
{
    open({waitFor("1")});
    const auto before = files::read(programFolder() + "P");
    for (const WriteStep step : WriteSteps) {
        // The failure stays set for both names: P would overwrite the file, Other would create
        // one.
        files::failWritesAt(step);
        for (const std::string name : {"P", "Other"}) {
            play({"tap btn_return", "tap tf_input", "type " + name, "tap btn_OK", "wait 0.3"});
            confirm("SaveFileFailed");
            // Counts the raw directory entries, so a half-written file left beside P is noticed
            // too.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(programFolder()), {}), 1);
            EXPECT_EQ(files::read(programFolder() + "P"), before);
            EXPECT_EQ(editor().getFileName(), "P");
        }
    }
    files::failWritesAt(std::nullopt);
    play({"tap btn_return", "tap btn_OK", "wait 0.3", "tap btn_open", "wait 0.2"});
    EXPECT_EQ(outline(), "DeltaTimeE");
}

TEST_F(ProgramFiles, LeaveTheBackKeyWorkingAfterASaveThatFails)
{
    // A plain file where the folder should be.
    const std::string blocker = programFolder().substr(0, programFolder().size() - 1);
    // Without the blocker the save would succeed and the test would show nothing, hence ASSERT.
    ASSERT_TRUE(files::writeAtomically(blocker, ""));
    // While the dialog is open the key does nothing.
    play({"key back", "key back", "tap btn_OK", "wait 0.3"});
    confirm("SaveFileFailed");
    EXPECT_FALSE(showing<InputBoxLayer>());
    ASSERT_TRUE(files::remove(blocker));
    play({"key back", "tap btn_OK", "wait 0.3", "expect btn_open"});
    EXPECT_THAT(saved(), ElementsAre(tr("MyDocument")));
}

TEST_F(ProgramFiles, AreDeletedFromTheListButNeverAFolderWithContents)
{
    // The first round deletes the plain file. The second confirms deleting Z, which stays because
    // it holds a folder.
    ASSERT_TRUE(files::createFolder(programFolder() + "Z/kept") && files::writeAtomically(programFolder() + "a", ""));
    play({"key back", "tap btn_cancel", "wait 0.3"});
    for (int i = 0; i < 2; ++i) {
        drive("tap btn_delete");
        confirm("IsDelete", "1004");
        EXPECT_THAT(saved(), ElementsAre("Z"));
    }
}

struct Variables : EditorTest {
    using Change = VariableStore::Change;
    const std::string path = files::writableFolder() + "programmingVar/Variable.json";
    VariableStore store;
};

TEST_F(Variables, TakeTheirCodesFromTheFilesOrder)
{
    EXPECT_EQ(store.addVariable("Var"), Change::Done);
    EXPECT_EQ(files::read(path), R"([{"name":"Var"}])");

    // The null, the nameless entry, the second Q and the built-in B take no code. Z, Q and 1 get
    // 14, 15 and 16, and an unknown name the next one, 17.
    files::writeAtomically(path, R"([{"name":"Z"},{"name":"Q"},null,{"name":"B"},{"name":"Q"},{"x":1},{"name":"1"}])");
    store.initLocalVar();
    EXPECT_EQ(store.getVarValue("1"), 16);
    EXPECT_EQ(store.getVarValue("unknown"), 17);
    EXPECT_EQ(store.addVariable("Q"), Change::Refused);
    EXPECT_EQ(store.removeVariable("N"), Change::Refused);
    EXPECT_EQ(store.removeVariable("Q"), Change::Done);
    // Codes follow positions, so removing Q moves every later name down by one.
    EXPECT_EQ(store.getVarValue("1"), 15);
    EXPECT_EQ(files::read(path), R"([{"name":"Z"},{"name":"1"}])");
}

TEST_F(Variables, StayAsTheyAreWhenTheFileCannotBeWritten)
{
    store.addVariable("Var");
    const auto before = store.getMapLocalVar();
    for (const WriteStep step : WriteSteps) {
        files::failWritesAt(step);
        EXPECT_EQ(store.addVariable("New"), Change::NotSaved);
        EXPECT_EQ(store.removeVariable("Var"), Change::NotSaved);
        EXPECT_EQ(store.getMapLocalVar(), before);
        // A new store reads the file, which shows that the disk is unchanged as well as the
        // memory.
        EXPECT_EQ(VariableStore().getMapLocalVar(), before);
    }
}

} // namespace
} // namespace tumbix
