// The board in each of its three framings, a passenger on its way off, the board at rest, and the
// developer's overlay of a route search.

#include "gameplay/board/debug_grid_behavior.h"
#include "gameplay/effects/camera_facing.h"
#include "gameplay/elements/humanoid_character_behavior.h"
#include "platform/scene/visuals/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "tests/player/board_player.h"
#include "tools/gallery/gallery.h"

#include <gtest/gtest.h>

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

/// A pale tile on the floor of each cell with a label above it that faces the camera.
Prefab DebugTile() {
    constexpr float LABEL_SCALE = 0.006f;
    return Prefab("Debug tile", [](GameObject& root) {
        auto& tile = root.AddComponent<DebugGridBehavior>();
        GameObject& floor = GameObject::Create("Floor", &root.GetTransform());
        floor.GetTransform().SetLocalEulerAngles({90, 0, 0});
        floor.GetTransform().SetLocalPosition({0, 0.02f, 0});
        auto& sprite = floor.AddComponent<SpriteRenderer>();
        sprite.sprite = Sprite::Load("ui/rounded");
        floor.GetTransform().SetLocalScale(0.9f / std::max(sprite.Size().x, 0.01f));
        tile.spriteRenderer = sprite;

        RectTransform& label = RectTransform::Create("Label", &root.GetTransform());
        label.GetTransform().SetLocalPosition({0, 1.9f, 0});
        label.SetLocalScale(LABEL_SCALE);
        label.SetSizeDelta({160, 80});
        label.Object().AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
        label.Object().AddComponent<CameraFacing>();
        auto& text = label.Object().AddComponent<Text>("");
        text.fontSize = 80;
        text.outlineWidth = 6;
        text.outlineColor = Color(0.13f, 0.2f, 0.55f, 1);
        tile.textComponent = text;
    });
}

/// The distances of a route search from a passenger at the back of the board, once a way has opened in
/// front of it, as a level designer would look into why somebody can or cannot leave.
void ShowRouteSearch(Player& player) {
    ShowLevel(player, 3);
    for (const ElementPosition cell : {ElementPosition{0, 0}, {0, 1}, {1, 0}, {0, 2}}) {
        TapPassenger(player, cell);
        Settle(player);
    }
    const ElementTypeMap& map = LevelController::LevelMap();
    DebugGridBehavior::SpawnGrid(DebugTile(), map.Width(), map.Height());
    ElementPosition exit;
    if (const auto distances = MapUtils::GetPath(0, map.Height() - 1, map, exit))
        DebugGridBehavior::DrawDebugPath(*distances);
    player.Frame(2);
}

} // namespace

std::vector<GalleryState> BoardStates() {
    return {
        {"passenger_poses", ShowPassengerPoses},
        {"board_standard", [](Player& player) { ShowLevel(player, 35); }},
        {"board_large", [](Player& player) { ShowLevel(player, 73); }},
        {"board_extra_large", [](Player& player) { ShowLevel(player, 100); }},
        {"board_route_search", ShowRouteSearch},
        {"board_walk_off",
         [](Player& player) {
             ShowLevel(player, 2);
             TapPassenger(player, {0, 0});
             TapPassenger(player, {3, 0});
             player.Wait(0.15s);
         }},
    };
}

} // namespace Testing
