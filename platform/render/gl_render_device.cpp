/*
 * Draws a whole frame: first the cameras with a render target, then the main camera to the screen,
 * and last the overlay. The cameras share one mesh pass, one flat pass and one batcher, which
 * collect anew for each view. Views with solid meshes go through a scene buffer that is kept
 * between frames and remade when the size changes. The draw statistics belong to the device, and
 * the passes add to them by reference.
 */
#include "platform/render/gl_render_device.h"

#include "platform/render/device_texture.h"
#include "platform/render/flat_pass.h"
#include "platform/render/mesh_pass.h"
#include "platform/render/shaders.h"
#include "platform/scene/active_list.h"
#include "platform/scene/camera.h"
#include "platform/services/window.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Platform {
namespace {

constexpr GLuint SCREEN_FRAMEBUFFER = 0;

// Recognises Mesa's processor-based renderers, for which automatic anti-aliasing picks the edge
// filter over multisampling. Needs a current context, without which GL returns no name.
bool IsSoftwareRasteriser() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.Min(), inner.Min())) &&
           glm::all(glm::greaterThanEqual(outer.Max(), inner.Max()));
}

/// Whether the quad of the overlay item is a plain, opaque rectangle over the whole of the screen.
bool Covers(const DrawItem& item, const Quad& quad, Vector2Int screenSize) {
    constexpr float OPAQUE = 1;
    // A sprite or texture may have see-through parts, so it never counts. The tint matters too: an
    // opaque quad under a tint of 0.5 is not a cover.
    if (quad.sprite || quad.texture || quad.color.a * item.tint.a < OPAQUE) return false;
    std::array<Vector2, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = Vector2(item.localToWorld * Vector4(quad.corners[i], 0, 1));
    // Bottom left, bottom right, top right, top left: upright, and reaching past every edge.
    const bool isUpright = corners[0].y == corners[1].y && corners[1].x == corners[2].x &&
                           corners[2].y == corners[3].y && corners[3].x == corners[0].x;
    // Takes the minimum and maximum because a mirrored item has its corners swapped.
    const Rect area = Rect::FromCorners(glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2]));
    const Rect screen = Rect::FromCorners({}, Vector2(screenSize));
    // A clip smaller than the screen would leave its edges showing. Refusing a quad that is nearly
    // upright costs only the drawing behind it, whereas accepting a wrong one would lose part of
    // the picture.
    return isUpright && (!item.clip || Encloses(*item.clip, screen)) && Encloses(area, screen);
}

/// The frontmost overlay item that hides the whole screen: nothing behind it needs drawing.
std::optional<size_t> FrontmostCover(std::span<const DrawItem> items, Vector2Int screenSize) {
    // Later items are drawn on top, so the search runs from the end. The decrement inside the test
    // lets the unsigned index reach 0 and copes with an empty list.
    for (size_t index = items.size(); index-- > 0;)
        for (const Quad& quad : items[index].quads)
            if (Covers(items[index], quad, screenSize)) return index;
    return std::nullopt;
}

