/*
 * Opens dialogs on the home scene and drives them with touches and typed text. `open` puts a
 * dialog into the current scene at the pop-up depth; the tests then find its parts by tag or name
 * and check the callbacks, the layout and the moment it closes.
 */
#include "AppShell/ConfigDataManager.h"
#include "AppShell/InputBoxLayer.h"
#include "AppShell/PopMenu.h"
#include "Core/Text.h"
#include "Support/AppTest.h"
#include "Widgets/ScrollView.h"

namespace tumbix {
namespace {

class Dialogs : public AppTest {
protected:
    Dialogs() { goHome(); }

    template <class T>
    static T* open(const Ref<T>& dialog)
    {
        return stage().scene()->addChild(dialog, PopMenu::Z);
    }
};

TEST_F(Dialogs, OnlyTheFirstClickCountsAndOnlyCancelClearsTheMark)
{
    // Tag 1003 comes first and clears the mark, so the true expected after 1004 also shows that
    // something in the second pass sets it again.
    for (const auto& [tag, outcome] : std::map<int, std::string>{{1003, "no"}, {1004, "yes"}}) {
        std::string ran;
        const PopMenu* dialog = open(PopMenu::question(
            "leave", [&] { ran += "yes"; }, [&] { ran += "no"; }));
        // No wait stands between these clicks, so the dialog must keep its nodes after the first
        // one. The button is clicked twice and then both are, yet `ran` gets one word.
        for (const int button : {tag, tag, 1003, 1004}) {
            const Point at = dialog->childByTag(1002)->childByTag(button)->worldBounds().center();
            drive(formatText("touch down 1 %f %f", at.x, at.y));
            drive(formatText("touch up 1 %f %f", at.x, at.y));
        }
        drive("wait 0.1");
        drive("expect-no key:leave");
        EXPECT_EQ(ran, outcome);
        EXPECT_EQ(config().getIsCanelExit(), tag == 1004);
    }
}

TEST_F(Dialogs, ALongTextScrollsAndAShortOneIsCentred)
{
    for (const size_t letters : {10, 2000}) {
        const Node* panel = open(PopMenu::create("", std::string(letters, 'x'), "", "", 0))->childByTag(1002);
        const auto& view = dynamic_cast<const ScrollView&>(*panel->children().front());
        const auto* body = view.content().childByTag<Label>(1001);
        const bool isLong = letters > 10;
        // A short text makes the view as high as its label; a long one stops at 0.4 of the panel
        // and scrolls. Both start at the view's top.
        EXPECT_FLOAT_EQ(view.height(), isLong ? 0.4F * panel->height() : body->height());
        EXPECT_NEAR(body->worldBounds().top(), view.worldBounds().top(), 0.01);
        EXPECT_EQ(body->style().horizontal, isLong ? Align::Start : Align::Center);
    }
}

TEST_F(Dialogs, AnInputBoxIsModalLimitsItsTextAndClosesOnCancel)
{
    InputBoxLayer* box = open(make<InputBoxLayer>());
    EXPECT_EQ(box->getInputString(), "My archive");
    box->setInputMaxLength(3);
    std::vector<TouchPhase> phases;
    box->setOKCallback([&](Widget&, TouchPhase phase) { phases.push_back(phase); });
    // The button behind the box is tapped first and must not get in the way. The limit counts
    // characters, not bytes: three of the four typed remain, and they replace the default text.
    play({"tap btn_bluetooth", "wait 0.5", "tap tf_input", "type 小机器人", "tap btn_OK"});
    EXPECT_EQ(box->getInputString(), "小机器");
    // OK reports both touch phases and leaves the box open, so Cancel can still be tapped.
    EXPECT_THAT(phases, testing::ElementsAre(TouchPhase::Began, TouchPhase::Ended));
    drive("tap btn_cancel");
    drive("expect-no tf_input");
}

} // namespace
} // namespace tumbix
