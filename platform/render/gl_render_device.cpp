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

bool IsSoftwareRasteriser() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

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
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DITHER);
    }

    void DrawFrame(const DrawList& canvases, Vector2Int screenSize) {
        batcher.Atlas().SetScreenScale(LayoutScaleOf(screenSize));
        for (const Camera* camera : ActiveList<Camera>::All()) {
            const Texture* texture = camera->targetTexture.get();
            if (!texture || texture->GetFormat() != Texture::Format::RenderTarget) continue;
            DeviceTexture& target = DeviceTexture::Of(*texture, context);
            DrawCamera(*camera, camera->backgroundColor, canvases, target.framebuffer, target.sceneBuffer);
        }
        if (const Camera* main = Camera::Main()) {
            DrawCamera(*main, main->backgroundColor.WithAlpha(1), canvases, SCREEN_FRAMEBUFFER, screenBuffer);
        } else {
            Bind(SCREEN_FRAMEBUFFER, screenSize);
            Clear(Color::Black());
        }
        DrawOverlay(canvases.overlay, screenSize);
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
        if (needsBuffer && (!buffer || buffer->Size() != view.size))
            buffer.emplace(view.size, isMultisampled);
        Bind(needsBuffer ? buffer->Framebuffer() : target, view.size);
        Clear(background);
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
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glBindVertexArray(noVertices);
        edgeFilter.Use();
        edgeFilter.Set("texel", 1.0f / Vector2(buffer.Size()));
        glDrawArrays(GL_TRIANGLES, 0, 3);
        statistics.CountDraw(1);
    }

    void DrawOverlay(std::span<const DrawItem> items, Vector2Int screenSize) {
        Bind(SCREEN_FRAMEBUFFER, screenSize);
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
    passes = std::make_unique<Passes>(*context, statistics, isMultisampled);
}

GlRenderDevice::~GlRenderDevice() = default;

void GlRenderDevice::Draw(const DrawList& canvases) {
    const Vector2Int size = glm::max(Screen().Size(), 1);
    statistics = {};
    context->BeginFrame(size);
    passes->DrawFrame(canvases, size);
    context->Present();
}

} // namespace Platform
