#pragma once

// A plainer passenger than the animated figure: it grows while it can be tapped and shrinks while it
// cannot, and it either glides straight to the end of a route or walks it point by point.

#include "framework/tween/ease.h"
#include "gameplay/elements/base_character_behavior.h"

namespace Corvane {

class GenericCharacterBehavior final : public Stavoro::BaseCharacterBehavior {
public:
    enum class MoveType { Direct, Path };

    MoveType moveType = MoveType::Path;
    float moveDuration = 0.2f;
    Ease::Type moveEasing = Ease::Type::Linear;
    float moveSlotDuration = 0.2f;
    Ease::Type moveSlotEasing = Ease::Type::Linear;
    float moveSpeed = 10;
    Vector3 disableScale{0.7f};
    Vector3 activeScale{1};
    bool highlightAnimation = true;
    float highlightActiveTime = 0.2f;
    Ease::Type highlightActiveEasing = Ease::Type::BackOut;
    float highlightDisableTime = 0.2f;
    Ease::Type highlightDisableEasing = Ease::Type::BackIn;

    bool IsDirectMoveType() const { return moveType == MoveType::Direct; }

    void Initialise(const Stavoro::LevelElement& element, Stavoro::ElementPosition position) override;
    void Unload() override;
    void Highlight(bool firstSpawn, bool skipSpecialEffectUpdate) override;
    void Unhighlight() override;
    void OnElementClicked(bool isClickAllowed) override;
    void OnElementSubmittedToBus() override {}
    void MoveTo(std::vector<Vector3> path, bool isSlots, SimpleCallback onCompleted) override;

private:
    TweenHandle moveTweenCase;
    TweenHandle scaleTweenCase;
};

} // namespace Corvane
