#pragma once

#include "Core/Singleton.h"
#include "Scene/Layer.h"
#include "Scene/Transition.h"

namespace tumbix {

class InputRouter;

/// What a host starts. Its destructor runs while the stage still stands.
class Application {
public:
    virtual ~Application() = default;

    /// False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// A finger as the host reports it, in design units.
struct Finger {
    int id = 0;
    Point location;
};

/// The running scene, the frame and the way in for input.
class Stage : public Singleton<Stage> {
public:
    Stage();
    ~Stage();

    // For the app.

    /// The height fills the screen; the width follows the screen's shape and is a whole number.
    void setDesignHeight(float height);
    Size visibleSize() const;
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& title() const { return title_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    double frameInterval() const { return frameInterval_; }
    /// The system's language as a two-letter code.
    const std::string& systemLanguage() const { return systemLanguage_; }

    /// The running scene: from the call of `show` on, the incoming one.
    Scene* scene() const { return next_ ? next_ : scene_; }
    /// The switch starts once the present callback has returned: touches are cancelled, the incoming scene enters,
    /// the transition plays, the outgoing scene exits, the incoming one hears that the transition has finished.
    /// Meanwhile there is no input.
    void show(Ref<Scene> scene, Transition transition = {});
    bool isSwitching() const { return next_ || outgoing_; }

    /// A paused stage does nothing in `step`.
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }
    /// Asks the host to end the program.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }
    /// Seconds that the stage has been stepped.
    double time() const { return time_; }

    // For the host.

    void setScreenSize(Size pixels);
    void setSystemLanguage(std::string code) { systemLanguage_ = std::move(code); }
    /// Drawn above every scene and never touched, for the host's own notices.
    Node& overlay() { return *overlay_; }

    /// One frame: the main-thread queue, actions, timers, the transition; then removed nodes are destroyed.
    /// A step of 0 seconds only starts a switch that is due.
    void step(double seconds);
    bool needsDraw() const { return needsDraw_; }
    void requestDraw() { needsDraw_ = true; }
    void draw(DrawList& list);

    void touch(TouchPhase phase, std::span<const Finger> fingers);
    void key(int code, bool released);
    void cancelTouches();

    /// Takes the scenes off the stage and destroys them. Call it before `destroySingletons`.
    void clear();

private:
    friend class Node;

    void noteTreeChange();
    void startSwitch();
    void finishSwitch();
    void releaseRemovedNodes();

    Ref<Scene> scene_;
    Ref<Scene> next_;
    Ref<Scene> outgoing_;
    Ref<Node> overlay_;
    Transition transition_;
    Transition nextTransition_;
    double transitionTime_ = 0;
    std::vector<Ref<Node>> removed_;
    std::unique_ptr<InputRouter> input_;

    std::string title_;
    std::string systemLanguage_ = "en";
    Size screen_{1334, 750};
    float designHeight_ = 750;
    double frameInterval_ = 1.0 / 60;
    double time_ = 0;
    bool paused_ = false;
    bool quitting_ = false;
    bool needsDraw_ = true;
    bool sceneLeft_ = false;
};

inline Stage& stage()
{
    return *Stage::getInstance();
}

} // namespace tumbix
