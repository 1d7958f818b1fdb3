/*
 * Plays the melody pad of a MidiE block through its keys and buttons and checks the text that it
 * leaves in the block. The fixture opens the pad with a marker text already stored, so a cancel
 * can be told from a save. Keys count only after the intro has passed and a length has been
 * chosen; a chosen length then holds for the keys that follow. closeBy() ends a test's input and
 * returns the stored text.
 */
#include "Programming/PadTest.h"

#include "Core/Text.h"
#include "Programming/Core/MelodyOwner.h"
#include "Widgets/ScrollView.h"

namespace tumbix {
namespace {

class MelodyEditorTest : public PadTest {
protected:
    MelodyEditorTest()
    {
        open({{"MidiE"}});
        owner().setDataString("untouched");
        openPad(ShowMidiMusic, block(1).entry("midiType").nodeWidget);
    }

    static MelodyOwner& owner() { return dynamic_cast<MelodyOwner&>(block(1)); }
    void skipIntro() { drive("wait 2"); }
    void chooseLength(int length) { drive(formatText("tap tag:%d", 700 + length)); }
    void press(const char* name)
    {
        const Node& key = *find(name);
        // Brings the key to 300 units from the left edge, since a key outside the view cannot be
        // touched. Its position is read after the scrolling.
        find<ScrollView>("bottomScrolView")->scrollTo({key.position().x - 300, 0});
        finger("down", key.toWorld(Point{key.width() / 2, 20}));
        letGo();
    }
    /// The shown pictures of one look, from left to right.
    static std::vector<const Node*> notes(std::string_view ending = "ShowN.png")
    {
        std::vector<const Node*> found;
        for (const Ref<Node>& child : find<ScrollView>("topScrollView")->content().children()) {
            const auto* picture = dynamic_cast<Sprite*>(child.get());
            if (picture && picture->isVisible() && picture->path().ends_with(ending))
                found.push_back(picture);
        }
        // Sorted by position, because the order of the children need not be that of the melody.
        std::ranges::sort(found, {}, [](const Node* note) { return note->position().x; });
        return found;
    }
    std::string closeBy(const std::string& button)
    {
        drive("tap " + button);
        EXPECT_FALSE(pad());
        return owner().getDataString();
    }
};

TEST_F(MelodyEditorTest, WritesTheMelodyAsText)
{
    // Neither the length tapped during the intro nor the key tapped without a length counts.
    chooseLength(0);
    // Each entry starts with the key and the length: whiteBtn1 gives 0, blackBtn15 gives 35 and
    // the rest gives -1. The last number is 4 halved length times, so length 3 gives 0.5.
    skipIntro();
    press("whiteBtn5");
    chooseLength(2);
    chooseLength(2);
    press("whiteBtn1");
    chooseLength(3);
    drive("tap musicDelayBtn");
    chooseLength(4);
    press("blackBtn15");
    press("whiteBtn21");
    EXPECT_EQ(closeBy("sureBtn"),
              "0,2,60,0,48,1.000000;-1,3,60,0,47,0.500000;35,4,60,0,82,0.250000;20,4,60,0,83,0.250000;");
}

TEST_F(MelodyEditorTest, InsertsAndDeletesAtTheMark)
{
    skipIntro();
    chooseLength(0);
    for (const char* key : {"whiteBtn1", "whiteBtn2", "whiteBtn3"})
        press(key);
    // Deleting the second of three notes leaves the mark after the first, so whiteBtn4 goes
    // between 1 and 3. A tap on musicTopLog moves the mark to the front, where there is nothing to
    // delete and whiteBtn5 becomes the first note.
    tap(*notes().at(1));
    drive("tap deleteBtn");
    press("whiteBtn4");
    play({"tap musicTopLog", "tap deleteBtn"});
    press("whiteBtn5");
    EXPECT_EQ(closeBy("sureBtn"),
              "4,0,60,0,55,4.000000;0,0,60,0,48,4.000000;3,0,60,0,53,4.000000;2,0,60,0,52,4.000000;");
}

TEST_F(MelodyEditorTest, HoldsTwentyNotesAndPlaysThemInTime)
{
    skipIntro();
    chooseLength(3);
    // 21 presses; the last one brings up the message and adds no note.
    for (int i = 0; i <= 20; ++i)
        press("whiteBtn8");
    play({"expect key:BEYONDSUMLIMIT", "tap key:Yes", "wait 0.6"});
    ASSERT_EQ(notes().size(), 20);
    EXPECT_TRUE(notes().back()->isUnclippedAt(notes().back()->worldBounds().center()));

    // At half a second a note, 1.5 seconds light three notes, and the view is back at its start.
    // The delete during playback must do nothing.
    play({"tap previewBtn", "wait 1.5", "tap deleteBtn"});
    EXPECT_EQ(notes("ShowS.png").size(), 3);
    EXPECT_EQ(find<ScrollView>("topScrollView")->scrollOffset().x, 0);
    // All 20 notes take 10 seconds. By now playback is over, so this delete works and leaves 19.
    play({"wait 9.2", "tap deleteBtn"});
    EXPECT_EQ(notes("ShowS.png").size(), 0);
    EXPECT_EQ(notes().size(), 19);

    play({"tap previewBtn", "wait 0.3"});
    EXPECT_EQ(closeBy("cancelBtn"), "untouched");
    // Lets time pass after the pad closed in mid-playback, so that a note still due would come up
    // here.
    drive("wait 1");
}

} // namespace
} // namespace tumbix
