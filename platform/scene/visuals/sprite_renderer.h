#pragma once

#include "platform/scene/active_list.h"
#include "platform/scene/sprite.h"
#include "platform/scene/visuals/renderer.h"

namespace Platform {

/// An unlit picture in the world, centred on its transform and lying in its XY plane.
class SpriteRenderer final : public Renderer {
public:
    const Sprite* sprite = nullptr;
    Color color;

    /// Faces the camera, whatever the transform's rotation.
    bool billboard = false;

    /// Shows through the solid objects in front of it.
    bool drawOnTop = false;

    /// In world units, before the transform's scale.
    Vector2 Size() const { return sprite ? sprite->size / Sprite::PIXELS_PER_UNIT : Vector2(); }

    void WhenEnabled() override { ActiveList<SpriteRenderer>::Add(*this); }
    void WhenDisabled() override { ActiveList<SpriteRenderer>::Remove(*this); }
};

} // namespace Platform
