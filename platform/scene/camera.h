#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/texture.h"

#include <memory>

namespace Platform {

/// Looks along its transform's Z and fills the screen, or its target texture, with what it sees.
class Camera final : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60;     ///< Vertical, in degrees.
    float orthographicSize = 5; ///< Half the visible height, in world units.
    float nearClipPlane = 0.3f;
    float farClipPlane = 200;
    /// Moves the picture on the screen without turning the camera, in halves of the screen's width and
    /// height: (0, 0.2) draws what the camera looks at a tenth of the screen above its middle. It lets a
    /// camera whose pose is fixed centre a subject that lies off its axis.
    Vector2 lensShift{};

    /// A target texture keeps the alpha, so `Color::Clear()` leaves it empty around what is drawn.
    Color backgroundColor = Color::Hex(0xBFE6FF);

    /// A texture of the format `RenderTarget`; null to draw on the screen.
    std::shared_ptr<Texture> targetTexture;

    /// The running camera that draws on the screen, the latest enabled of several; null when there is none.
    static Camera* Main();

    /// Of the target texture, or else of the screen.
    Vector2Int PixelSize() const;
    float Aspect() const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screenPoint) const;

    /// X and Y are pixels from the bottom left. Z is the distance ahead of the camera, negative behind it.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

    /// Ignores the transform's scale.
    Matrix4 WorldToView() const;

    /// Into a clip space that runs from -1 to 1 on every axis.
    Matrix4 Projection() const;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    /// Half the width and height of what is seen at that distance.
    Vector2 HalfViewAt(float distance) const;
};

} // namespace Platform
