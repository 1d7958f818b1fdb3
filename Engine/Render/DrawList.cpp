/*
 * Turns rectangles, pictures and text into triangles for the renderer. Each drawing is first
 * tested against the clip in force, then selects a state, which opens a new batch if it differs
 * from the last one, and then appends its quads to that batch. Clips form a stack of a scissor and
 * a mask depth; masks are themselves drawn, as quads that change the stencil buffer, so they keep
 * their place in the order of batches. Positions have y going up, texture points have y going
 * down.
 */
#include "Render/DrawList.h"

#include "Render/DrawBatches.h"
#include "Render/Premultiplied.h"
#include "Render/TextLines.h"

#include <algorithm>

namespace tumbix {
namespace {

using Stencil = BatchState::Stencil;

// In pixels. Larger text is drawn with glyphs of this size, stretched.
constexpr float LargestGlyphSize = 256;

// Relies on the stack of clips never being empty: the constructor puts the whole visible area
// there, and each pop has to match a push.
BatchState stateFor(const DrawBatches& list, const Paint& paint)
{
    return {.translucent = paint.color.alpha < 255,
            .scissor = list.clips.back().scissor,
            .maskDepth = list.clips.back().maskDepth};
}

bool isInSight(const DrawBatches& list, const Rect& area, const Paint& paint)
{
    // Only the scissor counts here; a thing hidden by a mask is still batched.
    const Rect shown = paint.transform.apply(area).intersection(list.clips.back().scissor);
    return paint.color.alpha > 0 && shown.width > 0 && shown.height > 0;
}

// Has to run before `addQuad`, which adds its vertices to whatever batch is last.
void use(DrawBatches& list, BatchState state)
{
    if (list.batches.empty() || list.batches.back().state != state)
        list.batches.push_back({std::move(state), static_cast<int>(list.vertices.size())});
}

/// `source` is the part of the texture, from its top left corner, as shares of its size.
void addQuad(DrawBatches& list, const Quad& corners, const Rect& source, Color color)
{
    // The corners come bottom left, bottom right, top right, top left, so the first two get the
    // source's larger y, its lower edge in the texture.
    const Quad texturePoints{
        {{source.x, source.top()}, {source.right(), source.top()}, {source.right(), source.y}, {source.x, source.y}}};
    const Color stored{premultiplied(color.red, color.alpha), premultiplied(color.green, color.alpha),
                       premultiplied(color.blue, color.alpha), color.alpha};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const size_t corner : {0, 1, 2, 0, 2, 3}) {
        // From 0 to the visible size becomes -1 to 1 in clip space.
        const Point position{2 * corners[corner].x / list.visible.width - 1,
                             2 * corners[corner].y / list.visible.height - 1};
        list.vertices.push_back({position, texturePoints[corner], stored});
    }
    list.batches.back().vertexCount += 6;
}

void addToStencil(DrawBatches& list, std::span<const Quad> shape, Stencil operation, int depth)
{
    // Covers the whole visible area, not the current scissor, so that what a mask counts in, the
    // matching pop can count out everywhere.
    use(list, {.scissor = Rect::of(list.visible), .stencil = operation, .maskDepth = depth});
    for (const Quad& quad : shape)
        addQuad(list, quad, {}, White);
}

/// The cuts of a nine-slice along one axis: in the area, and in the texture as shares of its size.
struct Cuts {
    Cuts(float start, float length, float textureLength, float low, float high)
    {
        // Corners that do not fit shrink in proportion: 20 and 20 in a length of 30 give 0.75, so
        // 15 each and an empty middle. The texture's cuts stay, so the corners are squeezed, not
        // cropped.
        const float fit = low + high > length ? length / (low + high) : 1;
        area = {start, start + low * fit, start + length - high * fit, start + length};
        texture = {0, low / textureLength, 1 - high / textureLength, 1};
    }

