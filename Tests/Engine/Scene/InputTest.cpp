/*
 * Sends touches and keys to a stage and checks who hears them, in which order and how each touch
 * ends. Callbacks made by `note` add a word as they run, and `heard` gives back the words since it
 * was last asked, so each expectation covers just the steps before it. The tests build small trees
 * with the fixture's helpers, where a sibling added later lies in front of an earlier one of the
 * same z.
 */
#include "Support/StageTest.h"
#include "Widgets/Button.h"
#include "Widgets/ListView.h"

namespace tumbix {
namespace {

using enum TouchPhase;

class Input : public StageTest {
protected:
    /// A listener that claims every touch and notes its events as "a+", "a~", "a-" and "a!".
    TouchListener* claimer(Node& node, const std::string& name, bool swallows = false)
    {
        TouchListener* listener = node.addTouchListener();
        // The comma expression notes the word and then returns true, which claims the touch; the
        // later phases come only to a listener that claimed.
        listener->began = [noted = note(name + "+")](const Touch&) { return noted(), true; };
        listener->moved = note(name + "~");
        listener->ended = note(name + "-");
        listener->cancelled = note(name + "!");
        listener->swallows = swallows;
        return listener;
    }

    static Node& add(Node& parent, int z = 0) { return *parent.addChild(make<Node>(), z); }

