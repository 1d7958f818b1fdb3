#pragma once

#include "Render/DrawList.h"
#include "Scene/Action.h"

#include <optional>

namespace tumbix {

/// One drawing of one of the two scenes of a switch.
struct ScenePass {
    bool incoming = false;
    Transform transform;
    float opacity = 1;
    /// Where on the screen the pass shows; everywhere when there is none.
    std::optional<std::vector<Quad>> mask;
};

/// How one scene gives way to another. The scenes' own positions never change.
struct Transition {
    float seconds = 0;
    /// The passes, back to front, at a progress from 0 to 1. Without it the switch is immediate.
    std::function<std::vector<ScenePass>(float progress, Size screen)> passes;
};

namespace transitions {

inline constexpr Point Left{-1, 0};
inline constexpr Point Right{1, 0};
inline constexpr Point Bottom{0, -1};
inline constexpr Point Top{0, 1};

/// The incoming scene comes from that side, over the outgoing one or pushing it out.
Transition moveIn(float seconds, Point side);
Transition slideIn(float seconds, Point side);
/// The outgoing scene leaves by `offset`, uncovering the incoming one.
Transition moveOut(float seconds, Point offset, Easing curve);

enum class Zoom { Jump, ShrinkGrow, Rotate };
Transition zoom(float seconds, Zoom kind);
Transition crossFade(float seconds);

enum class Wipe { CounterClockwise, Clockwise, Horizontal, Vertical, InOut, OutIn, PageTurn };
Transition wipe(float seconds, Wipe kind);
/// The outgoing scene's tiles shrink away in a wave that runs in `direction`; with none, in random order.
Transition fadeTiles(float seconds, Point direction);
/// The outgoing scene's rows, or columns, leave to opposite sides by turns.
Transition split(float seconds, bool rows);

} // namespace transitions
} // namespace tumbix
