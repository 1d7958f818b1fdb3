/*
 * Checks the typing rules for numbers and then the input pads that open on a block's value:
 * numbers, loops, variables and the pickers. The pad tests follow one path: open a pad on an
 * input, tap keys or choices, confirm, and read the value behind the input. That value changes on
 * confirming and not while typing. The picker table runs many pads over one shared data object,
 * which is set afresh for each row.
 */
#include "Programming/PadTest.h"

#include "AppShell/CultrureService.h"
#include "Programming/Core/LoopElement.h"
#include "Programming/Core/ProgrammingData.h"
#include "Programming/InputPad/KeyRules.h"
#include "Widgets/EditBox.h"
#include "Widgets/ListView.h"

namespace tumbix {
namespace {

TEST(KeyRules, EditTheTypedText)
{
    using namespace keyRules;
    struct Case {
        decltype(&typeDecimal) type;
        const char* before;
        /// "<" is the delete key.
        std::string keys;
        const char* after;
    };
    // Decimal text holds seven characters, the point included but not the sign: "123456" takes the
    // point and then refuses the 7. A second point is ignored, a second minus removes the first,
    // and deleting the last digit leaves "0" and no lone minus. Whole numbers hold five digits and
    // ignore point and minus.
    const Case cases[] = {
        {typeDecimal, "0", "70", "70"},
        {typeDecimal, "0", "-7", "-7"},
        {typeDecimal, "-0", "-", "0"},
        {typeDecimal, "10.00", ".5", "10.005"},
        {typeDecimal, "123456", ".7", "123456."},
        {typeDecimal, "1234567", "8.-9", "-1234567"},
        {typeDecimal, "-1234567", "<9", "-1234569"},
        {typeDecimal, "-5", "<", "0"},
        {typeDecimal, "12", "<<", "0"},
        {typeDecimal, "", "<-.", "-0."},
        {typeWhole, "0", "07.-", "7"},
        {typeWhole, "12345", "6<", "1234"},
        {typeWhole, "", "<", "0"},
    };
    for (const auto& [type, before, keys, after] : cases) {
        std::string text = before;
        // The place in this string is the key's number: digits are themselves, the point is 10,
        // the minus 11 and delete 12.
        for (const char key : keys)
            text = type(text, static_cast<int>(std::string_view("0123456789.-<").find(key)));
        EXPECT_EQ(text, after) << before << " " << keys;
    }
}

TEST_F(PadTest, GrowsOutOfItsInputAndWritesOnce)
{
    open({waitFor("1")});
    const Node& input = *block(1).entry("time").nodeWidget;
    tap(input);
    const Node* card = find("img_imputNumberBg");
    ASSERT_TRUE(card);
    // The card starts centred on its input and has reached the middle of the screen after a
    // quarter of a second.
    EXPECT_LT((card->worldBounds().center() - input.worldBounds().center()).length(), 1);
    drive("wait 0.25");
    EXPECT_EQ(card->worldBounds().center(), (Point{667, 375}));

    // btn_return must not close the pad. Two deletes turn "1.0" into "1", and four nines make it
    // "19999". The block keeps 1.0 until OK, which writes the limit 6552.0.
    play({"tap btn_return", "tap tag:12", "tap tag:12", "tap tag:9", "tap tag:9", "tap tag:9", "tap tag:9"});
    EXPECT_EQ(text("txt_number"), "19999");
    EXPECT_EQ(block(1).value("time"), "1.0");
    drive("tap btn_ok");
    EXPECT_EQ(block(1).value("time"), "6552.0");

    // Stands in for a later change. The pad has written already, so confirming again must not
    // overwrite it.
    block(1).setValue("time", "2.0");
    confirm();
    EXPECT_EQ(block(1).value("time"), "2.0");
    EXPECT_FALSE(pad());
    // A type without a pad gives null.
    EXPECT_FALSE(InputValueLayer::createWithShowType(ImputShowType(13), block(1).entry("time").nodeWidget));
}

TEST_F(PadTest, LoopTabsKeepTheirOwnDigits)
{
    open({repeat("LoopCount_10")});
    tapInput(block(1), LoopTypeKey);
    // The 4 is added to the 10 of the count, giving 104, while the time tab starts at 0 and gets
    // the 5. Switching back must show 104 still, and confirming writes the tab that is open.
    play({"tap tag:4", "tap btn_LoopTime", "expect txt_LoopInput", "expect text:0s", "tap tag:5", "tap btn_LoopCount"});
    EXPECT_EQ(text("txt_LoopInput"), "104");
    drive("tap btn_LoopTime");
    confirm();
    EXPECT_EQ(block(1).value(LoopTypeKey), "LoopTime_5");

    // An unknown loop type falls back to the endless tab, whose button is disabled as the current
    // one. It has no digits, and confirming replaces the unknown value.
    block(1).setValue(LoopTypeKey, "Other_3");
    tapInput(block(1), LoopTypeKey);
    EXPECT_FALSE(find<Widget>("btn_LoopInfinite")->isEnabled());
    drive("expect-no Panel_timeAndCount");
    confirm();
    EXPECT_EQ(block(1).value(LoopTypeKey), "LoopInfinite_");
}

TEST_F(PadTest, AddsPicksAndRemovesVariables)
{
    open({{"AssignmentE"}});
    auto* input = find<Widget>("btn_var3");
    ASSERT_TRUE(input);
    // A reference, so the checks below read what the pads have written since.
    const std::string& value = input->userObject<ElementData>()->dataValue;
    const auto dismiss = [this](const std::string& key) { play({"expect key:" + key, "tap tag:1003", "wait 0.1"}); };
    tap(*input);
    play({"wait 0.25", "tap btn_ac"});
    dismiss("DoNotRemoveVar");

    find<ListView>("lv_variable")->scrollToEnd();
    // An empty name and one already in use are refused, and the input stays open for another try.
    // The third name is cut to four characters, "1234".
    play({"tap lv_variable/text:+", "tap tf_input", "type \"\"", "tap btn_OK"});
    dismiss("VarNameNotNull");
    play({"tap tf_input", "type B", "tap btn_OK"});
    dismiss("SameVar");
    play({"tap tf_input", "type 12345", "tap btn_OK", "expect-no tf_input", "tap lv_variable/1234"});
    confirm();
    EXPECT_EQ(value, "1234");

    tap(*input);
    play({"wait 0.25", "tap btn_ac", "expect-no lv_variable/1234"});
    // The variable is gone from the program's list, yet the input keeps its name, and confirming
    // does not change that.
    EXPECT_FALSE(programmingData().getMapLocalVar().contains("1234"));
    confirm();
    EXPECT_EQ(value, "1234");
}

TEST_F(PadTest, PickersShowTheValueAndWriteTheChoice)
{
    struct Case {
        ImputShowType type;
        const char* dataType;
        const char* before;
        std::string shown;
        /// Empty for OK without a tap.
        std::string target;
        const char* after;
    };
    // Rows without a target press OK at once. They keep the old value even where nothing fits it,
    // as with "?" for 4, except that "A" is written back as 0.
    const Case cases[] = {
        {ShowSymbol, "", "+", "+", "btn_*", "*"},
        {ShowTrig, "", "sin", "sin", "btn_tanh", "tanh"},
        {ShowJudgementSy, "", "==", "==", "btn_<=", "<="},
        {ShowEM, "", "B", "B", "node_input/C", "C"},
        {ShowGeneralFun, "", "1", "sqrt", "random", "2"},
        {ShowGeneralFun, "", "7", "abs", "", "7"},
        {ShowScreen, "", "2", tr("Screen") + "2", "tag:3", "3"},
        {ShowSensor, "81", "5", tr("NoSensor"), "", "5"},
        {ShowSensorType, "81", "1", tr("Ranging") + "cm", "tag:2", "2"},
        {ShowSensorType, "81", "A", tr("Ranging") + "mm", "", "0"},
        {ShowSensorType, "85", "4", "?", "", "4"},
        {ShowSensorType, "148", "2", tr("KeyBtn") + "3", "tag:0", "0"},
        {ShowPhoneSensor, "141", "1", tr("VS0x8d") + " ", "tag:147", "7"},
        {ShowPhoneSensor, "142", "2", tr("NoSensor"), "", "2"},
        {ShowSlider, "", "0", tr("KeyBtnSlider") + "1", "tag:1", "1"},
        {ShowTimerUnit, "", "2", "s", "ms", "1"},
        {ShowRecordingMode, "", "1", tr("ExitRecording"), "tag:2", "2"},
        {ShowDataKeyName, "89", "3", tr("Humidity"), "tag:2", "2"},
        {ShowMusicTypeType, "", "9", tr("CommonMusicType"), "", "9"},
        {ShowMidiTypeType, "", "3", tr("GUITAR"), "tag:2", "2"},
        {ShowMidiChord, "", "5", tr("CChord6"), "tag:0", "0"},
        {ShowPercussion, "", "46", tr("PercussionName81"), "tag:11", "11"},
        {ShowPercussion, "", "-1", tr("PercussionName35"), "", "-1"},
    };
    // The start block has no input, so nothing corrects what the pads write.
    const auto data = make<ElementData>();
    data->ownerElement = &start();
    const auto input = make<Node>();
    input->setUserObject(data);
    for (const auto& [type, dataType, before, shown, target, after] : cases) {
        SCOPED_TRACE(testing::Message() << "pad " << type << " on " << before);
        // Both fields are set anew, since a choice may change the type as well as the value.
        data->dataType = dataType;
        data->dataValue = before;
        openPad(type, input);
        // Finds the label of the current choice by its place beside the OK button: the first child
        // of the third child. A change of the pad's layout has to be followed here.
        const auto box = pad()->find("btn_ok")->parent()->children().at(2);
        EXPECT_EQ(dynamic_cast<Label&>(*box->children().at(0)).text(), shown);
        if (!target.empty())
            drive("tap " + target);
        confirm();
        EXPECT_EQ(data->dataValue, after);
        // One choice alone moves to another type: 147 replaces 141, and the value becomes 7.
        EXPECT_EQ(data->dataType, target == "tag:147" ? "147" : dataType);
    }
}

} // namespace
} // namespace tumbix