    std::array<float, 4> area{};
    std::array<float, 4> texture{};
};

bool isUpright(const Transform& map)
{
    return map.b == 0 && map.c == 0 && map.a > 0 && map.d > 0;
}

/// Sizes go in steps of a quarter pixel, or of about two per cent, so that a zoom meets sizes it has seen before.
float glyphSizeFor(float pixelSize)
{
    // At 20.3 the step is 0.5; 40.6 steps round to 41, which gives 20.5.
    const float step = pixelSize < 16 ? 0.25F : pixelSize < 48 ? 0.5F : 2;
    return std::clamp(std::round(pixelSize / step) * step, 1.F, LargestGlyphSize);
}

} // namespace

Quad quadOf(const Rect& rect, const Transform& transform)
{
    return {transform.apply(rect.origin()), transform.apply(Point{rect.right(), rect.y}),
            transform.apply(Point{rect.right(), rect.top()}), transform.apply(Point{rect.x, rect.top()})};
}

DrawList::DrawList(Size visible, float pixelsPerUnit)
    : batches_(std::make_unique<DrawBatches>(DrawBatches{visible, pixelsPerUnit}))
{
    batches_->clips.push_back({Rect::of(visible)});
}

DrawList::~DrawList() = default;

void DrawList::addRect(const Rect& area, const Paint& paint)
{
    if (!isInSight(*batches_, area, paint))
        return;
    use(*batches_, stateFor(*batches_, paint));
    addQuad(*batches_, quadOf(area, paint.transform), {}, paint.color);
}

void DrawList::addPicture(const Ref<Texture>& texture, const Rect& area, const Insets& corners, const Paint& paint)
{
    if (!isInSight(*batches_, area, paint))
        return;
    const Size natural = texture->size();
    // A nine-slice keeps its corners at their own size, so its stretching does not count toward
    // the detail level.
    const float stretch = corners == Insets() ? std::max(area.width / natural.width, area.height / natural.height) : 1;
    const float scale = Point{paint.transform.a, paint.transform.b}.length() * stretch * batches_->pixelsPerUnit;
    const float texelsPerPixel = texture->data().pixelsPerUnit / scale;

    BatchState state = stateFor(*batches_, paint);
    state.texture = texture;
    state.shader = paint.shader;
    // Each level halves the texels, hence the logarithm. The 0.15 moves to the smaller level a
    // little early: from about 1.8 texels per pixel on, level 1 is taken instead of 0.
    state.detailLevel = static_cast<int>(std::clamp(std::log2(texelsPerPixel) + 0.15F, 0.F, DetailLevels - 1.F));
    batches_->hasLatePictures = batches_->hasLatePictures || texture->data().isLate(state.detailLevel);
    // Compares the chosen level's texels with pixels: 2 texels per pixel at level 1 make a ratio
    // of 1, which counts as unscaled.
    state.aligned = isUpright(paint.transform) && area.size() == natural &&
                    std::abs(texelsPerPixel / static_cast<float>(1 << state.detailLevel) - 1) < 0.002F &&
                    paint.transform.a == paint.transform.d;

    // An unscaled picture starts on a whole pixel, which keeps it sharp.
    Transform transform = paint.transform;
    if (state.aligned) {
        const Point corner = transform.apply(area.origin()) * batches_->pixelsPerUnit;
        // A corner at pixel 10.3 is shifted by -0.3. The shift is multiplied from the left, so it
        // applies after the paint's own transform.
        const Point shift = Point{std::floor(corner.x + 0.5F), std::floor(corner.y + 0.5F)} - corner;
        transform = Transform::translation(shift / batches_->pixelsPerUnit) * transform;
    }
    use(*batches_, std::move(state));

    const Cuts across(area.x, area.width, natural.width, corners.left, corners.right);
    const Cuts up(area.y, area.height, natural.height, corners.bottom, corners.top);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Without insets the outer cuts coincide, so only the middle piece is left and a plain
            // picture is one quad.
            if (across.area[column] >= across.area[column + 1] || up.area[row] >= up.area[row + 1])
                continue;
            const auto corner = [&](size_t x, size_t y) { return transform.apply(Point{across.area[x], up.area[y]}); };
            // Rows count from the bottom, the texture from its top: with cuts at 0.25 and 0.75,
            // row 0 starts at 0.75 and is 0.25 high.
            const Rect source{across.texture[column], 1 - up.texture[row + 1],
                              across.texture[column + 1] - across.texture[column],
                              up.texture[row + 1] - up.texture[row]};
            addQuad(
                *batches_,
                {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)},
                source, paint.color);
        }
    }
}

