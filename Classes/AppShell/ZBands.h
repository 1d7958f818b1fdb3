#pragma once

namespace tumbix {

// The bands that stand over a whole screen, lowest first. A screen orders its own layers, dialogs and notices by local
// z among the scene's children, at global z 0. A global z lifts a node and what it holds over every node of a lower
// one, wherever it lies in the scene, for drawing and for touches; a local z orders only what shares a global z.
//
//   band                              local z        global z
//   a screen and its dialogs          its own        0
//   what a screen lifts over them     its own        LiftedGlobalZ
//   the link's prompt and search      OverScreenZ    LinkGlobalZ
//   the finger guard (`ClipLayer`)    FingerGuardZ   FingerGuardZ

/// Where the prompt about the link and the search that it opens are added, over a screen's layers and dialogs.
inline constexpr int OverScreenZ = 1000;

/// What a screen lifts over its own overlays and dialogs, such as the editor's Stop button over its sending overlay,
/// its run-time panel and its save dialog.
inline constexpr int LiftedGlobalZ = 1000;

/// The prompt about the link and the search as an overlay stand over what a screen lifts too: it is dimmed, and out of
/// reach.
inline constexpr int LinkGlobalZ = 2000;

/// The layer that lets only the oldest finger through lies over everything, the link's prompt and search included.
inline constexpr int FingerGuardZ = 10000;

static_assert(LiftedGlobalZ < LinkGlobalZ, "The link's prompt and search cover the Stop button");
static_assert(LinkGlobalZ < FingerGuardZ, "A second finger stays out of the link's prompt and search");
static_assert(OverScreenZ < FingerGuardZ, "The finger guard is the scene's last child");

} // namespace tumbix
