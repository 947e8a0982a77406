/*
 * Hangs a child object on the passenger with a delayed call that removes the object and then loses
 * the game, unless disabling the component kills the call first.
 */
#include "gameplay/effects/pending_loss.h"

#include "gameplay/flow/game_controller.h"
#include "platform/scene/game_object.h"

namespace Corvane::Stavoro {

void PendingLoss::Schedule(Transform& passenger, float seconds) {
    PendingLoss& loss = GameObject::Create("PendingLoss", &passenger).AddComponent<PendingLoss>();
    // The callback gets a Ref it can test, since the component may be gone by then.
    const Ref<PendingLoss> alive = loss;
    loss.delay = Tweening::DelayedCall(
                     seconds,
                     [alive] {
                         if (!alive) return;
                         Destroy(alive->Object());
                         GameController::LoseGame();
                     },
                     true)
                     ->SetTarget(&loss);
}

void PendingLoss::WhenDisabled() {
    Tweening::Kill(delay);
    Destroy(Object());
}

} // namespace Corvane::Stavoro