    /// A button over (0, 0) to (100, 100) that notes how its touches end.
    Ref<Button> button()
    {
        auto made = make<Button>();
        made->setSize({100, 100});
        made->setAnchor({});
        made->onClick(note("click"));
        // Only a cancel is noted here, since a proper release shows as "click".
        made->onTouch([cancel = note("cancel")](Widget&, TouchPhase phase) {
            if (phase == Cancelled)
                cancel();
        });
        return made;
    }
};

TEST_F(Input, ListenersHearFrontToBackWithGlobalZFirstAndWhetherShownOrNot)
{
    Node& back = add(scene());
    Node& front = add(scene(), 1);
    claimer(back, "back");
    claimer(front, "parent");
    claimer(add(front), "child");
    // A negative z puts this node behind its own parent, so it hears after "parent" but still
    // before "back", whose whole branch lies lower.
    claimer(add(front, -1), "behind");
    front.setVisible(false);
    touch(Began, {});
    EXPECT_EQ(heard(), "child+ parent+ behind+ back+");

    back.setGlobalZ(1000);
    touch(Began, {}, 1);
    EXPECT_EQ(heard(), "back+ child+ parent+ behind+");
}

TEST_F(Input, SwallowingIsReadInEveryPhaseAndAClaimerThatMissesTheEndGetsACancel)
{
    claimer(add(scene()), "back");
    TouchListener* front = claimer(add(scene()), "front");
    touch(Began, {});
    touch(Moved, {1, 1});
    // Both nodes have claimed by now. From here the front one keeps the events to itself, so the
    // back one misses the second move and the end, and gets "back!" in place of "back-".
    front->swallows = true;
    touch(Moved, {2, 2});
    touch(Ended, {2, 2});
    EXPECT_EQ(heard(), "front+ back+ front~ back~ front~ front- back!");
}

TEST_F(Input, BothFingersOfAPinchComeInOneEventUnlessSwallowed)
{
    std::vector<size_t> counts;
    scene().addMultiTouchListener(
        [&](TouchPhase, std::span<const Touch> touches) { counts.push_back(touches.size()); });
    scene().addChild(button());
    // The third finger lands on the button, which swallows it; the two outside it arrive together,
    // so each call adds one count of 2.
    const std::array<Finger, 3> fingers{{{0, {500, 500}}, {1, {600, 500}}, {2, {50, 50}}}};
    stage().touch(Began, fingers);
    stage().touch(Moved, fingers);
    EXPECT_THAT(counts, testing::ElementsAre(2, 2));
}

TEST_F(Input, KeysGoFrontToBackUntilOneStopsThem)
{
    add(scene()).addKeyListener(note("back"));
    // Stops the key on its release only: the press reaches "back", the release ends here after
    // "front".
    add(scene()).addKeyListener([](KeyEvent& key) { key.stopped = key.released; });
    add(scene()).addKeyListener(note("front"));
    stage().key(BackKey, false);
    stage().key(BackKey, true);
    EXPECT_EQ(heard(), "front back front");
}

TEST_F(Input, ACallbackMayRemoveItsAncestorAndListenersBehindIt)
{
    Node& behind = add(scene());
    claimer(behind, "behind");
    const Weak<Node> holder = &add(scene());
    // The callback removes the parent of the node it runs on, and the listeners of a node whose
    // turn is still to come.
    add(*holder).addTouchListener()->began = [&](const Touch&) {
        holder->removeFromParent();
        behind.removeListeners();
        return true;
    };
    tap({});
    EXPECT_EQ(heard(), "");
    // A removed node lives on until the next frame, so the callback that removed it does not lose
    // its own captures while it runs.
    EXPECT_TRUE(holder);
    frames(1);
    EXPECT_FALSE(holder);
}

TEST_F(Input, AReparentedNodeKeepsItsTouchAndTimers)
{
    Node& node = add(scene());
    claimer(node, "a");
    node.timers().every("tick", 0, note("tick"));
    touch(Began, {});
    // `detach` hands over ownership, so the node is not destroyed between its two parents.
    add(scene()).addChild(node.detach());
    frames(1);
    touch(Ended, {});
    EXPECT_EQ(heard(), "a+ tick a-");
}

TEST_F(Input, AWidgetThatCannotBeSeenOrUsedTakesNoTouch)
{
    const std::function<void(Widget&, Widget&)> changes[] = {[](Widget& own, Widget&) { own.setVisible(false); },
                                                             [](Widget&, Widget& outer) { outer.setVisible(false); },
                                                             [](Widget& own, Widget&) { own.setEnabled(false); },
                                                             [](Widget&, Widget& outer) { outer.setEnabled(false); },
                                                             [](Widget& own, Widget&) { own.setTouchEnabled(false); },
                                                             [](Widget& own, Widget&) { own.setScale(0); },
                                                             [](Widget&, Widget& outer) { outer.setClipsChildren(true); }};
    for (const auto& change : changes) {
        scene().removeAllChildren();
        // The panel is smaller than the button, which sticks out of it. The tap at (50, 50)
        // therefore hits until the last change makes the panel clip its children.
        auto* outer = scene().addChild(make<Panel>(Size{10, 10}));
        Button* own = outer->addChild(button());
        // This tap proves that the button works before the change, so a single "click" means that
        // the second tap was refused.
        tap({50, 50});
        change(*own, *outer);
        tap({50, 50});
        EXPECT_EQ(heard(), "click") << &change - changes;
    }
}

TEST_F(Input, AReleaseOutsideAButtonIsACancel)
{
    scene().addChild(button());
    touch(Began, {50, 50});
    touch(Ended, {150, 50});
    EXPECT_EQ(heard(), "cancel");
}

TEST_F(Input, AListSeesTheTouchesOfItsButtonsAndItsScrollCancelsThem)
{
    auto* list = scene().addChild(make<ListView>(Size{100, 200}));
    for (int i = 0; i < 5; ++i)
        list->addItem(button());
    list->onItemTouch([this](int index, TouchPhase phase) {
        if (phase == Ended)
            note("item" + std::to_string(index))();
    });
    // Items run from the top down while y grows upwards: in a view 200 high, item 0 covers 100 to
    // 200 and item 1 covers 0 to 100.
    tap({50, 50});
    EXPECT_EQ(heard(), "item1 click");

    // The finger travels from 20 to 60, and the list scrolls by all 40. The scroll takes the touch
    // from the button, so neither a click nor an item's end is noted.
    touch(Began, {50, 20});
    touch(Moved, {50, 60});
    touch(Ended, {50, 60});
    EXPECT_EQ(heard(), "cancel");
    EXPECT_EQ(list->scrollOffset(), (Point{0, 40}));
}

TEST_F(Input, AListThatIsPulledPastItsEndSpringsBack)
{
    auto* view = scene().addChild(make<ScrollView>(Size{100, 200}));
    view->setBounces(true);
    touch(Began, {50, 150});
    touch(Moved, {50, 50});
    // The view is empty, so any pull leads past its end. Only the direction is checked here, but
    // the return must reach zero exactly.
    EXPECT_LT(view->scrollOffset().y, 0);
    touch(Ended, {50, 50});
    frames(60);
    EXPECT_EQ(view->scrollOffset(), Point());
}

} // namespace
} // namespace tumbix
