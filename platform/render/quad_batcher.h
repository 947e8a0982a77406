#pragma once

#include "platform/render/gl_context.h"
#include "platform/render/gl_objects.h"
#include "platform/render/render_statistics.h"
#include "platform/render/sprite_atlas.h"
#include "platform/scene/draw_list.h"

#include <vector>

namespace Platform {

/// Draws blended quads, given from back to front, in few calls. A quad joins an earlier batch that is drawn
/// the same way whenever it overlaps nothing in between, so the picture is that of the order given.
class QuadBatcher {
public:
    struct Options {
        Color tint;
        std::optional<Rect> clip; ///< In pixels.
        bool testsDepth = false;

        /// Shades a soft disc in place of a picture: the uvs run from -1 to 1 across it.
        bool isBlob = false;
    };

    QuadBatcher(GlContext& context, RenderStatistics& statistics);

    SpriteAtlas& Atlas() { return atlas; }
    void SetTargetSize(Vector2Int size) { targetSize = size; }
    void Add(std::span<const Quad> quads, const Matrix4& localToClip, const Options& options);

    /// Draws all that was added, into the bound framebuffer.
    void Flush();

private:
    enum class Paint { Plain, Picture, DistanceField, Blob };

    struct State {
        Paint paint = Paint::Plain;
        GLuint texture = 0;
        bool testsDepth = false;
        std::optional<Rect> clip;

        bool operator==(const State&) const = default;
    };

    struct Corner {
        Vector4 clipPosition;
        Vector2 uv;
        float edge;
        Color color;
    };

    struct Batch {
        State state;
        std::vector<Corner> corners;
        std::vector<Rect> areas; ///< In pixels, one for each run.
    };

    /// A run is consecutive quads of one graphic that show the same sprite or texture.
    void AddRun(std::span<const Quad> quads, const Matrix4& localToClip, const Options& options);
    Vector2 PixelOf(Vector4 clipPosition) const;
    Rect AreaOfRun() const;
    float ShownScale(const Quad& first) const;
    Batch& BatchFor(const State& state, const Rect& area);
    void EnsureIndices(size_t quadCount);
    void Apply(const State& state) const;

    GlContext& context;
    RenderStatistics& statistics;
    SpriteAtlas atlas;
    std::array<GlProgram, 4> programs; ///< By `Paint`.
    GlVertexArray vertexArray;
    GlBuffer vertexBuffer;
    GlBuffer indexBuffer;
    size_t indexedQuads = 0;
    Vector2 targetSize;
    std::vector<Corner> run;

    /// Those past `batchCount` are spare, and kept for their memory.
    std::vector<Batch> batches;
    size_t batchCount = 0;
};

} // namespace Platform
