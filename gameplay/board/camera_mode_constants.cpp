#include "gameplay/board/camera_mode_constants.h"

#include "gameplay/board/level_controller.h"

#include "platform/core/log.h"
#include "platform/scene/camera.h"
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Stavoro {
namespace {

constexpr float MENU_ORTHOGRAPHIC_SIZE = 8;
constexpr float LAYOUT_WIDTH = 1080;

const Quaternion NormalCameraRotation = Euler(66.85f, 0, 0);
const Quaternion ExtraLargeCameraRotation = Euler(70, 0, 0);

const CameraModeValues StandardCameraValues{
    .Y = 24.4f, .Z = -14.4f, .FieldOfView = 43.5f, .CameraRotation = NormalCameraRotation};
const CameraModeValues LargeCameraValues{
    .Y = 25.59f, .Z = -17.28f, .FieldOfView = 47, .CameraRotation = NormalCameraRotation};
const CameraModeValues ExtraLargeCameraValues{
    .Y = 25.59f, .Z = -16.6f, .FieldOfView = 53, .CameraRotation = ExtraLargeCameraRotation};

Camera* FindMainCamera() {
    Camera* camera = Camera::Main();
    if (!camera) Log::Error("Main Camera is not assigned or found!");
    return camera;
}

} // namespace

CameraModeEnum CameraModeConstants::GetCameraMode(int levelWidth, int levelLength) {
    if (levelWidth < STANDARD_MAX_WIDTH && levelLength < STANDARD_MAX_HEIGHT) return CameraModeEnum::Standard;
    if (levelWidth < STANDARD_EXTRA_MAX_WIDTH && levelLength < STANDARD_EXTRA_MAX_HEIGHT)
        return CameraModeEnum::Large;
    return CameraModeEnum::ExtraLarge;
}

CameraModeValues CameraModeConstants::GetCameraModeValues(int levelWidth, int levelLength) {
    switch (GetCameraMode(levelWidth, levelLength)) {
    case CameraModeEnum::Standard: return StandardCameraValues;
    case CameraModeEnum::Large: return LargeCameraValues;
    case CameraModeEnum::ExtraLarge: break;
    }
    return ExtraLargeCameraValues;
}

void CameraModeConstants::FrameBoard(int levelWidth, int levelLength) {
    Camera* camera = FindMainCamera();
    if (!camera) return;
    const CameraModeValues values = GetCameraModeValues(levelWidth, levelLength);
    Transform& transform = camera->GetTransform();
    transform.SetPosition({transform.Position().x, values.Y, values.Z});
    transform.SetRotation(values.CameraRotation);
    camera->orthographic = false;
    const Vector2Int pixels = camera->PixelSize();
    camera->fieldOfView = pixels.y > 0 ? FitFieldOfView(values.FieldOfView, float(pixels.x) / float(pixels.y))
                                       : values.FieldOfView;
}

float CameraModeConstants::FitFieldOfView(float designFieldOfView, float aspect) {
    // The share of the screen's height left between the bars, the layout being scaled to the screen's width.
    const auto band = [](float shape) { return 1 - RESERVED_UI_HEIGHT * shape / LAYOUT_WIDTH; };
    if (aspect <= DESIGN_ASPECT || band(aspect) <= 0) return designFieldOfView;
    const float halfAngle = glm::radians(designFieldOfView) / 2;
    return glm::degrees(2 * std::atan(std::tan(halfAngle) * band(DESIGN_ASPECT) / band(aspect)));
}

void BoardCameraFit::EachLateFrame() {
    const Camera* camera = Camera::Main();
    const LevelData* level = LevelController::LoadedStageData();
    if (!camera || camera->orthographic || !level || !LevelController::IsStageLoaded()) return;
    const Vector2Int pixels = camera->PixelSize();
    if (pixels == fittedSize) return;
    fittedSize = pixels;
    CameraModeConstants::FrameBoard(level->width, level->height);
}

void CameraModeConstants::ChangeToOrtho() {
    Camera* camera = FindMainCamera();
    if (!camera) return;
    camera->GetTransform().SetRotation({});
    camera->orthographic = true;
    camera->orthographicSize = MENU_ORTHOGRAPHIC_SIZE;
}

void CameraModeConstants::ChangeToPerspective() {
    if (Camera* camera = FindMainCamera()) camera->orthographic = false;
}

} // namespace Corvane::Stavoro
