/*
 * Draws frames with OpenGL ES 2 from the batches of triangles in a draw list. For each frame,
 * pictures that still lack a texture are decoded and uploaded first; then each batch sets its
 * scissor, stencil, texture, program and blending before its one draw call. The textures are owned
 * by the picture data and the glyph pages, not by the renderer, and watch it through a weak
 * pointer that tells them when they are lost. Everything here needs the GL context to be current.
 */
#include "Render/DrawBatches.h"
#include "Render/Gles/Program.h"
#include "Render/PicturesInView.h"
#include "Render/Renderer.h"
#include "Services/Files.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tumbix {
namespace {

using gles::Program;
using Stencil = BatchState::Stencil;

// A GL texture that may outlive its renderer. Once the renderer is gone it counts as lost, and
// whoever draws next must make a new one in its place.
class GlTexture : public Upload {
public:
    GlTexture(std::weak_ptr<void> renderer, GLenum format, int width, int height, const uint8_t* pixels, bool opaque)
        : renderer_(std::move(renderer)), opaque_(opaque)
    {
        glGenTextures(1, &name_);
        glBindTexture(GL_TEXTURE_2D, name_);
        // OpenGL ES 2 samples textures whose sides are not powers of two only when they clamp to
        // the edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    }
    ~GlTexture() override
    {
        // After the renderer is gone the name means nothing, or may belong to another texture, so
        // it is left alone.
        if (!renderer_.expired())
            glDeleteTextures(1, &name_);
    }

    bool isLost() const override { return renderer_.expired(); }
    bool isOpaque() const { return opaque_; }

    void bind(bool aligned)
    {
        glBindTexture(GL_TEXTURE_2D, name_);
        const GLint filter = aligned ? GL_NEAREST : GL_LINEAR;
        // `filter_` starts as 0, which is neither filter, so the first bind sets both. Without
        // that the texture would keep GL's default minifying filter, which needs mipmaps, and
        // would count as incomplete. Later binds touch the parameters only on a change.
        if (std::exchange(filter_, filter) != filter) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        }
    }

private:
    std::weak_ptr<void> renderer_;
    GLuint name_ = 0;
    GLint filter_ = 0;
    bool opaque_ = false;
};

void setEnabled(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

class GlesRenderer : public Renderer {
public:
    explicit GlesRenderer(LatePictures late) : late_(late) {}

    void render(const DrawList& list, const Rect& viewport) override
    {
        const DrawBatches& frame = list.batches();
        const bool masks =
            std::ranges::any_of(frame.batches, [](const Batch& b) { return b.state.stencil != Stencil::Test; });
        // Clearing obeys the scissor and the colour mask, and the frame before may have left
        // either set by its last batch, so both are reset first.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | (masks ? GL_STENCIL_BUFFER_BIT : 0));
        glViewport(GLint(viewport.x), GLint(viewport.y), GLsizei(viewport.width), GLsizei(viewport.height));
        // Colours are premultiplied: the source is added as it is, over what its alpha leaves of
        // the target.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // A frame that draws nothing has nothing in view.
        inView_.show(frame);
        // The return comes after the clear, so an empty frame still leaves a black screen.
        if (frame.vertices.empty())
            return;

        uploadFirstDrawings(frame);
        pointAt(frame.vertices.front());
        // Scissors come in the list's units, and GL wants pixels: a viewport 1920 wide that shows
        // 960 units scales them by 2.
        const Transform toPixels = Transform::placing(
            viewport.origin(), {}, {viewport.width / frame.visible.width, viewport.height / frame.visible.height}, 0);
        for (const Batch& batch : frame.batches) {
            const std::optional<int> level = levelDrawn(batch.state);
            if (!level)
                continue;
            setEnabled(GL_SCISSOR_TEST, batch.state.scissor != Rect::of(frame.visible));
            setScissor(toPixels.apply(batch.state.scissor));
            setStencil(batch.state);
            setSource(batch.state, *level);
            // Batches draw in list order, as both blending and the nesting of masks depend on it.
            glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        }
    }

    void finish() override { glFinish(); }

    // Draws a triangle with each combination of program, filter, blending and stencil state listed
    // here, so that the driver meets them now and not in the middle of a frame. The states should
    // follow those that `setSource` and `setStencil` can choose.
    void prepareDrawingStates() override
    {
        const Vertex corner{{-1, -1}, {0, 0}, Color::hex(0)};
        const std::array<Vertex, 3> triangle{corner, {{1, -1}, {1, 0}, corner.color}, {{-1, 1}, {0, 1}, corner.color}};
        const std::array<uint8_t, 4> white{255, 255, 255, 255};
        GlTexture picture(life_, GL_RGBA, 1, 1, white.data(), true);
        GlTexture glyphs(life_, GL_ALPHA, 1, 1, white.data(), false);
        // As frames draw: text always blends, and a mask's shape is a fill that does not.
        struct Source {
            const Program* program;
            GlTexture* texture;
            std::vector<bool> blending;
        };
        const Source sources[] = {{&fillProgram_, nullptr, {false, true}},
                                  {&pictureProgram_, &picture, {false, true}},
                                  {&textProgram_, &glyphs, {true}}};
        // One pixel, which the next frame clears.
        glViewport(0, 0, 1, 1);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 1, 1);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        pointAt(triangle.front());
        const auto draw = [&](const BatchState& state) {
            setStencil(state);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        };
        for (const Source& source : sources) {
            source.program->use();
            for (const bool aligned : {false, true}) {
                if (source.texture)
                    source.texture->bind(aligned);
                for (const bool blends : source.blending) {
                    setEnabled(GL_BLEND, blends);
                    // Depth 0 draws with the stencil test off, depth 1 with it on.
                    for (const int maskDepth : {0, 1})
                        draw({.maskDepth = maskDepth});
                }
                // A fill samples nothing, so the second filter would only repeat the first.
                if (!source.texture)
                    break;
            }
        }
        fillProgram_.use();
        setEnabled(GL_BLEND, false);
        for (const Stencil stencil : {Stencil::Increment, Stencil::Decrement})
            draw({.stencil = stencil});
        // The mask draws leave the colour mask off and may have changed the pixel's stencil value.
        // The scissor still holds the clear to that pixel.
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClear(GL_STENCIL_BUFFER_BIT);
        glFinish();
    }

    Bitmap readPixels(int width, int height) override
    {
        const size_t stride = size_t(width) * 4;
        std::vector<uint8_t> upsideDown(stride * height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
        Bitmap bitmap{width, height};
        // GL gives the bottom row first and a bitmap starts at the top, so rows are copied from
        // the last: for a height of 3, rows 2, 1, 0. The test comes before the decrement, which
        // keeps the unsigned counter from running below 0 inside the loop.
        for (size_t row = height; row-- > 0;)
            bitmap.pixels.insert(bitmap.pixels.end(), &upsideDown[row * stride], &upsideDown[row * stride] + stride);
        return bitmap;
    }

private:
    static void pointAt(const Vertex& first)
    {
        // No buffer object is bound, so GL reads straight from this memory at each draw: the
        // vertices must stay where they are until the last `glDrawArrays`.
        glVertexAttribPointer(gles::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(gles::TexturePoint, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texturePoint);
        glVertexAttribPointer(gles::VertexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        for (const GLuint attribute : {gles::Position, gles::TexturePoint, gles::VertexColor})
            glEnableVertexAttribArray(attribute);
    }

    static void setScissor(const Rect& pixels)
    {
        const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
        // The edges are rounded, not the size, so that neighbours meet without a gap or an
        // overlap. Spans from 0 to 10.5 and from 10.5 to 21 become 0 to 11 and 11 to 21; rounding
        // their widths would make both 11 wide.
        glScissor(whole(pixels.x), whole(pixels.y), whole(pixels.right()) - whole(pixels.x),
                  whole(pixels.top()) - whole(pixels.y));
    }

    static void setStencil(const BatchState& state)
    {
        const bool draws = state.stencil == Stencil::Test;
        setEnabled(GL_STENCIL_TEST, !draws || state.maskDepth > 0);
        // Only pixels whose stencil value equals the batch's depth pass. A mask drawn at depth 0
        // raises its pixels from 0 to 1, and batches at depth 1 then draw only there. A pixel that
        // the same mask covers twice is raised once, as the second time its value no longer
        // matches.
        glStencilFunc(GL_EQUAL, state.maskDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, draws ? GL_KEEP : state.stencil == Stencil::Increment ? GL_INCR : GL_DECR);
        glColorMask(draws, draws, draws, draws);
    }

    void setSource(const BatchState& state, int level)
    {
        bool opaque = !state.translucent;
        if (state.texture) {
            GlTexture& texture = uploaded(state.texture->data(), level);
            // A level standing in for another has a different size, so its texels cannot fall one
            // to a pixel and it is filtered.
            texture.bind(state.aligned && level == state.detailLevel);
            programOf(state.shader).use();
            // A custom shader may give any alpha, so its output is blended even where the picture
            // is opaque.
            opaque = opaque && texture.isOpaque() && !state.shader;
        } else if (state.glyphs) {
            bindGlyphs(*state.glyphs, state.aligned);
            textProgram_.use();
            opaque = false;
        } else {
            fillProgram_.use();
        }
        setEnabled(GL_BLEND, !opaque);
    }

    /// The detail level that a batch draws its picture from: its own, or while that is late in a window, the nearest
    /// that has been drawn; none while there is no such level, when the picture is left out.
    std::optional<int> levelDrawn(const BatchState& state) const
    {
        const int level = state.detailLevel;
        if (late_ == LatePictures::Wait || !state.texture || !state.texture->data().isLate(level))
            return level;
        // Looks outwards, the lower level first: for level 2 it tries 1, 3, 0, 4, skipping those
        // out of range.
        for (int distance = 1; distance < DetailLevels; ++distance) {
            for (const int near : {level - distance, level + distance}) {
                if (near >= 0 && near < DetailLevels && isUploaded(state.texture->data(), near))
                    return near;
            }
        }
        return std::nullopt;
    }

    static bool isUploaded(const TextureData& data, int level)
    {
        const std::unique_ptr<Upload>& upload = data.uploads[level];
        return upload && !upload->isLost();
    }

    void upload(TextureData& data, int level, const Bitmap& bitmap)
    {
        data.uploads[level] = std::make_unique<GlTexture>(life_, GL_RGBA, bitmap.width, bitmap.height,
                                                          bitmap.pixels.data(), bitmap.isOpaque());
    }

    /// The pictures that the frame shows for the first time, or at a detail level for the first time, are decoded
    /// together, before anything is drawn; those that are late start decoding in the background once the others have
    /// been taken, so that a late level's decoding does not take the copy decoded ahead that a level ready in the same
    /// frame is drawn from.
    void uploadFirstDrawings(const DrawBatches& frame)
    {
        std::vector<FirstDrawing> pictures;
        std::vector<FirstDrawing> late;
        for (const Batch& batch : frame.batches) {
            TextureData* data = batch.state.texture ? &batch.state.texture->data() : nullptr;
            const int level = batch.state.detailLevel;
            const auto isSame = [&](const FirstDrawing& picture) {
                return picture.data == data && picture.level == level;
            };
            if (!data || isUploaded(*data, level))
                continue;
            // An empty result differs from `level` too, so a late picture with nothing to stand in
            // for it also goes to the background. When the renderer waits, no picture counts as
            // late.
            std::vector<FirstDrawing>& list = levelDrawn(batch.state) != level ? late : pictures;
            if (std::ranges::none_of(list, isSame))
                list.push_back({data, level});
        }
        takeBitmaps(pictures, [&](size_t index, const Bitmap& bitmap) {
            upload(*pictures[index].data, pictures[index].level, bitmap);
        });
        for (const FirstDrawing& picture : late)
            picture.data->startDecoding(picture.level);
    }

    GlTexture& uploaded(TextureData& data, int level)
    {
        // Normally `uploadFirstDrawings` has done this. But `levelDrawn` asks anew for each batch
        // whether a level is late, and one that was late then may be ready by now.
        if (!isUploaded(data, level))
            upload(data, level, data.takeBitmap(level));
        return static_cast<GlTexture&>(*data.uploads[level]);
    }

    void bindGlyphs(GlyphPage& page, bool aligned)
    {
        constexpr int Side = GlyphPage::Side;
        if (!page.upload || page.upload->isLost())
            page.upload = std::make_unique<GlTexture>(life_, GL_ALPHA, Side, Side, page.coverage.data(), false);
        static_cast<GlTexture&>(*page.upload).bind(aligned);
        // The texture must be bound by now. Whole rows are sent, since OpenGL ES 2 cannot skip the
        // rest of a row in the source.
        if (page.staleFrom < page.staleTo) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, page.staleFrom, Side, page.staleTo - page.staleFrom, GL_ALPHA,
                            GL_UNSIGNED_BYTE, &page.coverage[size_t(page.staleFrom) * Side]);
        }
        // An empty range that any change widens correctly: rows 40 to 60 give min(1024, 40) and
        // max(0, 60).
        page.staleFrom = Side;
        page.staleTo = 0;
    }

    const Program& programOf(const Shader* shader)
    {
        if (!shader)
            return pictureProgram_;
        // A shader that fails to link keeps an empty entry, so it is read and reported once, and
        // the plain picture program draws in its place from then on.
        const auto [entry, added] = shaderPrograms_.try_emplace(shader);
        if (added) {
            entry->second = std::make_unique<Program>(files::read(shader->vertexPath).value_or(""),
                                                      files::read(shader->fragmentPath).value_or(""));
            if (!entry->second->isLinked()) {
                files::reportBadAsset(shader->fragmentPath);
                entry->second.reset();
            }
        }
        return entry->second ? *entry->second : pictureProgram_;
    }

    Program fillProgram_{"tint"};
    Program pictureProgram_{"texel() * tint"};
    // A `GL_ALPHA` texture carries its coverage in `a` alone; it scales all four channels of the
    // premultiplied tint.
    Program textProgram_{"texel().a * tint"};
    std::map<const Shader*, std::unique_ptr<Program>> shaderPrograms_;
    // Held only here, and weakly by each texture, so it expires with the renderer.
    std::shared_ptr<void> life_ = std::make_shared<bool>();
    PicturesInView inView_;
    LatePictures late_;
};

} // namespace

// The context must already be current, as the built-in programs are compiled during construction.
std::unique_ptr<Renderer> makeGlesRenderer(LatePictures late)
{
    return std::make_unique<GlesRenderer>(late);
}

} // namespace tumbix
