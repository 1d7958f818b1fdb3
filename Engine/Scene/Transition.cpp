/*
 * Builds transitions as functions from progress and screen size to a list of passes, painted back
 * to front. They keep no state between frames: the same progress gives the same picture. Movement
 * and zoom go into a pass's transform, while wipes, tiles and bands cut a scene with a mask of
 * quads in screen space. The order in a list decides which scene covers the other.
 */
#include "Scene/Transition.h"

#include <algorithm>
#include <numbers>

namespace tumbix::transitions {
namespace {

using Passes = std::vector<ScenePass>;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int TileRows = 12;
constexpr int Bands = 3;

ScenePass outgoing(const Transform& transform = {})
{
    return {false, transform};
}

ScenePass incoming(const Transform& transform = {})
{
    return {true, transform};
}

Transform shifted(Point side, Size screen, float share)
{
    // For `Right`, a share of 0.25 on a screen 1000 wide moves the scene 250 to the right.
    return Transform::translation(Point{side.x * screen.width, side.y * screen.height} * share);
}

Transform zoomed(Size screen, float scale, float degrees = 0, Point shift = {})
{
    // Scales and turns about the screen's middle, then moves that middle by `shift`.
    return Transform::placing(screen.center() + shift, screen.center(), {scale, scale}, degrees);
}

Quad shrunk(const Rect& rect, float scale)
{
    return quadOf(rect, Transform::placing(rect.center(), rect.center(), {scale, scale}, 0));
}

/// A slice of pie from twelve o'clock; a positive share of the circle runs clockwise.
std::vector<Quad> pie(Size screen, float share)
{
    constexpr int Slices = 8;
    const Point middle = screen.center();
    const auto rim = [&](int slice) {
        const float angle = 2 * Pi * share * static_cast<float>(slice) / Slices;
        // The radius is the screen's whole diagonal, so the straight outer edges of the slices, at
        // most 45 degrees wide, still lie beyond the corners. Each quad repeats the middle and is
        // really a triangle.
        return middle + Point{std::sin(angle), std::cos(angle)} * (2 * middle.length());
    };
    std::vector<Quad> slices(Slices);
    for (int slice = 0; slice < Slices; ++slice)
        slices[slice] = {middle, rim(slice), rim(slice + 1), middle};
    return slices;
}

/// The part of the outgoing scene that a wipe has left.
std::vector<Quad> remainder(Wipe kind, Size screen, float left)
{
    const auto [width, height] = screen;
    switch (kind) {
    // What is left runs clockwise from twelve, so its edge retreats counter-clockwise; a negative
    // share mirrors this.
    case Wipe::CounterClockwise: return pie(screen, left);
    case Wipe::Clockwise: return pie(screen, -left);
    // With 0.25 left of a width of 1000, the strip from 750 to 1000 remains, so the edge moves to
    // the right.
    case Wipe::Horizontal: return {quadOf({width * (1 - left), 0, width * left, height})};
    case Wipe::Vertical: return {quadOf({0, 0, width, height * left})};
    // Squaring makes the bottom edge retreat faster: at 0.5 the bottom has a quarter of the width
    // left and the top a half.
    case Wipe::PageTurn: return {{{{0, 0}, {width * left * left, 0}, {width * left, height}, {0, height}}}};
    // Both `InOut` and `OutIn` use a centred rectangle; `wipe` decides which scene it masks.
    default: return {shrunk(Rect::of(screen), left)};
    }
}

/// When a tile starts to go, from 0 to 1. `place` is its middle as a share of the screen.
float tileTurn(Point place, Point direction, int index)
{
    // The product wraps at 32 bits and its top 8 bits give 0 to 255. It depends on the index
    // alone, so a tile keeps its turn from frame to frame; index 0 gives 158 / 255, about 0.62.
    if (direction == Point())
        return static_cast<float>(static_cast<uint32_t>(index + 1) * 2654435761U >> 24) / 255;
    const Point fromMiddle = place - Point{0.5F, 0.5F};
    // Dividing by the sum of the direction's parts keeps places on the screen within 0 to 1. For
    // `Right`, a tile a quarter of the way across starts at 0.25.
    return 0.5F +
           (fromMiddle.x * direction.x + fromMiddle.y * direction.y) / (std::abs(direction.x) + std::abs(direction.y));
}

} // namespace

Transition moveIn(float seconds, Point side)
{
    return {seconds, [=](float progress, Size screen) {
                return Passes{outgoing(), incoming(shifted(side, screen, 1 - easing::out(2)(progress)))};
            }};
}

Transition slideIn(float seconds, Point side)
{
    return {seconds, [=](float progress, Size screen) {
                const float way = easing::out(2)(progress);
                // Both scenes share `way`, so their edges stay joined: at 0.75 the old one is
                // three quarters out and the new one a quarter short.
                return Passes{outgoing(shifted(side, screen, -way)), incoming(shifted(side, screen, 1 - way))};
            }};
}

Transition moveOut(float seconds, Point offset, Easing curve)
{
    return {seconds, [offset, curve = std::move(curve)](float progress, Size) {
                return Passes{incoming(), outgoing(Transform::translation(offset * curve(progress)))};
            }};
}

Transition zoom(float seconds, Zoom kind)
{
    return {seconds, [=](float progress, Size screen) {
                if (kind == Zoom::ShrinkGrow)
                    return Passes{outgoing(zoomed(screen, 1 - progress)), incoming(zoomed(screen, progress))};
                // One scene at a time: `away` runs from 0 to 1 for the outgoing one, and back for the incoming one.
                const bool second = progress >= 0.5F;
                const float away = 1 - std::abs(2 * progress - 1);
                if (kind == Zoom::Rotate)
                    return Passes{{second, zoomed(screen, 1 - away, 720 * away)}};
                // Stays 0 until the scene has shrunk to half size, then runs to 1 as it leaves. At
                // progress 0.4 `away` is 0.8 and `jump` 0.6, so the old scene is 0.6 of a width to
                // the left. The absolute sine makes two hops of it.
                const float jump = std::max(0.F, 2 * away - 1);
                const Point shift{(second ? jump : -jump) * screen.width,
                                  std::abs(std::sin(2 * Pi * jump)) * screen.height / 4};
                return Passes{{second, zoomed(screen, std::max(0.5F, 1 - away), 0, shift)}};
            }};
}

Transition crossFade(float seconds)
{
    // The outgoing scene stays opaque underneath, so the background does not shine through
    // halfway.
    return {seconds, [](float progress, Size) { return Passes{outgoing(), {true, {}, progress}}; }};
}

Transition wipe(float seconds, Wipe kind)
{
    return {seconds, [=](float progress, Size screen) {
                // Here the incoming scene lies on top and its rectangle grows; the other kinds
                // shrink what is left of the outgoing one.
                if (kind == Wipe::InOut)
                    return Passes{outgoing(), {true, {}, 1, remainder(kind, screen, progress)}};
                return Passes{incoming(), {false, {}, 1, remainder(kind, screen, 1 - progress)}};
            }};
}

Transition fadeTiles(float seconds, Point direction)
{
    return {seconds, [=](float progress, Size screen) {
                constexpr float FadeShare = 0.3F;
                const float side = screen.height / TileRows;
                // Rounded up to cover the right edge: 1334 by 750 gives tiles of 62.5 and 22
                // columns, the last one partly off the screen.
                const int columns = static_cast<int>(std::ceil(screen.width / side));
                std::vector<Quad> tiles;
                for (int index = 0; index < TileRows * columns; ++index) {
                    const auto [row, column] = std::div(index, columns);
                    const Rect tile{static_cast<float>(column) * side, static_cast<float>(row) * side, side, side};
                    const Point place{tile.center().x / screen.width, tile.center().y / screen.height};
                    // Starts are spread over the first 70% of the progress and each tile shrinks
                    // for 30%. One with turn 0.5 starts at 0.35 and is gone at 0.65; a negative
                    // value means it has not started and is clamped to full size.
                    const float gone = (progress - tileTurn(place, direction, index) * (1 - FadeShare)) / FadeShare;
                    if (gone < 1)
                        tiles.push_back(shrunk(tile, 1 - std::max(gone, 0.F)));
                }
                return Passes{incoming(), {false, {}, 1, std::move(tiles)}};
            }};
}

Transition split(float seconds, bool rows)
{
    return {seconds, [=](float progress, Size screen) {
                Passes passes{incoming()};
                for (int index = 0; index < Bands; ++index) {
                    const float from = static_cast<float>(index) / Bands;
                    const Rect band = rows ? Rect{0, from * screen.height, screen.width, screen.height / Bands}
                                           : Rect{from * screen.width, 0, screen.width / Bands, screen.height};
                    const Transform away = shifted(rows ? Right : Top, screen, index % 2 == 0 ? progress : -progress);
                    // The mask is in screen space, so it must move with the scene to keep showing
                    // the same band. At progress 0.5 the even rows are half a width to the right
                    // and the odd one half to the left.
                    passes.push_back({false, away, 1, std::vector{quadOf(band, away)}});
                }
                return passes;
            }};
}

} // namespace tumbix::transitions
