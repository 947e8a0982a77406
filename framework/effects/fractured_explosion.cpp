/*
 * Swaps an intact object for its broken pieces, scatters them, and puts them back for another go.
 * `Init` has to come first, since it fills the list that `Explode` and `Restore` walk. `Explode`
 * detaches, pushes and shrinks the pieces, and `Restore` undoes each of those steps.
 */
#include "framework/effects/fractured_explosion.h"

#include "framework/tween/transform_tween_cases.h"

namespace Corvane {

void FracturedExplosion::Init() {
    fractures.clear();
    Transform& broken = fracturedObject->GetTransform();
    for (int index = broken.ChildCount() - 1; index >= 0; --index) {
        const Transform& piece = broken.Child(index);
        fractures.push_back(
            {broken, piece.GetComponent<Rigidbody>(), piece.LocalPosition(), piece.LocalRotation()});
    }
    SetExploded(false);
}

void FracturedExplosion::Explode(SimpleCallback onExploded) {
    Explode(fracturedObject->GetTransform().Position(), std::move(onExploded));
}

void FracturedExplosion::Explode(Vector3 epicenterPosition, SimpleCallback onExploded) {
    // A second call before `Restore` is dropped together with its callback.
    if (isExploded) return;
    SetExploded(true);
    for (FractureData& fracture : fractures) {
        Transform& piece = fracture.rb->GetTransform();
        piece.SetParent(nullptr);
        fracture.rb->AddForce(Normalized(piece.Position() - epicenterPosition) * force);
        // By default a piece waits 0.3 seconds and shrinks for 0.4, so the callback below is due
        // after 0.7.
        fracture.shrinkCase = DOScale(piece, 0.0f, {scaleDuration, scaleDelay})->SetEasing(scaleEasing);
    }
    // No owner: the explosion is a plain member of its holder, whose `Restore` kills the call.
    if (onExploded) explodeTweenCase = Tween::DelayedCall(scaleDelay + scaleDuration, std::move(onExploded));
}

void FracturedExplosion::Restore() {
    for (FractureData& fracture : fractures) {
        // A shrink still running would go on changing the scale that is set back below.
        KillActive(fracture.shrinkCase);
        fracture.rb->velocity = {};
        Transform& piece = fracture.rb->GetTransform();
        // The parent comes first, as the recorded position and rotation are relative to it.
        piece.SetParent(fracture.parent, false);
        piece.SetLocalPosition(fracture.localPos);
        piece.SetLocalRotation(fracture.localRot);
        piece.SetLocalScale(1);
    }
    KillActive(explodeTweenCase);
    SetExploded(false);
}

void FracturedExplosion::SetExploded(bool exploded) {
    isExploded = exploded;
    solidObject->SetActive(!exploded);
    fracturedObject->SetActive(exploded);
}

} // namespace Corvane
