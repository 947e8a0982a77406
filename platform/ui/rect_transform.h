#pragma once

#include "platform/scene/game_object.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class LayoutController;
class LayoutElement;
class LayoutGroup;
class RectMask;
class Selectable;

/// Indexes a `Vector2`.
enum RectAxis { HORIZONTAL, VERTICAL };

/// The components of one object that the per-frame passes look at, enabled or not.
struct UIParts {
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    Graphic* graphic = nullptr;
    Selectable* control = nullptr;
    LayoutElement* layoutElement = nullptr;
    LayoutGroup* layoutGroup = nullptr;

    /// Fitters before the group, which needs the size they settle.
    std::vector<LayoutController*> layoutControllers;
};

/// A rectangle placed within its parent's. The anchors are fractions of the parent; the rectangle is
/// `SizeDelta` larger than the space between them, and its pivot is `AnchoredPosition` away from the
/// matching point of that space. It starts centred, 100 by 100.
///
/// Invariant: the rectangle and the local position are always up to date with all of these.
class RectTransform final : public Transform {
public:
    /// A new object with a rectangle for its transform.
    static RectTransform& Create(std::string name, Transform* parent = nullptr);

    /// The object's rectangle. Throws when it has a plain transform.
    static RectTransform& Of(const GameObject& object);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchorMin(Vector2 min) { SetAnchors(min, anchorMax); }
    void SetAnchorMax(Vector2 max) { SetAnchors(anchorMin, max); }
    void SetPivot(Vector2 fraction);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 delta);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);
    void SetOffsetMin(Vector2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vector2 max) { SetOffsets(OffsetMin(), max); }

    /// Fills the parent but for the margins.
    void Stretch(Insets margins = {});

    /// In local space, where the pivot is the origin.
    const Rect& GetRect() const { return rect; }
    Vector2 Size() const { return rect.Size(); }

    /// Reaches the size by changing the size delta, whatever the anchors are.
    void SetSize(Vector2 size);
    void SetSize(RectAxis axis, float size);

    /// Bottom left, bottom right, top right, top left.
    std::array<Vector3, 4> WorldCorners() const;

    /// The box around the corners in world X and Y: screen pixels, on an overlay canvas.
    Rect WorldBounds() const;
    Vector3 WorldCenter() const { return TransformPoint({rect.Center(), 0}); }

    /// Null when the parent is missing or a plain transform.
    RectTransform* ParentRect() const { return parentRect; }

    /// The children that are rectangles. Good until the children next change.
    const std::vector<RectTransform*>& ChildRects() const;
    const UIParts& Parts() const;

private:
    void OnLocalPositionSet() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override { areChildRectsStale = true; }
    void OnComponentsChanged() override { arePartsStale = true; }

    Rect ParentArea() const { return parentRect ? parentRect->rect : Rect{}; }
    Vector2 AnchorPoint() const;
    void Resolve();

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0};
    Vector2 sizeDelta{100};
    Rect rect;
    RectTransform* parentRect = nullptr;

    mutable std::vector<RectTransform*> childRects;
    mutable UIParts parts;
    mutable bool areChildRectsStale = true;
    mutable bool arePartsStale = true;
};

/// A template whose root is a rectangle.
Prefab UIPrefab(std::string name, std::function<void(RectTransform& root)> build);

/// A component of an object that is laid out on a canvas.
class UIComponent : public Component {
public:
    /// Throws when the object has a plain transform.
    RectTransform& GetRectTransform() const {
        if (!rectTransform) rectTransform = &RectTransform::Of(Object());
        return *rectTransform;
    }

private:
    mutable RectTransform* rectTransform = nullptr;
};

} // namespace Platform
