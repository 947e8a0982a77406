#include "gameplay/board/camera_mode_constants.h"

#include "framework/ui/notch_save_area.h"
#include "framework/ui/ui_utils.h"
#include "gameplay/board/level_controller.h"

#include "platform/core/log.h"
#include "platform/scene/camera.h"
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane::Stavoro {
namespace {

constexpr float MENU_ORTHOGRAPHIC_SIZE = 8;
constexpr float LAYOUT_WIDTH = 1080;
constexpr float LAYOUT_HEIGHT = 1920;

// The environment beyond the board's exit edge, as the framings expect it: the dock's and the lane's middles
// and extents, and the tallest bus.
constexpr float DOCK_BEYOND_EXIT = 2.9f;
constexpr float DOCK_HALF_WIDTH = 4;
constexpr float DOCK_HALF_DEPTH = 0.75f;
constexpr float LANE_BEYOND_EXIT = 5.2f;
/// From the far end of the waiting bus to the far end of the one at the stop, with its sign.
constexpr float LANE_HALF_WIDTH = 4.9f;
constexpr float LANE_HALF_DEPTH = 0.8f;
constexpr float BUS_HEIGHT = 1.5f;
/// The board's frame and the passengers' shoulders beyond the outer cells.
constexpr float BOARD_RIM = 0.35f;
/// A level's caption card, from its middle.
constexpr float CAPTION_HALF_WIDTH = 3;
constexpr float CAPTION_HALF_DEPTH = 0.8f;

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

namespace {

void Frame(const BoardGeometry& board, int levelLength, std::optional<Vector3> caption) {
    Camera* camera = FindMainCamera();
    if (!camera) return;
    const CameraModeValues values = CameraModeConstants::GetCameraModeValues(board.levelWidth, levelLength);
    Transform& transform = camera->GetTransform();
    transform.SetPosition({transform.Position().x, values.Y, values.Z});
    transform.SetRotation(values.CameraRotation);
    camera->orthographic = false;
    const Vector2Int pixels = camera->PixelSize();
    const Rect fitted = NotchSaveArea::FittedArea();
    const float height = float(pixels.y);
    const CameraModeConstants::Margins margins{.top =
                                                   std::clamp((height - fitted.Max().y) / height, 0.f, 1.f),
                                               .bottom = std::clamp(fitted.y / height, 0.f, 1.f)};
    const auto fit = CameraModeConstants::FitToBand(values, board, levelLength, float(pixels.x) / height,
                                                    margins, caption);
    camera->fieldOfView = fit.fieldOfView;
    camera->lensShift = fit.lensShift;
}

} // namespace

void CameraModeConstants::FrameBoard(int levelWidth, int levelLength) {
    BoardGeometry board = LevelController::Geometry();
    board.levelWidth = levelWidth;
    Frame(board, levelLength, {});
}

void CameraModeConstants::FrameLevel(const LevelData& level) {
    BoardGeometry board = LevelController::Geometry();
    board.levelWidth = level.width;
    std::optional<Vector3> caption;
    if (!level.tutorialDescription.descriptionKey.empty())
        caption = level.tutorialDescription.canvasWorldPosition;
    Frame(board, level.height, caption);
}

CameraModeConstants::Fit CameraModeConstants::FitToBand(const CameraModeValues& framing,
                                                        const BoardGeometry& board, int levelLength,
                                                        float aspect, Margins margins,
                                                        std::optional<Vector3> caption) {
    // The outline of what must be seen: the board with its rim, the dock, and the lane with a bus waiting
    // and one at the stop, its roof the highest thing. The board is centred on X = 0, as is the camera.
    const float size = board.levelElementSize;
    const float halfBoard = size * float(board.levelWidth) / 2 + BOARD_RIM;
    const float back = board.startZ - size * float(levelLength) - BOARD_RIM;
    const float dock = board.startZ + DOCK_BEYOND_EXIT;
    const float lane = board.startZ + LANE_BEYOND_EXIT;
    std::vector<Vector3> outline = {
        {halfBoard, board.posY, back},
        {halfBoard, board.posY, board.startZ},
        {DOCK_HALF_WIDTH, board.posY, dock - DOCK_HALF_DEPTH},
        {DOCK_HALF_WIDTH, board.posY, dock + DOCK_HALF_DEPTH},
        {LANE_HALF_WIDTH, board.posY, lane - LANE_HALF_DEPTH},
        {LANE_HALF_WIDTH, board.posY + BUS_HEIGHT, lane + LANE_HALF_DEPTH},
    };
    if (caption) {
        outline.push_back({CAPTION_HALF_WIDTH, caption->y, caption->z - CAPTION_HALF_DEPTH});
        outline.push_back({CAPTION_HALF_WIDTH, caption->y, caption->z + CAPTION_HALF_DEPTH});
    }
    // Each point as its tangents off the camera's axis, which is all that the angle and the shift scale.
    const Quaternion toView = Inverse(framing.CameraRotation);
    const Vector3 eye{0, framing.Y, framing.Z};
    float lowest = std::numeric_limits<float>::max(), highest = -lowest, widest = 0;
    for (const Vector3& point : outline)
        for (const float side : {-1.f, 1.f}) {
            const Vector3 view = toView * (Vector3(side * point.x, point.y, point.z) - eye);
            if (view.z <= 0) continue;
            lowest = std::min(lowest, view.y / view.z);
            highest = std::max(highest, view.y / view.z);
            widest = std::max(widest, std::abs(view.x / view.z));
        }

    // The band in the screen's coordinates from -1 to 1. The layout keeps its width on a phone and its
    // height on anything wider.
    const float layoutHeight = aspect > UIUtils::PHONE_ASPECT ? LAYOUT_HEIGHT : LAYOUT_WIDTH / aspect;
    const float bandTop = 1 - 2 * (margins.top + BAND_TOP_RESERVE / layoutHeight);
    const float bandBottom = -1 + 2 * (margins.bottom + BAND_BOTTOM_RESERVE / layoutHeight);
    const float bandSide = 1 - 2 * BAND_SIDE_RESERVE / (layoutHeight * aspect);
    if (bandTop <= bandBottom || highest <= lowest) return {.fieldOfView = framing.FieldOfView};

    // The tangent of half the angle: the larger of what the height and what the width need.
    const float halfTangent =
        std::max((highest - lowest) / (bandTop - bandBottom), widest / (aspect * bandSide));
    const float shift = bandBottom - lowest / halfTangent;
    return {.fieldOfView = glm::degrees(2 * std::atan(halfTangent)), .lensShift = {0, shift}};
}

void BoardCameraFit::EachLateFrame() {
    const Camera* camera = Camera::Main();
    const LevelData* level = LevelController::LoadedStageData();
    if (!camera || camera->orthographic || !level || !LevelController::IsStageLoaded()) return;
    const Vector2Int pixels = camera->PixelSize();
    const Rect area = NotchSaveArea::FittedArea();
    if (pixels == fittedSize && area == fittedArea) return;
    fittedSize = pixels;
    fittedArea = area;
    CameraModeConstants::FrameLevel(*level);
}

void CameraModeConstants::ChangeToOrtho() {
    Camera* camera = FindMainCamera();
    if (!camera) return;
    camera->GetTransform().SetRotation({});
    camera->orthographic = true;
    camera->orthographicSize = MENU_ORTHOGRAPHIC_SIZE;
    camera->lensShift = {};
}

void CameraModeConstants::ChangeToPerspective() {
    if (Camera* camera = FindMainCamera()) camera->orthographic = false;
}

} // namespace Corvane::Stavoro
