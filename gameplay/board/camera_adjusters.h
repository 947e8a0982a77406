#pragma once

// Two optional refits of the play camera's field of view to the screen, each frame. A scene carries at
// most one; the framing's position and pitch stay as the level load set them.

#include "framework/utilities/scene_singleton.h"
#include "platform/scene/camera.h"

namespace Corvane::Stavoro {

/// Keeps the picture's width as it is on the reference screen: a wider screen gets a smaller angle.
class PerspectiveCameraAdjuster final : public SceneSingleton<PerspectiveCameraAdjuster> {
public:
    static constexpr float MIN_FIELD_OF_VIEW = 30;
    static constexpr float MAX_FIELD_OF_VIEW = 70;

    float factor = 1;
    float referenceAspectRatio = 0.5625f;
    float referenceFOV = 40;

    void SetReferenceFOV(float newFOV) { referenceFOV = newFOV; }

    void WhenCreated() override { cam = GetComponent<Camera>(); }
    void EachFrame() override;

private:
    Ref<Camera> cam;
};

/// Fits the board's lower row, with a margin, across the screen's width, measured each frame from the
/// passengers at its corners. With a corner or the middle empty it leaves the angle as it was.
class CameraFOVAdjuster final : public SceneSingleton<CameraFOVAdjuster> {
public:
    Ref<Camera> mainCamera;
    float stavoroOffsetZ = 8;
    float lowerCornerOffset = 1;

    float GroundWidth() const { return groundWidth; }
    float GroundHeight() const { return groundHeight; }

    void EachFrame() override;

private:
    float groundWidth = 0;
    float groundHeight = 0;
    float cameraDistanceToGround = 0;
    /// The angle last reported, so that a fit that stays the same is not written to the log every frame.
    float reportedFov = -1;
};

} // namespace Corvane::Stavoro