void DrawList::addText(const TextBlock& text, const Paint& paint)
{
    const TextBlock::Lines* lines = text.lines();
    if (!lines || !isInSight(*batches_, lines->extent, paint))
        return;
    const Transform& map = paint.transform;
    const float density = batches_->pixelsPerUnit;
    const float wantedSize = lines->fontSize * Point{map.c, map.d}.length() * density;
    const float pixelSize = glyphSizeFor(wantedSize);
    GlyphAtlas& atlas = *GlyphAtlas::getInstance();

    BatchState state = stateFor(*batches_, paint);
    state.aligned = isUpright(map) && std::abs(map.a / map.d - 1) < 0.01F && wantedSize <= LargestGlyphSize;
    for (const auto& glyph : lines->glyphs) {
        // From the glyph's pixels to the screen: whole pixels where possible, else along with the text.
        Transform placing = map * Transform::placing(glyph.pen, {}, Point{1, 1} * (lines->fontSize / pixelSize), 0);
        int phase = 0;
        if (state.aligned) {
            const Point pen = map.apply(glyph.pen) * density;
            // The pen's fraction of a pixel across goes into the choice of phase, so spacing stays
            // even; upward it is rounded away, so that the baseline is sharp.
            const Point whole{std::floor(pen.x), std::round(pen.y)};
            phase = std::min(static_cast<int>((pen.x - whole.x) * GlyphAtlas::Phases), GlyphAtlas::Phases - 1);
            placing = Transform::placing(whole / density, {}, Point{1, 1} / density, 0);
        }
        const GlyphAtlas::Slot slot = atlas.find(*lines->font, glyph.index, pixelSize, phase);
        // Compared after each `find`, as the page may have changed with it. For the first glyph
        // the state has no page yet, so this also opens the text's batch.
        if (state.glyphs != atlas.page()) {
            state.glyphs = atlas.page();
            use(*batches_, state);
        }
        constexpr float Side = GlyphPage::Side;
        const auto [width, height] = Size{float(slot.width), float(slot.height)};
        // `top` is measured up from the baseline: a top of 10 and a height of 13 put the lower
        // edge at -3.
        addQuad(*batches_, quadOf({float(slot.left), float(slot.top) - height, width, height}, placing),
                {float(slot.x) / Side, float(slot.y) / Side, width / Side, height / Side}, paint.color);
    }
}

void DrawList::pushClip(const Rect& area)
{
    const auto [scissor, maskDepth] = batches_->clips.back();
    // Keeps the mask depth, by which `popClip` knows that there is no stencil to undo.
    batches_->clips.push_back({scissor.intersection(area), maskDepth});
}

void DrawList::pushMask(std::span<const Quad> shape, bool inverted)
{
    const auto [scissor, depth] = batches_->clips.back();
    const Quad everything = quadOf(Rect::of(batches_->visible));
    // An inverted mask at depth 0 first raises every pixel from 0 to 1, then lowers the shape's
    // from 1 to 0, so that only the outside has the new depth. Within another mask, only pixels at
    // that mask's depth are raised.
    if (inverted)
        addToStencil(*batches_, {&everything, 1}, Stencil::Increment, depth);
    addToStencil(*batches_, shape, inverted ? Stencil::Decrement : Stencil::Increment, inverted ? depth + 1 : depth);
    batches_->clips.push_back({scissor, depth + 1});
}

void DrawList::popClip()
{
    const int depth = batches_->clips.back().maskDepth;
    batches_->clips.pop_back();
    const Quad everything = quadOf(Rect::of(batches_->visible));
    // Lowers the pixels still at the popped depth. Those that an inverted mask cut out are already
    // at the outer depth and stay untouched.
    if (depth > batches_->clips.back().maskDepth)
        addToStencil(*batches_, {&everything, 1}, Stencil::Decrement, depth);
}

} // namespace tumbix
