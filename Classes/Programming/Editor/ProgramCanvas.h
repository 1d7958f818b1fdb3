#pragma once

#include "Programming/Core/ElementBase.h"
#include "Programming/Editor/ProgramFile.h"

/// The canvas node, whose children head the chains of blocks: its zoom, and its way to and from a file.
namespace tumbix::programCanvas {

inline constexpr float LeastScale = 0.3F;
inline constexpr float MostScale = 3;

/// Holds the scale to its range. `pivot`, in the parent's space, stays where it is.
void zoom(Node& canvas, float scale, Point pivot);
/// One finger pans; two also pinch.
void followFingers(Node& canvas, std::span<const Touch> touches);

/// The text of a program file: the start block's chain, then the loose ones.
std::string serialise(const Node& canvas, ElementBase& start);
/// Replaces all that is on the canvas, and returns the new start block.
ElementBase* load(Node& canvas, const ProgramFile& file);

} // namespace tumbix::programCanvas
