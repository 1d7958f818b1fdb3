/*
 * Plays touches on the program editor and checks what dragging does to the block tree, the loose
 * chains on the canvas, and the saved and compiled program. A typical test opens a program, picks
 * a block up from the canvas or the palette, carries its corner to a target, lets go and compares
 * the outline. These steps share the last touch point and need a drag under way, so their order
 * matters. Blocks are looked up by place, and the places shift as soon as a block is lifted. One
 * test compares random drags with a reload, and the last one covers panning and zooming.
 */
#include "Core/Text.h"
#include "Programming/EditorTest.h"

#include "Programming/Core/ElementTree.h"
#include "Programming/Core/ProgrammingData.h"

#include <random>

namespace tumbix {
namespace {

using namespace testing;

// The lookups go through editor() at each call, so they hold good after open() has replaced the
// scene. The canvas's children are the heads of its chains with the newest last, which is how a
// test gets at a block that it has just dropped loose.
struct Dragging : EditorTest {
    using EditorTest::EditorTest;

    /// A point inside the top of a block: a drop there goes after it, or to the head of its first branch.
    static Point on(const ElementBase& target) { return target.toWorld(Point{5, -20}); }
    static const std::vector<Ref<Node>>& chains() { return editor().getNodeProgrammingBg()->children(); }
    static ElementBase& lastChain() { return dynamic_cast<ElementBase&>(*chains().back()); }

    /// Leaves the finger down, with the nth block of a palette group picked up.
    void takeFromPalette(const std::string& tab, int index)
    {
        play({"tap " + tab, "wait 0.5"});
        const ListView* palette = find<ListView>("lv_elementMenu");
        // A failed assertion leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop before they use a drag that never began.
        ASSERT_TRUE(palette && palette->item(index)) << "the palette " << tab << " shows no block " << index;
        const auto& offered = dynamic_cast<ElementBase&>(*palette->item(index)->children()[0]);
        finger("down", offered.toWorld(Point{8, -12}));
        // The finger has to rest before it moves. A move made first scrolls the palette and picks
        // nothing up, as the swipe test below shows.
        drive("wait 0.25");
        finger("move", finger_ + Point{2, 0});
        ASSERT_TRUE(editor().draggedElement);
    }

