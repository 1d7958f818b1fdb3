/*
 * Loads small XML layouts onto the test stage and checks where widgets land, how they react to
 * touch and typing, and what is reported when a layout is damaged. show() writes the XML into the
 * writable folder and loads it from there as a skin's file, so parsing, styles and image paths
 * take part. The expected numbers follow from the sizes in the XML, with y growing upwards.
 */
#include "Widgets/Layout.h"

#include "Support/StageTest.h"
#include "Widgets/Button.h"
#include "Widgets/CheckBox.h"
#include "Widgets/EditBox.h"
#include "Widgets/ListView.h"
#include "Widgets/Slider.h"

namespace tumbix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Widgets : public StageTest {
protected:
    /// Puts the layout on stage from a file of the skin.
    static Node* show(const std::string& xml)
    {
        // Hashing the content gives different layouts different names, so one test's file does not
        // stand in for another's.
        const std::string name = "skin001/" + std::to_string(std::hash<std::string>()(xml)) + ".xml";
        files::addSearchPath(files::writableFolder());
        files::createFolder(files::writableFolder() + "skin001");
        files::writeAtomically(files::writableFolder() + name, xml);
        return scene().addChild(loadLayout(name));
    }
};

TEST_F(Widgets, ALayoutIsPlacedByItsParentsAndSearchedNearestFirst)
{
    Node* root = show(R"(<node size="400 200"><style name="s" tag="1" key="k"/>
        <node><node name="x" tag="2"/></node>
        <button name="x" style="s" at="50% 20" image="Texture/Common/ok.png" text="Go"/></node>)");
    const auto* button = root->find<Button>("x");
    ASSERT_TRUE(button);
    // The centre is at 50% of 400, so x = 200, and y = 20. With a size of 220 by 72 the corner
    // lies at 200 - 110 = 90 and 20 - 36 = -16.
    EXPECT_EQ(button->bounds(), (Rect{90, -16, 220, 72}));
    EXPECT_EQ(button->textKey(), "k");
    EXPECT_EQ(button->normalPath(), "skin001/Texture/Common/ok.png");
    EXPECT_TRUE(button->children().empty());
    EXPECT_THAT(files::takeBadAssets(), testing::IsEmpty());
}

TEST_F(Widgets, WhatIsMissingOrDamagedIsReportedByNameAndHarmless)
{
    // Even unreadable XML yields a node, and require() yields a button where there is none, so the
    // chained calls need no checks.
    show("<node><oops")->require<Button>("btn")->setTitle("still usable");
    show(R"(<sprite image="none.png" colour="#000000"/>)");
    EXPECT_THAT(files::takeBadAssets(),
                ElementsAre(HasSubstr(".xml"), HasSubstr("btn"), "skin001/none.png", HasSubstr("colour")));
}

TEST_F(Widgets, AListLinesUpCopiesOfItsModel)
{
    auto* list = dynamic_cast<ListView*>(
        show(R"(<list size="100 100" spacing="10"><panel size="80 60"><label name="t" text="a"/></panel></list>)"));
    list->setItemModel(list->item(0));
    EXPECT_EQ(list->addModelItem()->find<Label>("t")->text(), "a");
    // The first item hangs from the top of the list: 100 - 60 = 40.
    EXPECT_EQ(list->item(0)->worldBounds(), (Rect{0, 40, 80, 60}));
    list->scrollToEnd();
    // Two items and the gap take 60 + 10 + 60 = 130 of the 100 available. The second starts at y =
    // -30, and scrolling to the end lifts it by 30.
    EXPECT_EQ(list->item(1)->worldBounds(), (Rect{0, 0, 80, 60}));
}

TEST_F(Widgets, ASliderFollowsTheFingerAndASwitchTogglesOrIsDragged)
{
    Node* root = show(R"(<node><slider name="slider" anchor="0" size="200 10"/>
        <switch name="switch" anchor="0" at="0 300" size="100 50"/></node>)");
    touch(TouchPhase::Began, {50, 5});
    EXPECT_EQ(root->find<Slider>("slider")->percent(), 25);
    // The finger is far outside the slider by now, which still follows it and stops at 100.
    touch(TouchPhase::Ended, {900, 200});
    EXPECT_EQ(root->find<Slider>("slider")->percent(), 100);

    root->find<Switch>("switch")->onChange([this](bool on) { note(on ? "on" : "off")(); });
    tap({50, 320});
    // A drag of 40 to the left switches off, where another tap would have toggled.
    touch(TouchPhase::Began, {50, 320});
    touch(TouchPhase::Moved, {10, 320});
    touch(TouchPhase::Ended, {10, 320});
    EXPECT_EQ(heard(), "on off");
}

TEST_F(Widgets, AnEditBoxCountsCharactersNotBytes)
{
    show(R"(<edit anchor="0" size="200 50" max-length="3"/>)");
    tap({10, 10});
    EditBox* box = EditBox::focused();
    ASSERT_TRUE(box);
    // Four characters are typed and three fit, though those three take seven bytes in UTF-8.
    // Deleting then removes the three bytes of the last one together.
    box->type("小a车轮");
    EXPECT_EQ(box->text(), "小a车");
    box->deleteBackward();
    EXPECT_EQ(box->text(), "小a");
    box->removeFromParent();
    EXPECT_FALSE(EditBox::focused());
}

TEST_F(Widgets, ALabelIsMeasuredAtOnceAndWrapsInAnyScript)
{
    const auto label = make<Label>("机器人", "fonts/LanTing_Regular.ttf", 22);
    EXPECT_EQ(label->size(), (Size{66, 28}));
    label->setBox({90, 0});
    // A character is 22 wide, so four of them (88) fit into 90 and a fifth wraps. The Latin word
    // without spaces breaks inside, and the empty line between "a" and "b" counts as a line.
    for (const auto& [text, lines] :
         {std::pair{"一二三四五", 2}, {"一二三四。", 2}, {"one two three", 2}, {"mmmmmmmmmm", 3}, {"a\n\nb", 3}}) {
        label->setText(text);
        EXPECT_EQ(label->height(), 28.F * float(lines)) << text;
    }
}

} // namespace
} // namespace tumbix
