/*
 * Gathers flat quads into batches that share a program, texture, clip and depth test, so that many
 * go out in few draw calls. `Add` cuts its input into runs of one picture, and `AddRun` moves
 * their corners to clip space and finds the pixels they cover. `BatchFor` uses that area to join a
 * run to an earlier batch without changing what lies on top. `Flush` draws the batches in order
 * and starts afresh. Areas are measured against `targetSize`, so it must be right before quads are
 * added.
 */
#include "platform/render/quad_batcher.h"

#include "platform/render/device_texture.h"
#include "platform/render/shaders.h"
#include "platform/scene/sprite.h"

#include <limits>

namespace Platform {
namespace {

constexpr size_t CORNERS_PER_QUAD = 4;
// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must go round
// the quad.
constexpr std::array<uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.Min()) && outer.Contains(inner.Max());
}

} // namespace

QuadBatcher::QuadBatcher(GlContext& context, RenderStatistics& statistics)
    : context(context),
      statistics(statistics), programs{GlProgram(Shaders::QUAD_VERTEX, Shaders::PLAIN_FRAGMENT),
                                       GlProgram(Shaders::QUAD_VERTEX, Shaders::PICTURE_FRAGMENT),
                                       GlProgram(Shaders::QUAD_VERTEX, Shaders::DISTANCE_FIELD_FRAGMENT),
                                       GlProgram(Shaders::QUAD_VERTEX, Shaders::BLOB_FRAGMENT)} {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    SetAttribute(0, 4, sizeof(Corner), offsetof(Corner, clipPosition));
    // Three floats: the two of `uv` and the edge value that `AddRun` puts after them.
    SetAttribute(1, 3, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 4, sizeof(Corner), offsetof(Corner, color));
}

// Keeps the order of the quads: pictures A, A, B, A make three runs, not two.
void QuadBatcher::Add(std::span<const Quad> quads, const Matrix4& localToClip, const Options& options) {
    while (!quads.empty()) {
        const auto end = std::ranges::find_if(quads, [&first = quads.front()](const Quad& quad) {
            return quad.sprite != first.sprite || quad.texture != first.texture;
        });
        AddRun({quads.begin(), end}, localToClip, options);
        quads = {end, quads.end()};
    }
}

void QuadBatcher::AddRun(std::span<const Quad> quads, const Matrix4& localToClip, const Options& options) {
    run.clear();
    const Quad* first = nullptr;
    for (const Quad& quad : quads) {
        const Color color = quad.color * options.tint;
        if (color.a <= 0) continue;
        // Invisible quads leave no corners, so `ShownScale` needs the first visible quad, the one
        // whose corners open the run.
        if (!first) first = &quad;
        for (size_t i = 0; i < CORNERS_PER_QUAD; ++i)
            run.push_back({localToClip * Vector4(quad.corners[i], 0, 1), quad.uvs[i], quad.edge,
                           Premultiplied(color.WithAlpha(Clamp01(color.a)))});
    }
    if (!first) return;

    const Rect whole = AreaOfRun();
    const Rect area = whole.Intersection(options.clip.value_or(Rect::FromCorners({}, targetSize)));
    if (area.IsEmpty()) return;

    State state{.testsDepth = options.testsDepth};
    // A run that lies wholly inside its clip goes without it and can then share a batch with
    // unclipped runs.
    if (options.clip && !Encloses(*options.clip, whole)) state.clip = options.clip;
    if (options.isBlob) {
        state.paint = Paint::Blob;
    } else if (first->sprite) {
        const auto [texture, uvs] = atlas.Find(*first->sprite, ShownScale(*first));
        // Moves the coordinates from the whole sprite to its part of the atlas: 0.5 in a part from
        // 0.2 to 0.4 becomes 0.3.
        for (Corner& corner : run) corner.uv = uvs.Min() + corner.uv * uvs.Size();
        state.paint = Paint::Picture;
        state.texture = texture;
    } else if (first->texture) {
        const bool isField = first->texture->GetFormat() == Texture::Format::DistanceField;
        state.paint = isField ? Paint::DistanceField : Paint::Picture;
        state.texture = DeviceTexture::Of(*first->texture, context).name;
    }

    Batch& batch = BatchFor(state, area);
    batch.corners.insert(batch.corners.end(), run.begin(), run.end());
    batch.areas.push_back(area);
}