    /// The blocks of every chain, each as its place on the screen.
    static std::vector<Point> places()
    {
        std::vector<Point> result;
        for (const Ref<Node>& head : chains()) {
            for (const ElementBase* each : ElementTree::inOrder(dynamic_cast<ElementBase&>(*head)))
                result.push_back(each->toWorld(each->getTouchRect()).origin());
        }
        return result;
    }
};

TEST_F(Dragging, TakesTheRestOfTheChainByTheLeftHalfAndOneBlockByTheRight)
{
    // The loop's end block is added when the text is written, so the places are 1 ConditionE2, 2
    // LoopE, 3 LoopEndE, 4 BreakE and 5 DeltaTimeE.
    const Chain program{{"ConditionE2", "", {repeat("LoopCount_2"), {"BreakE"}}}, waitFor("1")};
    open(program);
    pickUp(block(2), 0.9F);
    // The loop and its end have left the program by now, so block(3) is DeltaTimeE and no longer
    // LoopEndE. The target must be looked up after the pick-up.
    carryTo(on(block(3)));
    letGo();
    EXPECT_EQ(outline(), "ConditionE2(BreakE) DeltaTimeE LoopE() LoopEndE");
    // The saved places are now start 0, ConditionE2 1, BreakE 2, DeltaTimeE 3 and LoopE 4, so the
    // loop's end has to point back to 4.
    EXPECT_THAT(editor().getSaveData(), HasSubstr(R"({"typeName":"LoopEndE","proE":4})"));

    open(program);
    // Taken by the left, the loop brings along the BreakE that follows it in the branch, but not
    // the DeltaTimeE, which belongs to the outer chain.
    pickUp(block(2), 0.1F);
    carryTo({200, 300});
    letGo();
    EXPECT_EQ(outline(), "ConditionE2() DeltaTimeE");
    // Checked at the tail, because the state has to reach past the block under the finger to the
    // ones carried with it.
    EXPECT_EQ(lastChain().getLastElement()->getCurState(), StateLoose);

    pickUp(lastChain(), 0.1F);
    // A drop at height 700 discards the chain, where one at 300 left it lying. Only the start
    // block's chain remains.
    carryTo({200, 700});
    letGo();
    EXPECT_EQ(chains().size(), 1U);
}

TEST_F(Dragging, MovesASoundOutOfItsBranchWithItsHiddenWait)
{
    open({{"ConditionE1", "", {{"MusicE"}, waitFor("0"), {"BreakE"}}, {waitFor("1")}}, {"BreakE"}});
    // The right half lifts a single block, yet MusicE brings the wait of 0 behind it. What stays
    // counts 1 ConditionE1, 2 BreakE, 3 DeltaTimeE, 4 the outer BreakE, which is the target.
    pickUp(block(2), 0.9F);
    carryTo(on(block(4)));
    letGo();
    EXPECT_EQ(outline(), "ConditionE1(BreakE)(DeltaTimeE) BreakE MusicE DeltaTimeE");
    // MusicE lands at place 5, so a back link of 5 shows that the wait is still tied to it.
    EXPECT_THAT(editor().getSaveData(), HasSubstr(R"({"typeName":"DeltaTimeE","proE":5,"defaultMap")"));
    EXPECT_THAT(compiled().at(6), EndsWith("00060007"));
}

TEST_F(Dragging, LeavesABlockAloneAfterASwipeOrAScrollOfThePalette)
{
    open({waitFor("1")});
    finger("down", on(block(1)));
    // Steps of 10 units make this a swipe, where pickUp() creeps by half a unit to get hold of the
    // block.
    for (int i = 0; i < 8; ++i)
        finger("move", finger_ + Point{-10, 0});
    letGo();

    // The 20 units upwards or downwards come before the rest, so the palette takes the touch as a
    // scroll, and the later move sideways must not pull a block out.
    play({"tap btn_action", "wait 0.5", "touch down 0 170 570", "touch move 0 170 550", "wait 0.3",
          "touch move 0 400 550", "touch up 0 400 550"});
    EXPECT_EQ(outline(), "DeltaTimeE");
    EXPECT_EQ(chains().size(), 1U);
}

/// On a narrow screen, in a language of long words.
struct NarrowPalette : Dragging {
    NarrowPalette() : Dragging({.width = 1024, .height = 768}) {}
};

TEST_F(NarrowPalette, LeavesTheStartBlockInViewAndAWideBlockUnderTheFinger)
{
    // Taken before a palette opens; the right edge of each one has to stay short of it.
    const float startLeft = start().toWorld(start().getTouchRect()).x;
    for (const char* tab : {"btn_action", "btn_sensor", "btn_condition", "btn_loop", "btn_math", "btn_board"}) {
        play({formatText("tap %s", tab), "wait 0.8"});
        EXPECT_LT(find("lv_elementMenu")->worldBounds().right(), startLeft) << tab;
    }
    // The motor blocks are the widest, and are shown smaller.
    ASSERT_NO_FATAL_FAILURE(takeFromPalette("btn_action", 6));
    const ElementBase& taken = *editor().draggedElement;
    // The block is back at full size once it is picked up, so the point taken in the smaller
    // palette picture has to be found again in the block's own coordinates.
    EXPECT_EQ(taken.scale().x, 1);
    // The point that was taken stays under the finger, but for the move that picked the block up.
    EXPECT_LT((taken.toWorld(Point{8, -12}) - finger_).length(), 5);
    letGo();
}

/// In each language: "Start" is longer than its Chinese word, and both are short.
struct StartBlock : Dragging, WithParamInterface<const char*> {
    StartBlock() : Dragging({.systemLanguage = GetParam()}) {}
};

TEST_P(StartBlock, IsAtLeastItsLeastWidthAndTakesTheFirstBlockAcrossAllOfIt)
{
    open({waitFor("1"), {"BreakE"}});
    Widget& frame = *start().getImgProgramFrame();
    EXPECT_EQ(frame.width(), 160);
    EXPECT_EQ(start().getTouchRect(), frame.bounds());
    // The word stays just after the icon.
    const Rect icon = frame.require("img_icon")->bounds();
    const Rect word = frame.require("txt_begin")->bounds();
    EXPECT_GT(word.x, icon.right());
    EXPECT_LT(word.x, icon.right() + 20);
    EXPECT_LT(word.right(), frame.width());

    pickUp(block(2), 0.9F);
    // 150 lies in the last 10 units of the 160 wide frame, so a touch area cut to the width of the
    // word would miss this drop.
    carryTo(start().toWorld(Point{150, -20}));
    letGo();
    EXPECT_EQ(outline(), "BreakE DeltaTimeE");
}

// The empty prefix keeps the suite's plain name, with /0 for English and /1 for Chinese.
INSTANTIATE_TEST_SUITE_P(, StartBlock, Values("en", "zh"));

TEST_F(Dragging, MakesRoomForTheGhostWhichACancelTakesDown)
{
    open({repeat("LoopCount_2", {waitFor("1")}), {"BreakE"}});
    // block(4) is BreakE, after 1 LoopE, 2 DeltaTimeE and 3 LoopEndE. With the ghost in the branch
    // it becomes block(5).
    const float before = block(4).toWorld(Point()).y;
    ASSERT_NO_FATAL_FAILURE(takeFromPalette("btn_loop", 0));
    carryTo(on(block(2)));
    EXPECT_EQ(outline(), "LoopE(DeltaTimeE CopyE) LoopEndE BreakE");
    // Heights grow upwards, so making room lowers BreakE, by the full height of the loop being
    // held, its end block included.
    EXPECT_FLOAT_EQ(block(5).toWorld(Point()).y, before - lastChain().getAllHeight());

    finger("cancel", finger_);
    EXPECT_FLOAT_EQ(block(4).toWorld(Point()).y, before);
    play({"expect-no lv_elementMenu", "expect Panel_delete"});
    // The cancel took the ghost out but left the block where it hung. A new touch at the same
    // point takes it up again, and the drop then puts the real loop where CopyE stood.
    finger("down", finger_);
    finger("move", finger_ + Point{1, 0});
    letGo();
    EXPECT_EQ(outline(), "LoopE(DeltaTimeE LoopE() LoopEndE) LoopEndE BreakE");
}

TEST_F(Dragging, EndsWhenAnotherFingerRunsSavesOrClears)
{
    for (const std::string button : {"btn_start", "btn_return", "btn_clear"}) {
        SCOPED_TRACE(button);
        open({waitFor("1")});
        ASSERT_NO_FATAL_FAILURE(takeFromPalette("btn_loop", 1));
        carryTo(on(start()));
        // The place is read before the first touch, since the tap itself may change the screen.
        const Point at = find(button)->worldBounds().center();
        for (const char* phase : {"down", "up"})
            drive("touch " + std::string(phase) + " 1 " + std::to_string(at.x) + " " + std::to_string(at.y));
        // The first finger is still down. Its later move and lift must not put the abandoned block
        // into the program.
        finger("move", finger_ + Point{1, 0});
        letGo();
        EXPECT_EQ(outline(), "DeltaTimeE");
        // The abandoned block stays as a loose chain beside the start's, making two, except that
        // btn_clear removes it. The program itself survives in all three cases.
        EXPECT_EQ(chains().size(), button == "btn_clear" ? 1U : 2U);
        play({"expect lv_elementMenu", "expect-no Panel_delete"});
    }
}

/// With the test playing the robot.
struct DraggingForTheRobot : Dragging {
    DraggingForTheRobot() : Dragging(manualController()) {}
};

TEST_F(DraggingForTheRobot, EndsWhenTheRobotComesBackRunningTheProgramUnderItsPanel)
{
    open({waitFor("1")});
    connect();
    drive("tap btn_start");
    // A control that the program reads, for a panel.
    programmingData().MapContainVirBtnInsert(1, 0);
    receive("55 01 05 01 0C");
    // Three statements and the four frames around them.
    for (int i = 0; i < 7; ++i)
        receive("55 01 02 00");
    play({"expect img_showBg", "link down", "wait 0.1", "tap tag:1003"});

    // A block held over the program as the robot comes back would go into it under the panel.
    ASSERT_NO_FATAL_FAILURE(takeFromPalette("btn_loop", 1));
    carryTo(on(start()));
    drive("link up");
    receive("55 01 04 01 00 05 00 00 01");
    drive("expect img_showBg");
    // Goes on with the drag that the returning robot has ended. The loop must stay out of the
    // program and remain as the second chain.
    finger("move", finger_ + Point{1, 0});
    letGo();
    EXPECT_EQ(outline(), "DeltaTimeE");
    EXPECT_EQ(chains().size(), 2U);
    drive("expect-no Panel_delete");
}

TEST_F(Dragging, PutsVariablesAndConditionsWhereTheyAreTakenAndNowhereElse)
{
    open({{"ConditionE2"}});
    ASSERT_NO_FATAL_FAILURE(takeFromPalette("btn_condition", 0));
    carryTo(block(1).getDefaultConElement()->toWorld(Point{5, -20}));
    letGo();
    ElementBase* comparison = block(1).getConditionElement();
    ASSERT_TRUE(comparison);
    EXPECT_THAT(compiled().at(1), StartsWith("A70505"));

    // The left input holds a variable's name already; the right one takes a variable block.
    ASSERT_NO_FATAL_FAILURE(takeFromPalette("btn_sensor", 0));
    // The variable is dropped on the left input, which must refuse it and leave it loose on the
    // canvas.
    carryTo(comparison->entry("variable1").nodeWidget->worldBounds().center() - Point{30, 0});
    letGo();
    ElementBase& variable = lastChain();
    ASSERT_EQ(variable.getCurState(), StateLoose);
    play({"tap btn_sensor", "wait 0.5"});
    pickUp(variable, 0.1F);
    carryTo(comparison->entry("variable2").nodeWidget->worldBounds().center());
    letGo();
    // The prefix ends in 04 while the right input holds a block and in 05 without one, and the
    // input's own button is hidden for as long.
    EXPECT_THAT(compiled().at(1), StartsWith("A70504"));
    drive("expect-no btn_variable2");
    pickUp(variable, 0.5F);
    // This drop discards the variable, so the reference to it must not be used from here on.
    carryTo({700, 700});
    letGo();
    drive("expect btn_variable2");
    EXPECT_THAT(compiled().at(1), StartsWith("A70505"));

    // A true block, which only a file can hold, clears the slot and goes.
    ElementBase* truth = editor().getNodeProgrammingBg()->addChild(ElementBase::createWithType("ConditionTrueE"));
    truth->setAllCurState(StateLoose);
    truth->setPosition({0, -400});
    pickUp(*truth, 0.5F);
    carryTo(on(*comparison));
    letGo();
    EXPECT_EQ(chains().size(), 1U);
    // The slot shows its built-in value again, which a tap turns from true to false.
    play({"tap key:ConTrue", "expect key:ConFalse"});
    EXPECT_THAT(compiled().at(1), StartsWith("A705070000"));
}

/// Loading builds every link and size afresh, so it is the witness of what the drags have left.
TEST_F(Dragging, AtRandomLeavesWhatALoadWouldBuild)
{
    const Block wait = waitFor("1");
    open({repeat("LoopCount_2", {wait, {"ConditionE1", "", {wait, repeat("LoopTime_1")}, {{"BreakE"}}}}),
          wait,
          {"ConditionE2", "", {repeat("LoopInfinite_", {wait})}},
          wait});
    // Set once only. places() compares points of the screen, so each reload must bring the scale
    // back as well as the blocks.
    editor().getNodeProgrammingBg()->setScale(0.5F);
    // The fixed seed, used with plain remainders and not with a library distribution, gives the
    // same drags on each platform.
    std::mt19937 random(7);
    std::set<std::string> outlines;
    for (int round = 0; round < 20; ++round) {
        for (int drag = 0; drag < 6; ++drag) {
            // Picks a block of the chain and a point at 20 or 80 percent of its width, so that
            // both one block and the rest of a chain get taken. Two times in three the point is
            // near the top edge, otherwise near the bottom.
            const auto anyOf = [&](Node& head) {
                const auto blocks = ElementTree::inOrder(dynamic_cast<ElementBase&>(head));
                const ElementBase& chosen = *blocks[random() % blocks.size()];
                const Rect box = chosen.toWorld(chosen.getTouchRect());
                return Point{box.x + box.width * (random() % 2 ? 0.2F : 0.8F),
                             random() % 3 ? box.top() - 8 : box.y + 8};
            };
            finger("down", anyOf(*chains()[random() % chains().size()]));
            for (int i = 0; i < 5; ++i)
                finger("move", finger_ + Point{0, 0.1F});
            // The touch may have picked nothing up, and carryTo() needs a dragged element.
            for (int hop = 0; hop < 3 && editor().draggedElement; ++hop)
                carryTo(anyOf(start()));
            finger(random() % 8 ? "up" : "cancel", finger_);
        }
        const std::string text = editor().getSaveData();
        const std::vector<Point> before = places();
        outlines.insert(outline());
        openText(text);
        // Fatal, because the next round goes on from the reloaded program and would only repeat
        // the difference.
        ASSERT_EQ(editor().getSaveData(), text);
        ASSERT_EQ(places(), before);
    }
    // Guards against drags that quietly do nothing, for which the comparisons above would hold as
    // well.
    EXPECT_GT(outlines.size(), 10U);
}

TEST_F(Dragging, TheCanvasPansAndZoomsAboutTheFingers)
{
    const Node& canvas = *editor().getNodeProgrammingBg();
    const Point opened = canvas.position();
    // The canvas point midway between the two fingers. They move 25 units outwards each, so it has
    // to stay at (500, 300) through the zoom.
    const Point under = canvas.toLocal({500, 300});
    play({"touch down 0 450 300 1 550 300", "touch move 0 425 300 1 575 300", "touch up 0 425 300 1 575 300"});
    EXPECT_FLOAT_EQ(canvas.scale().x, 2);
    EXPECT_LT((canvas.toWorld(under) - Point{500, 300}).length(), 0.01);

    // The drag goes 10 to the right and 100 down, which takes the same canvas point to (510, 200).
    drive("drag 400 300 410 200");
    EXPECT_LT((canvas.toWorld(under) - Point{510, 200}).length(), 0.01);
    for (int i = 0; i < 10; ++i)
        drive("tap btn_minus");
    // The position returns to that of the opening, while the scale stays at the 0.3 reached by the
    // taps.
    drive("tap btn_resetPos");
    EXPECT_FLOAT_EQ(canvas.scale().x, 0.3F);
    EXPECT_LT((canvas.position() - opened).length(), 0.01);
}

} // namespace
} // namespace tumbix
