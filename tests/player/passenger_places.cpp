/*
 * Checks the whole board against two rules that should hold after any frame, using expectations
 * that do not stop the test, so one call can report several passengers. Nothing is kept between
 * calls: each reads the board, the dock and the buses afresh.
 */
#include "tests/player/passenger_places.h"

#include "gameplay/board/level_controller.h"
#include "gameplay/buses/bus_behavior.h"
#include "gameplay/dock/dock_behavior.h"
#include "gameplay/elements/base_character_behavior.h"
#include "gameplay/elements/humanoid_character_behavior.h"
#include "platform/core/clock.h"

#include <gtest/gtest.h>

#include <map>

namespace Testing {

using namespace Corvane::Stavoro;
using namespace Platform;

// Tallies every holder's passengers by pointer, then strikes off those that still exist as
// components. What remains in the tally is held without an object.
void ExpectEachPassengerInOnePlace() {
    std::map<const BaseCharacterBehavior*, int> places;
    for (const LevelElementBehavior* element : LevelController::LevelElements())
        if (const auto* passenger = dynamic_cast<const BaseCharacterBehavior*>(element)) ++places[passenger];
    for (const Ref<SlotBehavior>& slot : DockBehavior::Slots())
        if (const SlotBehavior* seat = slot.Get(); seat && seat->GetSlotCase())
            ++places[&seat->GetSlotCase()->Behavior()];
    for (const BusBehavior* bus : FindComponents<BusBehavior>())
        for (const Ref<BaseCharacterBehavior>& passenger : bus->Passengers())
            if (passenger) ++places[passenger.Get()];

    for (const BaseCharacterBehavior* passenger : FindComponents<BaseCharacterBehavior>()) {
        // Looking up a passenger that nobody holds inserts a 0, so a lost one fails here like a
        // doubled one.
        const int count = places[passenger];
        EXPECT_EQ(count, 1) << "frame " << Time::FrameCount() << ": " << passenger->Object().name << " at "
                            << passenger->GetElementPosition().ToString() << " is in " << count << " places";
        places.erase(passenger);
    }
    // These pointers serve as keys only and must not be followed, hence no name or cell in the
    // message.
    for (const auto& [passenger, count] : places)
        ADD_FAILURE() << "frame " << Time::FrameCount() << ": a passenger whose object is gone is held "
                      << count << " times";
}

void ExpectEachPassengerOnTheBoardToLookAsFreeAsItIs() {
    for (const LevelElementBehavior* element : LevelController::LevelElements()) {
        const auto* passenger = dynamic_cast<const HumanoidCharacterBehavior*>(element);
        // One that has set off or is still moving is not standing, so its pose says nothing about
        // being free.
        if (!passenger || passenger->IsSubmitted() || passenger->IsMovementActive()) continue;
        const Animator* animator = passenger->GetAnimator();
        if (!animator) continue;
        const NameId pose = animator->CurrentState();
        const NameId wrong = passenger->IsHighlighted()
                                 ? HumanoidCharacterBehavior::ANIMATOR_WAITING_ANIMATION
                                 : HumanoidCharacterBehavior::ANIMATOR_IDLE_ANIMATION;
        // Rules out the opposite pose rather than demanding the right one, which lets hand-holding
        // poses pass.
        EXPECT_NE(pose, wrong) << "frame " << Time::FrameCount() << ": " << passenger->Object().name << " at "
                               << passenger->GetElementPosition().ToString()
                               << (passenger->IsHighlighted() ? " can leave but waits"
                                                              : " cannot leave but idles");
    }
}

} // namespace Testing