// Half-transparent red (1, 0, 0, 0.5) is cleared as (0.5, 0, 0, 0.5). GL clears depth only while
// depth writes are on, so a pass that turns them off must turn them on again.
void Clear(Color color) {
    const Color premultiplied = Premultiplied(color);
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace

class GlRenderDevice::Passes {
public:
    Passes(GlContext& context, RenderStatistics& statistics, bool isMultisampled)
        : context(context), statistics(statistics), isMultisampled(isMultisampled),
          meshes(context, statistics), batcher(context, statistics) {
        // Set once and relied on from then on: the blending expects premultiplied colours, and
        // equal depths pass the test.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DITHER);
    }

    void DrawFrame(const DrawList& canvases, Vector2Int screenSize) {
        batcher.Atlas().SetScreenScale(LayoutScaleOf(screenSize));
        for (const Camera* camera : ActiveList<Camera>::All()) {
            const Texture* texture = camera->targetTexture.get();
            // Targets are drawn before the screen, so the main camera and the overlay can show
            // this frame's content.
            if (!texture || texture->GetFormat() != Texture::Format::RenderTarget) continue;
            DeviceTexture& target = DeviceTexture::Of(*texture, context);
            DrawCamera(*camera, camera->backgroundColor, canvases, target.framebuffer, target.sceneBuffer);
        }
        // A page with an opaque background hides the scene and the pages under it, which on a software
        // rasteriser cost as much as a board.
        const std::optional<size_t> cover = FrontmostCover(canvases.overlay, screenSize);
        const Camera* main = Camera::Main();
        if (main && !cover) {
            // The screen gets an opaque background, while a render target keeps the camera's own
            // alpha and can stay see-through.
            DrawCamera(*main, main->backgroundColor.WithAlpha(1), canvases, SCREEN_FRAMEBUFFER, screenBuffer);
        } else {
            Bind(SCREEN_FRAMEBUFFER, screenSize);
            Clear(Color::Black());
        }
        // Starts with the cover itself: if it is item 2 of 5, items 2, 3 and 4 are drawn. Without
        // one, the whole overlay is.
        DrawOverlay(std::span(canvases.overlay).subspan(cover.value_or(0)), screenSize);
    }

private:
    void Bind(GLuint framebuffer, Vector2Int size) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
        batcher.SetTargetSize(size);
    }

    void DrawCamera(const Camera& camera, Color background, const DrawList& canvases, GLuint target,
                    std::optional<SceneBuffer>& buffer) {
        const View view(camera);
        meshes.Collect(view);
        flats.Collect(view, canvases.world);

        // With nothing solid there is no depth to test and no edge to smooth.
        const bool needsBuffer = !meshes.IsEmpty();
        // Each target has its own buffer, so cameras of different sizes do not keep remaking a
        // shared one.
        if (needsBuffer && (!buffer || buffer->Size() != view.size))
            buffer.emplace(view.size, isMultisampled);
        Bind(needsBuffer ? buffer->Framebuffer() : target, view.size);
        Clear(background);
        // Solid meshes come first to lay down the depth that the rest is tested against. Ground
        // sprites and shadows go under the translucent meshes, and the other flat things over
        // them.
        meshes.DrawSolid(view);
        flats.DrawGround(view);
        meshes.DrawTranslucent(view);
        flats.DrawRest(view);
        if (!needsBuffer) return;

        if (isMultisampled)
            buffer->CopyTo(target);
        else
            FilterEdges(*buffer, target);
    }

    void FilterEdges(const SceneBuffer& buffer, GLuint target) {
        glBindTexture(GL_TEXTURE_2D, buffer.Resolve());
        Bind(target, buffer.Size());
        // The filtered picture must replace what the target holds, not blend with it or be tested
        // against its depth.
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glBindVertexArray(noVertices);
        edgeFilter.Use();
        // The distance between neighbouring pixels in texture coordinates: 0.001 across for a
        // width of 1000.
        edgeFilter.Set("texel", 1.0f / Vector2(buffer.Size()));
        // No attributes are fed in, so the vertex shader must place the three corners by itself.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        statistics.CountDraw(1);
    }

    void DrawOverlay(std::span<const DrawItem> items, Vector2Int screenSize) {
        Bind(SCREEN_FRAMEBUFFER, screenSize);
        // Puts pixel (0, 0) at the bottom left, clip position (-1, -1), and the screen's size at
        // (1, 1).
        Matrix4 screenToClip = glm::ortho(0.0f, float(screenSize.x), 0.0f, float(screenSize.y));

        // The overlay has no depth: a graphic that turns out of the screen's plane must not be cut off.
        screenToClip[2][2] = 0;
        for (const DrawItem& item : items)
            batcher.Add(item.quads, screenToClip * item.localToWorld, {.tint = item.tint, .clip = item.clip});
        batcher.Flush();
    }

    GlContext& context;
    RenderStatistics& statistics;
    bool isMultisampled;
    MeshPass meshes;
    // Must stay declared before the flat pass, which is built with a reference to it.
    QuadBatcher batcher;
    FlatPass flats{batcher};
    GlProgram edgeFilter{Shaders::COVER_VERTEX, Shaders::EDGE_FILTER_FRAGMENT};
    GlVertexArray noVertices;
    std::optional<SceneBuffer> screenBuffer;
};

GlRenderDevice::GlRenderDevice(std::shared_ptr<GlContext> glContext, AntiAliasing antiAliasing)
    : context(std::move(glContext)) {
    const bool isMultisampled = antiAliasing == AntiAliasing::Automatic
                                    ? !IsSoftwareRasteriser()
                                    : antiAliasing == AntiAliasing::Multisampling;
    // Borrows the device's context and statistics, so it must not outlive them.
    passes = std::make_unique<Passes>(*context, statistics, isMultisampled);
}

// Defaulted here because Passes is a complete type only in this file, and the pointer needs that
// to delete it.
GlRenderDevice::~GlRenderDevice() = default;

void GlRenderDevice::Draw(const DrawList& canvases) {
    // A window without width or height would make the overlay's projection divide by zero.
    const Vector2Int size = glm::max(Screen().Size(), 1);
    // Cleared in place, since the passes hold a reference. The counts of a frame can be read until
    // the next one starts.
    statistics = {};
    context->BeginFrame(size);
    passes->DrawFrame(canvases, size);
    context->Present();
}

} // namespace Platform
