#pragma once

#include "platform/render/quad_batcher.h"
#include "platform/render/view.h"

#include <variant>
#include <vector>

namespace Platform {

class BlobShadow;
class ParticleSystem;
class SpriteRenderer;

/// Draws the flat things in the world: sprites, particles, canvases and blob shadows. They go by sorting
/// order; within one order, sprites and particles from far to near and then the canvases.
class FlatPass {
public:
    explicit FlatPass(QuadBatcher& batcher) : batcher(batcher) {}

    void Collect(const View& view, std::span<const DrawItem> canvases);

    /// What has a negative sorting order counts as lying on the ground, and the shadows fall on it.
    void DrawGround(const View& view);
    void DrawRest(const View& view);

private:
    struct Entry {
        int sortingOrder;
        float depth;
        size_t index; ///< Keeps equals in the order they came.
        std::variant<const SpriteRenderer*, const ParticleSystem*, const DrawItem*> source;
    };

    void Add(const Entry& entry, const View& view);
    void Add(const SpriteRenderer& renderer, const View& view);
    void Add(const ParticleSystem& system, const View& view);
    void Add(const DrawItem& item, const View& view);
    void Add(const BlobShadow& shadow, const View& view);

    QuadBatcher& batcher;
    std::vector<Entry> entries;
};

} // namespace Platform
