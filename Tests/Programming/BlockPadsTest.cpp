/*
 * Taps through the inputs of the blocks that the palette offers, picks another value on the pad of
 * each and checks that the block took it, in both phone languages. The sensors are attached first,
 * so that the pads have something to list; then the block types are read from the palette tabs and
 * each is opened in a program of its own. As the palette supplies the types, a block added there
 * is tested without a change here. A last test checks that a sound pad goes by the block it was
 * opened from.
 */
#include "Programming/PadTest.h"

#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "Core/Text.h"
#include "Widgets/ListView.h"

namespace tumbix {
namespace {

/// The nodes of a tree that are shown and are a `T`.
template <class T>
std::vector<T*> shownBelow(Node& root)
{
    // Kept in the order of the walk; pickAnother() relies on it when it takes the last button.
    std::vector<T*> found;
    GlobalFunction::ergodicNodeChildern(&root, [&](Node* node) {
        if (auto* one = dynamic_cast<T*>(node); one && one->isShown())
            found.push_back(one);
        return false;
    });
    return found;
}

class BlockPadsTest : public PadTest {
protected:
    using PadTest::PadTest;

    void attach(std::initializer_list<int> types)
    {
        connect();
        // Ids count up from 1 in list order: {81, 81, 82} puts type 81 at ids 1 and 2 and type 82
        // at id 3.
        for (int id = 1; const int type : types)
            drive(formatText("robot attach %d %d", id++, type));
        drive("wait 0.5");
    }
};

/// The parameter is the phone's language.
class EveryPadTest : public BlockPadsTest, public testing::WithParamInterface<const char*> {
protected:
    EveryPadTest() : BlockPadsTest({.systemLanguage = GetParam()}) {}

    std::vector<std::string> paletteTypes()
    {
        std::vector<std::string> types;
        for (const char* tab : {"action", "sensor", "condition", "loop", "math", "board"}) {
            play({formatText("tap btn_%s", tab), "wait 0.8"});
            for (const Ref<Node>& cell : find<ListView>("lv_elementMenu")->items())
                types.push_back(dynamic_cast<ElementBase&>(*cell->children().at(0)).getElementType());
        }
        return types;
    }

    /// A program of one block; a variable or a comparison lies in a block that holds it.
    static Block placed(const std::string& type)
    {
        const std::string object = formatText(R"({"typeName":"%s"})", type);
        switch (posTypeOf(type)) {
        case PosData: return {"DeltaTimeE", R"("changeMap":{"time":)" + object + "}"};
        case PosCondition: return {"ConditionE2", R"("changeC":)" + object};
        default: return {type};
        }
    }

    /// Types a number or taps a choice other than `value`, and confirms.
    void pickAnother(const std::string& value)
    {
        for (const Label* label : shownBelow<Label>(*pad()))
            EXPECT_TRUE(!label->text().empty() || label->parent()->child("numImage")) << label->name();
        if (find("Panel_number")) {
            play({"tap Panel_number/tag:12", "tap Panel_number/tag:12", "tap Panel_number/tag:7"});
        } else if (find("btn_LoopCount")) {
            play({"tap btn_LoopCount", "tap tag:7"});
        } else if (find("lv_variable")) {
            drive("tap lv_variable/L");
        } else {
            for (ListView* list : shownBelow<ListView>(*pad()))
                list->scrollToEnd();
            std::vector<Button*> choices = shownBelow<Button>(*pad());
            // The confirm button is a Button as well and must not pass for a choice.
            std::erase(choices, find("btn_ok"));
            // On failure this leaves pickAnother() alone, before confirm(), and the caller goes on
            // to its own check of the pad.
            ASSERT_FALSE(choices.empty());
            // If the last choice is the one already set, the one before it is taken. A single
            // choice stays even so, and the value then cannot change.
            if (choices.size() > 1 && std::to_string(choices.back()->tag()) == value)
                choices.pop_back();
            tap(*choices.back());
        }
        confirm();
    }
};

TEST_P(EveryPadTest, EachInputOfEachBlockTakesANewValue)
{
    // Two of each, so that there is another one to pick.
    attach({81, 81, 82, 82, 85, 85, 86, 86, 87, 87, 139, 139, 89, 89, 91, 91, 97, 97, 115, 115, 117, 117, 118, 118});
    const std::vector<std::string> types = paletteTypes();
    // With an empty palette the loop below would pass without testing a block.
    ASSERT_THAT(types, testing::IsSupersetOf({"MusicE", "VariableE", "TrigE"}));
    for (const std::string& type : types) {
        open({placed(type)});
        editor().getNodeProgrammingBg()->setX(160);
        // A choice may bring further inputs into view.
        std::set<const Widget*> tried;
        const auto untried = [&]() -> const Widget* {
            for (const Widget* input : shownBelow<Widget>(block(1))) {
                // The insert stands last, so that `tried` takes in just the inputs that can be
                // tapped. It also hands out each input once, which lets the loop below end.
                if (input->userObject<ElementData>() && input->isTouchEnabled() && tried.insert(input).second)
                    return input;
            }
            return nullptr;
        };
        while (const Widget* input = untried()) {
            const ElementData& data = *input->userObject<ElementData>();
            SCOPED_TRACE(type + " " + data.dataKey);
            // A copy, because `data` refers to the block's own record, which holds the new value
            // once the pad is confirmed.
            const std::string before = data.dataValue;
            tap(*input);
            drive("wait 0.25");
            // A switch has no pad.
            if (pad())
                pickAnother(before);
            ASSERT_FALSE(pad());
            const bool oneChoice = data.dataKey == "MidiChordTones";
            EXPECT_TRUE(data.dataValue != before || oneChoice) << before;
        }
        // Works both ways: a BreakE must offer no input, and another type must offer at least one.
        EXPECT_EQ(tried.empty(), type == sElementTpye::BreakE) << type;
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryPadTest, testing::Values("en", "zh"));

TEST_F(BlockPadsTest, SoundPadListsTheGroupOfItsOwnBlock)
{
    // The blocks hold groups 1 and 3, so the pad has to look at the tapped block and not at the
    // one opened last.
    open({{"MusicE", R"("selfMap":{"musicTypeType":"1","musicType":"25"})"},
          {"MusicE", R"("selfMap":{"musicTypeType":"3","musicType":"31"})"}});
    tapInput(block(1), "musicType");
    EXPECT_EQ(text("img_imputMusicBg/txt_input"), tr("angry_fight"));
    EXPECT_EQ(find<ListView>("lv_musicType")->itemCount(), 7);
    drive("tap lv_musicType/tag:20");
    confirm();
    EXPECT_EQ(block(1).value("musicType"), "20");
}

} // namespace
} // namespace tumbix
