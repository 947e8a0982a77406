#pragma once

#include "platform/ui/rect_transform.h"

#include <optional>

namespace Platform {

enum class RenderMode {
    Overlay,    ///< Fills the screen, over everything; its world space is screen pixels.
    WorldSpace, ///< Stands in the scene, seen and pressed through the main camera.
};

/// Shows the graphics on its object and below, in hierarchy order. While it is disabled they are not
/// drawn, laid out or pressed, though their components run on.
class Canvas final : public UIComponent {
public:
    /// Read on the outermost canvas only.
    RenderMode renderMode = RenderMode::Overlay;

    /// Higher is in front. A nested canvas uses its own only with `overrideSorting`, which also frees it
    /// from the masks above it.
    int sortingOrder = 0;
    bool overrideSorting = false;

    /// The outermost canvas at or above the rectangle; null when there is none.
    static Canvas* RootOf(const RectTransform& rect);
    bool IsRoot() const { return RootOf(GetRectTransform()) == this; }

    /// Pixels to one UI unit.
    float ScaleFactor() const;

    /// The screen that it covers.
    Rect PixelRect() const;

    /// Sizes and scales an outermost overlay canvas to the screen. Every frame does it too.
    void FitToScreen();

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class CanvasScaler;

    Ref<class CanvasScaler> scaler;
};

/// Scales an overlay canvas so that a layout made for the reference resolution fits the screen.
class CanvasScaler final : public UIComponent {
public:
    Vector2 referenceResolution{1080, 1920};

    /// 0 keeps the reference width, 1 the reference height.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float widthOrHeight);

    float ScaleFor(Vector2 screenSize) const;

    void WhenCreated() override;

private:
    float match = 0;
};

/// While it is enabled, the graphics of the canvas on its object take presses. A nested canvas without
/// one does as the canvas around it does.
class GraphicRaycaster final : public UIComponent {};

/// Fades or switches off everything on its object and below. Nested groups combine.
class CanvasGroup final : public UIComponent {
public:
    float alpha = 1;
    bool interactable = true;   ///< Without it the controls ignore presses, but still stop them.
    bool blocksRaycasts = true; ///< Without it presses go through to what lies behind.
};

/// Confines the drawing and the presses of everything on its object and below to its rectangle. On a
/// world-space canvas it confines only the presses.
class RectMask final : public UIComponent {};

/// Where a point of the screen falls in the rectangle's local space; nothing when it misses the plane.
std::optional<Vector2> ScreenPointToLocal(const RectTransform& rect, Vector2 screenPoint);

/// Where a point in the rectangle's local space is seen on the screen.
Vector2 LocalPointToScreen(const RectTransform& rect, Vector2 localPoint);

bool RectContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

} // namespace Platform
