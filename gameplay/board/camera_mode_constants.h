#pragma once

#include "framework/common.h"
#include "gameplay/board/board_geometry.h"
#include "gameplay/levels/level_data.h"

#include "platform/scene/game_object.h"
#include <optional>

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

    /// What the play camera must show whole, in units of the in-level page's 1080-wide layout: within the
    /// area that the page is fitted into (the screen less its notches and the banner's strip), the page
    /// keeps this much at its top for its row of buttons and at its bottom for the power-up bar, and the
    /// rest, the band, is the board's.
    static constexpr float BAND_TOP_RESERVE = 330;
    static constexpr float BAND_BOTTOM_RESERVE = 260;
    static constexpr float BAND_SIDE_RESERVE = 16;

    /// What the screen keeps from the page at its top and bottom, as parts of its height. The banner's
    /// strip has a size in pixels, so on a small screen it takes a larger part.
    struct Margins {
        float top = 0;
        float bottom = 0;
    };

    /// Frames a board of that size in perspective: the framing's height, distance and pitch, and a field
    /// of view and lens shift that fit the board, the dock and the lane into the band of the main camera's
    /// screen. The camera keeps its X.
    static void FrameBoard(int levelWidth, int levelLength);
    /// The same for a loaded level, whose caption, when it has one, is kept in view under the board.
    static void FrameLevel(const LevelData& level);

    /// The angle and lens shift that show the board, the dock and the lane as large as the band allows,
    /// nothing of them cut off, for a camera at that framing. A caption lying behind the board (nearer the
    /// camera) is kept in view with them. Where the screen's width limits the picture, what is left over
    /// of the band's height is left above the lane, where the town stands, rather than around the board.
    struct Fit {
        float fieldOfView = 0;
        Vector2 lensShift{};
    };
    static Fit FitToBand(const CameraModeValues& framing, const BoardGeometry& board, int levelLength,
                         float aspect, Margins margins, std::optional<Vector3> caption = {});

    /// The menu's view. The camera stays where it is.
    static void ChangeToOrtho();
    static void ChangeToPerspective();
};

/// Frames the loaded board again whenever the camera's screen changes shape, as a window can, or the page's
/// area does, as when the banner's strip comes or goes.
class BoardCameraFit final : public Component {
public:
    void EachLateFrame() override;

private:
    Vector2Int fittedSize{};
    Rect fittedArea{};
};

} // namespace Corvane::Stavoro
