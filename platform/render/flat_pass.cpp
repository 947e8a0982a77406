/*
 * Gathers active sprites, particle systems and world canvases into one sorted list and feeds it to
 * the quad batcher in two halves. Collect must run first for each view, as DrawGround and DrawRest
 * walk the list it left. The entries are bare pointers, so components and canvas items must stay
 * put until both have run. Each half ends with a flush, so that other drawing can come between
 * them.
 */
#include "platform/render/flat_pass.h"

#include "platform/scene/particle_system.h"
#include "platform/scene/visuals/blob_shadow.h"
#include "platform/scene/visuals/sprite_renderer.h"

#include <limits>
#include <tuple>

namespace Platform {
namespace {

constexpr Color SHADOW_COLOR = Color::Hex(0x2B2350);

/// Keeps a shadow from fighting with its ground for depth.
constexpr float SHADOW_LIFT = 0.02f;

Quad CenteredQuad(Vector2 size, const Sprite* sprite, Color color) {
    return {Quad::CornersOf(Rect::FromCorners(-size / 2.0f, size / 2.0f)), Quad::CornersOf({0, 0, 1, 1}),
            color, sprite};
}

/// The space whose X and Y are these.
Matrix4 PlaneAt(Vector3 origin, Vector3 x, Vector3 y) {
    // The Z axis can be zero because the quads lie at z = 0.
    return {Vector4(x, 0), Vector4(y, 0), Vector4(), Vector4(origin, 1)};
}

} // namespace

void FlatPass::Collect(const View& view, std::span<const DrawItem> canvases) {
    entries.clear();
    const auto addComponent = [&](const auto* component) {
        // A particle system is sorted as a whole by its own position, not by those of its
        // particles.
        const float depth = view.DepthOf(component->GetTransform().Position());
        entries.push_back({component->sortingOrder, depth, entries.size(), component});
    };
    for (const SpriteRenderer* renderer : ActiveList<SpriteRenderer>::All())
        if (renderer->sprite) addComponent(renderer);
    for (const ParticleSystem* system : ActiveList<ParticleSystem>::All())
        if (!system->Billboards().empty()) addComponent(system);
    // The lowest depth puts canvases last within their order. Sprites at depths 5 and 9 get the
    // keys -5 and -9, so the farther one goes first, while a canvas gets the largest float.
    for (const DrawItem& item : canvases)
        entries.push_back({item.sortingOrder, std::numeric_limits<float>::lowest(), entries.size(), &item});
    // This sort is not stable, so the index in the key is what settles ties.
    std::ranges::sort(entries, {},
                      [](const Entry& e) { return std::tuple(e.sortingOrder, -e.depth, e.index); });
}

void FlatPass::DrawGround(const View& view) {
    for (const Entry& entry : entries)
        if (entry.sortingOrder < 0) Add(entry, view);
    // Shadows are not sorted; they follow every entry with a negative order.
    for (const BlobShadow* shadow : ActiveList<BlobShadow>::All()) Add(*shadow, view);
    batcher.Flush();
}

void FlatPass::DrawRest(const View& view) {
    for (const Entry& entry : entries)
        if (entry.sortingOrder >= 0) Add(entry, view);
    batcher.Flush();
}

void FlatPass::Add(const Entry& entry, const View& view) {
    std::visit([&](const auto* source) { Add(*source, view); }, entry.source);
}

void FlatPass::Add(const SpriteRenderer& renderer, const View& view) {
    Matrix4 matrix = view.Curved(renderer.GetTransform().LocalToWorld());
    // Keeps the position and takes the scale from the lengths of the axes, dropping the rotation
    // so that the sprite faces the camera.
    if (renderer.billboard)
        matrix = PlaneAt(matrix[3], view.right * glm::length(matrix[0]), view.up * glm::length(matrix[1]));
    const Quad quad = CenteredQuad(renderer.Size(), renderer.sprite, renderer.color);
    batcher.Add({&quad, 1}, view.worldToClip * matrix, {.testsDepth = !renderer.drawOnTop});
}

void FlatPass::Add(const ParticleSystem& system, const View& view) {
    for (const Billboard& billboard : system.Billboards()) {
        const float cos = std::cos(billboard.rotation * DEG_TO_RAD);
        const float sin = std::sin(billboard.rotation * DEG_TO_RAD);
        // Turns the camera's axes within its own plane: at 90 degrees the particle's X points
        // along the camera's up and its Y to the camera's left.
        const Matrix4 plane =
            PlaneAt(billboard.position, view.right * cos + view.up * sin, view.up * cos - view.right * sin);
        const Quad quad = CenteredQuad(Vector2(billboard.size), system.sprite, billboard.color);
        batcher.Add({&quad, 1}, view.worldToClip * view.Curved(plane), {.testsDepth = true});
    }
}

void FlatPass::Add(const DrawItem& item, const View& view) {
    batcher.Add(item.quads, view.worldToClip * view.Curved(item.localToWorld),
                {.tint = item.tint, .testsDepth = true});
}

void FlatPass::Add(const BlobShadow& shadow, const View& view) {
    const Matrix4& matrix = shadow.GetTransform().LocalToWorld();
    // The height comes from the shadow's ground alone, so an object that jumps leaves its shadow
    // below. Dropping the Y of both axes keeps it flat when the object tilts.
    const Vector3 origin{matrix[3].x, shadow.groundHeight + SHADOW_LIFT, matrix[3].z};
    const Vector3 x{matrix[0].x, 0, matrix[0].z}, z{matrix[2].x, 0, matrix[2].z};
    // The longer side becomes the plane's X, so the round ends below need handling in one
    // direction only.
    const bool isLongAlongX = shadow.size.x >= shadow.size.y;
    const Matrix4 plane = isLongAlongX ? PlaneAt(origin, x, z) : PlaneAt(origin, z, x);

    // A size of 3 by 1 gives a radius of 0.5 and a straight half of 1: ends from -1.5 to -1 and
    // from 1 to 1.5, with a middle from -1 to 1.
    const float radius = std::min(shadow.size.x, shadow.size.y) / 2;
    const float straight = std::abs(shadow.size.x - shadow.size.y) / 2;
    const auto piece = [&](float left, float right, float leftU, float rightU) {
        return Quad{Quad::CornersOf(Rect::FromCorners({left, -radius}, {right, radius})),
                    Quad::CornersOf(Rect::FromCorners({leftU, -1}, {rightU, 1})),
                    SHADOW_COLOR.WithAlpha(shadow.opacity)};
    };
    const auto add = [&](std::initializer_list<Quad> quads) {
        batcher.Add(quads, view.worldToClip * view.Curved(plane), {.testsDepth = true, .isBlob = true});
    };
    if (straight == 0) return add({piece(-radius, radius, -1, 1)});
    // The middle piece holds U at 0, which stretches the blob's centre line between its two
    // halves.
    add({piece(-straight - radius, -straight, -1, 0), piece(-straight, straight, 0, 0),
         piece(straight, straight + radius, 0, 1)});
}

} // namespace Platform
