/*
 * Runs the frame and moves scenes from `next_` to `scene_` to `outgoing_`. `show` only records a
 * request; `step` starts the switch, advances time and ends the transition. Nodes that leave are
 * held in `removed_` until the end of the step, so they outlive the callbacks that removed them.
 * `draw` paints the scenes through the transition's passes, with the overlay on top.
 */
#include "Scene/Stage.h"

#include "Core/MainThread.h"
#include "Render/DrawBatches.h"
#include "Render/Texture.h"
#include "Scene/Behaviour.h"
#include "Scene/InputRouter.h"
#include "Scene/Painter.h"

namespace tumbix {

Stage::Stage() : overlay_(make<Node>()), input_(std::make_unique<InputRouter>())
{
    // Set by hand, since the overlay does not go through `enterTree` here.
    overlay_->onStage_ = true;
}

Stage::~Stage() = default;

void Stage::setDesignHeight(float height)
{
    designHeight_ = height;
}

void Stage::setScreenSize(Size pixels)
{
    screen_ = pixels;
}

Size Stage::visibleSize() const
{
    // A 1920 by 1080 screen at a design height of 750 gives 1333.3, rounded to 1333. The screen's
    // height must not be 0.
    return {std::round(screen_.width * designHeight_ / screen_.height), designHeight_};
}

void Stage::show(Ref<Scene> scene, Transition transition)
{
    if (!scene || scene == scene_)
        return;
    // A scene replaced before its switch began has not entered, so it is released without an exit.
    if (next_)
        removed_.emplace_back(next_);
    next_ = std::move(scene);
    nextTransition_ = std::move(transition);
}

void Stage::startSwitch()
{
    // Loops because a scene's callbacks may call `show` again. A transition still playing is
    // finished first, which empties `outgoing_` for the next scene to leave.
    while (next_) {
        finishSwitch();
        // Comes before the exchange, so that the scene about to leave gets the cancel.
        cancelTouches();
        outgoing_ = std::exchange(scene_, std::exchange(next_, nullptr));
        transition_ = std::exchange(nextTransition_, {});
        transitionTime_ = 0;
        noteTreeChange();
        scene_->enterTree();
        if (!outgoing_)
            scene_->finishTransitionInTree();
        else if (!transition_.passes || transition_.seconds <= 0)
            finishSwitch();
    }
}

void Stage::finishSwitch()
{
    if (!outgoing_)
        return;
    // Cleared before the callbacks run, so a nested call finds nothing left to finish.
    const Ref<Scene> outgoing = std::exchange(outgoing_, nullptr);
    removed_.emplace_back(outgoing);
    sceneLeft_ = true;
    outgoing->exitTree();
    outgoing->cleanUpTree();
    scene_->finishTransitionInTree();
    requestDraw();
}

void Stage::step(double seconds)
{
    if (paused_)
        return;
    startSwitch();
    if (seconds <= 0)
        return;
    time_ += seconds;
    // Counted before the queue and the actions run, since both may add timers.
    const size_t timers = Timers::countAll();
    ActionRunner::beginFrame();
    runMainThreadQueue();
    ActionRunner::advanceAll(seconds);
    Timers::advanceAll(seconds, timers);
    if (outgoing_) {
        requestDraw();
        transitionTime_ += seconds;
        // The tolerance keeps rounding in the summed steps from costing one more frame.
        if (transitionTime_ + TimeTolerance >= transition_.seconds)
            finishSwitch();
    }
    // Picks up a `show` made by this frame's callbacks, so the new scene is in place before the
    // next draw.
    startSwitch();
    releaseRemovedNodes();
}

void Stage::releaseRemovedNodes()
{
    // A destructor may remove further nodes.
    while (!removed_.empty())
        std::exchange(removed_, {});
    // The pictures that only the screen just left showed are let go; going back decodes them again.
    if (std::exchange(sceneLeft_, false)) {
        // Runs after the nodes are destroyed, when their hold on textures is gone. `findInstance`
        // is used so that a cache is not created just to be emptied.
        if (TextureCache* textures = TextureCache::findInstance())
            textures->removeUnused();
    }
}

void Stage::draw(DrawList& list)
{
    if (outgoing_) {
        // `startSwitch` leaves `outgoing_` set only when there are passes and a duration above 0,
        // so the division and the call both hold.
        for (const ScenePass& pass : transition_.passes(float(transitionTime_ / transition_.seconds), visibleSize())) {
            if (pass.mask)
                list.pushMask(*pass.mask, false);
            Painter(list, pass.transform, pass.opacity).paint(pass.incoming ? *scene_ : *outgoing_);
            if (pass.mask)
                list.popClip();
        }
    } else if (scene_) {
        Painter(list, {}, 1).paint(*scene_);
    }
    Painter(list, {}, 1).paint(*overlay_);
    // A window draws again until the pictures that it may have left out are in.
    needsDraw_ = list.batches().hasLatePictures;
}

void Stage::touch(TouchPhase phase, std::span<const Finger> fingers)
{
    if (scene_ && !isSwitching())
        input_->touch(*scene_, phase, fingers);
}

void Stage::key(int code, bool released)
{
    if (scene_ && !isSwitching())
        input_->key(*scene_, {code, released});
}

void Stage::cancelTouches()
{
    if (scene_)
        input_->cancelTouches(*scene_);
}

void Stage::noteTreeChange()
{
    input_->forgetOrder();
    requestDraw();
}

void Stage::clear()
{
    // The list holds its own references, so both scenes live through their exit callbacks. `next_`
    // never entered and is simply dropped below.
    for (const Ref<Scene>& scene : {outgoing_, scene_}) {
        if (scene) {
            scene->exitTree();
            scene->cleanUpTree();
        }
    }
    overlay_->removeAllChildren();
    outgoing_ = scene_ = next_ = nullptr;
    input_ = std::make_unique<InputRouter>();
    releaseRemovedNodes();
}

} // namespace tumbix
