#pragma once

#include "framework/common.h"

namespace Corvane::Stavoro {

/// The three framings of the board, from the closest to the widest.
enum class CameraModeEnum { Standard, Large, ExtraLarge };

/// Where the camera stands for one framing.
struct CameraModeValues {
    float Y = 0;
    float Z = 0;
    float FieldOfView = 0; ///< Vertical, in degrees.
    Quaternion CameraRotation;
};

/// The main camera's two set-ups: pitched down over the board in play, and flat on under the level map.
/// The switches log an error and do nothing when there is no main camera.
class CameraModeConstants {
public:
    /// A board fits a framing when it is smaller than both of its limits.
    static constexpr int STANDARD_MAX_WIDTH = 9;
    static constexpr int STANDARD_MAX_HEIGHT = 10;
    static constexpr int STANDARD_EXTRA_MAX_WIDTH = 11;
    static constexpr int STANDARD_EXTRA_MAX_HEIGHT = 11;

    static CameraModeEnum GetCameraMode(int levelWidth, int levelLength);
    static CameraModeValues GetCameraModeValues(int levelWidth, int levelLength);

    /// Frames a board of that size in perspective. The camera keeps its X.
    static void FrameBoard(int levelWidth, int levelLength);

    /// The menu's view. The camera stays where it is.
    static void ChangeToOrtho();
    static void ChangeToPerspective();
};

} // namespace Corvane::Stavoro
