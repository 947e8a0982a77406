// The board in each of its three framings, a passenger on its way off, and the board at rest.

#include "gameplay/elements/humanoid_character_behavior.h"
#include "tools/gallery/gallery.h"
#include "tools/replay/board_player.h"

namespace Testing {
namespace {

/// Plays the shipped level with that number (from 1) as the only level.
void ShowLevel(Player& player, int number) {
    LevelData level = LevelController::Instance()->database.levels.at(size_t(number - 1));
    StartLevel(player, std::move(level), false);
    player.Wait(2.5s);
}

/// Seven passengers in two rows, each in one of the figure's states, seen from close by: idle, walking, the
/// shuffle along the dock, sitting, and holding hands on the left, the right and both sides.
void ShowPassengerPoses(Player& player) {
    // Built here rather than read, since a row without its buses is no level that a player could finish.
    LevelData level{.width = 4, .height = 3, .slotsCount = 7};
    for (int i = 0; i < 7; ++i)
        level.elementsData.push_back(
            {.elementType = LevelElement::Type(int(LevelElement::Type::Block_Red) + i),
             .elementPosition = {i % 4, 2 - 2 * (i / 4)}});
    StartLevel(player, std::move(level), false);
    const struct {
        const char* state;
        bool moving, slots;
    } poses[] = {{"Idle", false, false},    {"Movement", true, false}, {"MovementSlot", true, true},
                 {"Sitting", false, false}, {"Right", false, false},   {"Left", false, false},
                 {"Middle", false, false}};
    for (int i = 0; i < 7; ++i) {
        auto* passenger = dynamic_cast<HumanoidCharacterBehavior*>(
            LevelController::GetLevelElement({i % 4, 2 - 2 * (i / 4)}));
        Animator& animator = *passenger->GetAnimator();
        animator.SetBool(HumanoidCharacterBehavior::ANIMATOR_MOVEMENT_BOOL, poses[i].moving);
        animator.SetBool(HumanoidCharacterBehavior::ANIMATOR_SLOTS_BOOL, poses[i].slots);
        animator.Play(poses[i].state, 0, 0.2f);
    }
    player.Frame(3);
    Transform& camera = Camera::Main()->GetTransform();
    camera.SetPosition({0, 8, LevelController::StartZ() - 15});
    camera.SetEulerAngles({27, 0, 0});
    Camera::Main()->fieldOfView = 40;
    player.Frame();
}

} // namespace

std::vector<GalleryState> BoardStates() {
    return {
        {"passenger_poses", ShowPassengerPoses},
        {"board_standard", [](Player& player) { ShowLevel(player, 35); }},
        {"board_large", [](Player& player) { ShowLevel(player, 73); }},
        {"board_extra_large", [](Player& player) { ShowLevel(player, 100); }},
        {"board_walk_off",
         [](Player& player) {
             ShowLevel(player, 2);
             TapCell(player, {0, 0});
             TapCell(player, {3, 0});
             player.Wait(0.15s);
         }},
    };
}

} // namespace Testing
