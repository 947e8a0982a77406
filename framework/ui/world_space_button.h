#pragma once

#include "framework/common.h"
#include "platform/scene/physics.h"
#include "platform/ui/controls/button.h"

namespace Corvane {

/// Lets a button that stands in the scene be pressed through the box collider on its object.
class WorldSpaceButton final : public Component {
public:
    static constexpr float MAX_RAY_DISTANCE = 100;

    /// Finds the button and the collider, once.
    void Init();
    bool IsInitialized() const { return isInitialized; }

    bool Raycast(const Ray& ray) const;

    /// A whole click.
    void Press();
    void Press(const PointerEventData& event);
    void Release(const PointerEventData& event);

    ListenerId AddOnClickListener(SimpleCallback listener);
    void RemoveOnClickListener(ListenerId listener);

    void WhenCreated() override { Init(); }
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Ref<Button> button;
    Ref<BoxCollider> boxCollider;
    bool isInitialized = false;
};

/// Finds, of the running world-space buttons under a point of the screen, the one nearest to the camera.
/// Both raycasts say whether there was one.
class WorldSpaceRaycaster {
public:
    /// Clicks it.
    static bool Raycast(Vector2 pointerPosition);

    /// Holds it down until `OnPointerUp`.
    static bool Raycast(const PointerEventData& event);
    static void OnPointerUp(const PointerEventData& event);
};

} // namespace Corvane
