#pragma once

// A waiting place of the dock and the case that carries its passenger from slot to slot.

#include "framework/tween/tween_case.h"
#include "platform/scene/game_object.h"

#include <memory>

namespace Platform {
class SpriteRenderer;
}

namespace Corvane::Stavoro {

class BaseCharacterBehavior;

/// What a passenger in the dock is doing: walking into its first slot, or moving along the dock.
enum class DockMoveType { Submit = 0, Shift = 1 };

/// One seated passenger and the move it is making. It travels with the passenger from slot to slot and
/// tells the dock when a move ends. Invariant: `IsMoving` from a move's start until its end.
class SlotCase final : public std::enable_shared_from_this<SlotCase> {
public:
    explicit SlotCase(BaseCharacterBehavior& behavior);

    BaseCharacterBehavior& Behavior() const { return *behavior; }

    bool IsBeingRemoved = false;
    bool IsMoving = false;
    DockMoveType MoveType = DockMoveType::Submit;

    /// Walks in, or with `instant` stands there at once and ends the move on the next frame.
    void SubmitMove(Vector3 position, bool instant);

    /// A passenger already walking only has its destination changed, and keeps its own completion.
    void ShiftMove(Vector3 position);

    /// Kills the unfinished move; with `deactivate`, the passenger's object goes back to its pool.
    void Clear(bool deactivate);

private:
    void OnMoveEnded(bool rotate);

    Ref<BaseCharacterBehavior> behavior;
    TweenCollectionHandle elementMoveCases;
    TweenHandle nextFrameCase;

    /// Bumped by every new move, so that the end of an abandoned walk is ignored.
    unsigned moveGeneration = 0;
};

/// One waiting place of the dock: a base sprite and a coloured overlay, holding at most one case.
class SlotBehavior final : public Component {
public:
    static constexpr float COLOR_TIME = 0.15f;

    /// Added to the slot's world position to give the point where a passenger stands.
    Vector3 offset;
    Ref<SpriteRenderer> backImage;
    Ref<SpriteRenderer> coloredImage;

    Vector3 Position() const { return position; }
    Vector3 Scale() const { return scale; }
    Vector3 Rotation() const { return rotation; }

    /// Null when the slot is free.
    SlotCase* GetSlotCase() const { return slotCase.get(); }
    bool IsOccupied() const { return slotCase != nullptr; }

    /// Records the standing point, scale and angles of the slot as it is placed now.
    void Init();

    /// Holds the case and starts its walk in.
    void Assign(std::shared_ptr<SlotCase> newCase, bool instant);

    /// Holds the case and moves it along the dock.
    void AssingFast(std::shared_ptr<SlotCase> newCase);
    void AssingWithoutMove(std::shared_ptr<SlotCase> newCase);
    void Move();

    /// Hands the case over without stopping it.
    std::shared_ptr<SlotCase> RemoveSlot();

    /// Resets the colour, ends the case and sends its passenger back to its pool.
    void Clear();

    void ChangeColor(Color color);

    /// The old colour shrinks away over the new one.
    void RestoreColor(Color color);
    void ClearColor();

    /// A slot without sprites one step beyond this one, along the line from `neighbour`.
    SlotBehavior& GetTempSlot(const SlotBehavior& neighbour) const;

private:
    void KillColor();

    Vector3 position;
    Vector3 scale{1};
    Vector3 rotation;
    std::shared_ptr<SlotCase> slotCase;
    TweenHandle colorCase;
};

} // namespace Corvane::Stavoro
