#pragma once

#include "framework/common.h"
#include "platform/scene/game_object.h"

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

    /// The framings are made for a phone of this shape (width over height), where the board, the dock and
    /// the lane fill the band between the in-level page's top row of buttons and its power-up bar.
    static constexpr float DESIGN_ASPECT = 9 / 19.5f;
    /// What that page keeps at its top and bottom, in units of its 1080-wide layout.
    static constexpr float RESERVED_UI_HEIGHT = 700;

    /// Frames a board of that size in perspective, fitted to the main camera's screen. The camera keeps its
    /// X.
    static void FrameBoard(int levelWidth, int levelLength);

    /// The framing's vertical angle for a screen of this shape. The page's bars take a larger share of a
    /// wider screen, so the angle opens until the band between them shows what it shows on the design
    /// shape; a narrower screen keeps the framing's angle, which already shows the board whole.
    static float FitFieldOfView(float designFieldOfView, float aspect);

    /// The menu's view. The camera stays where it is.
    static void ChangeToOrtho();
    static void ChangeToPerspective();
};

/// Frames the loaded board again whenever the camera's screen changes shape, as a window can.
class BoardCameraFit final : public Component {
public:
    void EachLateFrame() override;

private:
    Vector2Int fittedSize{};
};

} // namespace Corvane::Stavoro