// Clip space runs from -1 to 1 after the division by w, so x = 0 on a target 800 wide gives pixel
// 400.
Vector2 QuadBatcher::PixelOf(Vector4 clipPosition) const {
    return (Vector2(clipPosition) / clipPosition.w + 1.0f) / 2.0f * targetSize;
}

Rect QuadBatcher::AreaOfRun() const {
    Vector2 min(std::numeric_limits<float>::max()), max = -min;
    for (const Corner& corner : run) {
        // What reaches behind the camera can end up anywhere.
        if (corner.clipPosition.w <= 0) return Rect::FromCorners({}, targetSize);
        min = glm::min(min, PixelOf(corner.clipPosition));
        max = glm::max(max, PixelOf(corner.clipPosition));
    }
    return Rect::FromCorners(min, max);
}

// Pixels on the screen for each unit of the sprite: a side 100 pixels long that shows half of a
// sprite 100 units wide covers 50 units, a scale of 2.
float QuadBatcher::ShownScale(const Quad& first) const {
    const auto scaleTowards = [&](size_t corner) {
        const float pixels = glm::distance(PixelOf(run[corner].clipPosition), PixelOf(run[0].clipPosition));
        return pixels / glm::length((first.uvs[corner] - first.uvs[0]) * first.sprite->size);
    };
    // A sliced sprite is stretched only where it has no detail.
    const bool isSliced = first.sprite->border != Insets{};
    const float across = scaleTowards(1), upward = scaleTowards(3);
    return isSliced ? std::fmin(across, upward) : std::fmax(across, upward);
}

QuadBatcher::Batch& QuadBatcher::BatchFor(const State& state, const Rect& area) {
    // The earliest batch leaves the most room for what will be drawn over this run.
    Batch* earliest = nullptr;
    // Walks back from the last batch and stops at one that overlaps the area, since going further
    // would draw the run beneath it. That batch itself may still be joined, as the run goes in at
    // its end.
    for (size_t i = batchCount; i-- > 0;) {
        if (batches[i].state == state) earliest = &batches[i];
        if (std::ranges::any_of(batches[i].areas, [&](const Rect& other) { return other.Overlaps(area); }))
            break;
    }
    if (earliest) return *earliest;

    // Batches past the count are left from earlier flushes and are used again, with the memory of
    // their vectors.
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.state = state;
    batch.corners.clear();
    batch.areas.clear();
    return batch;
}

void QuadBatcher::Flush() {
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // Has to come before `EnsureIndices`, because the binding of the index buffer belongs to the
    // vertex array.
    glBindVertexArray(vertexArray);
    for (const Batch& batch : std::span(batches).first(std::exchange(batchCount, 0))) {
        const size_t quadCount = batch.corners.size() / CORNERS_PER_QUAD;
        EnsureIndices(quadCount);
        Apply(batch.state);
        Upload<Corner>(GL_ARRAY_BUFFER, vertexBuffer, batch.corners, GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(quadCount * QUAD_INDICES.size()), GL_UNSIGNED_INT, nullptr);
        statistics.CountDraw(quadCount * 2);
    }
    // Clearing obeys the scissor and the depth mask, so neither may stay as set here.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

void QuadBatcher::EnsureIndices(size_t quadCount) {
    if (quadCount <= indexedQuads) return;
    // Makes twice the room asked for, so that slow growth does not upload each time: 10 quads make
    // indices for 20. The second quad gets 4, 5, 6, 4, 6, 7.
    indexedQuads = quadCount * 2;
    std::vector<uint32_t> indices;
    for (size_t quad = 0; quad < indexedQuads; ++quad)
        for (const uint32_t corner : QUAD_INDICES)
            indices.push_back(uint32_t(quad * CORNERS_PER_QUAD) + corner);
    Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STATIC_DRAW);
}

void QuadBatcher::Apply(const State& state) const {
    // The paint is the index, so the constructor must list the programs in the order of `Paint`.
    programs[size_t(state.paint)].Use();
    glBindTexture(GL_TEXTURE_2D, state.texture);
    SetEnabled(GL_DEPTH_TEST, state.testsDepth);
    SetEnabled(GL_SCISSOR_TEST, state.clip.has_value());
    if (!state.clip) return;
    // Rounds the edges and not the size, so clips that share an edge meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21, 11 pixels wide.
    const Vector2Int min = glm::round(state.clip->Min()), max = glm::round(state.clip->Max());
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

} // namespace Platform
