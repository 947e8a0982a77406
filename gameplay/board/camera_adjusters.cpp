/*
 * Sets the camera's vertical field of view each frame by one of two methods. The first scales a
 * reference angle by the screen's proportions alone. The second measures the loaded board and its
 * distance from the camera, then works out the angle by trigonometry; it changes nothing until
 * every object it measures is there.
 */
#include "gameplay/board/camera_adjusters.h"

#include "gameplay/board/level_controller.h"
#include "gameplay/buses/environment_behavior.h"
#include "platform/core/log.h"
#include "platform/services/window.h"

#include <cmath>

namespace Corvane::Stavoro {
namespace {

/// The margin on the larger of the two angles in the reported final value.
constexpr float FINAL_MARGIN = 1.05f;

float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

} // namespace

void PerspectiveCameraAdjuster::EachFrame() {
    Camera* camera = cam;
    if (!camera) return;
    // With the default 40 degrees at 0.5625, an aspect of 0.75 gives 30 and one of 0.45 gives 50.
    const float fov = referenceFOV * (referenceAspectRatio / Screen().Aspect());
    // The factor comes after the clamp, so it can take the angle outside the limits: 70 with a
    // factor of 1.2 gives 84.
    camera->fieldOfView = std::clamp(fov, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW) * factor;
}

void CameraFOVAdjuster::EachFrame() {
    Camera* camera = mainCamera;
    if (!camera || !LevelController::IsStageLoaded()) return;
    const ElementTypeMap& map = LevelController::LevelMap();
    const int w = map.Width();
    const int h = map.Height();
    // Row h - 1 is the farthest from the exit, and the halves round down, so a board 5 wide has
    // its middle in column 2.
    const LevelElementBehavior* lowerLeft = LevelController::GetLevelElement({0, h - 1});
    const LevelElementBehavior* lowerRight = LevelController::GetLevelElement({w - 1, h - 1});
    const LevelElementBehavior* middle = LevelController::GetLevelElement({w / 2, h / 2});
    const LevelElementBehavior* lowerMiddle = LevelController::GetLevelElement({w / 2, h - 1});
    const EnvironmentBehavior* environment = EnvironmentBehavior::Instance();
    if (!environment) {
        Log::Error("EnvironmentBehavior not found in the scene!");
        return;
    }
    const Transform* stop = environment->stavoroPos;
    if (!lowerLeft || !lowerRight || !middle || !lowerMiddle || !stop) return;

    // Corners 5 apart with an offset of 1 give a width of 7.
    groundWidth = std::abs(lowerRight->GetTransform().Position().x - lowerLeft->GetTransform().Position().x +
                           2 * lowerCornerOffset);
    groundHeight = std::abs(stavoroOffsetZ + (stop->Position().z - lowerMiddle->GetTransform().Position().z));
    cameraDistanceToGround =
        glm::distance(middle->GetTransform().Position(), camera->GetTransform().Position());
    // The distance is a divisor below, so zero must not get past this point.
    if (cameraDistanceToGround <= 0) return;

    const float aspect = Screen().Aspect();
    const float d = cameraDistanceToGround;
    const float heightFov = 2 * Degrees(std::atan(groundHeight / 2 / d));
    // Dividing by the aspect turns the horizontal tangent into a vertical one. Width 7, distance
    // 20 and aspect 0.5 give a tangent of 0.35, or about 38.6 degrees in all.
    const float widthFov = 2 * Degrees(std::atan((groundWidth / 2 / d) / aspect));
    const float heightFovAspect = 2 * Degrees(std::atan((groundHeight / 2 / d) / aspect));
    camera->fieldOfView = widthFov;
    // The angle is already applied by now; only the report is skipped. The initial -1 matches no
    // fit, so the first one is reported.
    if (widthFov == reportedFov) return;
    reportedFov = widthFov;
    // The final value, with room for the stop, is reported for tuning; the width alone is applied.
    Log::Info("Aspect: {0}, V-FOV for height: {1}, V-FOV for width: {2}, Final: {3}", aspect, heightFov,
              widthFov, std::max(heightFovAspect, widthFov) * FINAL_MARGIN);
}

} // namespace Corvane::Stavoro
