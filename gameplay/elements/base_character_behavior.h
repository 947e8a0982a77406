#pragma once

// A passenger. It takes a tap only while it has a free route, the dock has room, it is not already
// walking and its effect lets it move; then it empties its cell at once and walks off the board to the
// dock. Later the dock, the buses, a revive or an undo walk it on with `MoveTo`.
//
// Where it is, at every moment: on its cell (in the board's list, not submitted), walking (submitted,
// `IsMovementActive`), in the dock or a bus (out of the board's list), or back in its pool.

#include "gameplay/elements/clickable_object.h"
#include "gameplay/elements/level_element_behavior.h"
#include "platform/scene/routine.h"
#include "platform/scene/visuals/mesh_renderer.h"

#include <vector>

namespace Corvane::Stavoro {

/// At rest, on its cell or in the dock, a passenger turns its face to the player, away from the exit.
/// Walking, it faces where it goes.
constexpr float PASSENGER_REST_YAW = 180;
Quaternion PassengerRestRotation();

class BaseCharacterBehavior : public LevelElementBehavior, public IClickableObject {
public:
    static constexpr float BLOCKED_SHAKE_MAGNITUDE = 0.05f;
    static constexpr float BLOCKED_SHAKE_DURATION = 0.08f;

    /// The body, whose look the effects and the outline change.
    Ref<MeshRenderer> characterRenderer;

    bool IsMovementActive() const { return isMovementActive; }

    /// An allowed tap was taken, and the passenger has not been put back on the board since.
    bool IsClicked() const { return isClicked; }

    void Initialise(const LevelElement& element, ElementPosition position) override;
    void Unload() override;
    bool IsPlayableElement() const override { return true; }
    void OnElementPlacedOnMap() override { isClicked = false; }

    /// The tap rule. A passenger already on its way ignores the tap entirely.
    void OnObjectClicked() override;

    /// Its reaction to a tap, allowed or refused.
    virtual void OnElementClicked(bool isClickAllowed) = 0;

    /// A bus has seated it.
    virtual void OnElementSubmittedToBus() = 0;

    /// Walks the points in order, then calls back. `isSlots` for a shift from one dock seat to another.
    /// A new walk replaces the running one, whose callback is then never called.
    virtual void MoveTo(std::vector<Vector3> path, bool isSlots, SimpleCallback onCompleted) = 0;

    /// Stops the walk where it is, without its callback.
    void StopMovement();

    /// Replaces the last point of the route being walked, for a dock seat that moved meanwhile.
    void ChangeLastPositionInPath(Vector3 position);

    void SetCustomMaterial(std::shared_ptr<Material> material);
    void ResetMaterial();

    void WhenCreated() override;

protected:
    /// The walk, one step each frame, starting with the frame it is started in. It rests one frame on
    /// each point before it heads for the next.
    Routine MovementCoroutine(float speed, bool faceDirection, SimpleCallback onCompleted);
    RoutineHandle StartMovement(std::vector<Vector3> points, float speed, bool faceDirection,
                                SimpleCallback onCompleted);

    std::shared_ptr<Material> defaultMaterial;
    TweenHandle shakeTweenCase;
    bool isMovementActive = false;
    bool isClicked = false;
    std::vector<Vector3> path;
    size_t pathIndex = 0;
    RoutineHandle movementRoutine;
};

} // namespace Corvane::Stavoro
