/*
 * Steps a stage through single frames, 60 to the second, and checks what has run by the end of
 * each: scene switches, timers, actions, events and drawing. Scenes and callbacks add words to the
 * fixture's notes, which `heard` returns and clears, so a word that comes a frame early or late
 * fails the test.
 */
#include "Support/StageTest.h"

#include "Core/MainThread.h"
#include "Render/DrawBatches.h"

namespace tumbix {
namespace {

using namespace actions;

/// Notes its life as "name+" (enter), "name=" (transition finished) and "name-" (exit).
class Watched : public Scene {
public:
    Watched(std::string name, std::function<void(const std::string&)> report) : report_(std::move(report))
    {
        setName(std::move(name));
    }

protected:
    void onEnter() override { report_(name() + "+"); }
    void onTransitionFinished() override { report_(name() + "="); }
    void onExit() override { report_(name() + "-"); }

private:
    std::function<void(const std::string&)> report_;
};

class Staging : public StageTest {
protected:
    Ref<Watched> watched(const std::string& name)
    {
        // The word is known only when the scene reports it, so a noting callback is made and
        // called on the spot.
        return make<Watched>(name, [this](const std::string& word) { note(word)(); });
    }

    static int drawnQuads()
    {
        DrawList list(stage().visibleSize(), 1);
        stage().draw(list);
        // A quad is two triangles of three vertices each, hence the 6.
        return static_cast<int>(list.batches().vertices.size() / 6);
    }
};

TEST_F(Staging, ASwitchRunsInOrderAndShutsInputOut)
{
    stage().show(watched("old"));
    frames(1);
    heard();

    const auto next = watched("new");
    next->addKeyListener(note("key"));
    stage().show(next, transitions::moveIn(0.15F, transitions::Right));
    // The transition lasts 0.15 s, which is 9 frames, so after 8 it is still under way. The key is
    // dropped, not kept for later, and the prompt enters but must wait for its "=".
    frames(8);
    stage().key(BackKey, true);
    stage().scene()->addChild(watched("prompt"));
    EXPECT_EQ(heard(), "new+ prompt+");
    frames(1);
    EXPECT_EQ(heard(), "old- new= prompt=");

    // With no transition running, a child added now gets both calls at once.
    next->addChild(watched("late"));
    stage().key(BackKey, true);
    EXPECT_EQ(heard(), "late+ late= key");
}

TEST_F(Staging, ASwitchDuringATransitionEndsThatOneFirst)
{
    stage().show(watched("a"), transitions::crossFade(1));
    frames(1);
    stage().show(watched("b"));
    frames(1);
    // The first scene is told that its transition finished before it has to leave, though its
    // second had barely begun.
    EXPECT_EQ(heard(), "a+ a= b+ a- b=");
}

TEST_F(Staging, OffStageOnlyOneShotTimersRun)
{
    const auto node = make<Node>();
    node->listen("news", note("event"));
    node->run(call(note("action")));
    node->timers().every("again", 0, note("repeating"));
    node->timers().once("once", 0, note("once"));
    const Subscription fixed("news", note("fixed"));
    raiseEvent("news");
    frames(1);
    EXPECT_EQ(heard(), "fixed once");

    // The action and the repeating timer waited for the stage and start now. The first "news" is
    // not made up for, and "once" has already been spent.
    scene().addChild(node);
    raiseEvent("news");
    frames(1);
    EXPECT_EQ(heard(), "event fixed action repeating");
}

TEST_F(Staging, ActionsComeBeforeTimersAndAZeroDelayMeansTheNextFrame)
{
    scene().timers().once("key", 0, note("replaced"));
    // The same key replaces the timer set above, so "replaced" is never heard. Setting the key
    // again from its own callback counts for the following frame.
    scene().timers().once("key", 0, [this] {
        note("timer")();
        scene().timers().once("key", 0, note("next"));
    });
    scene().run(after(0, note("action")));
    // Actions run before timers, yet a timer set by an action still waits for the next frame, even
    // with no delay.
    scene().run(call([this] { scene().timers().once("from an action", 0, note("later")); }));
    EXPECT_EQ(heard(), "");
    frames(1);
    EXPECT_EQ(heard(), "action timer");
    frames(1);
    EXPECT_EQ(heard(), "later next");

    postToMainThread([this] { scene().run(after(0, note("posted"))); });
    frames(1);
    EXPECT_EQ(heard(), "");
    frames(1);
    EXPECT_EQ(heard(), "posted");
}

TEST_F(Staging, MovesEndExactlyOnTimeAndOnTarget)
{
    Node* node = scene().addChild(make<Node>());
    // Two halves of 0.5 s make 60 frames, as the parallel part lasts as long as its longest
    // member. The position is compared without tolerance, so the eased move must end on the target
    // itself.
    node->run(sequence({ease(moveTo(0.5F, {0.1F, 333.3F}), easing::sineOut),
                        parallel({moveBy(0.5F, {0, 0}), fadeOut(0.2F)}), call(note("done"))}));
    frames(59);
    EXPECT_EQ(heard(), "");
    frames(1);
    EXPECT_EQ(heard(), "done");
    EXPECT_EQ(node->position(), (Point{0.1F, 333.3F}));
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(Staging, RemovingANodeEndsItsSequenceAndGuardedCallbacks)
{
    Node* node = scene().addChild(make<Node>());
    auto guarded = node->guard(note("guarded"));
    // Removing the node ends the sequence at once: "second" is never reached and the loop does not
    // start over.
    node->run(forever(sequence({call(note("first")), removeSelf(), call(note("second"))})));
    frames(2);
    guarded();
    EXPECT_EQ(heard(), "first");
}

TEST_F(Staging, AnEventListenerRemovedDuringTheDispatchIsSkipped)
{
    // Declared first because the other listener's callback refers to it, but subscribed last, so
    // that its turn is still to come when it is ended.
    Subscription second;
    const Subscription first("news", [&](const Event& event) {
        EXPECT_EQ(*event.payload<int>(), 7);
        EXPECT_EQ(event.payload<float>(), nullptr);
        second = {};
    });
    second = Subscription("news", note("second"));
    raiseEvent("news", 7);
    EXPECT_EQ(heard(), "");
}

TEST_F(Staging, OnlyAChangeAsksForANewFrame)
{
    Node* node = scene().addChild(make<ColorLayer>());
    // Drawing settles the request for a frame; the two setters after it repeat the values that the
    // node already has.
    drawnQuads();
    node->setPosition({});
    node->setOpacity(255);
    frames(5);
    EXPECT_FALSE(stage().needsDraw());
    node->setX(1);
    EXPECT_TRUE(stage().needsDraw());
}

TEST_F(Staging, AVeryDeepChainIsPlacedDrawnTouchedAndDestroyed)
{
    // Deep enough that a walk calling itself once per level could exhaust the stack.
    constexpr int Depth = 50000;
    const auto head = make<Node>();
    Node* last = head;
    for (int i = 0; i < Depth; ++i) {
        last = last->addChild(make<ColorLayer>(Black, Size{10, 10}));
        last->setY(100);
    }
    last->addTouchListener()->began = [noted = note("touch")](const Touch&) { return noted(), false; };
    scene().addChild(head);
    // The layers sit at y 100, 200 and so on. Those from 100 to 700 are visible and the one at 800
    // is not, which makes 7.
    EXPECT_EQ(drawnQuads(), 7);
    head->setX(5);
    EXPECT_EQ(last->toWorld(Point()), (Point{5, 100.F * Depth}));
    tap({});
    EXPECT_EQ(heard(), "touch");
    head->removeFromParent();
}

TEST_F(Staging, ALayersAnchorDoesNotShiftItAndTheVisibleWidthIsWhole)
{
    stage().setScreenSize({1366, 768});
    // 1366 × 750 / 768 is about 1333.98, which becomes 1334.
    EXPECT_EQ(make<Layer>()->bounds(), (Rect{0, 0, 1334, 750}));
}

} // namespace
} // namespace tumbix
